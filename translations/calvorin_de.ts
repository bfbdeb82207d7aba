<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Calvorin Version 1.0 for Win95/NT</source>
        <extracomment>About box, one short line: Calvorin is the program&apos;s name, Win95/NT the systems it was first made for</extracomment>
        <translation>Calvorin Version 1.0 für Win95/NT</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <extracomment>About box, one short line</extracomment>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button; must fit a narrow button</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>the Calvorin developers</source>
        <extracomment>About box, the line under &quot;Copyright © 2026&quot;: who holds it</extracomment>
        <translation>die Calvorin-Entwickler</translation>
    </message>
    <message>
        <source>Test patterns for your monitor.</source>
        <translation>Testmuster für Ihren Monitor.</translation>
    </message>
    <message>
        <source>About calvorin</source>
        <extracomment>Window title; calvorin is the program&apos;s name</extracomment>
        <translation>Über calvorin</translation>
    </message>
</context>
<context>
    <name>BroadcastBars</name>
    <message>
        <source>%1 · limited range (16–235)</source>
        <translation>%1 · begrenzter Bereich (16–235)</translation>
    </message>
    <message>
        <source>%1 · full range (0–255)</source>
        <translation>%1 · voller Bereich (0–255)</translation>
    </message>
</context>
<context>
    <name>CCalvorinApp</name>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Leeres Dokument konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>calvorin: the checkup could not be opened: no screen</source>
        <extracomment>On the terminal; &quot;calvorin:&quot; is the program&apos;s name</extracomment>
        <translation>calvorin: Die Prüfung konnte nicht geöffnet werden: kein Bildschirm</translation>
    </message>
    <message>
        <source>calvorin: the pixel exerciser could not be opened: no screen</source>
        <extracomment>On the terminal; &quot;calvorin:&quot; is the program&apos;s name</extracomment>
        <translation>calvorin: Die Pixelauffrischung konnte nicht geöffnet werden: kein Bildschirm</translation>
    </message>
</context>
<context>
    <name>CCalvorinView</name>
    <message>
        <source>Just want you to know</source>
        <translation>Nur zur Information</translation>
    </message>
    <message>
        <source>You need at least 16 bit high color
for proper program operation</source>
        <translation>Für einen korrekten Programmablauf benötigen Sie
mindestens 16 Bit Farbtiefe (High Color)</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Slideshow</source>
        <translation>Diaschau</translation>
    </message>
    <message>
        <source>Seconds for each pattern:</source>
        <translation>Sekunden je Muster:</translation>
    </message>
    <message>
        <source>Slideshow: every %1 s</source>
        <translation>Diaschau: alle %1 s</translation>
    </message>
    <message>
        <source>CAP</source>
        <extracomment>Status bar panes that light while Caps Lock, Num Lock and Scroll Lock are on; a few letters each</extracomment>
        <translation>GROSS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>ROLL</translation>
    </message>
    <message>
        <source>Untitled - calvorin</source>
        <extracomment>Window title: an unnamed document, then the program&apos;s name</extracomment>
        <translation>Unbenannt - calvorin</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>The toolbar&apos;s name, shown in the menu a right click on it opens</extracomment>
        <translation>Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>ChangeTextDialog</name>
    <message>
        <source>OK</source>
        <extracomment>Button</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Button that puts the built-in texts back into the fields; must fit a narrow button</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Set as default</source>
        <extracomment>Button that keeps the texts as the ones new sessions start with; must fit a narrow button</extracomment>
        <translation>Als Standard</translation>
    </message>
    <message>
        <source>Change text</source>
        <extracomment>Window title</extracomment>
        <translation>Texte ändern</translation>
    </message>
</context>
<context>
    <name>Checkup</name>
    <message>
        <source>Inversion</source>
        <translation>Pixelinversion</translation>
    </message>
    <message>
        <source>Look at each of the six boxes, close up and from afar, for flicker, shimmer or crawling lines; each box is named at its top left.</source>
        <translation>Betrachten Sie jedes der sechs Felder aus der Nähe und aus der Ferne auf Flimmern, Schimmern oder wandernde Linien; jedes Feld ist oben links benannt.</translation>
    </message>
    <message>
        <source>Every box steady. A box that flickers is the panel&apos;s inversion scheme: text and pictures with that pattern flicker too.</source>
        <translation>Alle Felder ruhig. Ein flimmerndes Feld zeigt das Inversionsschema des Panels: Text und Bilder mit diesem Muster flimmern ebenfalls.</translation>
    </message>
    <message>
        <source>x %1  y %2</source>
        <extracomment>The crosshair&apos;s position in a small box: %1 and %2 are pixel coordinates; x and y are the axes</extracomment>
        <translation>x %1  y %2</translation>
    </message>
    <message>
        <source>Y: the step passes   ·   N: it fails   ·   Space or Page Down: next, verdict kept   ·   Page Up: back
Arrow keys or the mouse: move the crosshair (Shift: 10 pixels, Ctrl: 100)
M, Enter or a click: mark a defect   ·   Backspace: remove the last mark   ·   C: hide the crosshair
H: show this again   ·   Esc: end the checkup and save the report</source>
        <extracomment>The checkup&apos;s keys, four lines; the key names as printed on keyboards of the language</extracomment>
        <translation>Y: bestanden   ·   N: nicht bestanden   ·   Leertaste oder Bild ab: weiter, Urteil bleibt   ·   Bild auf: zurück
