<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Calvorin Version 1.0 for Win95/NT</source>
        <extracomment>About box, one short line: Calvorin is the program&apos;s name, Win95/NT the systems it was first made for</extracomment>
        <translation>Calvorin version 1.0 pour Win95/NT</translation>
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
        <translation>les développeurs de Calvorin</translation>
    </message>
    <message>
        <source>Test patterns for your monitor.</source>
        <translation>Mires de test pour votre écran.</translation>
    </message>
    <message>
        <source>About calvorin</source>
        <extracomment>Window title; calvorin is the program&apos;s name</extracomment>
        <translation>À propos de calvorin</translation>
    </message>
</context>
<context>
    <name>BroadcastBars</name>
    <message>
        <source>%1 · limited range (16–235)</source>
        <translation>%1 · plage limitée (16–235)</translation>
    </message>
    <message>
        <source>%1 · full range (0–255)</source>
        <translation>%1 · plage complète (0–255)</translation>
    </message>
</context>
<context>
    <name>CCalvorinApp</name>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Impossible de créer un document vide.</translation>
    </message>
    <message>
        <source>calvorin: the checkup could not be opened: no screen</source>
        <extracomment>On the terminal; &quot;calvorin:&quot; is the program&apos;s name</extracomment>
        <translation>calvorin&#xa0;: impossible d&apos;ouvrir le bilan&#xa0;: aucun écran</translation>
    </message>
    <message>
        <source>calvorin: the pixel exerciser could not be opened: no screen</source>
        <extracomment>On the terminal; &quot;calvorin:&quot; is the program&apos;s name</extracomment>
        <translation>calvorin&#xa0;: impossible d&apos;ouvrir le stimulateur de pixels&#xa0;: aucun écran</translation>
    </message>
</context>
<context>
    <name>CCalvorinView</name>
    <message>
        <source>Just want you to know</source>
        <translation>Pour information</translation>
    </message>
    <message>
        <source>You need at least 16 bit high color
for proper program operation</source>
        <translation>Il faut au moins des couleurs 16 bits
pour que le programme fonctionne correctement</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Slideshow</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <source>Seconds for each pattern:</source>
        <translation>Secondes par mire&#xa0;:</translation>
    </message>
    <message>
        <source>Slideshow: every %1 s</source>
        <translation>Diaporama&#xa0;: toutes les %1 s</translation>
    </message>
    <message>
        <source>CAP</source>
        <extracomment>Status bar panes that light while Caps Lock, Num Lock and Scroll Lock are on; a few letters each</extracomment>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DÉFIL</translation>
    </message>
    <message>
        <source>Untitled - calvorin</source>
        <extracomment>Window title: an unnamed document, then the program&apos;s name</extracomment>
        <translation>Sans titre - calvorin</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>The toolbar&apos;s name, shown in the menu a right click on it opens</extracomment>
        <translation>Barre d&apos;outils</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Button that puts the built-in texts back into the fields; must fit a narrow button</extracomment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Set as default</source>
        <extracomment>Button that keeps the texts as the ones new sessions start with; must fit a narrow button</extracomment>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>Change text</source>
        <extracomment>Window title</extracomment>
        <translation>Modifier le texte</translation>
    </message>
</context>
<context>
    <name>Checkup</name>
    <message>
        <source>Inversion</source>
        <translation>Inversion</translation>
    </message>
    <message>
        <source>Look at each of the six boxes, close up and from afar, for flicker, shimmer or crawling lines; each box is named at its top left.</source>
        <translation>Observez chacune des six cases, de près et de loin&#xa0;: scintillement, miroitement ou lignes qui rampent&#xa0;? Chaque case est nommée en haut à gauche.</translation>
    </message>
    <message>
        <source>Every box steady. A box that flickers is the panel&apos;s inversion scheme: text and pictures with that pattern flicker too.</source>
        <translation>Toutes les cases sont stables. Une case qui scintille révèle le schéma d&apos;inversion de la dalle&#xa0;: textes et images avec ce motif scintillent aussi.</translation>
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
        <translation>Y&#xa0;: l&apos;étape réussit   ·   N&#xa0;: elle échoue   ·   Espace ou Pg suiv&#xa0;: suivante, verdict gardé   ·   Pg préc&#xa0;: retour
Flèches ou souris&#xa0;: déplacer le réticule (Maj&#xa0;: 10 pixels, Ctrl&#xa0;: 100)
M, Entrée ou un clic&#xa0;: marquer un défaut   ·   Retour arrière&#xa0;: ôter la dernière marque   ·   C&#xa0;: masquer le réticule
H&#xa0;: réafficher cette aide   ·   Échap&#xa0;: terminer le bilan et enregistrer le rapport</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <extracomment>%1 is the step&apos;s number, %2 how many steps there are, %3 the step&apos;s title</extracomment>
        <translation>Étape %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Good: %1</source>
        <extracomment>%1 says what a good panel shows in this step</extracomment>
        <translation>Attendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Press any key to look at the pattern.</source>
        <translation>Appuyez sur une touche pour voir la mire.</translation>
    </message>
    <message>
        <source>Checkup finished</source>
        <translation>Bilan terminé</translation>
    </message>
    <message>
        <source>Passed: %1   Failed: %2   Skipped: %3   Defects marked: %4</source>
        <extracomment>%1 to %4 are counts of steps and of defects</extracomment>
        <translation>Réussies&#xa0;: %1   Échouées&#xa0;: %2   Ignorées&#xa0;: %3   Défauts marqués&#xa0;: %4</translation>
    </message>
    <message>
        <source>Press any key or click to close.</source>
        <translation>Appuyez sur une touche ou cliquez pour fermer.</translation>
    </message>
    <message>
        <source>Paused to protect the panel from a static picture. Press a key or click to go on.</source>
        <translation>En pause pour protéger la dalle d&apos;une image fixe. Appuyez sur une touche ou cliquez pour continuer.</translation>
    </message>
    <message>
        <source>Black field</source>
        <translation>Aplat noir</translation>
    </message>
    <message>
        <source>Look for pixels that stay lit (stuck pixels) and for light leaking in at the edges and corners (backlight bleed). Best in a dark room.</source>
        <translation>Cherchez les pixels qui restent allumés (pixels bloqués) et la lumière qui fuit aux bords et aux coins (fuite de rétroéclairage). De préférence dans une pièce sombre.</translation>
    </message>
    <message>
        <source>Even black everywhere; no coloured or white dots.</source>
        <translation>Noir uniforme partout&#xa0;; aucun point coloré ou blanc.</translation>
    </message>
    <message>
        <source>White field</source>
        <translation>Aplat blanc</translation>
    </message>
    <message>
        <source>Look for dark pixels (dead pixels), dust or marks under the surface, and for tinted or darker areas.</source>
        <translation>Cherchez les pixels sombres (pixels morts), la poussière ou les marques sous la surface, et les zones teintées ou plus sombres.</translation>
    </message>
    <message>
        <source>Even white everywhere; no black or coloured dots.</source>
        <translation>Blanc uniforme partout&#xa0;; aucun point noir ou coloré.</translation>
    </message>
    <message>
        <source>Red field</source>
        <translation>Aplat rouge</translation>
    </message>
    <message>
        <source>Look for pixels that are black, white, green or blue instead of red.</source>
        <translation>Cherchez les pixels noirs, blancs, verts ou bleus au lieu de rouges.</translation>
    </message>
    <message>
        <source>Pure red everywhere.</source>
        <translation>Rouge pur partout.</translation>
    </message>
    <message>
        <source>Green field</source>
        <translation>Aplat vert</translation>
    </message>
    <message>
        <source>Look for pixels that are black, white, red or blue instead of green.</source>
        <translation>Cherchez les pixels noirs, blancs, rouges ou bleus au lieu de verts.</translation>
    </message>
    <message>
        <source>Pure green everywhere.</source>
        <translation>Vert pur partout.</translation>
    </message>
    <message>
        <source>Blue field</source>
        <translation>Aplat bleu</translation>
    </message>
    <message>
        <source>Look for pixels that are black, white, red or green instead of blue.</source>
        <translation>Cherchez les pixels noirs, blancs, rouges ou verts au lieu de bleus.</translation>
    </message>
    <message>
        <source>Pure blue everywhere.</source>
        <translation>Bleu pur partout.</translation>
    </message>
    <message>
        <source>Dark grey field</source>
        <translation>Aplat gris foncé</translation>
    </message>
    <message>
        <source>Look for clouds, blotches, bright corners and vertical or horizontal bands (uniformity, clouding).</source>
        <translation>Cherchez nuages, taches, coins clairs et bandes verticales ou horizontales (uniformité, nuages).</translation>
    </message>
    <message>
        <source>The same very dark grey everywhere.</source>
        <translation>Le même gris très foncé partout.</translation>
    </message>
    <message>
        <source>Mid grey field</source>
        <translation>Aplat gris moyen</translation>
    </message>
    <message>
        <source>Look for areas that are darker, brighter or tinted, often at the edges (uniformity, vignetting, dirty screen effect).</source>
        <translation>Cherchez les zones plus sombres, plus claires ou teintées, souvent aux bords (uniformité, vignettage, effet d&apos;écran sale).</translation>
    </message>
    <message>
        <source>The same neutral grey everywhere.</source>
        <translation>Le même gris neutre partout.</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Niveau du noir</translation>
    </message>
    <message>
        <source>Count the steps in the band across the middle: the darkest ones sit at the left.</source>
        <translation>Comptez les paliers de la bande au milieu&#xa0;: les plus sombres sont à gauche.</translation>
    </message>
    <message>
        <source>Every one of the 32 steps can be told from its neighbours and from the black around it. If the first 16 vanish, the signal range is set wrong (limited instead of full).</source>
        <translation>Chacun des 32 paliers se distingue de ses voisins et du noir qui l&apos;entoure. Si les 16 premiers disparaissent, la plage du signal est mal réglée (limitée au lieu de complète).</translation>
    </message>
    <message>
        <source>White level</source>
        <translation>Niveau du blanc</translation>
    </message>
    <message>
        <source>Count the steps in the band across the middle: the brightest ones sit at the left.</source>
        <translation>Comptez les paliers de la bande au milieu&#xa0;: les plus clairs sont à gauche.</translation>
    </message>
    <message>
        <source>Every one of the 32 steps can be told from its neighbours and from the white around it. If the first 20 vanish, the signal range is set wrong.</source>
        <translation>Chacun des 32 paliers se distingue de ses voisins et du blanc qui l&apos;entoure. Si les 20 premiers disparaissent, la plage du signal est mal réglée.</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>The five columns stand for gamma 1.8, 2.0, 2.2, 2.4 and 2.6 from left to right. Step back and half close your eyes: in each band one square melts into the striped background.</source>
        <translation>Les cinq colonnes correspondent aux gammas 1,8, 2,0, 2,2, 2,4 et 2,6 de gauche à droite. Reculez et plissez les yeux&#xa0;: dans chaque bande, un carré se fond dans le fond rayé.</translation>
    </message>
    <message>
        <source>The middle squares (2.2, the usual target) melt in, in the same column in every band; another column means another gamma, a band that differs a colour cast.</source>
        <translation>Les carrés du milieu (2,2, la cible habituelle) se fondent, dans la même colonne pour chaque bande&#xa0;; une autre colonne signifie un autre gamma, une bande différente une dominante de couleur.</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Dégradés</translation>
    </message>
    <message>
        <source>Look for visible bands or steps, colour tints in the grey ramp and ends that clip early.</source>
        <translation>Cherchez des bandes ou des paliers visibles, des teintes dans la rampe grise et des extrémités écrêtées trop tôt.</translation>
    </message>
    <message>
        <source>Smooth ramps from black to full level in every band.</source>
        <translation>Des rampes régulières du noir au niveau maximal dans chaque bande.</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Damier</translation>
    </message>
    <message>
        <source>Look for flicker, crawling patterns or moving lines (inversion artefacts) and for a grey that is not even.</source>
        <translation>Cherchez scintillement, motifs qui rampent ou lignes qui bougent (artefacts d&apos;inversion) et un gris irrégulier.</translation>
    </message>
    <message>
        <source>A steady, even, fine pattern or even grey, without flicker.</source>
        <translation>Un motif fin, stable et régulier ou un gris uniforme, sans scintillement.</translation>
    </message>
    <message>
        <source>Vertical stripes</source>
        <translation>Rayures verticales</translation>
    </message>
    <message>
        <source>Look for shimmer, moiré, flicker and columns that look blurred or merged.</source>
        <translation>Cherchez miroitement, moiré, scintillement et colonnes floues ou confondues.</translation>
    </message>
    <message>
        <source>Sharp, steady single-pixel lines across the whole width.</source>
        <translation>Des lignes d&apos;un pixel nettes et stables sur toute la largeur.</translation>
    </message>
    <message>
        <source>Pixel grid</source>
        <translation>Grille de pixels</translation>
    </message>
    <message>
        <source>Check that the outermost row and column of pixels show on every side and that the lines are straight and sharp; the red cross marks the centre.</source>
        <translation>Vérifiez que la dernière ligne et la dernière colonne de pixels apparaissent de chaque côté et que les lignes sont droites et nettes&#xa0;; la croix rouge marque le centre.</translation>
    </message>
    <message>
        <source>All four white edge lines visible; the grid is not cut, stretched or blurred.</source>
        <translation>Les quatre lignes blanches des bords sont visibles&#xa0;; la grille n&apos;est ni coupée, ni étirée, ni floue.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Read the smallest lines on both halves; look for colour fringes and blur.</source>
        <translation>Lisez les plus petites lignes des deux moitiés&#xa0;; cherchez franges colorées et flou.</translation>
    </message>
    <message>
        <source>Small text is crisp and readable, without coloured edges.</source>
        <translation>Le petit texte est net et lisible, sans bords colorés.</translation>
    </message>
    <message>
        <source>Test card</source>
        <translation>Mire de référence</translation>
    </message>
    <message>
        <source>An overall look: geometry of the circle, the colour bars, the grey steps and the fine gratings.</source>
        <translation>Un coup d&apos;œil d&apos;ensemble&#xa0;: géométrie du cercle, barres de couleur, paliers de gris et réseaux fins.</translation>
    </message>
    <message>
        <source>A round circle, clean colours and greys, and gratings that can be told apart.</source>
        <translation>Un cercle bien rond, des couleurs et des gris propres, des réseaux qui se distinguent.</translation>
    </message>