Pfeiltasten oder Maus: Fadenkreuz bewegen (Umschalt: 10 Pixel, Strg: 100)
M, Eingabe oder Klick: Fehler markieren   ·   Rücktaste: letzte Marke löschen   ·   C: Fadenkreuz ausblenden
H: diese Hilfe erneut zeigen   ·   Esc: Prüfung beenden und Bericht speichern</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <extracomment>%1 is the step&apos;s number, %2 how many steps there are, %3 the step&apos;s title</extracomment>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
    <message>
        <source>Good: %1</source>
        <extracomment>%1 says what a good panel shows in this step</extracomment>
        <translation>Gut: %1</translation>
    </message>
    <message>
        <source>Press any key to look at the pattern.</source>
        <translation>Drücken Sie eine beliebige Taste, um das Muster anzusehen.</translation>
    </message>
    <message>
        <source>Checkup finished</source>
        <translation>Prüfung abgeschlossen</translation>
    </message>
    <message>
        <source>Passed: %1   Failed: %2   Skipped: %3   Defects marked: %4</source>
        <extracomment>%1 to %4 are counts of steps and of defects</extracomment>
        <translation>Bestanden: %1   Nicht bestanden: %2   Übersprungen: %3   Markierte Fehler: %4</translation>
    </message>
    <message>
        <source>Press any key or click to close.</source>
        <translation>Zum Schließen eine beliebige Taste drücken oder klicken.</translation>
    </message>
    <message>
        <source>Paused to protect the panel from a static picture. Press a key or click to go on.</source>
        <translation>Angehalten, um das Panel vor einem Standbild zu schützen. Zum Fortfahren eine Taste drücken oder klicken.</translation>
    </message>
    <message>
        <source>Black field</source>
        <translation>Schwarzes Feld</translation>
    </message>
    <message>
        <source>Look for pixels that stay lit (stuck pixels) and for light leaking in at the edges and corners (backlight bleed). Best in a dark room.</source>
        <translation>Achten Sie auf Pixel, die leuchten bleiben (hängende Pixel), und auf Licht, das an Rändern und Ecken einfällt (Backlight-Bleeding). Am besten in einem dunklen Raum.</translation>
    </message>
    <message>
        <source>Even black everywhere; no coloured or white dots.</source>
        <translation>Überall gleichmäßiges Schwarz; keine farbigen oder weißen Punkte.</translation>
    </message>
    <message>
        <source>White field</source>
        <translation>Weißes Feld</translation>
    </message>
    <message>
        <source>Look for dark pixels (dead pixels), dust or marks under the surface, and for tinted or darker areas.</source>
        <translation>Achten Sie auf dunkle Pixel (tote Pixel), Staub oder Flecken unter der Oberfläche sowie auf getönte oder dunklere Bereiche.</translation>
    </message>
    <message>
        <source>Even white everywhere; no black or coloured dots.</source>
        <translation>Überall gleichmäßiges Weiß; keine schwarzen oder farbigen Punkte.</translation>
    </message>
    <message>
        <source>Red field</source>
        <translation>Rotes Feld</translation>
    </message>
    <message>
        <source>Look for pixels that are black, white, green or blue instead of red.</source>
        <translation>Achten Sie auf Pixel, die schwarz, weiß, grün oder blau statt rot sind.</translation>
    </message>
    <message>
        <source>Pure red everywhere.</source>
        <translation>Überall reines Rot.</translation>
    </message>
    <message>
        <source>Green field</source>
        <translation>Grünes Feld</translation>
    </message>
    <message>
        <source>Look for pixels that are black, white, red or blue instead of green.</source>
        <translation>Achten Sie auf Pixel, die schwarz, weiß, rot oder blau statt grün sind.</translation>
    </message>
    <message>
        <source>Pure green everywhere.</source>
        <translation>Überall reines Grün.</translation>
    </message>
    <message>
        <source>Blue field</source>
        <translation>Blaues Feld</translation>
    </message>
    <message>
        <source>Look for pixels that are black, white, red or green instead of blue.</source>
        <translation>Achten Sie auf Pixel, die schwarz, weiß, rot oder grün statt blau sind.</translation>
    </message>
    <message>
        <source>Pure blue everywhere.</source>
        <translation>Überall reines Blau.</translation>
    </message>
    <message>
        <source>Dark grey field</source>
        <translation>Dunkelgraues Feld</translation>
    </message>
    <message>
        <source>Look for clouds, blotches, bright corners and vertical or horizontal bands (uniformity, clouding).</source>
        <translation>Achten Sie auf Wolken, Flecken, helle Ecken und senkrechte oder waagerechte Bänder (Gleichmäßigkeit, Clouding).</translation>
    </message>
    <message>
        <source>The same very dark grey everywhere.</source>
        <translation>Überall dasselbe sehr dunkle Grau.</translation>
    </message>
    <message>
        <source>Mid grey field</source>
        <translation>Mittelgraues Feld</translation>
    </message>
    <message>
        <source>Look for areas that are darker, brighter or tinted, often at the edges (uniformity, vignetting, dirty screen effect).</source>
        <translation>Achten Sie auf dunklere, hellere oder getönte Bereiche, oft an den Rändern (Gleichmäßigkeit, Vignettierung, Dirty-Screen-Effekt).</translation>
    </message>
    <message>
        <source>The same neutral grey everywhere.</source>
        <translation>Überall dasselbe neutrale Grau.</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Schwarzwert</translation>
    </message>
    <message>
        <source>Count the steps in the band across the middle: the darkest ones sit at the left.</source>
        <translation>Zählen Sie die Stufen im Band quer durch die Mitte: die dunkelsten liegen links.</translation>
    </message>
    <message>
        <source>Every one of the 32 steps can be told from its neighbours and from the black around it. If the first 16 vanish, the signal range is set wrong (limited instead of full).</source>
        <translation>Jede der 32 Stufen ist von ihren Nachbarn und vom umgebenden Schwarz zu unterscheiden. Verschwinden die ersten 16, ist der Signalbereich falsch eingestellt (begrenzt statt voll).</translation>
    </message>
    <message>
        <source>White level</source>
        <translation>Weißwert</translation>
    </message>
    <message>
        <source>Count the steps in the band across the middle: the brightest ones sit at the left.</source>
        <translation>Zählen Sie die Stufen im Band quer durch die Mitte: die hellsten liegen links.</translation>
    </message>
    <message>
        <source>Every one of the 32 steps can be told from its neighbours and from the white around it. If the first 20 vanish, the signal range is set wrong.</source>
        <translation>Jede der 32 Stufen ist von ihren Nachbarn und vom umgebenden Weiß zu unterscheiden. Verschwinden die ersten 20, ist der Signalbereich falsch eingestellt.</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gammawert</translation>
    </message>
    <message>
        <source>The five columns stand for gamma 1.8, 2.0, 2.2, 2.4 and 2.6 from left to right. Step back and half close your eyes: in each band one square melts into the striped background.</source>
        <translation>Die fünf Spalten stehen von links nach rechts für Gamma 1,8, 2,0, 2,2, 2,4 und 2,6. Treten Sie zurück und kneifen Sie die Augen halb zu: In jedem Band verschmilzt ein Quadrat mit dem gestreiften Hintergrund.</translation>
    </message>
    <message>
        <source>The middle squares (2.2, the usual target) melt in, in the same column in every band; another column means another gamma, a band that differs a colour cast.</source>
        <translation>Die mittleren Quadrate (2,2, der übliche Zielwert) verschmelzen, in jedem Band in derselben Spalte; eine andere Spalte bedeutet ein anderes Gamma, ein abweichendes Band einen Farbstich.</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Verläufe</translation>
    </message>
    <message>
        <source>Look for visible bands or steps, colour tints in the grey ramp and ends that clip early.</source>
        <translation>Achten Sie auf sichtbare Bänder oder Stufen, Farbstiche im Grauverlauf und Enden, die zu früh abschneiden.</translation>
    </message>
    <message>
        <source>Smooth ramps from black to full level in every band.</source>
        <translation>Glatte Verläufe von Schwarz bis zum vollen Pegel in jedem Band.</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>Look for flicker, crawling patterns or moving lines (inversion artefacts) and for a grey that is not even.</source>
        <translation>Achten Sie auf Flimmern, wandernde Muster oder bewegte Linien (Inversionsartefakte) und auf ein ungleichmäßiges Grau.</translation>
    </message>
    <message>
        <source>A steady, even, fine pattern or even grey, without flicker.</source>
        <translation>Ein ruhiges, gleichmäßiges, feines Muster oder gleichmäßiges Grau, ohne Flimmern.</translation>
    </message>
    <message>
        <source>Vertical stripes</source>
        <translation>Senkrechte Streifen</translation>
    </message>
    <message>
        <source>Look for shimmer, moiré, flicker and columns that look blurred or merged.</source>
        <translation>Achten Sie auf Schimmern, Moiré, Flimmern und Spalten, die unscharf oder verschmolzen wirken.</translation>
    </message>
    <message>
        <source>Sharp, steady single-pixel lines across the whole width.</source>
        <translation>Scharfe, ruhige Linien von einem Pixel Breite über die ganze Breite.</translation>
    </message>
    <message>
        <source>Pixel grid</source>
        <translation>Pixelraster</translation>
    </message>
    <message>
        <source>Check that the outermost row and column of pixels show on every side and that the lines are straight and sharp; the red cross marks the centre.</source>
        <translation>Prüfen Sie, ob die äußerste Pixelzeile und -spalte auf jeder Seite zu sehen ist und die Linien gerade und scharf sind; das rote Kreuz markiert die Mitte.</translation>
    </message>
    <message>
        <source>All four white edge lines visible; the grid is not cut, stretched or blurred.</source>
        <translation>Alle vier weißen Randlinien sichtbar; das Raster ist nicht beschnitten, gestreckt oder unscharf.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Textdarstellung</translation>
    </message>
    <message>
        <source>Read the smallest lines on both halves; look for colour fringes and blur.</source>
        <translation>Lesen Sie die kleinsten Zeilen auf beiden Hälften; achten Sie auf Farbsäume und Unschärfe.</translation>
    </message>
    <message>
        <source>Small text is crisp and readable, without coloured edges.</source>
        <translation>Kleiner Text ist scharf und lesbar, ohne farbige Ränder.</translation>
    </message>
    <message>
        <source>Test card</source>
        <translation>Testbild</translation>
    </message>
    <message>
        <source>An overall look: geometry of the circle, the colour bars, the grey steps and the fine gratings.</source>
        <translation>Ein Gesamteindruck: Geometrie des Kreises, die Farbbalken, die Graustufen und die feinen Gitter.</translation>
    </message>
    <message>
        <source>A round circle, clean colours and greys, and gratings that can be told apart.</source>
        <translation>Ein runder Kreis, saubere Farben und Grautöne und Gitter, die sich unterscheiden lassen.</translation>
    </message>
</context>
<context>
    <name>CheckupReport</name>
    <message>
        <source>pass</source>
        <extracomment>A step&apos;s verdict in the report&apos;s table</extracomment>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>fail</source>
        <extracomment>A step&apos;s verdict in the report&apos;s table</extracomment>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>skipped</source>
        <extracomment>A step&apos;s verdict in the report&apos;s table</extracomment>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of the report page, as in the lang attribute of HTML (de, fr, es, ru, ja)</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>Monitor checkup: %1, %2</source>
        <extracomment>The report page&apos;s title; %1 is the monitor&apos;s model, %2 when the checkup started</extracomment>
        <translation>Monitorprüfung: %1, %2</translation>
    </message>
    <message>
        <source>Monitor checkup: %1</source>
        <extracomment>The report&apos;s heading; %1 is the monitor&apos;s model</extracomment>
        <translation>Monitorprüfung: %1</translation>
    </message>
    <message>
        <source>Started %1, finished %2, with calvorin %3 on the %4 platform.</source>
        <extracomment>%1 and %2 are times, %3 the program&apos;s version, %4 the display system (xcb, wayland)</extracomment>
        <translation>Begonnen %1, beendet %2, mit calvorin %3 auf der Plattform %4.</translation>
    </message>
    <message>
        <source>Screen</source>
        <extracomment>A heading of the report</extracomment>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Mode</source>
        <extracomment>A row of the report&apos;s Screen table: the monitor&apos;s mode</extracomment>
        <translation>Modus</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, %3 Hz</source>
        <translation>%1 × %2 Pixel, %3 Hz</translation>
    </message>
    <message>
        <source>Physical size</source>
        <translation>Physische Größe</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>Device pixel ratio</source>
        <translation>Geräte-Pixel-Verhältnis</translation>
    </message>
    <message>
        <source>Pixels 1:1</source>
        <translation>Pixel 1:1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no: the desktop scales what is drawn</source>
        <translation>nein: Die Arbeitsumgebung skaliert das Gezeichnete</translation>
    </message>
    <message>
        <source>Bits per channel sent</source>
        <translation>Gesendete Bits pro Kanal</translation>
    </message>
    <message>
        <source>%1 (to the display server; the desktop, the cable and the panel may still cut to 8)</source>
        <extracomment>%1 is 8 or 10</extracomment>
        <translation>%1 (an den Displayserver; Arbeitsumgebung, Kabel und Panel können dennoch auf 8 kürzen)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Passed: %1. Failed: %2. Skipped: %3. Defects marked: %4.</source>
        <extracomment>%1 to %4 are counts of steps and of defects</extracomment>
        <translation>Bestanden: %1. Nicht bestanden: %2. Übersprungen: %3. Markierte Fehler: %4.</translation>
    </message>
    <message>
        <source>Steps</source>
        <extracomment>Heading and column heads of the report&apos;s table of steps</extracomment>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Defects (x, y)</source>
        <translation>Fehler (x, y)</translation>
    </message>
    <message>
        <source>Where the defects are</source>
        <translation>Wo die Fehler liegen</translation>
    </message>
    <message>
        <source>The whole screen to scale; the numbers are those of the table.</source>
        <translation>Der ganze Bildschirm maßstabsgetreu; die Nummern sind die der Tabelle.</translation>
    </message>
    <message>
        <source>Map of the screen; defects marked: %1</source>
        <extracomment>The defect map&apos;s alternative text; %1 is the number of defects</extracomment>
        <translation>Karte des Bildschirms; markierte Fehler: %1</translation>
    </message>
    <message>
        <source>%1: a report&apos;s name must end in .json or .html</source>
        <translation>%1: Der Name eines Berichts muss auf .json oder .html enden</translation>
    </message>
    <message>
        <source>%1; %2 is left without the page beside it, as it could not be removed: %3</source>
        <extracomment>%1 is the error that stopped the second file, %2 the first file&apos;s path, %3 why it stays</extracomment>
        <translation>%1; %2 bleibt ohne die zugehörige Seite, da es nicht entfernt werden konnte: %3</translation>
    </message>
    <message>
        <source>%1; %2 holds this report, as the earlier one could not be read to be put back</source>
        <extracomment>%1 is the error that stopped the second file, %2 the first file&apos;s path</extracomment>
        <translation>%1; %2 enthält diesen Bericht, da der frühere nicht gelesen werden konnte, um ihn wiederherzustellen</translation>
    </message>
    <message>
        <source>%1; %2 holds this report, as the earlier one could not be put back: %3</source>
        <extracomment>%1 is the error that stopped the second file, %2 the first file&apos;s path, %3 why</extracomment>
        <translation>%1; %2 enthält diesen Bericht, da der frühere nicht wiederhergestellt werden konnte: %3</translation>
    </message>
    <message>
        <source>CIE 1931 xy chromaticity diagram: the monitor&apos;s primaries beside sRGB, DCI-P3 and BT.2020</source>
        <extracomment>The diagram&apos;s title for screen readers; CIE 1931, sRGB, DCI-P3 and BT.2020 are names</extracomment>
        <translation>CIE-1931-xy-Farbtafel: die Primärfarben des Monitors neben sRGB, DCI-P3 und BT.2020</translation>
    </message>
    <message>
        <source>This monitor</source>
        <extracomment>The diagram&apos;s legend: the monitor&apos;s own triangle</extracomment>
        <translation>Dieser Monitor</translation>
    </message>
    <message>
        <source>Its white point</source>
        <extracomment>The diagram&apos;s legend: the monitor&apos;s white point</extracomment>
        <translation>Sein Weißpunkt</translation>
    </message>
    <message>
        <source>Colours</source>
        <extracomment>A heading of the checkup&apos;s report</extracomment>
        <translation>Farben</translation>
    </message>
    <message>
        <source>The monitor&apos;s primaries and white point as its EDID gives them, on the CIE 1931 xy chromaticity diagram. They cover %1 % of the sRGB triangle.</source>
        <extracomment>%1 is a percentage, such as 97.5; CIE 1931 and sRGB are names</extracomment>
        <translation>Die Primärfarben und der Weißpunkt des Monitors laut seiner EDID, auf der CIE-1931-xy-Farbtafel. Sie decken %1 % des sRGB-Dreiecks ab.</translation>
    </message>
</context>
<context>
    <name>CheckupSession</name>
    <message>
        <source>. It resamples every picture, so single pixels are blurred and pixel tests mean little: set the panel&apos;s native mode for the checkup, or go on to judge what the monitor shows as it is.</source>
        <translation>. Er tastet jedes Bild neu ab, daher verschwimmen einzelne Pixel und Pixeltests sagen wenig aus: Stellen Sie für die Prüfung den nativen Modus des Panels ein oder beurteilen Sie, was der Monitor so zeigt.</translation>
    </message>
    <message>
        <source>This monitor is scaled (%1): the desktop resizes what Calvorin draws, so single pixels are blurred or doubled and pixel tests mean little. Set its scale to 100 % for the checkup.</source>
        <extracomment>%1 says how the desktop scales the monitor, such as &quot;scaled ×1.5&quot;</extracomment>
        <translation>Dieser Monitor wird skaliert (%1): Die Arbeitsumgebung ändert die Größe dessen, was Calvorin zeichnet, daher sind einzelne Pixel unscharf oder verdoppelt und Pixeltests sagen wenig aus. Stellen Sie für die Prüfung die Skalierung auf 100 %.</translation>
    </message>
    <message>
        <source>Calvorin cannot tell whether this monitor shows its pixels 1:1; if the desktop scales it, single pixels are blurred or doubled.</source>
        <translation>Calvorin kann nicht feststellen, ob dieser Monitor seine Pixel 1:1 zeigt; skaliert die Arbeitsumgebung ihn, sind einzelne Pixel unscharf oder verdoppelt.</translation>
    </message>
    <message>
        <source>Report saved: %1.html and %1.json</source>
        <extracomment>%1 is the report&apos;s path without its ending</extracomment>
        <translation>Bericht gespeichert: %1.html und %1.json</translation>
    </message>
    <message>
        <source>calvorin: the checkup report could not be saved: %1</source>
        <extracomment>On the terminal; %1 is why</extracomment>
        <translation>calvorin: Der Prüfbericht konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <extracomment>%1 is why</extracomment>
        <translation>Der Bericht konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Save the checkup report</source>
        <translation>Prüfbericht speichern</translation>
    </message>
    <message>
        <source>Web page, with the JSON beside it (*.html)</source>
        <extracomment>A file type; &quot;(*.html)&quot; stays as it is</extracomment>
        <translation>Webseite, mit JSON daneben (*.html)</translation>
    </message>
    <message>
        <source>The report could not be saved.

%1

Choose another place or name.</source>
        <extracomment>%1 is why</extracomment>
        <translation>Der Bericht konnte nicht gespeichert werden.

%1

Wählen Sie einen anderen Ort oder Namen.</translation>
    </message>
</context>
<context>
    <name>CheckupWindow</name>
    <message>
        <source>Calvorin checkup</source>
        <extracomment>Window title; Calvorin is the program&apos;s name</extracomment>
        <translation>Calvorin-Prüfung</translation>
    </message>
    <message>
        <source>Saving the report…</source>
        <translation>Bericht wird gespeichert …</translation>
    </message>
</context>
<context>
    <name>ColourCodeDialog</name>
    <message>
        <source>Custom colour</source>
        <translation>Eigene Farbe</translation>
    </message>
    <message>
        <source>Colour as R,G,B (each 0 to 255) or #RRGGBB:</source>
        <translation>Farbe als R,G,B (je 0 bis 255) oder #RRGGBB:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour: give R,G,B with each from 0 to 255, or #RRGGBB.</source>
        <translation>„%1“ ist keine Farbe: Geben Sie R,G,B mit je 0 bis 255 an, oder #RRGGBB.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: calvorin [options] [Qt options]

Fills a window, or the whole screen, with test patterns for judging and adjusting a monitor.
F1 to F9 choose the pattern, Page Down and Page Up step through every pattern and panel test
(the Tests menu); R, G and B switch the colour channels; A or T the texts and the tests&apos;
legend; L the line thickness; F or a double click shows the pattern full screen, where any
other key or a click returns (a modifier key alone never does). Custom colour, White window
and Motion bars have keys of their own, which their legend lists. The choices are kept in
&quot;settings.dat&quot; in the current directory; the monitor for full screen, the video levels of
Tests &gt; Broadcast and what the keys of the tests choose in ~/.config/calvorin/calvorin.conf.
Tests &gt; Checkup... (or --checkup) walks through the panel tests, marks defects and saves a
report; Tests &gt; Pixel exerciser... (or --exercise) flashes a square over stuck sub-pixels;
View &gt; Slideshow... (or --slideshow) steps through the patterns by themselves.

</source>
        <extracomment>calvorin --help, lines of at most 96 characters; &quot;settings.dat&quot;, file paths, menu names and key names as the program shows them</extracomment>
        <translation>Aufruf: calvorin [Optionen] [Qt-Optionen]

Füllt ein Fenster oder den ganzen Bildschirm mit Testmustern, um einen Monitor zu beurteilen und
einzustellen. F1 bis F9 wählen das Muster, Bild ab und Bild auf gehen durch alle Muster und
Prüfbilder (Menü Prüfbilder); R, G und B schalten die Farbkanäle; A oder T die Texte und die
Legende der Prüfbilder; L die Linienstärke; F oder ein Doppelklick zeigt das Muster im Vollbild,
wo jede andere Taste oder ein Klick zurückkehrt (eine Sondertaste allein nie). Eigene Farbe,
Weißes Fenster und Bewegungsbalken haben eigene Tasten, die ihre Legende nennt. Die Auswahl wird
in „settings.dat“ im aktuellen Verzeichnis gespeichert; der Monitor für das Vollbild, die
Videopegel von Prüfbilder &gt; Fernsehnormen und was die Tasten der Prüfbilder wählen in
~/.config/calvorin/calvorin.conf. Prüfbilder &gt; Monitorprüfung... (oder --checkup) geht die
Prüfbilder durch, markiert Fehler und speichert einen Bericht; Prüfbilder &gt; Pixelauffrischung...
(oder --exercise) lässt ein Quadrat über hängenden Subpixeln blinken; Ansicht &gt; Diaschau...
(oder --slideshow) geht die Muster selbsttätig durch.

</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -platform, are accepted too.
</source>
        <extracomment>Last line of calvorin --help; -platform is an option&apos;s name</extracomment>
        <translation>Die Standardoptionen von Qt, wie -platform, werden ebenfalls akzeptiert.
</translation>
    </message>
    <message>
        <source>bad %1 &apos;%2&apos;: give one of %3</source>
        <extracomment>%1 is an option, %2 the value given, %3 the values it takes</extracomment>
        <translation>Ungültiger Wert für %1 &apos;%2&apos;: Geben Sie einen dieser Werte an: %3</translation>
    </message>
    <message>
        <source>list the monitors, one a line, and exit (tab-separated: connector,
size in pixels, refresh rate in Hz, device pixel ratio, 1:1 or
scaled, manufacturer, model, serial, bits a channel the program
hands the display server: 8 or 10, native mode WxH or unknown)</source>
        <extracomment>An option&apos;s help in calvorin --help; its lines hold at most 66 characters</extracomment>
        <translation>Monitore auflisten, einer je Zeile, und beenden (mit Tabulatoren
getrennt: Anschluss, Größe in Pixeln, Bildwiederholrate in Hz,
Geräte-Pixel-Verhältnis, 1:1 oder skaliert, Hersteller, Modell,
Seriennummer, Bits pro Kanal an den Displayserver: 8 oder 10,
nativer Modus WxH oder unknown)</translation>
    </message>
    <message>
        <source>print --monitor-info as one JSON document</source>
        <translation>--monitor-info als ein JSON-Dokument ausgeben</translation>
    </message>
    <message>
        <source>with --monitor-info: describe a saved EDID file instead, with no
display needed</source>
        <translation>mit --monitor-info: stattdessen eine gespeicherte EDID-Datei
beschreiben, ohne dass ein Display nötig ist</translation>
    </message>
    <message>
        <source>--edid needs a file</source>
        <translation>--edid benötigt eine Datei</translation>
    </message>
    <message>
        <source>open full screen on this monitor in this run: a connector name,
a number from 1 in --list-screens order, or all for one
full-screen window on every monitor at once</source>
        <translation>in diesem Lauf im Vollbild auf diesem Monitor öffnen: ein
Anschlussname, eine Nummer ab 1 in der Reihenfolge von
--list-screens oder all für je ein Vollbildfenster auf allen
Monitoren zugleich</translation>
    </message>
    <message>
        <source>--screen needs a connector name or a number</source>
        <translation>--screen benötigt einen Anschlussnamen oder eine Nummer</translation>
    </message>
    <message>
        <source>show this pattern: a name or number that calvorin-render --pattern
takes (calvorin-render --help lists the names)</source>
        <translation>dieses Muster zeigen: ein Name oder eine Nummer, wie sie