</context>
<context>
    <name>CheckupReport</name>
    <message>
        <source>pass</source>
        <extracomment>A step&apos;s verdict in the report&apos;s table</extracomment>
        <translation>réussie</translation>
    </message>
    <message>
        <source>fail</source>
        <extracomment>A step&apos;s verdict in the report&apos;s table</extracomment>
        <translation>échouée</translation>
    </message>
    <message>
        <source>skipped</source>
        <extracomment>A step&apos;s verdict in the report&apos;s table</extracomment>
        <translation>ignorée</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of the report page, as in the lang attribute of HTML (de, fr, es, ru, ja)</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Monitor checkup: %1, %2</source>
        <extracomment>The report page&apos;s title; %1 is the monitor&apos;s model, %2 when the checkup started</extracomment>
        <translation>Bilan de l&apos;écran&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Monitor checkup: %1</source>
        <extracomment>The report&apos;s heading; %1 is the monitor&apos;s model</extracomment>
        <translation>Bilan de l&apos;écran&#xa0;: %1</translation>
    </message>
    <message>
        <source>Started %1, finished %2, with calvorin %3 on the %4 platform.</source>
        <extracomment>%1 and %2 are times, %3 the program&apos;s version, %4 the display system (xcb, wayland)</extracomment>
        <translation>Début %1, fin %2, avec calvorin %3 sur la plateforme %4.</translation>
    </message>
    <message>
        <source>Screen</source>
        <extracomment>A heading of the report</extracomment>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>Connecteur</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Mode</source>
        <extracomment>A row of the report&apos;s Screen table: the monitor&apos;s mode</extracomment>
        <translation>Mode</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, %3 Hz</source>
        <translation>%1 × %2 pixels, %3 Hz</translation>
    </message>
    <message>
        <source>Physical size</source>
        <translation>Taille physique</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>Device pixel ratio</source>
        <translation>Rapport de pixels de l&apos;appareil</translation>
    </message>
    <message>
        <source>Pixels 1:1</source>
        <translation>Pixels 1:1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no: the desktop scales what is drawn</source>
        <translation>non&#xa0;: le bureau met à l&apos;échelle ce qui est dessiné</translation>
    </message>
    <message>
        <source>Bits per channel sent</source>
        <translation>Bits par canal envoyés</translation>
    </message>
    <message>
        <source>%1 (to the display server; the desktop, the cable and the panel may still cut to 8)</source>
        <extracomment>%1 is 8 or 10</extracomment>
        <translation>%1 (au serveur d&apos;affichage&#xa0;; le bureau, le câble et la dalle peuvent encore réduire à 8)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Passed: %1. Failed: %2. Skipped: %3. Defects marked: %4.</source>
        <extracomment>%1 to %4 are counts of steps and of defects</extracomment>
        <translation>Réussies&#xa0;: %1. Échouées&#xa0;: %2. Ignorées&#xa0;: %3. Défauts marqués&#xa0;: %4.</translation>
    </message>
    <message>
        <source>Steps</source>
        <extracomment>Heading and column heads of the report&apos;s table of steps</extracomment>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Defects (x, y)</source>
        <translation>Défauts (x, y)</translation>
    </message>
    <message>
        <source>Where the defects are</source>
        <translation>Emplacement des défauts</translation>
    </message>
    <message>
        <source>The whole screen to scale; the numbers are those of the table.</source>
        <translation>L&apos;écran entier à l&apos;échelle&#xa0;; les numéros sont ceux du tableau.</translation>
    </message>
    <message>
        <source>Map of the screen; defects marked: %1</source>
        <extracomment>The defect map&apos;s alternative text; %1 is the number of defects</extracomment>
        <translation>Plan de l&apos;écran&#xa0;; défauts marqués&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: a report&apos;s name must end in .json or .html</source>
        <translation>%1&#xa0;: le nom d&apos;un rapport doit se terminer par .json ou .html</translation>
    </message>
    <message>
        <source>%1; %2 is left without the page beside it, as it could not be removed: %3</source>
        <extracomment>%1 is the error that stopped the second file, %2 the first file&apos;s path, %3 why it stays</extracomment>
        <translation>%1&#xa0;; %2 reste sans la page qui l&apos;accompagne, car il n&apos;a pas pu être supprimé&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1; %2 holds this report, as the earlier one could not be read to be put back</source>
        <extracomment>%1 is the error that stopped the second file, %2 the first file&apos;s path</extracomment>
        <translation>%1&#xa0;; %2 contient ce rapport, car le précédent n&apos;a pas pu être lu pour être rétabli</translation>
    </message>
    <message>
        <source>%1; %2 holds this report, as the earlier one could not be put back: %3</source>
        <extracomment>%1 is the error that stopped the second file, %2 the first file&apos;s path, %3 why</extracomment>
        <translation>%1&#xa0;; %2 contient ce rapport, car le précédent n&apos;a pas pu être rétabli&#xa0;: %3</translation>
    </message>
    <message>
        <source>CIE 1931 xy chromaticity diagram: the monitor&apos;s primaries beside sRGB, DCI-P3 and BT.2020</source>
        <extracomment>The diagram&apos;s title for screen readers; CIE 1931, sRGB, DCI-P3 and BT.2020 are names</extracomment>
        <translation>Diagramme de chromaticité CIE 1931 xy&#xa0;: les primaires de l&apos;écran à côté de sRGB, DCI-P3 et BT.2020</translation>
    </message>
    <message>
        <source>This monitor</source>
        <extracomment>The diagram&apos;s legend: the monitor&apos;s own triangle</extracomment>
        <translation>Cet écran</translation>
    </message>
    <message>
        <source>Its white point</source>
        <extracomment>The diagram&apos;s legend: the monitor&apos;s white point</extracomment>
        <translation>Son point blanc</translation>
    </message>
    <message>
        <source>Colours</source>
        <extracomment>A heading of the checkup&apos;s report</extracomment>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>The monitor&apos;s primaries and white point as its EDID gives them, on the CIE 1931 xy chromaticity diagram. They cover %1 % of the sRGB triangle.</source>
        <extracomment>%1 is a percentage, such as 97.5; CIE 1931 and sRGB are names</extracomment>
        <translation>Les primaires et le point blanc de l&apos;écran tels que son EDID les indique, sur le diagramme de chromaticité CIE 1931 xy. Ils couvrent %1 % du triangle sRGB.</translation>
    </message>
</context>
<context>
    <name>CheckupSession</name>
    <message>
        <source>. It resamples every picture, so single pixels are blurred and pixel tests mean little: set the panel&apos;s native mode for the checkup, or go on to judge what the monitor shows as it is.</source>
        <translation>. Il rééchantillonne chaque image&#xa0;: les pixels isolés sont flous et les tests de pixels ne veulent pas dire grand-chose. Réglez la dalle sur son mode natif pour le bilan, ou continuez pour juger ce que l&apos;écran montre tel quel.</translation>
    </message>
    <message>
        <source>This monitor is scaled (%1): the desktop resizes what Calvorin draws, so single pixels are blurred or doubled and pixel tests mean little. Set its scale to 100 % for the checkup.</source>
        <extracomment>%1 says how the desktop scales the monitor, such as &quot;scaled ×1.5&quot;</extracomment>
        <translation>Cet écran est mis à l&apos;échelle (%1)&#xa0;: le bureau redimensionne ce que dessine Calvorin, les pixels isolés sont flous ou doublés et les tests de pixels ne veulent pas dire grand-chose. Réglez son échelle à 100 % pour le bilan.</translation>
    </message>
    <message>
        <source>Calvorin cannot tell whether this monitor shows its pixels 1:1; if the desktop scales it, single pixels are blurred or doubled.</source>
        <translation>Calvorin ne peut pas savoir si cet écran affiche ses pixels en 1:1&#xa0;; si le bureau le met à l&apos;échelle, les pixels isolés sont flous ou doublés.</translation>
    </message>
    <message>
        <source>Report saved: %1.html and %1.json</source>
        <extracomment>%1 is the report&apos;s path without its ending</extracomment>
        <translation>Rapport enregistré&#xa0;: %1.html et %1.json</translation>
    </message>
    <message>
        <source>calvorin: the checkup report could not be saved: %1</source>
        <extracomment>On the terminal; %1 is why</extracomment>
        <translation>calvorin&#xa0;: impossible d&apos;enregistrer le rapport du bilan&#xa0;: %1</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <extracomment>%1 is why</extracomment>
        <translation>Impossible d&apos;enregistrer le rapport&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save the checkup report</source>
        <translation>Enregistrer le rapport du bilan</translation>
    </message>
    <message>
        <source>Web page, with the JSON beside it (*.html)</source>
        <extracomment>A file type; &quot;(*.html)&quot; stays as it is</extracomment>
        <translation>Page web, avec le JSON à côté (*.html)</translation>
    </message>
    <message>
        <source>The report could not be saved.

%1

Choose another place or name.</source>
        <extracomment>%1 is why</extracomment>
        <translation>Impossible d&apos;enregistrer le rapport.

%1

Choisissez un autre emplacement ou un autre nom.</translation>
    </message>
</context>
<context>
    <name>CheckupWindow</name>
    <message>
        <source>Calvorin checkup</source>
        <extracomment>Window title; Calvorin is the program&apos;s name</extracomment>
        <translation>Bilan Calvorin</translation>
    </message>
    <message>
        <source>Saving the report…</source>
        <translation>Enregistrement du rapport…</translation>
    </message>
</context>
<context>
    <name>ColourCodeDialog</name>
    <message>
        <source>Custom colour</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>Colour as R,G,B (each 0 to 255) or #RRGGBB:</source>
        <translation>Couleur en R,G,B (chacun de 0 à 255) ou #RRGGBB&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour: give R,G,B with each from 0 to 255, or #RRGGBB.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une couleur&#xa0;: donnez R,G,B, chacun de 0 à 255, ou #RRGGBB.</translation>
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
        <translation>utilisation : calvorin [options] [options Qt]

Remplit une fenêtre, ou tout l&apos;écran, de mires de test pour juger et régler un écran.
F1 à F9 choisissent la mire, Pg suiv et Pg préc parcourent toutes les mires et tous les tests
de dalle (menu Tests) ; R, G et B activent ou coupent les canaux de couleur ; A ou T les textes
et la légende des tests ; L l&apos;épaisseur des traits ; F ou un double clic affiche la mire en
plein écran, d&apos;où toute autre touche ou un clic fait revenir (jamais une touche de modification
seule). Couleur personnalisée, Fenêtre blanche et Barres de mouvement ont leurs propres
touches, que leur légende indique. Les choix sont gardés dans « settings.dat » dans le dossier
courant ; l&apos;écran du plein écran, les niveaux vidéo de Tests &gt; Télédiffusion et les choix faits
avec les touches des tests dans ~/.config/calvorin/calvorin.conf.
Tests &gt; Bilan… (ou --checkup) parcourt les tests de dalle, marque les défauts et enregistre un
rapport ; Tests &gt; Stimulateur de pixels… (ou --exercise) fait clignoter un carré sur les
sous-pixels bloqués ; Affichage &gt; Diaporama… (ou --slideshow) fait défiler les mires seul.

</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -platform, are accepted too.
</source>
        <extracomment>Last line of calvorin --help; -platform is an option&apos;s name</extracomment>
        <translation>Les options standard de Qt, comme -platform, sont aussi acceptées.
</translation>
    </message>
    <message>
        <source>bad %1 &apos;%2&apos;: give one of %3</source>
        <extracomment>%1 is an option, %2 the value given, %3 the values it takes</extracomment>
        <translation>%1 « %2 » incorrect : indiquez l&apos;une des valeurs %3</translation>
    </message>
    <message>
        <source>list the monitors, one a line, and exit (tab-separated: connector,
size in pixels, refresh rate in Hz, device pixel ratio, 1:1 or
scaled, manufacturer, model, serial, bits a channel the program
hands the display server: 8 or 10, native mode WxH or unknown)</source>
        <extracomment>An option&apos;s help in calvorin --help; its lines hold at most 66 characters</extracomment>
        <translation>liste les écrans, un par ligne, puis quitte (séparés par des
tabulations : connecteur, taille en pixels, fréquence de
rafraîchissement en Hz, rapport de pixels de l&apos;appareil, 1:1 ou
mis à l&apos;échelle, fabricant, modèle, numéro de série, bits par
canal transmis au serveur d&apos;affichage : 8 ou 10, mode natif WxH
ou inconnu)</translation>
    </message>
    <message>
        <source>print --monitor-info as one JSON document</source>
        <translation>affiche --monitor-info sous la forme d&apos;un seul document JSON</translation>
    </message>
    <message>
        <source>with --monitor-info: describe a saved EDID file instead, with no
display needed</source>
        <translation>avec --monitor-info : décrit plutôt un fichier EDID enregistré,
sans besoin d&apos;affichage</translation>
    </message>
    <message>
        <source>--edid needs a file</source>
        <translation>--edid demande un fichier</translation>
    </message>
    <message>
        <source>open full screen on this monitor in this run: a connector name,
a number from 1 in --list-screens order, or all for one
full-screen window on every monitor at once</source>
        <translation>ouvre le plein écran sur cet écran pour cette exécution : un nom
de connecteur, un numéro à partir de 1 dans l&apos;ordre de
--list-screens, ou all pour une fenêtre plein écran sur tous les
écrans à la fois</translation>
    </message>
    <message>
        <source>--screen needs a connector name or a number</source>
        <translation>--screen demande un nom de connecteur ou un numéro</translation>
    </message>
    <message>
        <source>show this pattern: a name or number that calvorin-render --pattern
takes (calvorin-render --help lists the names)</source>
        <translation>affiche cette mire : un nom ou un numéro qu&apos;accepte
calvorin-render --pattern (calvorin-render --help liste les noms)</translation>
    </message>
    <message>
        <source>unknown pattern &apos;%1&apos;</source>
        <translation>mire inconnue « %1 »</translation>
    </message>
    <message>
        <source>draw the broadcast bars in full range (0-255) or limited range
(16-235) in this run; Options &gt; Video levels sets it for good</source>
        <translation>dessine les barres de télédiffusion en plage complète (0-255) ou
limitée (16-235) pour cette exécution ; Options &gt; Niveaux vidéo
le règle durablement</translation>
    </message>
    <message>
        <source>bad --range &apos;%1&apos;: give full or limited</source>
        <translation>--range « %1 » incorrect : indiquez full ou limited</translation>
    </message>
    <message>
        <source>the custom colour (Tests &gt; Custom colour) in this run: three codes
from 0 to 255, or six hex digits</source>
        <translation>la couleur personnalisée (Tests &gt; Couleur personnalisée) pour
cette exécution : trois codes de 0 à 255, ou six chiffres
hexadécimaux</translation>
    </message>
    <message>
        <source>bad --colour &apos;%1&apos;: give R,G,B (0 to 255 each) or #RRGGBB</source>
        <translation>--colour « %1 » incorrect : indiquez R,G,B (chacun de 0 à 255) ou #RRGGBB</translation>
    </message>
    <message>
        <source>the white window&apos;s share of the screen in this run: 1, 2, 5, 10,
18, 25, 50 or 100</source>
        <translation>la part de l&apos;écran occupée par la fenêtre blanche pour cette
exécution : 1, 2, 5, 10, 18, 25, 50 ou 100</translation>
    </message>
    <message>
        <source>the motion bars&apos; slowest speed in this run, pixels a frame: 1, 2,
3, 4, 6, 8, 12, 16, 24 or 32 (the others move at 2S and 4S)</source>
        <translation>la vitesse la plus lente des barres de mouvement pour cette
exécution, en pixels par image : 1, 2, 3, 4, 6, 8, 12, 16, 24 ou
32 (les autres vont à 2S et 4S)</translation>
    </message>
    <message>
        <source>the motion bars&apos; background in this run: 0, 64, 128 or 192</source>
        <translation>le fond des barres de mouvement pour cette exécution : 0, 64, 128
ou 192</translation>
    </message>
    <message>
        <source>step through the patterns by themselves, one every SECONDS
(1 to 3600); Space pauses, a key that changes the pattern ends it</source>
        <translation>fait défiler les mires seul, une toutes les SECONDS secondes
(1 à 3600) ; Espace met en pause, une touche qui change la mire
l&apos;arrête</translation>
    </message>
    <message>
        <source>open full screen once the window is up</source>
        <translation>passe en plein écran dès que la fenêtre est ouverte</translation>
    </message>
    <message>
        <source>run the guided checkup full screen instead of showing the window,
save its report and exit</source>
        <translation>lance le bilan guidé en plein écran au lieu d&apos;afficher la
fenêtre, enregistre son rapport puis quitte</translation>
    </message>
    <message>
        <source>save the checkup&apos;s report without asking: PATH ends in .json or
.html, and both STEM.json and STEM.html are written</source>
        <translation>enregistre le rapport du bilan sans demander : PATH se termine
par .json ou .html, et les deux fichiers, .json et .html, sont
écrits</translation>
    </message>
    <message>
        <source>--report needs a path ending in .json or .html, not &apos;%1&apos;</source>
        <translation>--report demande un chemin terminé par .json ou .html, pas « %1 »</translation>
    </message>
    <message>
        <source>pause a checkup step left alone for N minutes (0 to 1440, 0 never;
3 unless given), so the panel does not hold a still picture</source>
        <translation>met en pause une étape du bilan laissée sans action pendant N
minutes (0 à 1440, 0 jamais ; 3 par défaut), pour que la dalle
ne garde pas une image fixe</translation>
    </message>
    <message>
        <source>show the frame counter full screen (on --screen, else the chosen
monitor) for --seconds, then print one line and exit
(tab-separated: connector, measured Hz, the mode&apos;s Hz,
frames shown, frames dropped, synchronised or not);
a key, a click or a signal ends it early with status 1</source>
        <translation>affiche le compteur d&apos;images en plein écran (sur --screen, sinon
l&apos;écran choisi) pendant --seconds, puis écrit une ligne et quitte
(séparés par des tabulations : connecteur, Hz mesurés, Hz du mode,
images affichées, images perdues, synchronisé ou non) ;
une touche, un clic ou un signal l&apos;arrête plus tôt avec le code 1</translation>
    </message>
    <message>
        <source>how long --measure-refresh measures: 1 to 60 seconds, 5 if not given</source>
        <translation>durée de la mesure de --measure-refresh : 1 à 60 secondes, 5 par
défaut</translation>
    </message>
    <message>
        <source>run the pixel exerciser full screen instead of showing the window:
after a warning, Y flashes a square through red, green, blue,
white and black over stuck sub-pixels; exit when it ends</source>
        <translation>lance le stimulateur de pixels en plein écran au lieu d&apos;afficher
la fenêtre : après un avertissement, Y fait clignoter un carré en
rouge, vert, bleu, blanc et noir sur les sous-pixels bloqués ;
quitte à la fin</translation>
    </message>
    <message>
        <source>end the pixel exerciser after N minutes (1 to 600)</source>
        <translation>arrête le stimulateur de pixels après N minutes (1 à 600)</translation>
    </message>
    <message>
        <source>print this and exit</source>
        <translation>affiche cette aide puis quitte</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>affiche la version puis quitte</translation>
    </message>
    <message>
        <source>calvorin: %1 (see calvorin --help)</source>
        <extracomment>On the terminal; %1 says what is wrong with the command line</extracomment>
        <translation>calvorin : %1 (voir calvorin --help)</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>%1 demande une valeur : %2</translation>
    </message>
    <message>
        <source>--measure-refresh takes only --screen and --seconds</source>
        <translation>--measure-refresh n&apos;accepte que --screen et --seconds</translation>
    </message>
    <message>
        <source>--monitor-info takes only --screen (a monitor), --json, or --edid</source>
        <translation>--monitor-info n&apos;accepte que --screen (un écran), --json ou --edid</translation>
    </message>
    <message>
        <source>%1 goes with --monitor-info</source>
        <translation>%1 va avec --monitor-info</translation>
    </message>
    <message>
        <source>--slideshow shows the patterns: not with --checkup or --exercise</source>
        <translation>--slideshow affiche les mires : pas avec --checkup ni --exercise</translation>
    </message>
    <message>
        <source>--exercise runs alone: not with --checkup or --full-screen</source>
        <translation>--exercise s&apos;exécute seul : pas avec --checkup ni --full-screen</translation>
    </message>
    <message>
        <source>%1 runs on one monitor: give --screen a monitor, not all</source>
        <translation>%1 s&apos;exécute sur un seul écran : donnez un écran à --screen, pas all</translation>
    </message>
    <message>
        <source>--seconds goes with --measure-refresh</source>
        <translation>--seconds va avec --measure-refresh</translation>
    </message>
    <message>
        <source>calvorin: unknown option &apos;%1&apos; (see calvorin --help)</source>
        <translation>calvorin : option inconnue « %1 » (voir calvorin --help)</translation>
    </message>
    <message>
        <source>calvorin: unexpected argument &apos;%1&apos;: calvorin opens no files (see calvorin --help)</source>
        <translation>calvorin : argument inattendu « %1 » : calvorin n&apos;ouvre pas de fichiers (voir calvorin --help)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1 is an option, %2 the value given, %3 why it is refused</extracomment>
        <translation>%1 %2 : %3</translation>
    </message>
    <message>
        <source>no such monitor; calvorin --list-screens lists them</source>
        <translation>aucun écran de ce nom ; calvorin --list-screens les liste</translation>
    </message>
    <message>
        <source>describe every monitor (or the one --screen names) from its EDID
and exit: maker, model, serial, current and native mode and
whether the monitor scales, size, gamma, primaries, HDR; the
EDID comes from the X server (RandR), or on Wayland from the
kernel (/sys/class/drm), else the compositor&apos;s output devices</source>
        <translation>décrit chaque écran (ou celui que nomme --screen) d&apos;après son
EDID puis quitte : fabricant, modèle, numéro de série, mode actuel
et natif, mise à l&apos;échelle ou non, taille, gamma, primaires, HDR ;
l&apos;EDID vient du serveur X (RandR), ou sous Wayland du noyau
(/sys/class/drm), à défaut des périphériques de sortie
du compositeur</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Quitter l&apos;application&#xa0;; propose d&apos;enregistrer les documents</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Afficher ou masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Afficher/masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Afficher ou masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Afficher/masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>Press mouse or keyboard to return</source>
        <translation>Appuyez sur une touche ou cliquez pour revenir</translation>
    </message>
    <message>
        <source>View full screen</source>
        <translation>Afficher en plein écran</translation>
    </message>
    <message>
        <source>S&amp;lideshow...</source>
        <translation>&amp;Diaporama…</translation>
    </message>
    <message>
        <source>Step through the patterns by themselves; Space pauses</source>
        <translation>Faire défiler les mires automatiquement&#xa0;; Espace met en pause</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rouge</translation>
    </message>
    <message>
        <source>Toggles red on/off</source>
        <translation>Active ou désactive le rouge</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>Toggles green on/off</source>
        <translation>Active ou désactive le vert</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Bleu</translation>
    </message>
    <message>
        <source>Toggles blue on/off</source>
        <translation>Active ou désactive le bleu</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>&amp;Change text...</source>
        <translation>&amp;Modifier le texte…</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <source>Toggles text on/off</source>
        <translation>Active ou désactive le texte</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>&amp;Line thickness</source>
        <translation>Épaisseur des &amp;lignes</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Traits épais</translation>
    </message>
    <message>
        <source>&amp;Full range (0–255)</source>
        <translation>&amp;Plage complète (0–255)</translation>
    </message>
    <message>
        <source>Broadcast bars with black at 0 and white at 255, as a computer sends them</source>
        <translation>Barres de télédiffusion avec le noir à 0 et le blanc à 255, comme les envoie un ordinateur</translation>
    </message>
    <message>
        <source>&amp;Limited range (16–235)</source>
        <translation>Plage &amp;limitée (16–235)</translation>
    </message>
    <message>
        <source>Broadcast bars with black at 16 and white at 235, as video carries them</source>
        <translation>Barres de télédiffusion avec le noir à 16 et le blanc à 235, comme les transporte la vidéo</translation>
    </message>
    <message>
        <source>&amp;About calvorin...</source>
        <translation>À &amp;propos de calvorin…</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Afficher les informations sur le programme, le numéro de version et le copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Welcome...</source>
        <translation>&amp;Bienvenue…</translation>
    </message>
    <message>
        <source>&amp;Checkup...</source>
        <translation>&amp;Bilan…</translation>
    </message>
    <message>
        <source>Walk through the panel tests full screen, mark defects and save a report</source>
        <translation>Parcourir les tests de dalle en plein écran, marquer les défauts et enregistrer un rapport</translation>
    </message>
    <message>
        <source>&amp;Pixel exerciser...</source>
        <translation>&amp;Stimulateur de pixels…</translation>
    </message>
    <message>
        <source>Flash a square through red, green, blue, white and black over stuck sub-pixels</source>
        <translation>Faire clignoter un carré en rouge, vert, bleu, blanc et noir sur les sous-pixels bloqués</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu-bar titles and submenus: &quot;&amp;&quot; marks the mnemonic, unique within the menu bar or its menu</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Tests</translation>
    </message>
    <message>
        <source>&amp;Solid colour</source>
        <translation>&amp;Couleur unie</translation>
    </message>
    <message>
        <source>&amp;Uniformity</source>
        <translation>&amp;Uniformité</translation>
    </message>
    <message>
        <source>&amp;Motion</source>
        <translation>&amp;Mouvement</translation>
    </message>
    <message>
        <source>&amp;Broadcast</source>
        <translation>&amp;Télédiffusion</translation>
    </message>
    <message>
        <source>&amp;RGB</source>
        <extracomment>Menu title; RGB names the red, green and blue channels</extracomment>
        <translation>&amp;RGB</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Video levels</source>
        <translation>&amp;Niveaux vidéo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <extracomment>Submenu of View; &quot;&amp;&quot; marks the mnemonic</extracomment>
        <translation>É&amp;cran</translation>
    </message>
    <message>
        <source>Choose the monitor that full screen opens on</source>
        <translation>Choisir l&apos;écran sur lequel s&apos;ouvre le plein écran</translation>
    </message>
    <message>
        <source>&amp;Where the main window is</source>
        <extracomment>Item of the Monitor submenu; &quot;&amp;&quot; marks the mnemonic</extracomment>
        <translation>&amp;Celui de la fenêtre principale</translation>
    </message>
    <message>
        <source>Full screen opens on the monitor that shows the main window</source>
        <translation>Le plein écran s&apos;ouvre sur l&apos;écran qui affiche la fenêtre principale</translation>
    </message>
    <message>
        <source>Full screen on %1</source>
        <extracomment>Status bar prompt of a monitor&apos;s item; %1 is the monitor&apos;s connector name (HDMI-1, DP-2...)</extracomment>
        <translation>Plein écran sur %1</translation>
    </message>
    <message>
        <source>; its pixels show 1:1</source>
        <extracomment>Appended to &quot;Full screen on %1&quot;</extracomment>
        <translation>&#xa0;; ses pixels s&apos;affichent en 1:1</translation>
    </message>
    <message>
        <source>; it scales by ×%1, so fine detail blurs</source>
        <extracomment>Appended to &quot;Full screen on %1&quot;; %1 is the scaling factor, such as 1.5</extracomment>
        <translation>&#xa0;; il est mis à l&apos;échelle ×%1, les détails fins sont flous</translation>
    </message>
    <message>
        <source>; whether it scales is not known</source>
        <extracomment>Appended to &quot;Full screen on %1&quot;</extracomment>
        <translation>&#xa0;; mise à l&apos;échelle inconnue</translation>
    </message>
    <message>
        <source>&amp;Every monitor</source>
        <extracomment>Item of the Monitor submenu; &quot;&amp;&quot; marks the mnemonic</extracomment>
        <translation>&amp;Tous les écrans</translation>
    </message>
    <message>
        <source>Full screen opens on every monitor at once, each in its own pixels</source>
        <translation>Le plein écran s&apos;ouvre sur tous les écrans à la fois, chacun dans ses propres pixels</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>Status bar, while no menu item or button is highlighted</extracomment>
        <translation>Prêt</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message numerus="yes">
        <source>Please enter no more than %n characters.</source>
        <translation>
            <numerusform>Veuillez saisir au plus %n caractère.</numerusform>
            <numerusform>Veuillez saisir au plus %n caractères.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>calvorin: cannot open a display: %1</source>
        <extracomment>On the terminal; %1 is the display system&apos;s own reason, in English</extracomment>
        <translation>calvorin&#xa0;: impossible d&apos;ouvrir un affichage&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>A test pattern is shown full screen</source>
        <extracomment>Why the screen saver waits, as the desktop shows it to the user</extracomment>
        <translation>Une mire de test est affichée en plein écran</translation>
    </message>
</context>
<context>
    <name>Inversion</name>
    <message>
        <source>dot</source>
        <translation>point</translation>
    </message>
    <message>
        <source>sub-pixel dot</source>
        <translation>point de sous-pixel</translation>
    </message>
    <message>
        <source>column</source>
        <translation>colonne</translation>
    </message>
    <message>
        <source>row</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>2×1 dot</source>
        <translation>point 2×1</translation>
    </message>
    <message>
        <source>1×2 dot</source>
        <translation>point 1×2</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>. A hides this</source>
        <translation>. A masque ceci</translation>
    </message>
    <message>
        <source> A hides this</source>
        <translation> A masque ceci</translation>
    </message>
</context>
<context>
    <name>MonitorFacts</name>
    <message>
        <source>the DisplayID display parameters</source>
        <translation>les paramètres d&apos;affichage DisplayID</translation>
    </message>
    <message>
        <source>the preferred DisplayID timing</source>
        <translation>la synchronisation DisplayID préférée</translation>
    </message>
    <message>
        <source>the first detailed timing</source>
        <translation>la première synchronisation détaillée</translation>
    </message>
    <message>
        <source>the CTA-861 video format marked native</source>
        <translation>le format vidéo CTA-861 marqué natif</translation>
    </message>
    <message>
        <source>model year %1</source>
        <translation>année modèle %1</translation>
    </message>
    <message>
        <source>week %1 of %2</source>
        <translation>semaine %1 de %2</translation>
    </message>
    <message>
        <source>%1 cd/m²</source>
        <translation>%1 cd/m²</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>non indiqué</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Fabrication</translation>
    </message>
    <message>
        <source>Current mode</source>
        <translation>Mode actuel</translation>
    </message>
    <message>
        <source>%1 × %2, %3 Hz, scale %4</source>
        <translation>%1 × %2, %3 Hz, échelle %4</translation>
    </message>
    <message>
        <source>, %1 Hz</source>
        <translation>, %1 Hz</translation>
    </message>
    <message>
        <source>Native mode</source>
        <translation>Mode natif</translation>
    </message>
    <message>
        <source>%1 × %2%3, from %4</source>
        <translation>%1 × %2%3, d&apos;après %4</translation>
    </message>
    <message>
        <source>native mode unknown</source>
        <translation>mode natif inconnu</translation>
    </message>
    <message>
        <source>at its native mode</source>
        <translation>dans son mode natif</translation>
    </message>
    <message>
        <source>NOT at its native mode: the monitor scales every picture</source>
        <translation>PAS dans son mode natif&#xa0;: l&apos;écran met chaque image à l&apos;échelle</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>, %1 pixels per inch</source>
        <translation>, %1 pixels par pouce</translation>
    </message>
    <message>
        <source>Physical size</source>
        <translation>Taille physique</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Primaries</source>
        <translation>Primaires</translation>
    </message>
    <message>
        <source>red %1; green %2; blue %3</source>
        <translation>rouge %1&#xa0;; vert %2&#xa0;; bleu %3</translation>
    </message>
    <message>
        <source>White point</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>EOTFs %1; maximum %2, maximum frame average %3, minimum %4</source>
        <translation>EOTF %1&#xa0;; maximum %2, moyenne maximale par image %3, minimum %4</translation>
    </message>
    <message>
        <source>EDID</source>
        <translation>EDID</translation>
    </message>
    <message>
        <source>%1 bytes, %2</source>
        <translation>%1 octets, %2</translation>
    </message>
    <message>
        <source>checksums correct</source>
        <translation>sommes de contrôle correctes</translation>
    </message>
    <message>
        <source>a checksum is WRONG</source>
        <translation>une somme de contrôle est FAUSSE</translation>
    </message>
    <message>
        <source>%1 bytes that are not a whole EDID</source>
        <translation>%1 octets qui ne forment pas un EDID entier</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>aucun trouvé</translation>
    </message>
</context>
<context>
    <name>MonitorInfoCommand</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not an EDID: it is larger than any EDID</source>
        <translation>%1 n&apos;est pas un EDID&#xa0;: il est plus grand que tout EDID</translation>
    </message>
    <message>
        <source>%1 is not an EDID: %2 bytes, less than one block of 128</source>
        <translation>%1 n&apos;est pas un EDID&#xa0;: %2 octets, moins d&apos;un bloc de 128</translation>
    </message>
    <message>
        <source>%1 is not an EDID: it does not start with an EDID&apos;s header</source>
        <translation>%1 n&apos;est pas un EDID&#xa0;: il ne commence pas par un en-tête EDID</translation>
    </message>
    <message>
        <source>%1 is a truncated EDID: %2 bytes, where its extension count asks for %3</source>
        <translation>%1 est un EDID tronqué&#xa0;: %2 octets, alors que son nombre d&apos;extensions en demande %3</translation>
    </message>
</context>
<context>
    <name>MonitorMenu</name>
    <message>
        <source>, the monitor scales from its %1 × %2 panel</source>
        <translation>, l&apos;écran met à l&apos;échelle depuis sa dalle de %1 × %2</translation>
    </message>
    <message>
        <source>Scaling unknown</source>
        <extracomment>Status bar pane, short: whether the desktop scales the monitor is not known</extracomment>
        <translation>Échelle inconnue</translation>
    </message>
    <message>
        <source>1:1</source>
        <extracomment>Status bar pane, short: the monitor shows the pattern&apos;s pixels one to one</extracomment>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Scaled ×%1</source>
        <extracomment>Status bar pane, short; %1 is the desktop&apos;s scaling factor, such as 1.5</extracomment>
        <translation>Échelle ×%1</translation>
    </message>
    <message>
        <source>%1 × %2, %3 Hz</source>
        <extracomment>A monitor&apos;s item in the Monitor submenu: %1 × %2 its size in pixels, %3 its refresh rate</extracomment>
        <translation>%1 × %2, %3 Hz</translation>
    </message>
    <message>
        <source>, scaled</source>
        <extracomment>Appended to a monitor&apos;s item when the desktop scales it</extracomment>
        <translation>, mis à l&apos;échelle</translation>
    </message>
</context>
<context>
    <name>MonitorScaler</name>
    <message>
        <source>The monitor scales: its panel is %1×%2, this signal %3×%4</source>
        <translation>L&apos;écran met à l&apos;échelle&#xa0;: sa dalle fait %1×%2, ce signal %3×%4</translation>
    </message>
</context>
<context>
    <name>MotionLegend</name>
    <message>
        <source>1 part/frame = %1 parts/s</source>
        <translation>1 partie/image = %1 parties/s</translation>
    </message>
    <message>
        <source>%1 px/frame = %2 px/s</source>
        <translation>%1 px/image = %2 px/s</translation>
    </message>
    <message>
        <source>%1 Hz measured (mode %2 Hz), %3 dropped</source>
        <translation>%1 Hz mesurés (mode %2 Hz), %3 perdues</translation>
    </message>
    <message>
        <source>, not synchronised to the display</source>
        <translation>, non synchronisé avec l&apos;affichage</translation>
    </message>
    <message>
        <source>Up/Down speed, Left/Right background. Edges should stay sharp: a blur or trail is slow pixels</source>
        <translation>Haut/Bas vitesse, Gauche/Droite fond. Bords nets attendus&#xa0;: flou ou traînée = pixels lents</translation>
    </message>
    <message>
        <source>Photograph at 1/10 s: a gap is a skipped frame, a bright part a repeat</source>
        <translation>Photo au 1/10 s&#xa0;: un trou = image sautée, une partie claire = image répétée</translation>
    </message>
</context>
<context>
    <name>PanelTests</name>
    <message>
        <source>%1 · 10 bits in this image</source>
        <translation>%1 · 10 bits dans cette image</translation>
    </message>
    <message>
        <source>%1 · 10 bits to the display</source>
        <translation>%1 · 10 bits vers l&apos;affichage</translation>
    </message>
    <message>
        <source>%1 · 8 bits in this image</source>
        <translation>%1 · 8 bits dans cette image</translation>
    </message>
    <message>
        <source>%1 · 8 bits to the display</source>
        <translation>%1 · 8 bits vers l&apos;affichage</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Each bar should be even, its edges clean, no colour bleeding</source>
        <translation>Chaque barre uniforme, aux bords nets, sans bavure de couleur</translation>
    </message>
    <message>
        <source>Under 1024 px levels are skipped; smoother upper halves: 10 bits</source>
        <translation>Sous 1024 px, des niveaux manquent&#xa0;; moitiés hautes plus lisses&#xa0;: 10 bits</translation>
    </message>
    <message>
        <source>Look for dots of another colour: stuck or dead pixels</source>
        <translation>Cherchez des points d&apos;une autre couleur&#xa0;: pixels bloqués ou morts</translation>
    </message>
    <message>
        <source>Look for clouds, bright corners or a tint: it should be even</source>
        <translation>Cherchez nuages, coins clairs ou dominante&#xa0;: tout doit être uniforme</translation>
    </message>
    <message>
        <source>Upper halves smoother than the lower ones: 10 bits reach the panel</source>
        <translation>Moitiés hautes plus lisses que les basses&#xa0;: la dalle reçoit 10 bits</translation>
    </message>
    <message>
        <source>Testcard</source>
        <translation>Mire de référence</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Colorbar 75%</source>
        <translation>Barres de couleur 75%</translation>
    </message>
    <message>
        <source>Colorbar + red 75%</source>
        <translation>Barres de couleur + rouge 75%</translation>
    </message>
    <message>
        <source>Grid + circle</source>
        <translation>Grille + cercle</translation>
    </message>
    <message>
        <source>Saw</source>
        <translation>Dents de scie</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Balayage</translation>
    </message>
    <message>
        <source>B&amp;W Bar</source>
        <translation>Barres N&amp;B</translation>
    </message>
    <message>
        <source>Colorbar + gray 75%</source>
        <translation>Barres de couleur + gris 75%</translation>
    </message>
    <message>
        <source>Colorbar 100%</source>
        <translation>Barres de couleur 100%</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Look for dark or coloured dots: dead or stuck pixels</source>
        <translation>Cherchez des points sombres ou colorés&#xa0;: pixels morts ou bloqués</translation>
    </message>
    <message>
        <source>Every pixel white; dark dots are dead pixels</source>
        <translation>Tout en blanc&#xa0;; les points sombres sont des pixels morts</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Look for lit dots and light bleeding in at the edges</source>
        <translation>Cherchez des points allumés et des fuites de lumière aux bords</translation>
    </message>
    <message>
        <source>Every pixel black; lit dots are stuck pixels</source>
        <translation>Tout en noir&#xa0;; les points allumés sont des pixels bloqués</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Every pixel red; dots of another colour are stuck subpixels</source>
        <translation>Tout en rouge&#xa0;; un point d&apos;une autre couleur&#xa0;: sous-pixel bloqué</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Every pixel green; dots of another colour are stuck subpixels</source>
        <translation>Tout en vert&#xa0;; un point d&apos;une autre couleur&#xa0;: sous-pixel bloqué</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Every pixel blue; dots of another colour are stuck subpixels</source>
        <translation>Tout en bleu&#xa0;; un point d&apos;une autre couleur&#xa0;: sous-pixel bloqué</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Every pixel cyan; dots of another colour are stuck subpixels</source>
        <translation>Tout en cyan&#xa0;; un point d&apos;une autre couleur&#xa0;: sous-pixel bloqué</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Every pixel magenta; dots of another colour are stuck subpixels</source>
        <translation>Tout en magenta&#xa0;; un point d&apos;une autre couleur&#xa0;: sous-pixel bloqué</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Every pixel yellow; dots of another colour are stuck subpixels</source>
        <translation>Tout en jaune&#xa0;; un point d&apos;une autre couleur&#xa0;: sous-pixel bloqué</translation>
    </message>
    <message>
        <source>Grey 5%</source>
        <translation>Gris 5%</translation>
    </message>
    <message>
        <source>Dark grey field for backlight bleed and clouding</source>
        <translation>Aplat gris foncé pour les fuites de rétroéclairage et les nuages</translation>
    </message>
    <message>
        <source>Grey 10%</source>
        <translation>Gris 10%</translation>
    </message>
    <message>
        <source>Grey 25%</source>
        <translation>Gris 25%</translation>
    </message>
    <message>
        <source>Grey field for clouding and tint</source>
        <translation>Aplat gris pour les nuages et les dominantes</translation>
    </message>
    <message>
        <source>Grey 50%</source>
        <translation>Gris 50%</translation>
    </message>
    <message>
        <source>Mid grey field for uniformity and tint</source>
        <translation>Aplat gris moyen pour l&apos;uniformité et les dominantes</translation>
    </message>
    <message>
        <source>Grey 75%</source>
        <translation>Gris 75%</translation>
    </message>
    <message>
        <source>Light grey field for uniformity and tint</source>
        <translation>Aplat gris clair pour l&apos;uniformité et les dominantes</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Niveau du noir</translation>
    </message>
    <message>
        <source>All steps should show; up to 16 all black: limited range</source>
        <translation>Tous les paliers visibles&#xa0;; tout noir jusqu&apos;à 16&#xa0;: plage limitée</translation>
    </message>
    <message>
        <source>Steps just above black; missing steps mean crushed blacks</source>
        <translation>Paliers juste au-dessus du noir&#xa0;; s&apos;il en manque&#xa0;: noirs bouchés</translation>
    </message>
    <message>
        <source>White level</source>
        <translation>Niveau du blanc</translation>
    </message>
    <message>
        <source>All steps should show; 235 and up all white: limited range</source>
        <translation>Tous les paliers visibles&#xa0;; tout blanc dès 235&#xa0;: plage limitée</translation>
    </message>
    <message>
        <source>Steps just below white; missing steps mean clipped whites</source>
        <translation>Paliers juste sous le blanc&#xa0;; s&apos;il en manque&#xa0;: blancs écrêtés</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>From afar, the square that melts into its lines is the gamma</source>
        <translation>De loin, le carré qui se fond dans ses lignes donne le gamma</translation>
    </message>
    <message>
        <source>Squares against line patterns show the display&apos;s gamma</source>
        <translation>Des carrés sur des motifs de lignes montrent le gamma de l&apos;affichage</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Dégradés</translation>
    </message>
    <message>
        <source>The ramps should be smooth, without bands or steps</source>
        <translation>Les rampes doivent être lisses, sans bandes ni paliers</translation>
    </message>
    <message>
        <source>Grey, red, green and blue ramps show banding</source>
        <translation>Rampes grise, rouge, verte et bleue&#xa0;: révèlent les bandes</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Damier</translation>
    </message>
    <message>
        <source>Look for shimmer or grey mush; Inversion shows flicker</source>
        <translation>Cherchez miroitement ou bouillie grise&#xa0;; Inversion montre le scintillement</translation>
    </message>
    <message>
        <source>Single pixel checkerboard shows flicker and scaling</source>
        <translation>Damier d&apos;un pixel&#xa0;: montre scintillement et mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>Vertical stripes</source>
        <translation>Rayures verticales</translation>
    </message>
    <message>
        <source>Sharp lines, no grey mush or moire: one pixel per pixel</source>
        <translation>Lignes nettes, sans bouillie grise ni moiré&#xa0;: un pixel par pixel</translation>
    </message>
    <message>
        <source>Single pixel columns show scaling and phase errors</source>
        <translation>Colonnes d&apos;un pixel&#xa0;: montrent mise à l&apos;échelle et erreurs de phase</translation>
    </message>
    <message>
        <source>Horizontal stripes</source>
        <translation>Rayures horizontales</translation>
    </message>
    <message>
        <source>Sharp lines, no grey mush, moire or flicker</source>
        <translation>Lignes nettes, sans bouillie grise, moiré ni scintillement</translation>
    </message>
    <message>
        <source>Single pixel rows show scaling and flicker</source>
        <translation>Lignes d&apos;un pixel&#xa0;: montrent mise à l&apos;échelle et scintillement</translation>
    </message>
    <message>
        <source>Pixel grid</source>
        <translation>Grille de pixels</translation>
    </message>
    <message>
        <source>Every edge line must show; a missing one means cropping</source>
        <translation>Chaque ligne de bord visible&#xa0;; s&apos;il en manque une&#xa0;: image rognée</translation>
    </message>
    <message>
        <source>A grid to the last pixel shows cropping and overscan</source>
        <translation>Grille jusqu&apos;au dernier pixel&#xa0;: montre rognage et surbalayage</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>The smallest text should be sharp, without coloured fringes</source>
        <translation>Le plus petit texte doit être net, sans franges colorées</translation>
    </message>
    <message>
        <source>Small text shows sharpness and scaling blur</source>
        <translation>Un petit texte montre la netteté et le flou de mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>Gradients (10-bit)</source>
        <translation>Dégradés (10 bits)</translation>
    </message>
    <message>
        <source>Ramps in 10 bits above 8-bit ones; smoother upper halves mean 10 bits reach the panel</source>
        <translation>Rampes 10 bits sur 8 bits&#xa0;; moitiés hautes plus lisses&#xa0;: la dalle reçoit 10 bits</translation>
    </message>
    <message>
        <source>Chroma 4:4:4</source>
        <translation>Chroma 4:4:4</translation>
    </message>
    <message>
        <source>Coloured pairs should stay as sharp as white on black</source>
        <translation>Les paires colorées doivent rester aussi nettes que le blanc sur noir</translation>
    </message>
    <message>
        <source>Coloured text and stripes blur where colour arrives at less than full resolution</source>
        <translation>Textes et rayures colorés flous là où la couleur arrive en résolution réduite</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Inversion</translation>
    </message>
    <message>
        <source>A box that flickers, shimmers or crawls matches the panel&apos;s inversion</source>
        <translation>Une case qui scintille, miroite ou rampe révèle l&apos;inversion de la dalle</translation>
    </message>
    <message>
        <source>Six dot patterns; the one that flickers is the panel&apos;s inversion scheme</source>
        <translation>Six motifs de points&#xa0;; celui qui scintille est l&apos;inversion de la dalle</translation>
    </message>
    <message>
        <source>Sub-pixel layout</source>
        <translation>Disposition des sous-pixels</translation>
    </message>
    <message>
        <source>A thin dark line on the right edge of red cells means RGB, on their left edge BGR; on their lower or upper edge a vertical layout; none, a panel without stripes</source>
        <translation>Trait sombre à droite du rouge&#xa0;: RGB, à gauche&#xa0;: BGR&#xa0;; dessous/dessus&#xa0;: vertical&#xa0;; aucun&#xa0;: sans bandes</translation>
    </message>
    <message>
        <source>Red and cyan cells show the order of the panel&apos;s sub-pixels</source>
        <translation>Des cases rouges et cyan montrent l&apos;ordre des sous-pixels de la dalle</translation>
    </message>
    <message>
        <source>Overscan and aspect</source>
        <translation>Surbalayage et proportions</translation>
    </message>
    <message>
        <source>The first frame you see whole gives the overscan</source>
        <translation>Le premier cadre vu en entier donne le surbalayage</translation>
    </message>
    <message>
        <source>Frames 1 to 5 % in from the edges and a circle show cropping and the aspect kept</source>
        <translation>Cadres de 1 à 5 % des bords et un cercle&#xa0;: montrent le rognage et les proportions</translation>
    </message>
    <message>
        <source>Black uniformity</source>
        <translation>Uniformité du noir</translation>
    </message>
    <message>
        <source>In a dark room, look for clouds, bright corners and a glow around the cross</source>
        <translation>Dans le noir, cherchez nuages, coins clairs et halo autour de la croix</translation>
    </message>
    <message>
        <source>Black with a small white cross shows clouding and the glow around bright objects</source>
        <translation>Noir avec une petite croix blanche&#xa0;: montre les nuages et le halo des objets clairs</translation>
    </message>
    <message>
        <source>Motion bars</source>
        <translation>Barres de mouvement</translation>
    </message>
    <message>
        <source>Squares moving 4, 8 and 16 pixels a frame show blur, ghosting and skipped frames</source>
        <translation>Carrés à 4, 8 et 16 pixels par image&#xa0;: flou, images fantômes et images sautées</translation>
    </message>
    <message>
        <source>Frame counter</source>
        <translation>Compteur d&apos;images</translation>
    </message>
    <message>
        <source>A part lit in turn each frame; a photograph shows skipped and repeated frames</source>
        <translation>Une partie allumée par image&#xa0;; une photo montre les images sautées et répétées</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>Any colour, as a field or a window: arrows change it, Enter takes a code</source>
        <translation>Toute couleur, en aplat ou en fenêtre&#xa0;: flèches pour changer, Entrée pour un code</translation>
    </message>
    <message>
        <source>White window</source>
        <translation>Fenêtre blanche</translation>
    </message>
    <message>
        <source>A white window over a chosen share of the screen, for brightness and blooming</source>
        <translation>Fenêtre blanche sur une part choisie de l&apos;écran&#xa0;: luminosité et halo</translation>
    </message>
    <message>
        <source>SMPTE HD bars</source>
        <translation>Barres SMPTE HD</translation>
    </message>
    <message>
        <source>HD colour bars with a ramp and black-level stripes, at the chosen video levels</source>
        <translation>Barres de couleur HD, rampe et bandes de niveau du noir, aux niveaux vidéo choisis</translation>
    </message>
    <message>
        <source>EBU bars 75%</source>
        <translation>Barres EBU 75%</translation>
    </message>
    <message>
        <source>Eight bars, the colours at 75 %, at the chosen video levels</source>
        <translation>Huit barres, couleurs à 75 %, aux niveaux vidéo choisis</translation>
    </message>
    <message>
        <source>EBU bars 100%</source>
        <translation>Barres EBU 100%</translation>
    </message>
    <message>
        <source>Eight bars, the colours at 100 %, at the chosen video levels</source>
        <translation>Huit barres, couleurs à 100 %, aux niveaux vidéo choisis</translation>
    </message>
    <message>
        <source>Set brightness: +4 % stripe visible, −2 % stripe not</source>
        <translation>Réglez la luminosité&#xa0;: bande +4 % visible, bande −2 % invisible</translation>
    </message>
</context>
<context>
    <name>PixelExerciserWindow</name>
    <message>
        <source>This flashes colours rapidly. Do not use it if you, or anyone who can see the screen, may be sensitive to flashing light.</source>
        <extracomment>Shown before the exerciser starts, in large type on a black screen</extracomment>
        <translation>Ceci fait clignoter des couleurs rapidement. Ne l&apos;utilisez pas si vous, ou quiconque voit l&apos;écran, pouvez être sensible aux lumières clignotantes.</translation>
    </message>
    <message>
        <source>Calvorin pixel exerciser</source>
        <extracomment>Window title; Calvorin is the program&apos;s name</extracomment>
        <translation>Stimulateur de pixels Calvorin</translation>
    </message>
    <message>
        <source>%1 × %1 at %2, %3
%4:%5 – Escape ends</source>
        <extracomment>A small box beside the flashing square: %1 its size in pixels, %2 and %3 its place, %4:%5 the minutes and seconds it has run</extracomment>
        <translation>%1 × %1 à %2, %3
%4:%5 – Échap arrête</translation>
    </message>
    <message>
        <source>Y starts. Any other key or a click ends.</source>
        <translation>Y démarre. Toute autre touche ou un clic arrête.</translation>
    </message>
</context>
<context>
    <name>ProcessExit</name>
    <message>
        <source>calvorin: the program had not ended %1 seconds after closing; ended with status %2</source>
        <extracomment>On the terminal; %1 is a number of seconds, %2 the program&apos;s exit status</extracomment>
        <translation>calvorin&#xa0;: le programme ne s&apos;était pas arrêté %1 secondes après la fermeture&#xa0;; arrêté avec le code %2</translation>
    </message>
</context>
<context>
    <name>RefreshMeasurement</name>
    <message numerus="yes">
        <source>calvorin: the display showed no frame of the measurement for %n seconds</source>
        <extracomment>On the terminal; %n is a number of seconds</extracomment>
        <translation>
            <numerusform>calvorin&#xa0;: l&apos;affichage n&apos;a montré aucune image de la mesure pendant %n seconde</numerusform>
            <numerusform>calvorin&#xa0;: l&apos;affichage n&apos;a montré aucune image de la mesure pendant %n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SteeredTests</name>
    <message>
        <source>%1 % of the area: %2 x %3 pixels</source>
        <translation>%1 % de la surface&#xa0;: %2 x %3 pixels</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>all</source>
        <translation>tous</translation>
    </message>
    <message>
        <source>Custom colour  %1, %2, %3  %4</source>
        <translation>Couleur personnalisée  %1, %2, %3  %4</translation>
    </message>
    <message>
        <source>Up/Down change %1 (Shift: by 16), Left/Right the channel, Space field or window, Enter a code</source>
        <translation>Haut/Bas&#xa0;: %1 (Maj&#xa0;: par 16), Gauche/Droite&#xa0;: canal, Espace&#xa0;: aplat/fenêtre, Entrée&#xa0;: code</translation>
    </message>
    <message>
        <source>White window</source>
        <translation>Fenêtre blanche</translation>
    </message>
    <message>
        <source>. Up/Down change the share</source>
        <translation>. Haut/Bas changent la part</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>I agree</source>
        <extracomment>Button; must fit a narrow button</extracomment>
        <translation>J&apos;accepte</translation>
    </message>
    <message>
        <source>I don&apos;t agree</source>
        <extracomment>Button; must fit a narrow button</extracomment>
        <translation>Je refuse</translation>
    </message>
    <message>
        <source>I am not responseble for any damage this program could do to your hardware and software.
You use this program at your own risk.</source>
        <extracomment>Disclaimer in a small box of about three lines; &quot;responseble&quot; is a misspelling the English keeps</extracomment>
        <translation>Je ne suis pas responsable des dommages que ce programme pourrait causer à votre matériel et à vos logiciels.
Vous l&apos;utilisez à vos risques et périls.</translation>
    </message>
    <message>
        <source>Calvorin fills your screen with test patterns for judging and adjusting your monitor.
Copyright © 2026 the Calvorin developers</source>
        <translation>Calvorin couvre votre écran de mires de test pour le juger et le régler.
Copyright © 2026 les développeurs de Calvorin</translation>
    </message>
    <message>
        <source>Enjoy,

Sollumar</source>
        <extracomment>A signature: Sollumar is a name and stays as it is</extracomment>
        <translation>Amicalement,

Sollumar</translation>
    </message>
    <message>
        <source>Welcome</source>
        <extracomment>Window title</extracomment>
        <translation>Bienvenue</translation>
    </message>
</context>
<context>
    <name>WholeNumber</name>
    <message>
        <source>bad %1 &apos;%2&apos;: give a whole number from %3</source>
        <translation>%1 « %2 » incorrect : indiquez un nombre entier à partir de %3</translation>
    </message>
    <message>
        <source>bad %1 &apos;%2&apos;: give a whole number from %3 to %4</source>
        <translation>%1 « %2 » incorrect : indiquez un nombre entier de %3 à %4</translation>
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
        <translation>utilisation : calvorin-render --pattern P [--size WxH] [--screen-width PX] [--fit stretch|keep]
                             [--channels CH] [--thick] [--no-text] [--text1 T] [--text2 T]
                             [--frame N] [--range full|limited] [--bits 8|10] [--native WxH]
                             [--colour C] [--window-percent P] [--speed S] [--background L]
                             --output FILE.png
              calvorin-render --list-patterns

  --pattern P        un numéro ou un nom de mire (--list-patterns les affiche tous) :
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
        <translation>  --size WxH         taille de la sortie en pixels (par défaut 3199x2399, un pixel par unité
                     logique)
  --screen-width PX  la largeur d&apos;écran qui fixe l&apos;échantillonnage des colonnes (par défaut : la
                     largeur de la sortie)
  --fit stretch|keep étire sur toute l&apos;image comme en plein écran (par défaut), ou garde la
                     forme 4:3 comme la fenêtre, le reste en blanc
  --channels CH      les canaux actifs : r, g, b au choix, ou none (par défaut rgb)
  --thick            traits épais
  --no-text          sans les textes de la mire de référence ni la légende des tests de dalle
  --text1 T, --text2 T  les textes de la mire de référence (UTF-8, caractères de Windows-1252
                     seulement)
  --frame N          l&apos;image d&apos;un test qui bouge, un nombre entier à partir de 0 (par défaut 0) ;
                     les autres mires l&apos;ignorent
  --range full|limited  les codes des barres de télédiffusion : plage complète 0-255
                     (par défaut) ou plage limitée 16-235 ; les autres mires l&apos;ignorent
  --bits 8|10        bits par canal dans le fichier : 8 (par défaut), ou 10 pour un PNG 16 bits
                     dont les échantillons sont des codes 10 bits mis à l&apos;échelle sur 16 bits ;
                     seule gradient-10 a des niveaux 10 bits, toutes les autres mires gardent
                     leurs niveaux 8 bits
  --native WxH       le mode natif de l&apos;écran auquel l&apos;image est destinée : s&apos;il diffère de
                     --size (dans un sens ou dans l&apos;autre), la légende des tests de dalle
                     indique que l&apos;écran met à l&apos;échelle
  --colour C         la couleur de custom-colour : R,G,B (chacun de 0 à 255) ou #RRGGBB
                     (par défaut 128,128,128)
  --window-percent P la part de la surface occupée par la fenêtre blanche : 1, 2, 5, 10, 18,
                     25, 50 ou 100 (par défaut 10) ; avec custom-colour, la couleur est
                     dessinée dans cette fenêtre
  --speed S          le carré le plus lent de motion-bars, en pixels par image : 1, 2, 3, 4,
                     6, 8, 12, 16, 24 ou 32 (par défaut 4 ; les autres vont à 2S et 4S)
  --background L     le fond de motion-bars : 0, 64 (par défaut), 128 ou 192
  --output FILE.png  le fichier à écrire
  --list-patterns    affiche chaque mire : numéro, nom et titre, séparés par des tabulations

</translation>
    </message>
    <message>
        <source>The panel tests (%1), the tests that move (%2) and the broadcast bars (%3)
are drawn one pixel per pixel over the whole --size; --fit, --screen-width and --thick do not
change them. The broadcast bars are drawn in full range unless --range says. Nothing is
measured here, so the legend of a test that moves gives its speeds at 60 Hz.
</source>
        <translation>Les tests de dalle (%1), les tests qui bougent (%2) et les barres de télédiffusion (%3)
sont dessinés pixel pour pixel sur toute la --size ; --fit, --screen-width et --thick ne les
changent pas. Les barres de télédiffusion sont dessinées en plage complète sauf si --range
le précise. Rien n&apos;est mesuré ici, la légende d&apos;un test qui bouge donne donc ses vitesses à 60 Hz.
</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 needs a value (see --help)</source>
        <translation>%1 demande une valeur (voir --help)</translation>
    </message>
    <message>
        <source>unknown pattern &apos;%1&apos;</source>
        <translation>mire inconnue « %1 »</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give WxH, each from 1 to %2</source>
        <translation>taille « %1 » incorrecte : indiquez WxH, chacun de 1 à %2</translation>
    </message>
    <message>
        <source>bad colour &apos;%1&apos;: give R,G,B (0 to 255 each) or #RRGGBB</source>
        <translation>couleur « %1 » incorrecte : indiquez R,G,B (chacun de 0 à 255) ou #RRGGBB</translation>
    </message>
    <message>
        <source>bad window percent &apos;%1&apos;: give 1, 2, 5, 10, 18, 25, 50 or 100</source>
        <translation>pourcentage de fenêtre « %1 » incorrect : indiquez 1, 2, 5, 10, 18, 25, 50 ou 100</translation>
    </message>
    <message>
        <source>bad speed &apos;%1&apos;: give 1, 2, 3, 4, 6, 8, 12, 16, 24 or 32</source>
        <translation>vitesse « %1 » incorrecte : indiquez 1, 2, 3, 4, 6, 8, 12, 16, 24 ou 32</translation>
    </message>
    <message>
        <source>bad background &apos;%1&apos;: give 0, 64, 128 or 192</source>
        <translation>fond « %1 » incorrect : indiquez 0, 64, 128 ou 192</translation>
    </message>
    <message>
        <source>bad range &apos;%1&apos;: give full or limited</source>
        <translation>plage « %1 » incorrecte : indiquez full ou limited</translation>
    </message>
    <message>
        <source>bad bits &apos;%1&apos;: give 8 or 10</source>
        <translation>valeur de bits « %1 » incorrecte : indiquez 8 ou 10</translation>
    </message>
    <message>
        <source>bad native mode &apos;%1&apos;: give WxH, each from 1 to %2</source>
        <translation>mode natif « %1 » incorrect : indiquez WxH, chacun de 1 à %2</translation>
    </message>
    <message>
        <source>bad fit &apos;%1&apos;: give stretch or keep</source>
        <translation>ajustement « %1 » incorrect : indiquez stretch ou keep</translation>
    </message>
    <message>
        <source>bad channels &apos;%1&apos;: give any of r, g, b, or none</source>
        <translation>canaux « %1 » incorrects : indiquez r, g, b au choix, ou none</translation>
    </message>
    <message>
        <source>%1 holds a character that Windows-1252 cannot show</source>
        <translation>%1 contient un caractère que Windows-1252 ne peut pas afficher</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>option inconnue « %1 » (voir --help)</translation>
    </message>
    <message>
        <source>--pattern is missing (see --help)</source>
        <translation>--pattern est absent (voir --help)</translation>
    </message>
    <message>
        <source>--output is missing (see --help)</source>
        <translation>--output est absent (voir --help)</translation>
    </message>
    <message>
        <source>not enough memory for a %1x%2 image</source>
        <translation>pas assez de mémoire pour une image de %1x%2</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;</source>
        <translation>impossible d&apos;écrire « %1 »</translation>
    </message>
</context>
</TS>