calvorin-render --pattern annimmt (calvorin-render --help
listet die Namen)</translation>
    </message>
    <message>
        <source>unknown pattern &apos;%1&apos;</source>
        <translation>Unbekanntes Muster &apos;%1&apos;</translation>
    </message>
    <message>
        <source>draw the broadcast bars in full range (0-255) or limited range
(16-235) in this run; Options &gt; Video levels sets it for good</source>
        <translation>die Fernsehbalken in diesem Lauf im vollen Bereich (0-255) oder
begrenzten Bereich (16-235) zeichnen; Optionen &gt; Videopegel legt
es dauerhaft fest</translation>
    </message>
    <message>
        <source>bad --range &apos;%1&apos;: give full or limited</source>
        <translation>Ungültiger Wert für --range &apos;%1&apos;: Geben Sie full oder limited an</translation>
    </message>
    <message>
        <source>the custom colour (Tests &gt; Custom colour) in this run: three codes
from 0 to 255, or six hex digits</source>
        <translation>die eigene Farbe (Prüfbilder &gt; Eigene Farbe) in diesem Lauf: drei
Werte von 0 bis 255 oder sechs Hex-Ziffern</translation>
    </message>
    <message>
        <source>bad --colour &apos;%1&apos;: give R,G,B (0 to 255 each) or #RRGGBB</source>
        <translation>Ungültiger Wert für --colour &apos;%1&apos;: Geben Sie R,G,B (je 0 bis 255) oder #RRGGBB an</translation>
    </message>
    <message>
        <source>the white window&apos;s share of the screen in this run: 1, 2, 5, 10,
18, 25, 50 or 100</source>
        <translation>der Anteil des weißen Fensters am Bildschirm in diesem Lauf: 1, 2,
5, 10, 18, 25, 50 oder 100</translation>
    </message>
    <message>
        <source>the motion bars&apos; slowest speed in this run, pixels a frame: 1, 2,
3, 4, 6, 8, 12, 16, 24 or 32 (the others move at 2S and 4S)</source>
        <translation>die langsamste Geschwindigkeit der Bewegungsbalken in diesem Lauf,
Pixel pro Bild: 1, 2, 3, 4, 6, 8, 12, 16, 24 oder 32 (die anderen
bewegen sich mit 2S und 4S)</translation>
    </message>
    <message>
        <source>the motion bars&apos; background in this run: 0, 64, 128 or 192</source>
        <translation>der Hintergrund der Bewegungsbalken in diesem Lauf: 0, 64, 128
oder 192</translation>
    </message>
    <message>
        <source>step through the patterns by themselves, one every SECONDS
(1 to 3600); Space pauses, a key that changes the pattern ends it</source>
        <translation>die Muster selbsttätig durchgehen, eines alle SECONDS Sekunden
(1 bis 3600); Leertaste hält an, eine Taste, die das Muster
wechselt, beendet es</translation>
    </message>
    <message>
        <source>open full screen once the window is up</source>
        <translation>im Vollbild öffnen, sobald das Fenster da ist</translation>
    </message>
    <message>
        <source>run the guided checkup full screen instead of showing the window,
save its report and exit</source>
        <translation>statt das Fenster zu zeigen, die geführte Prüfung im Vollbild
ausführen, ihren Bericht speichern und beenden</translation>
    </message>
    <message>
        <source>save the checkup&apos;s report without asking: PATH ends in .json or
.html, and both STEM.json and STEM.html are written</source>
        <translation>den Prüfbericht ohne Nachfrage speichern: PATH endet auf .json
oder .html, und sowohl STEM.json als auch STEM.html werden
geschrieben</translation>
    </message>
    <message>
        <source>--report needs a path ending in .json or .html, not &apos;%1&apos;</source>
        <translation>--report benötigt einen Pfad, der auf .json oder .html endet, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>pause a checkup step left alone for N minutes (0 to 1440, 0 never;
3 unless given), so the panel does not hold a still picture</source>
        <translation>einen unberührten Prüfschritt nach N Minuten anhalten (0 bis 1440,
0 nie; ohne Angabe 3), damit das Panel kein Standbild hält</translation>
    </message>
    <message>
        <source>show the frame counter full screen (on --screen, else the chosen
monitor) for --seconds, then print one line and exit
(tab-separated: connector, measured Hz, the mode&apos;s Hz,
frames shown, frames dropped, synchronised or not);
a key, a click or a signal ends it early with status 1</source>
        <translation>den Bildzähler im Vollbild zeigen (auf --screen, sonst auf dem
gewählten Monitor) für --seconds, dann eine Zeile ausgeben und
beenden (tabulatorgetrennt: Anschluss, gemessene Hz, Hz des
Modus, gezeigte Bilder, verworfene Bilder, synchronisiert oder
nicht); eine Taste, ein Klick oder ein Signal beendet es
vorzeitig mit Status 1</translation>
    </message>
    <message>
        <source>how long --measure-refresh measures: 1 to 60 seconds, 5 if not given</source>
        <translation>wie lange --measure-refresh misst: 1 bis 60 Sekunden, sonst 5</translation>
    </message>
    <message>
        <source>run the pixel exerciser full screen instead of showing the window:
after a warning, Y flashes a square through red, green, blue,
white and black over stuck sub-pixels; exit when it ends</source>
        <translation>statt das Fenster zu zeigen, die Pixelauffrischung im Vollbild
ausführen: nach einer Warnung lässt Y ein Quadrat über hängenden
Subpixeln rot, grün, blau, weiß und schwarz blinken; beenden,
wenn sie endet</translation>
    </message>
    <message>
        <source>end the pixel exerciser after N minutes (1 to 600)</source>
        <translation>die Pixelauffrischung nach N Minuten beenden (1 bis 600)</translation>
    </message>
    <message>
        <source>print this and exit</source>
        <translation>diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>die Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>calvorin: %1 (see calvorin --help)</source>
        <extracomment>On the terminal; %1 says what is wrong with the command line</extracomment>
        <translation>calvorin: %1 (siehe calvorin --help)</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>%1 benötigt einen Wert: %2</translation>
    </message>
    <message>
        <source>--measure-refresh takes only --screen and --seconds</source>
        <translation>--measure-refresh nimmt nur --screen und --seconds an</translation>
    </message>
    <message>
        <source>--monitor-info takes only --screen (a monitor), --json, or --edid</source>
        <translation>--monitor-info nimmt nur --screen (einen Monitor), --json oder --edid an</translation>
    </message>
    <message>
        <source>%1 goes with --monitor-info</source>
        <translation>%1 gehört zu --monitor-info</translation>
    </message>
    <message>
        <source>--slideshow shows the patterns: not with --checkup or --exercise</source>
        <translation>--slideshow zeigt die Muster: nicht mit --checkup oder --exercise</translation>
    </message>
    <message>
        <source>--exercise runs alone: not with --checkup or --full-screen</source>
        <translation>--exercise läuft allein: nicht mit --checkup oder --full-screen</translation>
    </message>
    <message>
        <source>%1 runs on one monitor: give --screen a monitor, not all</source>
        <translation>%1 läuft auf einem Monitor: Geben Sie --screen einen Monitor an, nicht all</translation>
    </message>
    <message>
        <source>--seconds goes with --measure-refresh</source>
        <translation>--seconds gehört zu --measure-refresh</translation>
    </message>
    <message>
        <source>calvorin: unknown option &apos;%1&apos; (see calvorin --help)</source>
        <translation>calvorin: Unbekannte Option &apos;%1&apos; (siehe calvorin --help)</translation>
    </message>
    <message>
        <source>calvorin: unexpected argument &apos;%1&apos;: calvorin opens no files (see calvorin --help)</source>
        <translation>calvorin: Unerwartetes Argument &apos;%1&apos;: calvorin öffnet keine Dateien (siehe calvorin --help)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1 is an option, %2 the value given, %3 why it is refused</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>no such monitor; calvorin --list-screens lists them</source>
        <translation>kein solcher Monitor; calvorin --list-screens listet sie auf</translation>
    </message>
    <message>
        <source>describe every monitor (or the one --screen names) from its EDID
and exit: maker, model, serial, current and native mode and
whether the monitor scales, size, gamma, primaries, HDR; the
EDID comes from the X server (RandR), or on Wayland from the
kernel (/sys/class/drm), else the compositor&apos;s output devices</source>
        <translation>jeden Monitor (oder den mit --screen genannten) anhand seiner
EDID beschreiben und beenden: Hersteller, Modell, Seriennummer,
aktueller und nativer Modus und ob der Monitor skaliert, Größe,
Gamma, Primärfarben, HDR; die EDID kommt vom X-Server (RandR),
unter Wayland vom Kernel (/sys/class/drm), sonst von den
Ausgabegeräten des Compositors</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Beendet das Programm; fragt nach dem Speichern von Dokumenten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Werkzeugleiste anzeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Werkzeugleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Statusleiste anzeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Press mouse or keyboard to return</source>
        <translation>Zum Zurückkehren Maustaste oder eine Taste drücken</translation>
    </message>
    <message>
        <source>View full screen</source>
        <translation>Vollbild anzeigen</translation>
    </message>
    <message>
        <source>S&amp;lideshow...</source>
        <translation>&amp;Diaschau...</translation>
    </message>
    <message>
        <source>Step through the patterns by themselves; Space pauses</source>
        <translation>Geht die Muster selbsttätig durch; Leertaste hält an</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>Toggles red on/off</source>
        <translation>Schaltet Rot ein/aus</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>Toggles green on/off</source>
        <translation>Schaltet Grün ein/aus</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blau</translation>
    </message>
    <message>
        <source>Toggles blue on/off</source>
        <translation>Schaltet Blau ein/aus</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>&amp;Change text...</source>
        <translation>Texte ä&amp;ndern...</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texte anzeigen</translation>
    </message>
    <message>
        <source>Toggles text on/off</source>
        <translation>Schaltet die Texte ein/aus</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>&amp;Line thickness</source>
        <translation>&amp;Linienstärke</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Dicke Linien</translation>
    </message>
    <message>
        <source>Broadcast bars with black at 0 and white at 255, as a computer sends them</source>
        <translation>Fernsehbalken mit Schwarz bei 0 und Weiß bei 255, wie ein Computer sie sendet</translation>
    </message>
    <message>
        <source>Broadcast bars with black at 16 and white at 235, as video carries them</source>
        <translation>Fernsehbalken mit Schwarz bei 16 und Weiß bei 235, wie Video sie überträgt</translation>
    </message>
    <message>
        <source>&amp;About calvorin...</source>
        <translation>&amp;Über calvorin...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Zeigt Programminformationen, Versionsnummer und Copyright an</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;Welcome...</source>
        <translation>&amp;Willkommen...</translation>
    </message>
    <message>
        <source>&amp;Checkup...</source>
        <translation>&amp;Monitorprüfung...</translation>
    </message>
    <message>
        <source>Walk through the panel tests full screen, mark defects and save a report</source>
        <translation>Geht die Prüfbilder im Vollbild durch, markiert Fehler und speichert einen Bericht</translation>
    </message>
    <message>
        <source>&amp;Pixel exerciser...</source>
        <translation>&amp;Pixelauffrischung...</translation>
    </message>
    <message>
        <source>Flash a square through red, green, blue, white and black over stuck sub-pixels</source>
        <translation>Lässt ein Quadrat über hängenden Subpixeln rot, grün, blau, weiß und schwarz blinken</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu-bar titles and submenus: &quot;&amp;&quot; marks the mnemonic, unique within the menu bar or its menu</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Prüfbilder</translation>
    </message>
    <message>
        <source>&amp;Solid colour</source>
        <translation>&amp;Einfarbig</translation>
    </message>
    <message>
        <source>&amp;Uniformity</source>
        <translation>&amp;Gleichmäßigkeit</translation>
    </message>
    <message>
        <source>&amp;Motion</source>
        <translation>&amp;Bewegung</translation>
    </message>
    <message>
        <source>&amp;Broadcast</source>
        <translation>&amp;Fernsehnormen</translation>
    </message>
    <message>
        <source>&amp;RGB</source>
        <extracomment>Menu title; RGB names the red, green and blue channels</extracomment>
        <translation>&amp;RGB</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Video levels</source>
        <translation>&amp;Videopegel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <extracomment>Submenu of View; &quot;&amp;&quot; marks the mnemonic</extracomment>
        <translation>&amp;Monitor für Vollbild</translation>
    </message>
    <message>
        <source>Choose the monitor that full screen opens on</source>
        <translation>Wählt den Monitor, auf dem das Vollbild geöffnet wird</translation>
    </message>
    <message>
        <source>&amp;Where the main window is</source>
        <extracomment>Item of the Monitor submenu; &quot;&amp;&quot; marks the mnemonic</extracomment>
        <translation>Monitor des &amp;Hauptfensters</translation>
    </message>
    <message>
        <source>Full screen opens on the monitor that shows the main window</source>
        <translation>Das Vollbild wird auf dem Monitor geöffnet, der das Hauptfenster zeigt</translation>
    </message>
    <message>
        <source>Full screen on %1</source>
        <extracomment>Status bar prompt of a monitor&apos;s item; %1 is the monitor&apos;s connector name (HDMI-1, DP-2...)</extracomment>
        <translation>Vollbild auf %1</translation>
    </message>
    <message>
        <source>; its pixels show 1:1</source>
        <extracomment>Appended to &quot;Full screen on %1&quot;</extracomment>
        <translation>; seine Pixel werden 1:1 gezeigt</translation>
    </message>
    <message>
        <source>; it scales by ×%1, so fine detail blurs</source>
        <extracomment>Appended to &quot;Full screen on %1&quot;; %1 is the scaling factor, such as 1.5</extracomment>
        <translation>; er skaliert um ×%1, feine Details verschwimmen</translation>
    </message>
    <message>
        <source>; whether it scales is not known</source>
        <extracomment>Appended to &quot;Full screen on %1&quot;</extracomment>
        <translation>; ob er skaliert, ist unbekannt</translation>
    </message>
    <message>
        <source>&amp;Every monitor</source>
        <extracomment>Item of the Monitor submenu; &quot;&amp;&quot; marks the mnemonic</extracomment>
        <translation>&amp;Alle Monitore</translation>
    </message>
    <message>
        <source>Full screen opens on every monitor at once, each in its own pixels</source>
        <translation>Das Vollbild wird auf allen Monitoren zugleich geöffnet, jeder in seinen eigenen Pixeln</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>Status bar, while no menu item or button is highlighted</extracomment>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>&amp;Full range (0–255)</source>
        <translation>&amp;Voller Bereich (0–255)</translation>
    </message>
    <message>
        <source>&amp;Limited range (16–235)</source>
        <translation>&amp;Begrenzter Bereich (16–235)</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message numerus="yes">
        <source>Please enter no more than %n characters.</source>
        <translation>
            <numerusform>Bitte geben Sie nicht mehr als %n Zeichen ein.</numerusform>
            <numerusform>Bitte geben Sie nicht mehr als %n Zeichen ein.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>calvorin: cannot open a display: %1</source>
        <extracomment>On the terminal; %1 is the display system&apos;s own reason, in English</extracomment>
        <translation>calvorin: Display kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>A test pattern is shown full screen</source>
        <extracomment>Why the screen saver waits, as the desktop shows it to the user</extracomment>
        <translation>Ein Testmuster wird im Vollbild gezeigt</translation>
    </message>
</context>
<context>
    <name>Inversion</name>
    <message>
        <source>dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>sub-pixel dot</source>
        <translation>Subpixel-Punkt</translation>
    </message>
    <message>
        <source>column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>2×1 dot</source>
        <translation>2×1-Punkt</translation>
    </message>
    <message>
        <source>1×2 dot</source>
        <translation>1×2-Punkt</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>. A hides this</source>
        <translation>. A blendet dies aus</translation>
    </message>
    <message>
        <source> A hides this</source>
        <translation> A blendet dies aus</translation>
    </message>
</context>
<context>
    <name>MonitorFacts</name>
    <message>
        <source>the DisplayID display parameters</source>
        <translation>die DisplayID-Anzeigeparameter</translation>
    </message>
    <message>
        <source>the preferred DisplayID timing</source>
        <translation>das bevorzugte DisplayID-Timing</translation>
    </message>
    <message>
        <source>the first detailed timing</source>
        <translation>das erste detaillierte Timing</translation>
    </message>
    <message>
        <source>the CTA-861 video format marked native</source>
        <translation>das als nativ markierte CTA-861-Videoformat</translation>
    </message>
    <message>
        <source>model year %1</source>
        <translation>Modelljahr %1</translation>
    </message>
    <message>
        <source>week %1 of %2</source>
        <translation>Woche %1 im Jahr %2</translation>
    </message>
    <message>
        <source>%1 cd/m²</source>
        <translation>%1 cd/m²</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Hergestellt</translation>
    </message>
    <message>
        <source>Current mode</source>
        <translation>Aktueller Modus</translation>
    </message>
    <message>
        <source>%1 × %2, %3 Hz, scale %4</source>
        <translation>%1 × %2, %3 Hz, Skalierung %4</translation>
    </message>
    <message>
        <source>, %1 Hz</source>
        <translation>, %1 Hz</translation>
    </message>
    <message>
        <source>Native mode</source>
        <translation>Nativer Modus</translation>
    </message>
    <message>
        <source>%1 × %2%3, from %4</source>
        <translation>%1 × %2%3, Quelle: %4</translation>
    </message>
    <message>
        <source>native mode unknown</source>
        <translation>nativer Modus unbekannt</translation>
    </message>
    <message>
        <source>at its native mode</source>
        <translation>im nativen Modus</translation>
    </message>
    <message>
        <source>NOT at its native mode: the monitor scales every picture</source>
        <translation>NICHT im nativen Modus: Der Monitor skaliert jedes Bild</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>, %1 pixels per inch</source>
        <translation>, %1 Pixel pro Zoll</translation>
    </message>
    <message>
        <source>Physical size</source>
        <translation>Physische Größe</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Primaries</source>
        <translation>Primärfarben</translation>
    </message>
    <message>
        <source>red %1; green %2; blue %3</source>
        <translation>Rot %1; Grün %2; Blau %3</translation>
    </message>
    <message>
        <source>White point</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>EOTFs %1; maximum %2, maximum frame average %3, minimum %4</source>
        <translation>EOTFs %1; Maximum %2, maximaler Bilddurchschnitt %3, Minimum %4</translation>
    </message>
    <message>
        <source>EDID</source>
        <translation>EDID</translation>
    </message>
    <message>
        <source>%1 bytes, %2</source>
        <translation>%1 Bytes, %2</translation>
    </message>
    <message>
        <source>checksums correct</source>
        <translation>Prüfsummen korrekt</translation>
    </message>
    <message>
        <source>a checksum is WRONG</source>
        <translation>eine Prüfsumme ist FALSCH</translation>
    </message>
    <message>
        <source>%1 bytes that are not a whole EDID</source>
        <translation>%1 Bytes, die keine vollständige EDID sind</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>keine gefunden</translation>
    </message>
</context>
<context>
    <name>MonitorInfoCommand</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not an EDID: it is larger than any EDID</source>
        <translation>%1 ist keine EDID: Die Datei ist größer als jede EDID</translation>
    </message>
    <message>
        <source>%1 is not an EDID: %2 bytes, less than one block of 128</source>
        <translation>%1 ist keine EDID: %2 Bytes, weniger als ein Block von 128</translation>
    </message>
    <message>
        <source>%1 is not an EDID: it does not start with an EDID&apos;s header</source>
        <translation>%1 ist keine EDID: Sie beginnt nicht mit einem EDID-Kopf</translation>
    </message>
    <message>
        <source>%1 is a truncated EDID: %2 bytes, where its extension count asks for %3</source>
        <translation>%1 ist eine abgeschnittene EDID: %2 Bytes, ihre Erweiterungsanzahl verlangt %3</translation>
    </message>
</context>
<context>
    <name>MonitorMenu</name>
    <message>
        <source>, the monitor scales from its %1 × %2 panel</source>
        <translation>, der Monitor skaliert auf sein Panel mit %1 × %2</translation>
    </message>
    <message>
        <source>Scaling unknown</source>
        <extracomment>Status bar pane, short: whether the desktop scales the monitor is not known</extracomment>
        <translation>Skalierung unbekannt</translation>
    </message>
    <message>
        <source>1:1</source>
        <extracomment>Status bar pane, short: the monitor shows the pattern&apos;s pixels one to one</extracomment>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Scaled ×%1</source>
        <extracomment>Status bar pane, short; %1 is the desktop&apos;s scaling factor, such as 1.5</extracomment>
        <translation>Skaliert ×%1</translation>
    </message>
    <message>
        <source>%1 × %2, %3 Hz</source>
        <extracomment>A monitor&apos;s item in the Monitor submenu: %1 × %2 its size in pixels, %3 its refresh rate</extracomment>
        <translation>%1 × %2, %3 Hz</translation>
    </message>
    <message>
        <source>, scaled</source>
        <extracomment>Appended to a monitor&apos;s item when the desktop scales it</extracomment>
        <translation>, skaliert</translation>
    </message>
</context>
<context>
    <name>MonitorScaler</name>
    <message>
        <source>The monitor scales: its panel is %1×%2, this signal %3×%4</source>
        <translation>Der Monitor skaliert: Panel %1×%2, Signal %3×%4</translation>
    </message>
</context>
<context>
    <name>MotionLegend</name>
    <message>
        <source>1 part/frame = %1 parts/s</source>
        <translation>1 Teil/Bild = %1 Teile/s</translation>
    </message>
    <message>
        <source>%1 px/frame = %2 px/s</source>
        <translation>%1 px/Bild = %2 px/s</translation>
    </message>
    <message>
        <source>%1 Hz measured (mode %2 Hz), %3 dropped</source>
        <translation>%1 Hz gemessen (Modus %2 Hz), %3 verworfen</translation>
    </message>
    <message>
        <source>, not synchronised to the display</source>
        <translation>, nicht mit dem Display synchronisiert</translation>
    </message>
    <message>
        <source>Up/Down speed, Left/Right background. Edges should stay sharp: a blur or trail is slow pixels</source>
        <translation>Auf/Ab Tempo, Links/Rechts Hintergrund. Kanten sollen scharf sein: Schlieren zeigen träge Pixel</translation>
    </message>
    <message>
        <source>Photograph at 1/10 s: a gap is a skipped frame, a bright part a repeat</source>
        <translation>Mit 1/10 s fotografieren: eine Lücke ist ein ausgelassenes Bild, ein heller Teil eine Wiederholung</translation>
    </message>
</context>
<context>
    <name>PanelTests</name>
    <message>
        <source>%1 · 10 bits in this image</source>
        <translation>%1 · 10 Bit in diesem Bild</translation>
    </message>
    <message>
        <source>%1 · 10 bits to the display</source>
        <translation>%1 · 10 Bit an das Display</translation>
    </message>
    <message>
        <source>%1 · 8 bits in this image</source>
        <translation>%1 · 8 Bit in diesem Bild</translation>
    </message>
    <message>
        <source>%1 · 8 bits to the display</source>
        <translation>%1 · 8 Bit an das Display</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Each bar should be even, its edges clean, no colour bleeding</source>
        <translation>Jeder Balken gleichmäßig, Kanten sauber, kein Farbbluten</translation>
    </message>
    <message>
        <source>Under 1024 px levels are skipped; smoother upper halves: 10 bits</source>
        <translation>Unter 1024 px fehlen Stufen; glattere obere Hälften: 10 Bit</translation>
    </message>
    <message>
        <source>Look for dots of another colour: stuck or dead pixels</source>
        <translation>Achten Sie auf andersfarbige Punkte: hängende oder tote Pixel</translation>
    </message>
    <message>
        <source>Look for clouds, bright corners or a tint: it should be even</source>
        <translation>Auf Wolken, helle Ecken oder Tönung achten: alles gleichmäßig</translation>
    </message>
    <message>
        <source>Upper halves smoother than the lower ones: 10 bits reach the panel</source>
        <translation>Obere Hälften glatter als untere: 10 Bit erreichen das Panel</translation>
    </message>
    <message>
        <source>Testcard</source>
        <translation>Testbild</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Colorbar 75%</source>
        <translation>Farbbalken 75%</translation>
    </message>
    <message>
        <source>Colorbar + red 75%</source>
        <translation>Farbbalken + Rot 75%</translation>
    </message>
    <message>
        <source>Grid + circle</source>
        <translation>Gitter + Kreis</translation>
    </message>
    <message>
        <source>Saw</source>
        <translation>Sägezahn</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Wobbel</translation>
    </message>
    <message>
        <source>B&amp;W Bar</source>
        <translation>S&amp;W-Balken</translation>
    </message>
    <message>
        <source>Colorbar + gray 75%</source>
        <translation>Farbbalken + Grau 75%</translation>
    </message>
    <message>
        <source>Colorbar 100%</source>
        <translation>Farbbalken 100%</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Look for dark or coloured dots: dead or stuck pixels</source>
        <translation>Achten Sie auf dunkle oder farbige Punkte: tote/hängende Pixel</translation>
    </message>
    <message>
        <source>Every pixel white; dark dots are dead pixels</source>
        <translation>Jedes Pixel weiß; dunkle Punkte sind tote Pixel</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Look for lit dots and light bleeding in at the edges</source>
        <translation>Achten Sie auf leuchtende Punkte und Licht an den Rändern</translation>
    </message>
    <message>
        <source>Every pixel black; lit dots are stuck pixels</source>
        <translation>Jedes Pixel schwarz; leuchtende Punkte sind hängende Pixel</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Every pixel red; dots of another colour are stuck subpixels</source>
        <translation>Jedes Pixel rot; andersfarbige Punkte sind hängende Subpixel</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Every pixel green; dots of another colour are stuck subpixels</source>
        <translation>Jedes Pixel grün; andersfarbige Punkte sind hängende Subpixel</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Every pixel blue; dots of another colour are stuck subpixels</source>
        <translation>Jedes Pixel blau; andersfarbige Punkte sind hängende Subpixel</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Every pixel cyan; dots of another colour are stuck subpixels</source>
        <translation>Jedes Pixel cyan; andersfarbige Punkte sind hängende Subpixel</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Every pixel magenta; dots of another colour are stuck subpixels</source>
        <translation>Jedes Pixel magenta; andersfarbige Punkte: hängende Subpixel</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Every pixel yellow; dots of another colour are stuck subpixels</source>
        <translation>Jedes Pixel gelb; andersfarbige Punkte sind hängende Subpixel</translation>
    </message>
    <message>
        <source>Grey 5%</source>
        <translation>Grau 5%</translation>
    </message>
    <message>
        <source>Dark grey field for backlight bleed and clouding</source>
        <translation>Dunkelgraues Feld für Lichthöfe und Clouding</translation>
    </message>
    <message>
        <source>Grey 10%</source>
        <translation>Grau 10%</translation>
    </message>
    <message>
        <source>Grey 25%</source>
        <translation>Grau 25%</translation>
    </message>
    <message>
        <source>Grey field for clouding and tint</source>
        <translation>Graues Feld für Clouding und Tönung</translation>
    </message>
    <message>
        <source>Grey 50%</source>
        <translation>Grau 50%</translation>
    </message>
    <message>
        <source>Mid grey field for uniformity and tint</source>
        <translation>Mittelgraues Feld für Gleichmäßigkeit und Tönung</translation>
    </message>
    <message>
        <source>Grey 75%</source>
        <translation>Grau 75%</translation>
    </message>
    <message>
        <source>Light grey field for uniformity and tint</source>
        <translation>Hellgraues Feld für Gleichmäßigkeit und Tönung</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Schwarzwert</translation>
    </message>
    <message>
        <source>All steps should show; up to 16 all black: limited range</source>
        <translation>Alle Stufen sichtbar; bis 16 alles schwarz: begrenzter Bereich</translation>
    </message>
    <message>
        <source>Steps just above black; missing steps mean crushed blacks</source>
        <translation>Stufen knapp über Schwarz; fehlende: abgesoffenes Schwarz</translation>
    </message>
    <message>
        <source>White level</source>
        <translation>Weißwert</translation>
    </message>
    <message>
        <source>All steps should show; 235 and up all white: limited range</source>
        <translation>Alle Stufen sichtbar; ab 235 alles weiß: begrenzter Bereich</translation>
    </message>
    <message>
        <source>Steps just below white; missing steps mean clipped whites</source>
        <translation>Stufen knapp unter Weiß; fehlende: ausgefressenes Weiß</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gammawert</translation>
    </message>
    <message>
        <source>From afar, the square that melts into its lines is the gamma</source>
        <translation>Von fern: Das Quadrat, das mit seinen Linien verschmilzt, zeigt das Gamma</translation>
    </message>
    <message>
        <source>Squares against line patterns show the display&apos;s gamma</source>
        <translation>Quadrate vor Linienmustern zeigen das Gamma des Displays</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Verläufe</translation>
    </message>
    <message>
        <source>The ramps should be smooth, without bands or steps</source>
        <translation>Die Verläufe sollten glatt sein, ohne Bänder oder Stufen</translation>
    </message>
    <message>
        <source>Grey, red, green and blue ramps show banding</source>
        <translation>Grau-, Rot-, Grün- und Blauverläufe zeigen Banding</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>Look for shimmer or grey mush; Inversion shows flicker</source>
        <translation>Achten Sie auf Schimmern oder Graubrei; Pixelinversion zeigt Flimmern</translation>
    </message>
    <message>
        <source>Single pixel checkerboard shows flicker and scaling</source>
        <translation>Einzelpixel-Schachbrett zeigt Flimmern und Skalierung</translation>
    </message>
    <message>
        <source>Vertical stripes</source>
        <translation>Senkrechte Streifen</translation>
    </message>
    <message>
        <source>Sharp lines, no grey mush or moire: one pixel per pixel</source>
        <translation>Scharfe Linien, kein Graubrei, kein Moiré: ein Pixel je Pixel</translation>
    </message>
    <message>
        <source>Single pixel columns show scaling and phase errors</source>
        <translation>Einzelpixel-Spalten zeigen Skalierungs- und Phasenfehler</translation>
    </message>
    <message>
        <source>Horizontal stripes</source>
        <translation>Waagerechte Streifen</translation>
    </message>
    <message>
        <source>Sharp lines, no grey mush, moire or flicker</source>
        <translation>Scharfe Linien, kein Graubrei, kein Moiré, kein Flimmern</translation>
    </message>
    <message>
        <source>Single pixel rows show scaling and flicker</source>
        <translation>Einzelpixel-Zeilen zeigen Skalierung und Flimmern</translation>
    </message>
    <message>
        <source>Pixel grid</source>
        <translation>Pixelraster</translation>
    </message>
    <message>
        <source>Every edge line must show; a missing one means cropping</source>
        <translation>Jede Randlinie muss sichtbar sein; fehlt eine, wird beschnitten</translation>
    </message>
    <message>
        <source>A grid to the last pixel shows cropping and overscan</source>
        <translation>Ein Raster bis zum letzten Pixel zeigt Beschnitt und Overscan</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Textdarstellung</translation>
    </message>
    <message>
        <source>The smallest text should be sharp, without coloured fringes</source>
        <translation>Der kleinste Text sollte scharf sein, ohne farbige Säume</translation>
    </message>
    <message>
        <source>Small text shows sharpness and scaling blur</source>
        <translation>Kleiner Text zeigt Schärfe und Unschärfe durch Skalierung</translation>
    </message>
    <message>
        <source>Gradients (10-bit)</source>
        <translation>Verläufe (10 Bit)</translation>
    </message>
    <message>
        <source>Ramps in 10 bits above 8-bit ones; smoother upper halves mean 10 bits reach the panel</source>
        <translation>Verläufe in 10 Bit über 8-Bit-Verläufen; glattere obere Hälften: 10 Bit erreichen das Panel</translation>
    </message>
    <message>
        <source>Chroma 4:4:4</source>
        <translation>Farbauflösung 4:4:4</translation>
    </message>
    <message>
        <source>Coloured pairs should stay as sharp as white on black</source>
        <translation>Farbige Paare sollten so scharf sein wie Weiß auf Schwarz</translation>
    </message>
    <message>
        <source>Coloured text and stripes blur where colour arrives at less than full resolution</source>
        <translation>Farbiger Text und Streifen verschwimmen, wo Farbe mit weniger als voller Auflösung ankommt</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Pixelinversion</translation>
    </message>
    <message>
        <source>A box that flickers, shimmers or crawls matches the panel&apos;s inversion</source>
        <translation>Ein Feld, das flimmert, schimmert oder wandert, zeigt die Inversion</translation>
    </message>
    <message>
        <source>Six dot patterns; the one that flickers is the panel&apos;s inversion scheme</source>
        <translation>Sechs Punktmuster; das flimmernde ist das Inversionsschema</translation>
    </message>
    <message>
        <source>Sub-pixel layout</source>
        <translation>Subpixel-Anordnung</translation>
    </message>
    <message>
        <source>A thin dark line on the right edge of red cells means RGB, on their left edge BGR; on their lower or upper edge a vertical layout; none, a panel without stripes</source>
        <translation>Dunkle Linie rechts an roten Zellen: RGB, links: BGR; unten oder oben: vertikal; keine: ohne Streifen</translation>
    </message>
    <message>
        <source>Red and cyan cells show the order of the panel&apos;s sub-pixels</source>
        <translation>Rote und cyanfarbene Zellen zeigen die Subpixel-Reihenfolge</translation>
    </message>
    <message>
        <source>Overscan and aspect</source>
        <translation>Overscan und Seitenverhältnis</translation>
    </message>
    <message>
        <source>The first frame you see whole gives the overscan</source>
        <translation>Der erste Rahmen, den Sie ganz sehen, gibt den Overscan an</translation>
    </message>
    <message>
        <source>Frames 1 to 5 % in from the edges and a circle show cropping and the aspect kept</source>
        <translation>Rahmen 1 bis 5 % vom Rand und ein Kreis zeigen Beschnitt und Seitenverhältnis</translation>
    </message>
    <message>
        <source>Black uniformity</source>
        <translation>Schwarz-Gleichmäßigkeit</translation>
    </message>
    <message>
        <source>In a dark room, look for clouds, bright corners and a glow around the cross</source>
        <translation>Im dunklen Raum auf Wolken, helle Ecken und Schein ums Kreuz achten</translation>
    </message>
    <message>
        <source>Black with a small white cross shows clouding and the glow around bright objects</source>
        <translation>Schwarz mit kleinem weißem Kreuz zeigt Clouding und Lichthöfe um helle Objekte</translation>
    </message>
    <message>
        <source>Motion bars</source>
        <translation>Bewegungsbalken</translation>
    </message>
    <message>
        <source>Squares moving 4, 8 and 16 pixels a frame show blur, ghosting and skipped frames</source>
        <translation>Quadrate mit 4, 8 und 16 Pixeln pro Bild zeigen Unschärfe, Geisterbilder und ausgelassene Bilder</translation>
    </message>
    <message>
        <source>Frame counter</source>
        <translation>Bildzähler</translation>
    </message>
    <message>
        <source>A part lit in turn each frame; a photograph shows skipped and repeated frames</source>
        <translation>Je Bild leuchtet ein Teil auf; ein Foto zeigt ausgelassene und wiederholte Bilder</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>Eigene Farbe</translation>
    </message>
    <message>
        <source>Any colour, as a field or a window: arrows change it, Enter takes a code</source>
        <translation>Jede Farbe, als Feld oder Fenster: Pfeiltasten ändern sie, Eingabe nimmt einen Code</translation>
    </message>
    <message>
        <source>White window</source>
        <translation>Weißes Fenster</translation>
    </message>
    <message>
        <source>A white window over a chosen share of the screen, for brightness and blooming</source>
        <translation>Ein weißes Fenster über einem gewählten Teil des Bildschirms, für Helligkeit und Blooming</translation>
    </message>
    <message>
        <source>SMPTE HD bars</source>
        <translation>SMPTE-HD-Balken</translation>
    </message>
    <message>
        <source>HD colour bars with a ramp and black-level stripes, at the chosen video levels</source>
        <translation>HD-Farbbalken mit Verlauf und Schwarzwert-Streifen, bei den gewählten Videopegeln</translation>
    </message>
    <message>
        <source>EBU bars 75%</source>
        <translation>EBU-Balken 75%</translation>
    </message>
    <message>
        <source>Eight bars, the colours at 75 %, at the chosen video levels</source>
        <translation>Acht Balken, die Farben bei 75 %, bei den gewählten Videopegeln</translation>
    </message>
    <message>
        <source>EBU bars 100%</source>
        <translation>EBU-Balken 100%</translation>
    </message>
    <message>
        <source>Eight bars, the colours at 100 %, at the chosen video levels</source>
        <translation>Acht Balken, die Farben bei 100 %, bei den gewählten Videopegeln</translation>
    </message>
    <message>
        <source>Set brightness: +4 % stripe visible, −2 % stripe not</source>
        <translation>Helligkeit einstellen: Streifen +4 % sichtbar, −2 % nicht</translation>
    </message>
</context>
<context>
    <name>PixelExerciserWindow</name>
    <message>
        <source>This flashes colours rapidly. Do not use it if you, or anyone who can see the screen, may be sensitive to flashing light.</source>
        <extracomment>Shown before the exerciser starts, in large type on a black screen</extracomment>
        <translation>Dies lässt Farben schnell blinken. Verwenden Sie es nicht, wenn Sie oder jemand, der den Bildschirm sehen kann, empfindlich auf blinkendes Licht reagieren könnten.</translation>
    </message>
    <message>
        <source>Calvorin pixel exerciser</source>
        <extracomment>Window title; Calvorin is the program&apos;s name</extracomment>
        <translation>Calvorin-Pixelauffrischung</translation>
    </message>
    <message>
        <source>%1 × %1 at %2, %3
%4:%5 – Escape ends</source>
        <extracomment>A small box beside the flashing square: %1 its size in pixels, %2 and %3 its place, %4:%5 the minutes and seconds it has run</extracomment>
        <translation>%1 × %1 bei %2, %3
%4:%5 – Esc beendet</translation>
    </message>
    <message>
        <source>Y starts. Any other key or a click ends.</source>
        <translation>Y startet. Jede andere Taste oder ein Klick beendet.</translation>
    </message>
</context>
<context>
    <name>ProcessExit</name>
    <message>
        <source>calvorin: the program had not ended %1 seconds after closing; ended with status %2</source>
        <extracomment>On the terminal; %1 is a number of seconds, %2 the program&apos;s exit status</extracomment>
        <translation>calvorin: Das Programm war %1 Sekunden nach dem Schließen nicht beendet; mit Status %2 beendet</translation>
    </message>
</context>
<context>
    <name>RefreshMeasurement</name>
    <message numerus="yes">
        <source>calvorin: the display showed no frame of the measurement for %n seconds</source>
        <extracomment>On the terminal; %n is a number of seconds</extracomment>
        <translation>
            <numerusform>calvorin: Das Display hat %n Sekunde lang kein Bild der Messung gezeigt</numerusform>
            <numerusform>calvorin: Das Display hat %n Sekunden lang kein Bild der Messung gezeigt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SteeredTests</name>
    <message>
        <source>%1 % of the area: %2 x %3 pixels</source>
        <translation>%1 % der Fläche: %2 x %3 Pixel</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>Custom colour  %1, %2, %3  %4</source>
        <translation>Eigene Farbe  %1, %2, %3  %4</translation>
    </message>
    <message>
        <source>Up/Down change %1 (Shift: by 16), Left/Right the channel, Space field or window, Enter a code</source>
        <translation>Auf/Ab ändert %1 (Umschalt: um 16), Links/Rechts den Kanal, Leertaste Feld/Fenster, Eingabe Code</translation>
    </message>
    <message>
        <source>White window</source>
        <translation>Weißes Fenster</translation>
    </message>
    <message>
        <source>. Up/Down change the share</source>
        <translation>. Auf/Ab ändert den Anteil</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>I agree</source>
        <extracomment>Button; must fit a narrow button</extracomment>
        <translation>Zustimmen</translation>
    </message>
    <message>
        <source>I don&apos;t agree</source>
        <extracomment>Button; must fit a narrow button</extracomment>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>I am not responseble for any damage this program could do to your hardware and software.
You use this program at your own risk.</source>
        <extracomment>Disclaimer in a small box of about three lines; &quot;responseble&quot; is a misspelling the English keeps</extracomment>
        <translation>Ich hafte nicht für Schäden, die dieses Programm an Ihrer Hard- und Software anrichten könnte.
Die Nutzung erfolgt auf eigene Gefahr.</translation>
    </message>
    <message>
        <source>Calvorin fills your screen with test patterns for judging and adjusting your monitor.
Copyright © 2026 the Calvorin developers</source>
        <translation>Calvorin füllt Ihren Bildschirm mit Testmustern, um Ihren Monitor zu beurteilen und einzustellen.
Copyright © 2026 die Calvorin-Entwickler</translation>
    </message>
    <message>
        <source>Enjoy,

Sollumar</source>
        <extracomment>A signature: Sollumar is a name and stays as it is</extracomment>
        <translation>Viel Spaß,

Sollumar</translation>
    </message>
    <message>
        <source>Welcome</source>
        <extracomment>Window title</extracomment>
        <translation>Willkommen</translation>
    </message>
</context>
<context>
    <name>WholeNumber</name>
    <message>
        <source>bad %1 &apos;%2&apos;: give a whole number from %3</source>
        <translation>ungültiger Wert für %1: „%2“ – eine ganze Zahl ab %3 angeben</translation>
    </message>
    <message>
        <source>bad %1 &apos;%2&apos;: give a whole number from %3 to %4</source>
        <translation>ungültiger Wert für %1: „%2“ – eine ganze Zahl von %3 bis %4 angeben</translation>
    </message>
</context>
<context>
    <name>calvorin-render</name>
    <message>
        <source>usage: calvorin-render --pattern P [--size WxH] [--screen-width PX] [--fit stretch|keep]
                      [--channels CH] [--thick] [--no-text] [--text1 T] [--text2 T]
                      [--frame N] [--range full|limited] [--bits 8|10] [--native WxH]
                      [--colour C] [--window-percent P] [--speed S] [--background L]
                      --output FILE.png
       calvorin-render --list-patterns

  --pattern P        a pattern number or name (--list-patterns shows them all):
</source>
        <translation>Aufruf: calvorin-render --pattern P [--size WxH] [--screen-width PX] [--fit stretch|keep]
                       [--channels CH] [--thick] [--no-text] [--text1 T] [--text2 T]
                       [--frame N] [--range full|limited] [--bits 8|10] [--native WxH]
                       [--colour C] [--window-percent P] [--speed S] [--background L]
                       --output FILE.png
        calvorin-render --list-patterns

  --pattern P        eine Musternummer oder ein Mustername (--list-patterns zeigt alle):
</translation>
    </message>
    <message>
        <source>  --size WxH         output size in pixels (default 3199x2399, one pixel per logical unit)
  --screen-width PX  the screen width that sets the column sampling (default: the output width)
  --fit stretch|keep stretch over the whole image like full screen (default), or keep the
                     4:3 shape like the window, with the rest in white
  --channels CH      the channels that are on: any of r, g, b, or none (default rgb)
  --thick            thick lines
  --no-text          the test card&apos;s texts off, and the panel tests&apos; legend
  --text1 T, --text2 T  the test card&apos;s texts (UTF-8, characters of Windows-1252 only)
  --frame N          the frame of a test that moves, a whole number from 0 (default 0);
                     other patterns ignore it
  --range full|limited  the codes of the broadcast bars: full range 0-255
                     (default) or limited range 16-235; other patterns ignore it
  --bits 8|10        bits a channel in the file: 8 (default), or 10 for a 16-bit PNG whose
                     samples are ten-bit codes scaled to 16 bits; only gradient-10 has
                     ten-bit levels, every other pattern keeps its 8-bit ones
  --native WxH       the native mode of the monitor the picture is for: where it is not
                     --size (either way round), the panel tests&apos; legend says the monitor scales
  --colour C         custom-colour&apos;s colour: R,G,B (0 to 255 each) or #RRGGBB
                     (default 128,128,128)
  --window-percent P the white window&apos;s share of the area: 1, 2, 5, 10, 18, 25, 50 or 100
                     (default 10); with custom-colour, the colour is drawn in that window
  --speed S          motion-bars&apos; slowest square in pixels a frame: 1, 2, 3, 4, 6, 8, 12,
                     16, 24 or 32 (default 4; the others move at 2S and 4S)
  --background L     motion-bars&apos; background: 0, 64 (default), 128 or 192
  --output FILE.png  the file to write
  --list-patterns    print every pattern as number, name and title, tab-separated

</source>
        <translation>  --size WxH         Ausgabegröße in Pixeln (Standard 3199x2399, ein Pixel je logischer Einheit)
  --screen-width PX  die Bildschirmbreite für die Spaltenabtastung (Standard: Ausgabebreite)
  --fit stretch|keep über das ganze Bild strecken wie im Vollbild (Standard), oder die
                     4:3-Form behalten wie im Fenster, der Rest weiß
  --channels CH      die eingeschalteten Kanäle: beliebige aus r, g, b, oder none (Standard rgb)
  --thick            dicke Linien
  --no-text          die Texte des Testbilds aus, und die Legende der Prüfbilder
  --text1 T, --text2 T  die Texte des Testbilds (UTF-8, nur Zeichen aus Windows-1252)
  --frame N          das Bild eines bewegten Tests, eine ganze Zahl ab 0 (Standard 0);
                     andere Muster ignorieren es
  --range full|limited  die Codes der Fernsehbalken: voller Bereich 0-255
                     (Standard) oder begrenzter Bereich 16-235; andere Muster ignorieren es
  --bits 8|10        Bits pro Kanal in der Datei: 8 (Standard) oder 10 für ein 16-Bit-PNG, dessen
                     Werte auf 16 Bit skalierte Zehn-Bit-Codes sind; nur gradient-10 hat
                     Zehn-Bit-Stufen, jedes andere Muster behält seine 8-Bit-Stufen
  --native WxH       der native Modus des Monitors, für den das Bild gedacht ist: wo er nicht
                     --size ist (in beiden Richtungen), sagt die Legende der Prüfbilder, dass der
                     Monitor skaliert
  --colour C         die Farbe von custom-colour: R,G,B (je 0 bis 255) oder #RRGGBB
                     (Standard 128,128,128)
  --window-percent P der Anteil des weißen Fensters an der Fläche: 1, 2, 5, 10, 18, 25, 50
                     oder 100 (Standard 10); mit custom-colour wird die Farbe in dieses
                     Fenster gezeichnet
  --speed S          langsamstes Quadrat der motion-bars in Pixeln pro Bild: 1, 2, 3, 4, 6, 8,
                     12, 16, 24 oder 32 (Standard 4; die anderen bewegen sich mit 2S und 4S)
  --background L     Hintergrund der motion-bars: 0, 64 (Standard), 128 oder 192
  --output FILE.png  die zu schreibende Datei
  --list-patterns    jedes Muster als Nummer, Name und Titel ausgeben, tabulatorgetrennt

</translation>
    </message>
    <message>
        <source>The panel tests (%1), the tests that move (%2) and the broadcast bars (%3)
are drawn one pixel per pixel over the whole --size; --fit, --screen-width and --thick do not
change them. The broadcast bars are drawn in full range unless --range says. Nothing is
measured here, so the legend of a test that moves gives its speeds at 60 Hz.
</source>
        <translation>Die Prüfbilder (%1), die bewegten Tests (%2) und die Fernsehbalken (%3) werden
ein Pixel je Pixel über die ganze --size gezeichnet; --fit, --screen-width und --thick ändern
sie nicht. Die Fernsehbalken werden im vollen Bereich gezeichnet, sofern --range nichts
anderes sagt. Hier wird nichts gemessen, daher nennt die Legende eines bewegten Tests ihre
Geschwindigkeiten bei 60 Hz.
</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 needs a value (see --help)</source>
        <translation>%1 benötigt einen Wert (siehe --help)</translation>
    </message>
    <message>
        <source>unknown pattern &apos;%1&apos;</source>
        <translation>Unbekanntes Muster &apos;%1&apos;</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give WxH, each from 1 to %2</source>
        <translation>Ungültige Größe &apos;%1&apos;: Geben Sie WxH an, jeweils von 1 bis %2</translation>
    </message>
    <message>
        <source>bad colour &apos;%1&apos;: give R,G,B (0 to 255 each) or #RRGGBB</source>
        <translation>Ungültige Farbe &apos;%1&apos;: Geben Sie R,G,B (je 0 bis 255) oder #RRGGBB an</translation>
    </message>
    <message>
        <source>bad window percent &apos;%1&apos;: give 1, 2, 5, 10, 18, 25, 50 or 100</source>
        <translation>Ungültiger Fensteranteil &apos;%1&apos;: Geben Sie 1, 2, 5, 10, 18, 25, 50 oder 100 an</translation>
    </message>
    <message>
        <source>bad speed &apos;%1&apos;: give 1, 2, 3, 4, 6, 8, 12, 16, 24 or 32</source>
        <translation>Ungültige Geschwindigkeit &apos;%1&apos;: Geben Sie 1, 2, 3, 4, 6, 8, 12, 16, 24 oder 32 an</translation>
    </message>
    <message>
        <source>bad background &apos;%1&apos;: give 0, 64, 128 or 192</source>
        <translation>Ungültiger Hintergrund &apos;%1&apos;: Geben Sie 0, 64, 128 oder 192 an</translation>
    </message>
    <message>
        <source>bad range &apos;%1&apos;: give full or limited</source>
        <translation>Ungültiger Bereich &apos;%1&apos;: Geben Sie full oder limited an</translation>
    </message>
    <message>
        <source>bad bits &apos;%1&apos;: give 8 or 10</source>
        <translation>Ungültige Bits &apos;%1&apos;: Geben Sie 8 oder 10 an</translation>
    </message>
    <message>
        <source>bad native mode &apos;%1&apos;: give WxH, each from 1 to %2</source>
        <translation>Ungültiger nativer Modus &apos;%1&apos;: Geben Sie WxH an, jeweils von 1 bis %2</translation>
    </message>
    <message>
        <source>bad fit &apos;%1&apos;: give stretch or keep</source>
        <translation>Ungültige Anpassung &apos;%1&apos;: Geben Sie stretch oder keep an</translation>
    </message>
    <message>
        <source>bad channels &apos;%1&apos;: give any of r, g, b, or none</source>
        <translation>Ungültige Kanäle &apos;%1&apos;: Geben Sie beliebige aus r, g, b oder none an</translation>
    </message>
    <message>
        <source>%1 holds a character that Windows-1252 cannot show</source>
        <translation>%1 enthält ein Zeichen, das Windows-1252 nicht darstellen kann</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>Unbekannte Option &apos;%1&apos; (siehe --help)</translation>
    </message>
    <message>
        <source>--pattern is missing (see --help)</source>
        <translation>--pattern fehlt (siehe --help)</translation>
    </message>
    <message>
        <source>--output is missing (see --help)</source>
        <translation>--output fehlt (siehe --help)</translation>
    </message>
    <message>
        <source>not enough memory for a %1x%2 image</source>
        <translation>Nicht genug Speicher für ein Bild mit %1x%2</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;</source>
        <translation>&apos;%1&apos; kann nicht geschrieben werden</translation>
    </message>
</context>
</TS>
