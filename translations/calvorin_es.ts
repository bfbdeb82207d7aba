<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Calvorin Version 1.0 for Win95/NT</source>
        <extracomment>About box, one short line: Calvorin is the program&apos;s name, Win95/NT the systems it was first made for</extracomment>
        <translation>Calvorin versión 1.0 para Win95/NT</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <extracomment>About box, one short line</extracomment>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button; must fit a narrow button</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>the Calvorin developers</source>
        <extracomment>About box, the line under &quot;Copyright © 2026&quot;: who holds it</extracomment>
        <translation>los desarrolladores de Calvorin</translation>
    </message>
    <message>
        <source>Test patterns for your monitor.</source>
        <translation>Patrones de prueba para su monitor.</translation>
    </message>
    <message>
        <source>About calvorin</source>
        <extracomment>Window title; calvorin is the program&apos;s name</extracomment>
        <translation>Acerca de calvorin</translation>
    </message>
</context>
<context>
    <name>BroadcastBars</name>
    <message>
        <source>%1 · limited range (16–235)</source>
        <translation>%1 · rango limitado (16–235)</translation>
    </message>
    <message>
        <source>%1 · full range (0–255)</source>
        <translation>%1 · rango completo (0–255)</translation>
    </message>
</context>
<context>
    <name>CCalvorinApp</name>
    <message>
        <source>Failed to create empty document.</source>
        <translation>No se pudo crear un documento vacío.</translation>
    </message>
    <message>
        <source>calvorin: the checkup could not be opened: no screen</source>
        <extracomment>On the terminal; &quot;calvorin:&quot; is the program&apos;s name</extracomment>
        <translation>calvorin: no se pudo abrir la revisión: no hay pantalla</translation>
    </message>
    <message>
        <source>calvorin: the pixel exerciser could not be opened: no screen</source>
        <extracomment>On the terminal; &quot;calvorin:&quot; is the program&apos;s name</extracomment>
        <translation>calvorin: no se pudo abrir el ejercitador de píxeles: no hay pantalla</translation>
    </message>
</context>
<context>
    <name>CCalvorinView</name>
    <message>
        <source>Just want you to know</source>
        <translation>Para su información</translation>
    </message>
    <message>
        <source>You need at least 16 bit high color
for proper program operation</source>
        <translation>Necesita al menos color de alta densidad de 16 bits
para que el programa funcione correctamente</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Slideshow</source>
        <translation>Pase de diapositivas</translation>
    </message>
    <message>
        <source>Seconds for each pattern:</source>
        <translation>Segundos por patrón:</translation>
    </message>
    <message>
        <source>Slideshow: every %1 s</source>
        <translation>Pase de diapositivas: cada %1 s</translation>
    </message>
    <message>
        <source>CAP</source>
        <extracomment>Status bar panes that light while Caps Lock, Num Lock and Scroll Lock are on; a few letters each</extracomment>
        <translation>MAYÚS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NÚM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DESPL</translation>
    </message>
    <message>
        <source>Untitled - calvorin</source>
        <extracomment>Window title: an unnamed document, then the program&apos;s name</extracomment>
        <translation>Sin título - calvorin</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>The toolbar&apos;s name, shown in the menu a right click on it opens</extracomment>
        <translation>Barra de herramientas</translation>
    </message>
</context>
<context>
    <name>ChangeTextDialog</name>
    <message>
        <source>OK</source>
        <extracomment>Button</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Button that puts the built-in texts back into the fields; must fit a narrow button</extracomment>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Set as default</source>
        <extracomment>Button that keeps the texts as the ones new sessions start with; must fit a narrow button</extracomment>
        <translation>Predeterminar</translation>
    </message>
    <message>
        <source>Change text</source>
        <extracomment>Window title</extracomment>
        <translation>Cambiar texto</translation>
    </message>
</context>
<context>
    <name>Checkup</name>
    <message>
        <source>Inversion</source>
        <translation>Inversión</translation>
    </message>
    <message>
        <source>Look at each of the six boxes, close up and from afar, for flicker, shimmer or crawling lines; each box is named at its top left.</source>
        <translation>Observe cada una de las seis casillas, de cerca y de lejos, en busca de parpadeo, brillo o líneas que se desplazan; cada casilla lleva su nombre arriba a la izquierda.</translation>
    </message>
    <message>
        <source>Every box steady. A box that flickers is the panel&apos;s inversion scheme: text and pictures with that pattern flicker too.</source>
        <translation>Todas las casillas estables. Una casilla que parpadea es el esquema de inversión del panel: los textos e imágenes con ese patrón también parpadean.</translation>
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
        <translation>Y: paso superado   ·   N: fallido   ·   Espacio o AvPág: siguiente, igual veredicto   ·   RePág: atrás
Teclas de flecha o el ratón: mover la cruz (Mayús: 10 píxeles, Ctrl: 100)
M, Intro o un clic: marcar defecto   ·   Retroceso: quitar la última marca   ·   C: ocultar la cruz
H: volver a mostrar esto   ·   Esc: terminar la revisión y guardar el informe</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <extracomment>%1 is the step&apos;s number, %2 how many steps there are, %3 the step&apos;s title</extracomment>
        <translation>Paso %1 de %2: %3</translation>
    </message>
    <message>
        <source>Good: %1</source>
        <extracomment>%1 says what a good panel shows in this step</extracomment>
        <translation>Correcto: %1</translation>
    </message>
    <message>
        <source>Press any key to look at the pattern.</source>
        <translation>Pulse cualquier tecla para ver el patrón.</translation>
    </message>
    <message>
        <source>Checkup finished</source>
        <translation>Revisión terminada</translation>
    </message>
    <message>
        <source>Passed: %1   Failed: %2   Skipped: %3   Defects marked: %4</source>
        <extracomment>%1 to %4 are counts of steps and of defects</extracomment>
        <translation>Superados: %1   Fallidos: %2   Omitidos: %3   Defectos marcados: %4</translation>
    </message>
    <message>
        <source>Press any key or click to close.</source>
        <translation>Pulse cualquier tecla o haga clic para cerrar.</translation>
    </message>
    <message>
        <source>Paused to protect the panel from a static picture. Press a key or click to go on.</source>
        <translation>En pausa para proteger el panel de una imagen estática. Pulse una tecla o haga clic para continuar.</translation>
    </message>
    <message>
        <source>Black field</source>
        <translation>Campo negro</translation>
    </message>
    <message>
        <source>Look for pixels that stay lit (stuck pixels) and for light leaking in at the edges and corners (backlight bleed). Best in a dark room.</source>
        <translation>Busque píxeles que permanecen encendidos (píxeles atascados) y luz que se filtra por los bordes y las esquinas (fugas de retroiluminación). Mejor en una habitación a oscuras.</translation>
    </message>
    <message>
        <source>Even black everywhere; no coloured or white dots.</source>
        <translation>Negro uniforme en toda la pantalla; ningún punto de color ni blanco.</translation>
    </message>
    <message>
        <source>White field</source>
        <translation>Campo blanco</translation>
    </message>
    <message>
        <source>Look for dark pixels (dead pixels), dust or marks under the surface, and for tinted or darker areas.</source>
        <translation>Busque píxeles oscuros (píxeles muertos), polvo o marcas bajo la superficie, y zonas teñidas o más oscuras.</translation>
    </message>
    <message>
        <source>Even white everywhere; no black or coloured dots.</source>
        <translation>Blanco uniforme en toda la pantalla; ningún punto negro ni de color.</translation>
    </message>
    <message>
        <source>Red field</source>
        <translation>Campo rojo</translation>
    </message>
    <message>
        <source>Look for pixels that are black, white, green or blue instead of red.</source>
        <translation>Busque píxeles negros, blancos, verdes o azules en lugar de rojos.</translation>
    </message>
    <message>
        <source>Pure red everywhere.</source>
        <translation>Rojo puro en toda la pantalla.</translation>
    </message>
    <message>
        <source>Green field</source>
        <translation>Campo verde</translation>
    </message>
    <message>
        <source>Look for pixels that are black, white, red or blue instead of green.</source>
        <translation>Busque píxeles negros, blancos, rojos o azules en lugar de verdes.</translation>
    </message>
    <message>
        <source>Pure green everywhere.</source>
        <translation>Verde puro en toda la pantalla.</translation>
    </message>
    <message>
        <source>Blue field</source>
        <translation>Campo azul</translation>
    </message>
    <message>
        <source>Look for pixels that are black, white, red or green instead of blue.</source>
        <translation>Busque píxeles negros, blancos, rojos o verdes en lugar de azules.</translation>
    </message>
    <message>
        <source>Pure blue everywhere.</source>
        <translation>Azul puro en toda la pantalla.</translation>
    </message>
    <message>
        <source>Dark grey field</source>
        <translation>Campo gris oscuro</translation>
    </message>
    <message>
        <source>Look for clouds, blotches, bright corners and vertical or horizontal bands (uniformity, clouding).</source>
        <translation>Busque nubes, manchas, esquinas brillantes y bandas verticales u horizontales (uniformidad, efecto nube).</translation>
    </message>
    <message>
        <source>The same very dark grey everywhere.</source>
        <translation>El mismo gris muy oscuro en toda la pantalla.</translation>
    </message>
    <message>
        <source>Mid grey field</source>
        <translation>Campo gris medio</translation>
    </message>
    <message>
        <source>Look for areas that are darker, brighter or tinted, often at the edges (uniformity, vignetting, dirty screen effect).</source>
        <translation>Busque zonas más oscuras, más claras o teñidas, a menudo en los bordes (uniformidad, viñeteado, efecto de pantalla sucia).</translation>
    </message>
    <message>
        <source>The same neutral grey everywhere.</source>
        <translation>El mismo gris neutro en toda la pantalla.</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nivel de negro</translation>
    </message>
    <message>
        <source>Count the steps in the band across the middle: the darkest ones sit at the left.</source>
        <translation>Cuente los escalones de la banda que cruza el centro: los más oscuros están a la izquierda.</translation>
    </message>
    <message>
        <source>Every one of the 32 steps can be told from its neighbours and from the black around it. If the first 16 vanish, the signal range is set wrong (limited instead of full).</source>
        <translation>Cada uno de los 32 escalones se distingue de sus vecinos y del negro que lo rodea. Si desaparecen los 16 primeros, el rango de la señal está mal ajustado (limitado en lugar de completo).</translation>
    </message>
    <message>
        <source>White level</source>
        <translation>Nivel de blanco</translation>
    </message>
    <message>
        <source>Count the steps in the band across the middle: the brightest ones sit at the left.</source>
        <translation>Cuente los escalones de la banda que cruza el centro: los más claros están a la izquierda.</translation>
    </message>
    <message>
        <source>Every one of the 32 steps can be told from its neighbours and from the white around it. If the first 20 vanish, the signal range is set wrong.</source>
        <translation>Cada uno de los 32 escalones se distingue de sus vecinos y del blanco que lo rodea. Si desaparecen los 20 primeros, el rango de la señal está mal ajustado.</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>The five columns stand for gamma 1.8, 2.0, 2.2, 2.4 and 2.6 from left to right. Step back and half close your eyes: in each band one square melts into the striped background.</source>
        <translation>Las cinco columnas corresponden a gamma 1.8, 2.0, 2.2, 2.4 y 2.6 de izquierda a derecha. Aléjese y entrecierre los ojos: en cada banda un cuadrado se funde con el fondo de rayas.</translation>
    </message>
    <message>
        <source>The middle squares (2.2, the usual target) melt in, in the same column in every band; another column means another gamma, a band that differs a colour cast.</source>
        <translation>Los cuadrados del centro (2.2, el objetivo habitual) se funden, en la misma columna en todas las bandas; otra columna indica otra gamma, y una banda que difiere, una dominante de color.</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Degradados</translation>
    </message>
    <message>
        <source>Look for visible bands or steps, colour tints in the grey ramp and ends that clip early.</source>
        <translation>Busque bandas o escalones visibles, tintes de color en la rampa gris y extremos que se saturan antes de tiempo.</translation>
    </message>
    <message>
        <source>Smooth ramps from black to full level in every band.</source>
        <translation>Rampas suaves desde el negro hasta el nivel máximo en todas las bandas.</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Tablero de ajedrez</translation>
    </message>
    <message>
        <source>Look for flicker, crawling patterns or moving lines (inversion artefacts) and for a grey that is not even.</source>
        <translation>Busque parpadeo, patrones que se desplazan o líneas en movimiento (artefactos de inversión) y un gris que no sea uniforme.</translation>
    </message>
    <message>
        <source>A steady, even, fine pattern or even grey, without flicker.</source>
        <translation>Un patrón fino, estable y uniforme, o un gris uniforme, sin parpadeo.</translation>
    </message>
    <message>
        <source>Vertical stripes</source>
        <translation>Rayas verticales</translation>
    </message>
    <message>
        <source>Look for shimmer, moiré, flicker and columns that look blurred or merged.</source>
        <translation>Busque brillo, muaré, parpadeo y columnas que se vean borrosas o fundidas.</translation>
    </message>
    <message>
        <source>Sharp, steady single-pixel lines across the whole width.</source>
        <translation>Líneas nítidas y estables de un píxel en todo el ancho.</translation>
    </message>
    <message>
        <source>Pixel grid</source>
        <translation>Cuadrícula de píxeles</translation>
    </message>
    <message>
        <source>Check that the outermost row and column of pixels show on every side and that the lines are straight and sharp; the red cross marks the centre.</source>
        <translation>Compruebe que la última fila y la última columna de píxeles se ven en todos los lados y que las líneas son rectas y nítidas; la cruz roja marca el centro.</translation>
    </message>
    <message>
        <source>All four white edge lines visible; the grid is not cut, stretched or blurred.</source>
        <translation>Las cuatro líneas blancas del borde visibles; la cuadrícula no está cortada, estirada ni borrosa.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Read the smallest lines on both halves; look for colour fringes and blur.</source>
        <translation>Lea las líneas más pequeñas de ambas mitades; busque bordes de color y desenfoque.</translation>
    </message>
    <message>
        <source>Small text is crisp and readable, without coloured edges.</source>
        <translation>El texto pequeño es nítido y legible, sin bordes de color.</translation>
    </message>
    <message>
        <source>Test card</source>
        <translation>Carta de ajuste</translation>
    </message>
    <message>
        <source>An overall look: geometry of the circle, the colour bars, the grey steps and the fine gratings.</source>
        <translation>Una visión de conjunto: la geometría del círculo, las barras de color, los escalones de gris y las rejillas finas.</translation>
    </message>
    <message>
        <source>A round circle, clean colours and greys, and gratings that can be told apart.</source>
        <translation>Un círculo redondo, colores y grises limpios, y rejillas que se distinguen entre sí.</translation>
    </message>
</context>
<context>
    <name>CheckupReport</name>
    <message>
        <source>pass</source>
        <extracomment>A step&apos;s verdict in the report&apos;s table</extracomment>
        <translation>superado</translation>
    </message>
    <message>
        <source>fail</source>
        <extracomment>A step&apos;s verdict in the report&apos;s table</extracomment>
        <translation>fallido</translation>
    </message>
    <message>
        <source>skipped</source>
        <extracomment>A step&apos;s verdict in the report&apos;s table</extracomment>
        <translation>omitido</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of the report page, as in the lang attribute of HTML (de, fr, es, ru, ja)</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>Monitor checkup: %1, %2</source>
        <extracomment>The report page&apos;s title; %1 is the monitor&apos;s model, %2 when the checkup started</extracomment>
        <translation>Revisión del monitor: %1, %2</translation>
    </message>
    <message>
        <source>Monitor checkup: %1</source>
        <extracomment>The report&apos;s heading; %1 is the monitor&apos;s model</extracomment>
        <translation>Revisión del monitor: %1</translation>
    </message>
    <message>
        <source>Started %1, finished %2, with calvorin %3 on the %4 platform.</source>
        <extracomment>%1 and %2 are times, %3 the program&apos;s version, %4 the display system (xcb, wayland)</extracomment>
        <translation>Iniciada el %1, terminada el %2, con calvorin %3 en la plataforma %4.</translation>
    </message>
    <message>
        <source>Screen</source>
        <extracomment>A heading of the report</extracomment>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>Conector</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Mode</source>
        <extracomment>A row of the report&apos;s Screen table: the monitor&apos;s mode</extracomment>
        <translation>Modo</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, %3 Hz</source>
        <translation>%1 × %2 píxeles, %3 Hz</translation>
    </message>
    <message>
        <source>Physical size</source>
        <translation>Tamaño físico</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>Device pixel ratio</source>
        <translation>Relación de píxeles del dispositivo</translation>
    </message>
    <message>
        <source>Pixels 1:1</source>
        <translation>Píxeles 1:1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no: the desktop scales what is drawn</source>
        <translation>no: el escritorio escala lo que se dibuja</translation>
    </message>
    <message>
        <source>Bits per channel sent</source>
        <translation>Bits por canal enviados</translation>
    </message>
    <message>
        <source>%1 (to the display server; the desktop, the cable and the panel may still cut to 8)</source>
        <extracomment>%1 is 8 or 10</extracomment>
        <translation>%1 (al servidor gráfico; el escritorio, el cable y el panel aún pueden reducirlo a 8)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Passed: %1. Failed: %2. Skipped: %3. Defects marked: %4.</source>
        <extracomment>%1 to %4 are counts of steps and of defects</extracomment>
        <translation>Superados: %1. Fallidos: %2. Omitidos: %3. Defectos marcados: %4.</translation>
    </message>
    <message>
        <source>Steps</source>
        <extracomment>Heading and column heads of the report&apos;s table of steps</extracomment>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Defects (x, y)</source>
        <translation>Defectos (x, y)</translation>
    </message>
    <message>
        <source>Where the defects are</source>
        <translation>Dónde están los defectos</translation>
    </message>
    <message>
        <source>The whole screen to scale; the numbers are those of the table.</source>
        <translation>Toda la pantalla a escala; los números son los de la tabla.</translation>
    </message>
    <message>
        <source>Map of the screen; defects marked: %1</source>
        <extracomment>The defect map&apos;s alternative text; %1 is the number of defects</extracomment>
        <translation>Mapa de la pantalla; defectos marcados: %1</translation>
    </message>
    <message>
        <source>%1: a report&apos;s name must end in .json or .html</source>
        <translation>%1: el nombre de un informe debe terminar en .json o .html</translation>
    </message>
    <message>
        <source>%1; %2 is left without the page beside it, as it could not be removed: %3</source>
        <extracomment>%1 is the error that stopped the second file, %2 the first file&apos;s path, %3 why it stays</extracomment>
        <translation>%1; %2 queda sin la página que lo acompaña, ya que no se pudo eliminar: %3</translation>
    </message>
    <message>
        <source>%1; %2 holds this report, as the earlier one could not be read to be put back</source>
        <extracomment>%1 is the error that stopped the second file, %2 the first file&apos;s path</extracomment>
        <translation>%1; %2 contiene este informe, ya que el anterior no se pudo leer para restaurarlo</translation>
    </message>
    <message>
        <source>%1; %2 holds this report, as the earlier one could not be put back: %3</source>
        <extracomment>%1 is the error that stopped the second file, %2 the first file&apos;s path, %3 why</extracomment>
        <translation>%1; %2 contiene este informe, ya que el anterior no se pudo restaurar: %3</translation>
    </message>
    <message>
        <source>CIE 1931 xy chromaticity diagram: the monitor&apos;s primaries beside sRGB, DCI-P3 and BT.2020</source>
        <extracomment>The diagram&apos;s title for screen readers; CIE 1931, sRGB, DCI-P3 and BT.2020 are names</extracomment>
        <translation>Diagrama de cromaticidad xy CIE 1931: los primarios del monitor junto a sRGB, DCI-P3 y BT.2020</translation>
    </message>
    <message>
        <source>This monitor</source>
        <extracomment>The diagram&apos;s legend: the monitor&apos;s own triangle</extracomment>
        <translation>Este monitor</translation>
    </message>
    <message>
        <source>Its white point</source>
        <extracomment>The diagram&apos;s legend: the monitor&apos;s white point</extracomment>
        <translation>Su punto blanco</translation>
    </message>
    <message>
        <source>Colours</source>
        <extracomment>A heading of the checkup&apos;s report</extracomment>
        <translation>Colores</translation>
    </message>
    <message>
        <source>The monitor&apos;s primaries and white point as its EDID gives them, on the CIE 1931 xy chromaticity diagram. They cover %1 % of the sRGB triangle.</source>
        <extracomment>%1 is a percentage, such as 97.5; CIE 1931 and sRGB are names</extracomment>
        <translation>Los primarios y el punto blanco del monitor según su EDID, en el diagrama de cromaticidad xy CIE 1931. Cubren el %1 % del triángulo sRGB.</translation>
    </message>
</context>
<context>
    <name>CheckupSession</name>
    <message>
        <source>. It resamples every picture, so single pixels are blurred and pixel tests mean little: set the panel&apos;s native mode for the checkup, or go on to judge what the monitor shows as it is.</source>
        <translation>. Vuelve a muestrear cada imagen, así que los píxeles sueltos se ven borrosos y las pruebas de píxeles dicen poco: ponga el panel en su modo nativo para la revisión, o continúe para juzgar lo que el monitor muestra tal como está.</translation>
    </message>
    <message>
        <source>This monitor is scaled (%1): the desktop resizes what Calvorin draws, so single pixels are blurred or doubled and pixel tests mean little. Set its scale to 100 % for the checkup.</source>
        <extracomment>%1 says how the desktop scales the monitor, such as &quot;scaled ×1.5&quot;</extracomment>
        <translation>Este monitor está escalado (%1): el escritorio redimensiona lo que dibuja Calvorin, así que los píxeles sueltos se ven borrosos o duplicados y las pruebas de píxeles dicen poco. Ponga su escala al 100 % para la revisión.</translation>
    </message>
    <message>
        <source>Calvorin cannot tell whether this monitor shows its pixels 1:1; if the desktop scales it, single pixels are blurred or doubled.</source>
        <translation>Calvorin no puede saber si este monitor muestra sus píxeles 1:1; si el escritorio lo escala, los píxeles sueltos se ven borrosos o duplicados.</translation>
    </message>
    <message>
        <source>Report saved: %1.html and %1.json</source>
        <extracomment>%1 is the report&apos;s path without its ending</extracomment>
        <translation>Informe guardado: %1.html y %1.json</translation>
    </message>
    <message>
        <source>calvorin: the checkup report could not be saved: %1</source>
        <extracomment>On the terminal; %1 is why</extracomment>
        <translation>calvorin: no se pudo guardar el informe de la revisión: %1</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <extracomment>%1 is why</extracomment>
        <translation>No se pudo guardar el informe: %1</translation>
    </message>
    <message>
        <source>Save the checkup report</source>
        <translation>Guardar el informe de la revisión</translation>
    </message>
    <message>
        <source>Web page, with the JSON beside it (*.html)</source>
        <extracomment>A file type; &quot;(*.html)&quot; stays as it is</extracomment>
        <translation>Página web, con el JSON al lado (*.html)</translation>
    </message>
    <message>
        <source>The report could not be saved.

%1

Choose another place or name.</source>
        <extracomment>%1 is why</extracomment>
        <translation>No se pudo guardar el informe.

%1

Elija otro lugar u otro nombre.</translation>
    </message>
</context>
<context>
    <name>CheckupWindow</name>
    <message>
        <source>Calvorin checkup</source>
        <extracomment>Window title; Calvorin is the program&apos;s name</extracomment>
        <translation>Revisión de Calvorin</translation>
    </message>
    <message>
        <source>Saving the report…</source>
        <translation>Guardando el informe…</translation>
    </message>
</context>
<context>
    <name>ColourCodeDialog</name>
    <message>
        <source>Custom colour</source>
        <translation>Color personalizado</translation>
    </message>
    <message>
        <source>Colour as R,G,B (each 0 to 255) or #RRGGBB:</source>
        <translation>Color como R,G,B (cada uno de 0 a 255) o #RRGGBB:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour: give R,G,B with each from 0 to 255, or #RRGGBB.</source>
        <translation>«%1» no es un color: indique R,G,B, cada uno de 0 a 255, o #RRGGBB.</translation>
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
        <translation>uso: calvorin [opciones] [opciones de Qt]

Llena una ventana, o toda la pantalla, con patrones de prueba para evaluar y ajustar un monitor.
F1 a F9 eligen el patrón; AvPág y RePág recorren todos los patrones y pruebas de panel
(el menú Pruebas); R, G y B activan o desactivan los canales de color; A o T, los textos y la
leyenda de las pruebas; L, el grosor de línea; F o un doble clic muestran el patrón a pantalla
completa, donde cualquier otra tecla o un clic vuelven (nunca una tecla modificadora sola).
Color personalizado, Ventana blanca y Barras de movimiento tienen teclas propias, que su
leyenda enumera. Las elecciones se guardan en &quot;settings.dat&quot; en el directorio actual; el
monitor para la pantalla completa, los niveles de vídeo de Pruebas &gt; Televisión y lo que
eligen las teclas de las pruebas, en ~/.config/calvorin/calvorin.conf.
Pruebas &gt; Revisión... (o --checkup) recorre las pruebas de panel, marca defectos y guarda un
informe; Pruebas &gt; Ejercitador de píxeles... (o --exercise) hace parpadear un cuadrado sobre
subpíxeles atascados; Ver &gt; Pase de diapositivas... (o --slideshow) recorre los patrones solo.

</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -platform, are accepted too.
</source>
        <extracomment>Last line of calvorin --help; -platform is an option&apos;s name</extracomment>
        <translation>También se aceptan las opciones estándar de Qt, como -platform.
</translation>
    </message>
    <message>
        <source>bad %1 &apos;%2&apos;: give one of %3</source>
        <extracomment>%1 is an option, %2 the value given, %3 the values it takes</extracomment>
        <translation>%1 «%2» no válido: indique uno de %3</translation>
    </message>
    <message>
        <source>list the monitors, one a line, and exit (tab-separated: connector,
size in pixels, refresh rate in Hz, device pixel ratio, 1:1 or
scaled, manufacturer, model, serial, bits a channel the program
hands the display server: 8 or 10, native mode WxH or unknown)</source>
        <extracomment>An option&apos;s help in calvorin --help; its lines hold at most 66 characters</extracomment>
        <translation>lista los monitores, uno por línea, y sale (separados por
tabuladores: conector, tamaño en píxeles, frecuencia de
actualización en Hz, relación de píxeles del dispositivo, 1:1 o
escalado, fabricante, modelo, número de serie, bits por canal que
el programa entrega al servidor gráfico: 8 o 10, modo nativo WxH
o unknown)</translation>
    </message>
    <message>
        <source>print --monitor-info as one JSON document</source>
        <translation>imprime --monitor-info como un único documento JSON</translation>
    </message>
    <message>
        <source>with --monitor-info: describe a saved EDID file instead, with no
display needed</source>
        <translation>con --monitor-info: describe en su lugar un archivo EDID guardado,
sin necesidad de pantalla</translation>
    </message>
    <message>
        <source>--edid needs a file</source>
        <translation>--edid necesita un archivo</translation>
    </message>
    <message>
        <source>open full screen on this monitor in this run: a connector name,
a number from 1 in --list-screens order, or all for one
full-screen window on every monitor at once</source>
        <translation>abre a pantalla completa en este monitor en esta ejecución: un
nombre de conector, un número desde 1 en el orden de
--list-screens, o all para una ventana a pantalla completa en
cada monitor a la vez</translation>
    </message>
    <message>
        <source>--screen needs a connector name or a number</source>
        <translation>--screen necesita un nombre de conector o un número</translation>
    </message>
    <message>
        <source>show this pattern: a name or number that calvorin-render --pattern
takes (calvorin-render --help lists the names)</source>
        <translation>muestra este patrón: un nombre o número que acepte calvorin-render
--pattern (calvorin-render --help lista los nombres)</translation>
    </message>
    <message>
        <source>unknown pattern &apos;%1&apos;</source>
        <translation>patrón desconocido «%1»</translation>
    </message>
    <message>
        <source>draw the broadcast bars in full range (0-255) or limited range
(16-235) in this run; Options &gt; Video levels sets it for good</source>
        <translation>dibuja las barras de televisión en rango completo (0-255) o
limitado (16-235) en esta ejecución; Opciones &gt; Niveles de vídeo
lo fija de forma permanente</translation>
    </message>
    <message>
        <source>bad --range &apos;%1&apos;: give full or limited</source>
        <translation>--range «%1» no válido: indique full o limited</translation>
    </message>
    <message>
        <source>the custom colour (Tests &gt; Custom colour) in this run: three codes
from 0 to 255, or six hex digits</source>
        <translation>el color personalizado (Pruebas &gt; Color personalizado) en esta
ejecución: tres códigos de 0 a 255, o seis dígitos hexadecimales</translation>
    </message>
    <message>
        <source>bad --colour &apos;%1&apos;: give R,G,B (0 to 255 each) or #RRGGBB</source>
        <translation>--colour «%1» no válido: indique R,G,B (cada uno de 0 a 255) o #RRGGBB</translation>
    </message>
    <message>
        <source>the white window&apos;s share of the screen in this run: 1, 2, 5, 10,
18, 25, 50 or 100</source>
        <translation>la parte de la pantalla que ocupa la ventana blanca en esta
ejecución: 1, 2, 5, 10, 18, 25, 50 o 100</translation>
    </message>
    <message>
        <source>the motion bars&apos; slowest speed in this run, pixels a frame: 1, 2,
3, 4, 6, 8, 12, 16, 24 or 32 (the others move at 2S and 4S)</source>
        <translation>la velocidad más lenta de las barras de movimiento en esta
ejecución, en píxeles por fotograma: 1, 2, 3, 4, 6, 8, 12, 16, 24
o 32 (las demás se mueven a 2S y 4S)</translation>
    </message>
    <message>
        <source>the motion bars&apos; background in this run: 0, 64, 128 or 192</source>
        <translation>el fondo de las barras de movimiento en esta ejecución: 0, 64,
128 o 192</translation>
    </message>
    <message>
        <source>step through the patterns by themselves, one every SECONDS
(1 to 3600); Space pauses, a key that changes the pattern ends it</source>
        <translation>recorre los patrones solo, uno cada SECONDS segundos (1 a 3600);
Espacio pausa, una tecla que cambia el patrón lo termina</translation>
    </message>
    <message>
        <source>open full screen once the window is up</source>
        <translation>abre a pantalla completa en cuanto aparece la ventana</translation>
    </message>
    <message>
        <source>run the guided checkup full screen instead of showing the window,
save its report and exit</source>
        <translation>ejecuta la revisión guiada a pantalla completa en lugar de mostrar
la ventana, guarda su informe y sale</translation>
    </message>
    <message>
        <source>save the checkup&apos;s report without asking: PATH ends in .json or
.html, and both STEM.json and STEM.html are written</source>
        <translation>guarda el informe de la revisión sin preguntar: PATH termina en
.json o .html, y se escriben tanto STEM.json como STEM.html</translation>
    </message>
    <message>
        <source>--report needs a path ending in .json or .html, not &apos;%1&apos;</source>
        <translation>--report necesita una ruta que termine en .json o .html, no «%1»</translation>
    </message>
    <message>
        <source>pause a checkup step left alone for N minutes (0 to 1440, 0 never;
3 unless given), so the panel does not hold a still picture</source>
        <translation>pausa un paso de la revisión sin actividad durante N minutos (0 a
1440, 0 nunca; 3 si no se indica), para que el panel no mantenga
una imagen fija</translation>
    </message>
    <message>
        <source>show the frame counter full screen (on --screen, else the chosen
monitor) for --seconds, then print one line and exit
(tab-separated: connector, measured Hz, the mode&apos;s Hz,
frames shown, frames dropped, synchronised or not);
a key, a click or a signal ends it early with status 1</source>
        <translation>muestra el contador de fotogramas a pantalla completa (en
--screen, si no en el monitor elegido) durante --seconds, luego
imprime una línea y sale (separada por tabuladores: conector, Hz
medidos, Hz del modo, fotogramas mostrados, fotogramas perdidos,
sincronizado o no); una tecla, un clic o una señal lo terminan
antes con estado 1</translation>
    </message>
    <message>
        <source>how long --measure-refresh measures: 1 to 60 seconds, 5 if not given</source>
        <translation>cuánto tiempo mide --measure-refresh: de 1 a 60 segundos, 5 si no
se indica</translation>
    </message>
    <message>
        <source>run the pixel exerciser full screen instead of showing the window:
after a warning, Y flashes a square through red, green, blue,
white and black over stuck sub-pixels; exit when it ends</source>
        <translation>ejecuta el ejercitador de píxeles a pantalla completa en lugar de
mostrar la ventana: tras un aviso, Y hace parpadear un cuadrado en
rojo, verde, azul, blanco y negro sobre subpíxeles atascados; sale
cuando termina</translation>
    </message>
    <message>
        <source>end the pixel exerciser after N minutes (1 to 600)</source>
        <translation>termina el ejercitador de píxeles tras N minutos (1 a 600)</translation>
    </message>
    <message>
        <source>print this and exit</source>
        <translation>muestra esto y sale</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>muestra la versión y sale</translation>
    </message>
    <message>
        <source>calvorin: %1 (see calvorin --help)</source>
        <extracomment>On the terminal; %1 says what is wrong with the command line</extracomment>
        <translation>calvorin: %1 (consulte calvorin --help)</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>%1 necesita un valor: %2</translation>
    </message>
    <message>
        <source>--measure-refresh takes only --screen and --seconds</source>
        <translation>--measure-refresh solo admite --screen y --seconds</translation>
    </message>
    <message>
        <source>--monitor-info takes only --screen (a monitor), --json, or --edid</source>
        <translation>--monitor-info solo admite --screen (un monitor), --json o --edid</translation>
    </message>
    <message>
        <source>%1 goes with --monitor-info</source>
        <translation>%1 va con --monitor-info</translation>
    </message>
    <message>
        <source>--slideshow shows the patterns: not with --checkup or --exercise</source>
        <translation>--slideshow muestra los patrones: no con --checkup ni --exercise</translation>
    </message>
    <message>
        <source>--exercise runs alone: not with --checkup or --full-screen</source>
        <translation>--exercise se ejecuta solo: no con --checkup ni --full-screen</translation>
    </message>
    <message>
        <source>%1 runs on one monitor: give --screen a monitor, not all</source>
        <translation>%1 funciona en un solo monitor: indique a --screen un monitor, no all</translation>
    </message>
    <message>
        <source>--seconds goes with --measure-refresh</source>
        <translation>--seconds va con --measure-refresh</translation>
    </message>
    <message>
        <source>calvorin: unknown option &apos;%1&apos; (see calvorin --help)</source>
        <translation>calvorin: opción desconocida «%1» (consulte calvorin --help)</translation>
    </message>
    <message>
        <source>calvorin: unexpected argument &apos;%1&apos;: calvorin opens no files (see calvorin --help)</source>
        <translation>calvorin: argumento inesperado «%1»: calvorin no abre archivos (consulte calvorin --help)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1 is an option, %2 the value given, %3 why it is refused</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>no such monitor; calvorin --list-screens lists them</source>
        <translation>no existe ese monitor; calvorin --list-screens los enumera</translation>
    </message>
    <message>
        <source>describe every monitor (or the one --screen names) from its EDID
and exit: maker, model, serial, current and native mode and
whether the monitor scales, size, gamma, primaries, HDR; the
EDID comes from the X server (RandR), or on Wayland from the
kernel (/sys/class/drm), else the compositor&apos;s output devices</source>
        <translation>describe cada monitor (o el que indique --screen) a partir de su
EDID y sale: fabricante, modelo, número de serie, modo actual y
nativo y si el monitor escala, tamaño, gamma, primarios, HDR; el
EDID viene del servidor X (RandR), o en Wayland del núcleo
(/sys/class/drm) o, si no, de los dispositivos de salida
del compositor</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Cierra la aplicación; pide guardar los documentos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Muestra u oculta la barra de herramientas</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Mostrar/ocultar barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de e&amp;stado</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Muestra u oculta la barra de estado</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Mostrar/ocultar barra de estado</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>Press mouse or keyboard to return</source>
        <translation>Haga clic o pulse una tecla para volver</translation>
    </message>
    <message>
        <source>View full screen</source>
        <translation>Ver a pantalla completa</translation>
    </message>
    <message>
        <source>S&amp;lideshow...</source>
        <translation>Pase de &amp;diapositivas...</translation>
    </message>
    <message>
        <source>Step through the patterns by themselves; Space pauses</source>
        <translation>Recorre los patrones automáticamente; Espacio pausa</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rojo</translation>
    </message>
    <message>
        <source>Toggles red on/off</source>
        <translation>Activa/desactiva el rojo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>Toggles green on/off</source>
        <translation>Activa/desactiva el verde</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Azul</translation>
    </message>
    <message>
        <source>Toggles blue on/off</source>
        <translation>Activa/desactiva el azul</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>&amp;Change text...</source>
        <translation>&amp;Cambiar texto...</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <source>Toggles text on/off</source>
        <translation>Activa/desactiva el texto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>&amp;Line thickness</source>
        <translation>&amp;Grosor de línea</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Líneas gruesas</translation>
    </message>
    <message>
        <source>Broadcast bars with black at 0 and white at 255, as a computer sends them</source>
        <translation>Barras de televisión con el negro en 0 y el blanco en 255, como las envía un ordenador</translation>
    </message>
    <message>
        <source>&amp;Full range (0–255)</source>
        <translation>&amp;Rango completo (0–255)</translation>
    </message>
    <message>
        <source>&amp;Limited range (16–235)</source>
        <translation>Rango &amp;limitado (16–235)</translation>
    </message>
    <message>
        <source>Broadcast bars with black at 16 and white at 235, as video carries them</source>
        <translation>Barras de televisión con el negro en 16 y el blanco en 235, como las transporta el vídeo</translation>
    </message>
    <message>
        <source>&amp;About calvorin...</source>
        <translation>&amp;Acerca de calvorin...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Muestra información del programa, número de versión y copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Welcome...</source>
        <translation>&amp;Bienvenida...</translation>
    </message>
    <message>
        <source>&amp;Checkup...</source>
        <translation>Re&amp;visión...</translation>
    </message>
    <message>
        <source>Walk through the panel tests full screen, mark defects and save a report</source>
        <translation>Recorre las pruebas de panel a pantalla completa, marca defectos y guarda un informe</translation>
    </message>
    <message>
        <source>&amp;Pixel exerciser...</source>
        <translation>&amp;Ejercitador de píxeles...</translation>
    </message>
    <message>
        <source>Flash a square through red, green, blue, white and black over stuck sub-pixels</source>
        <translation>Hace parpadear un cuadrado en rojo, verde, azul, blanco y negro sobre subpíxeles atascados</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu-bar titles and submenus: &quot;&amp;&quot; marks the mnemonic, unique within the menu bar or its menu</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Pruebas</translation>
    </message>
    <message>
        <source>&amp;Solid colour</source>
        <translation>Color &amp;sólido</translation>
    </message>
    <message>
        <source>&amp;Uniformity</source>
        <translation>&amp;Uniformidad</translation>
    </message>
    <message>
        <source>&amp;Motion</source>
        <translation>&amp;Movimiento</translation>
    </message>
    <message>
        <source>&amp;Broadcast</source>
        <translation>&amp;Televisión</translation>
    </message>
    <message>
        <source>&amp;RGB</source>
        <extracomment>Menu title; RGB names the red, green and blue channels</extracomment>
        <translation>&amp;RGB</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Video levels</source>
        <translation>&amp;Niveles de vídeo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <extracomment>Submenu of View; &quot;&amp;&quot; marks the mnemonic</extracomment>
        <translation>&amp;Monitor</translation>
    </message>
    <message>
        <source>Choose the monitor that full screen opens on</source>
        <translation>Elige el monitor en el que se abre la pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Where the main window is</source>
        <extracomment>Item of the Monitor submenu; &quot;&amp;&quot; marks the mnemonic</extracomment>
        <translation>&amp;Donde está la ventana principal</translation>
    </message>
    <message>
        <source>Full screen opens on the monitor that shows the main window</source>
        <translation>La pantalla completa se abre en el monitor que muestra la ventana principal</translation>
    </message>
    <message>
        <source>Full screen on %1</source>
        <extracomment>Status bar prompt of a monitor&apos;s item; %1 is the monitor&apos;s connector name (HDMI-1, DP-2...)</extracomment>
        <translation>Pantalla completa en %1</translation>
    </message>
    <message>
        <source>; its pixels show 1:1</source>
        <extracomment>Appended to &quot;Full screen on %1&quot;</extracomment>
        <translation>; sus píxeles se muestran 1:1</translation>
    </message>
    <message>
        <source>; it scales by ×%1, so fine detail blurs</source>
        <extracomment>Appended to &quot;Full screen on %1&quot;; %1 is the scaling factor, such as 1.5</extracomment>
        <translation>; escala ×%1, así que el detalle fino se desenfoca</translation>
    </message>
    <message>
        <source>; whether it scales is not known</source>
        <extracomment>Appended to &quot;Full screen on %1&quot;</extracomment>
        <translation>; no se sabe si escala</translation>
    </message>
    <message>
        <source>&amp;Every monitor</source>
        <extracomment>Item of the Monitor submenu; &quot;&amp;&quot; marks the mnemonic</extracomment>
        <translation>&amp;Todos los monitores</translation>
    </message>
    <message>
        <source>Full screen opens on every monitor at once, each in its own pixels</source>
        <translation>La pantalla completa se abre en todos los monitores a la vez, cada uno con sus propios píxeles</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>Status bar, while no menu item or button is highlighted</extracomment>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message numerus="yes">
        <source>Please enter no more than %n characters.</source>
        <translation>
            <numerusform>No introduzca más de %n carácter.</numerusform>
            <numerusform>No introduzca más de %n caracteres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>calvorin: cannot open a display: %1</source>
        <extracomment>On the terminal; %1 is the display system&apos;s own reason, in English</extracomment>
        <translation>calvorin: no se puede abrir una pantalla: %1</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>A test pattern is shown full screen</source>
        <extracomment>Why the screen saver waits, as the desktop shows it to the user</extracomment>
        <translation>Se muestra un patrón de prueba a pantalla completa</translation>
    </message>
</context>
<context>
    <name>Inversion</name>
    <message>
        <source>dot</source>
        <translation>punto</translation>
    </message>
    <message>
        <source>sub-pixel dot</source>
        <translation>punto de subpíxel</translation>
    </message>
    <message>
        <source>column</source>
        <translation>columna</translation>
    </message>
    <message>
        <source>row</source>
        <translation>fila</translation>
    </message>
    <message>
        <source>2×1 dot</source>
        <translation>punto 2×1</translation>
    </message>
    <message>
        <source>1×2 dot</source>
        <translation>punto 1×2</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>. A hides this</source>
        <translation>. A: ocultar</translation>
    </message>
    <message>
        <source> A hides this</source>
        <translation> A: ocultar</translation>
    </message>
</context>
<context>
    <name>MonitorFacts</name>
    <message>
        <source>the DisplayID display parameters</source>
        <translation>los parámetros de pantalla de DisplayID</translation>
    </message>
    <message>
        <source>the preferred DisplayID timing</source>
        <translation>la temporización preferida de DisplayID</translation>
    </message>
    <message>
        <source>the first detailed timing</source>
        <translation>la primera temporización detallada</translation>
    </message>
    <message>
        <source>the CTA-861 video format marked native</source>
        <translation>el formato de vídeo CTA-861 marcado como nativo</translation>
    </message>
    <message>
        <source>model year %1</source>
        <translation>año de modelo %1</translation>
    </message>
    <message>
        <source>week %1 of %2</source>
        <translation>semana %1 de %2</translation>
    </message>
    <message>
        <source>%1 cd/m²</source>
        <translation>%1 cd/m²</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>no indicado</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Fabricado</translation>
    </message>
    <message>
        <source>Current mode</source>
        <translation>Modo actual</translation>
    </message>
    <message>
        <source>%1 × %2, %3 Hz, scale %4</source>
        <translation>%1 × %2, %3 Hz, escala %4</translation>
    </message>
    <message>
        <source>, %1 Hz</source>
        <translation>, %1 Hz</translation>
    </message>
    <message>
        <source>Native mode</source>
        <translation>Modo nativo</translation>
    </message>
    <message>
        <source>%1 × %2%3, from %4</source>
        <translation>%1 × %2%3, según %4</translation>
    </message>
    <message>
        <source>native mode unknown</source>
        <translation>modo nativo desconocido</translation>
    </message>
    <message>
        <source>at its native mode</source>
        <translation>en su modo nativo</translation>
    </message>
    <message>
        <source>NOT at its native mode: the monitor scales every picture</source>
        <translation>NO está en su modo nativo: el monitor escala cada imagen</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>, %1 pixels per inch</source>
        <translation>, %1 píxeles por pulgada</translation>
    </message>
    <message>
        <source>Physical size</source>
        <translation>Tamaño físico</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Primaries</source>
        <translation>Primarios</translation>
    </message>
    <message>
        <source>red %1; green %2; blue %3</source>
        <translation>rojo %1; verde %2; azul %3</translation>
    </message>
    <message>
        <source>White point</source>
        <translation>Punto blanco</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>EOTFs %1; maximum %2, maximum frame average %3, minimum %4</source>
        <translation>EOTF %1; máximo %2, máximo promedio por fotograma %3, mínimo %4</translation>
    </message>
    <message>
        <source>EDID</source>
        <translation>EDID</translation>
    </message>
    <message>
        <source>%1 bytes, %2</source>
        <translation>%1 bytes, %2</translation>
    </message>
    <message>
        <source>checksums correct</source>
        <translation>sumas de comprobación correctas</translation>
    </message>
    <message>
        <source>a checksum is WRONG</source>
        <translation>una suma de comprobación es INCORRECTA</translation>
    </message>
    <message>
        <source>%1 bytes that are not a whole EDID</source>
        <translation>%1 bytes que no forman un EDID completo</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>no se encontró ninguno</translation>
    </message>
</context>
<context>
    <name>MonitorInfoCommand</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is not an EDID: it is larger than any EDID</source>
        <translation>%1 no es un EDID: es más grande que cualquier EDID</translation>
    </message>
    <message>
        <source>%1 is not an EDID: %2 bytes, less than one block of 128</source>
        <translation>%1 no es un EDID: %2 bytes, menos que un bloque de 128</translation>
    </message>
    <message>
        <source>%1 is not an EDID: it does not start with an EDID&apos;s header</source>
        <translation>%1 no es un EDID: no empieza con la cabecera de un EDID</translation>
    </message>
    <message>
        <source>%1 is a truncated EDID: %2 bytes, where its extension count asks for %3</source>
        <translation>%1 es un EDID truncado: %2 bytes, cuando su número de extensiones pide %3</translation>
    </message>
</context>
<context>
    <name>MonitorMenu</name>
    <message>
        <source>, the monitor scales from its %1 × %2 panel</source>
        <translation>, el monitor escala desde su panel de %1 × %2</translation>
    </message>
    <message>
        <source>Scaling unknown</source>
        <extracomment>Status bar pane, short: whether the desktop scales the monitor is not known</extracomment>
        <translation>Escala desconocida</translation>
    </message>
    <message>
        <source>1:1</source>
        <extracomment>Status bar pane, short: the monitor shows the pattern&apos;s pixels one to one</extracomment>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Scaled ×%1</source>
        <extracomment>Status bar pane, short; %1 is the desktop&apos;s scaling factor, such as 1.5</extracomment>
        <translation>Escalado ×%1</translation>
    </message>
    <message>
        <source>%1 × %2, %3 Hz</source>
        <extracomment>A monitor&apos;s item in the Monitor submenu: %1 × %2 its size in pixels, %3 its refresh rate</extracomment>
        <translation>%1 × %2, %3 Hz</translation>
    </message>
    <message>
        <source>, scaled</source>
        <extracomment>Appended to a monitor&apos;s item when the desktop scales it</extracomment>
        <translation>, escalado</translation>
    </message>
</context>
<context>
    <name>MonitorScaler</name>
    <message>
        <source>The monitor scales: its panel is %1×%2, this signal %3×%4</source>
        <translation>El monitor escala: su panel es de %1×%2, esta señal de %3×%4</translation>
    </message>
</context>
<context>
    <name>MotionLegend</name>
    <message>
        <source>1 part/frame = %1 parts/s</source>
        <translation>1 parte/fotograma = %1 partes/s</translation>
    </message>
    <message>
        <source>%1 px/frame = %2 px/s</source>
        <translation>%1 px/fotograma = %2 px/s</translation>
    </message>
    <message>
        <source>%1 Hz measured (mode %2 Hz), %3 dropped</source>
        <translation>%1 Hz medidos (modo %2 Hz), %3 perdidos</translation>
    </message>
    <message>
        <source>, not synchronised to the display</source>
        <translation>, no sincronizado con la pantalla</translation>
    </message>
    <message>
        <source>Up/Down speed, Left/Right background. Edges should stay sharp: a blur or trail is slow pixels</source>
        <translation>Arriba/Abajo velocidad, Izq./Der. fondo. Bordes nítidos: desenfoque o estela, píxeles lentos</translation>
    </message>
    <message>
        <source>Photograph at 1/10 s: a gap is a skipped frame, a bright part a repeat</source>
        <translation>Foto a 1/10 s: un hueco es un fotograma perdido, una parte clara una repetición</translation>
    </message>
</context>
<context>
    <name>PanelTests</name>
    <message>
        <source>%1 · 10 bits in this image</source>
        <translation>%1 · 10 bits en esta imagen</translation>
    </message>
    <message>
        <source>%1 · 10 bits to the display</source>
        <translation>%1 · 10 bits a la pantalla</translation>
    </message>
    <message>
        <source>%1 · 8 bits in this image</source>
        <translation>%1 · 8 bits en esta imagen</translation>
    </message>
    <message>
        <source>%1 · 8 bits to the display</source>
        <translation>%1 · 8 bits a la pantalla</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Each bar should be even, its edges clean, no colour bleeding</source>
        <translation>Cada barra debe ser uniforme, de bordes limpios, sin que el color se corra</translation>
    </message>
    <message>
        <source>Under 1024 px levels are skipped; smoother upper halves: 10 bits</source>
        <translation>Por debajo de 1024 px se omiten niveles; mitades superiores más suaves: 10 bits</translation>
    </message>
    <message>
        <source>Look for dots of another colour: stuck or dead pixels</source>
        <translation>Busque puntos de otro color: píxeles atascados o muertos</translation>
    </message>
    <message>
        <source>Look for clouds, bright corners or a tint: it should be even</source>
        <translation>Busque nubes, esquinas claras o un tinte: debe ser uniforme</translation>
    </message>
    <message>
        <source>Upper halves smoother than the lower ones: 10 bits reach the panel</source>
        <translation>Mitades superiores más suaves que las inferiores: llegan 10 bits al panel</translation>
    </message>
    <message>
        <source>Testcard</source>
        <translation>Carta de ajuste</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Colorbar 75%</source>
        <translation>Barras de color 75%</translation>
    </message>
    <message>
        <source>Colorbar + red 75%</source>
        <translation>Barras de color + rojo 75%</translation>
    </message>
    <message>
        <source>Grid + circle</source>
        <translation>Cuadrícula + círculo</translation>
    </message>
    <message>
        <source>Saw</source>
        <translation>Diente de sierra</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <source>B&amp;W Bar</source>
        <translation>Barra B&amp;N</translation>
    </message>
    <message>
        <source>Colorbar + gray 75%</source>
        <translation>Barras de color + gris 75%</translation>
    </message>
    <message>
        <source>Colorbar 100%</source>
        <translation>Barras de color 100%</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Look for dark or coloured dots: dead or stuck pixels</source>
        <translation>Busque puntos oscuros o de color: píxeles muertos o atascados</translation>
    </message>
    <message>
        <source>Every pixel white; dark dots are dead pixels</source>
        <translation>Todos los píxeles en blanco; los puntos oscuros son píxeles muertos</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Look for lit dots and light bleeding in at the edges</source>
        <translation>Busque puntos encendidos y luz que se filtra por los bordes</translation>
    </message>
    <message>
        <source>Every pixel black; lit dots are stuck pixels</source>
        <translation>Todos los píxeles en negro; los puntos encendidos son píxeles atascados</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Every pixel red; dots of another colour are stuck subpixels</source>
        <translation>Todos los píxeles en rojo; los puntos de otro color son subpíxeles atascados</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Every pixel green; dots of another colour are stuck subpixels</source>
        <translation>Todos los píxeles en verde; los puntos de otro color son subpíxeles atascados</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Every pixel blue; dots of another colour are stuck subpixels</source>
        <translation>Todos los píxeles en azul; los puntos de otro color son subpíxeles atascados</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Every pixel cyan; dots of another colour are stuck subpixels</source>
        <translation>Todos los píxeles en cian; los puntos de otro color son subpíxeles atascados</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Every pixel magenta; dots of another colour are stuck subpixels</source>
        <translation>Todos los píxeles en magenta; los puntos de otro color son subpíxeles atascados</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Every pixel yellow; dots of another colour are stuck subpixels</source>
        <translation>Todos los píxeles en amarillo; los puntos de otro color son subpíxeles atascados</translation>
    </message>
    <message>
        <source>Grey 5%</source>
        <translation>Gris 5%</translation>
    </message>
    <message>
        <source>Dark grey field for backlight bleed and clouding</source>
        <translation>Campo gris oscuro para fugas de retroiluminación y efecto nube</translation>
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
        <translation>Campo gris para efecto nube y tinte</translation>
    </message>
    <message>
        <source>Grey 50%</source>
        <translation>Gris 50%</translation>
    </message>
    <message>
        <source>Mid grey field for uniformity and tint</source>
        <translation>Campo gris medio para uniformidad y tinte</translation>
    </message>
    <message>
        <source>Grey 75%</source>
        <translation>Gris 75%</translation>
    </message>
    <message>
        <source>Light grey field for uniformity and tint</source>
        <translation>Campo gris claro para uniformidad y tinte</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nivel de negro</translation>
    </message>
    <message>
        <source>All steps should show; up to 16 all black: limited range</source>
        <translation>Deben verse todos los escalones; hasta 16 todo negro: rango limitado</translation>
    </message>
    <message>
        <source>Steps just above black; missing steps mean crushed blacks</source>
        <translation>Escalones justo por encima del negro; si faltan, los negros se aplastan</translation>
    </message>
    <message>
        <source>White level</source>
        <translation>Nivel de blanco</translation>
    </message>
    <message>
        <source>All steps should show; 235 and up all white: limited range</source>
        <translation>Deben verse todos los escalones; de 235 arriba todo blanco: rango limitado</translation>
    </message>
    <message>
        <source>Steps just below white; missing steps mean clipped whites</source>
        <translation>Escalones justo por debajo del blanco; si faltan, los blancos se recortan</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>From afar, the square that melts into its lines is the gamma</source>
        <translation>De lejos, el cuadrado que se funde con sus líneas da la gamma</translation>
    </message>
    <message>
        <source>Squares against line patterns show the display&apos;s gamma</source>
        <translation>Cuadrados sobre patrones de líneas muestran la gamma de la pantalla</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Degradados</translation>
    </message>
    <message>
        <source>The ramps should be smooth, without bands or steps</source>
        <translation>Las rampas deben ser suaves, sin bandas ni escalones</translation>
    </message>
    <message>
        <source>Grey, red, green and blue ramps show banding</source>
        <translation>Rampas gris, roja, verde y azul muestran las bandas</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Tablero de ajedrez</translation>
    </message>
    <message>
        <source>Look for shimmer or grey mush; Inversion shows flicker</source>
        <translation>Busque brillo o gris borroso; Inversión muestra el parpadeo</translation>
    </message>
    <message>
        <source>Single pixel checkerboard shows flicker and scaling</source>
        <translation>Tablero de ajedrez de un píxel: muestra parpadeo y escalado</translation>
    </message>
    <message>
        <source>Vertical stripes</source>
        <translation>Rayas verticales</translation>
    </message>
    <message>
        <source>Sharp lines, no grey mush or moire: one pixel per pixel</source>
        <translation>Líneas nítidas, sin gris borroso ni muaré: un píxel por píxel</translation>
    </message>
    <message>
        <source>Single pixel columns show scaling and phase errors</source>
        <translation>Columnas de un píxel: muestran errores de escalado y de fase</translation>
    </message>
    <message>
        <source>Horizontal stripes</source>
        <translation>Rayas horizontales</translation>
    </message>
    <message>
        <source>Sharp lines, no grey mush, moire or flicker</source>
        <translation>Líneas nítidas, sin gris borroso, muaré ni parpadeo</translation>
    </message>
    <message>
        <source>Single pixel rows show scaling and flicker</source>
        <translation>Filas de un píxel: muestran escalado y parpadeo</translation>
    </message>
    <message>
        <source>Pixel grid</source>
        <translation>Cuadrícula de píxeles</translation>
    </message>
    <message>
        <source>Every edge line must show; a missing one means cropping</source>
        <translation>Debe verse cada línea del borde; si falta una, la imagen se recorta</translation>
    </message>
    <message>
        <source>A grid to the last pixel shows cropping and overscan</source>
        <translation>Una cuadrícula hasta el último píxel muestra recorte y sobrebarrido</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>The smallest text should be sharp, without coloured fringes</source>
        <translation>El texto más pequeño debe ser nítido, sin bordes de color</translation>
    </message>
    <message>
        <source>Small text shows sharpness and scaling blur</source>
        <translation>Texto pequeño: muestra la nitidez y el desenfoque del escalado</translation>
    </message>
    <message>
        <source>Gradients (10-bit)</source>
        <translation>Degradados (10 bits)</translation>
    </message>
    <message>
        <source>Ramps in 10 bits above 8-bit ones; smoother upper halves mean 10 bits reach the panel</source>
        <translation>Rampas de 10 bits sobre otras de 8; mitades superiores más suaves: llegan 10 bits al panel</translation>
    </message>
    <message>
        <source>Chroma 4:4:4</source>
        <translation>Croma 4:4:4</translation>
    </message>
    <message>
        <source>Coloured pairs should stay as sharp as white on black</source>
        <translation>Los pares de color deben verse tan nítidos como el blanco sobre negro</translation>
    </message>
    <message>
        <source>Coloured text and stripes blur where colour arrives at less than full resolution</source>
        <translation>Texto y rayas de color se desenfocan donde el color llega a menos de la resolución completa</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Inversión</translation>
    </message>
    <message>
        <source>A box that flickers, shimmers or crawls matches the panel&apos;s inversion</source>
        <translation>La casilla que parpadea, brilla o se desplaza coincide con la inversión del panel</translation>
    </message>
    <message>
        <source>Six dot patterns; the one that flickers is the panel&apos;s inversion scheme</source>
        <translation>Seis patrones de puntos; el que parpadea es el esquema de inversión del panel</translation>
    </message>
    <message>
        <source>Sub-pixel layout</source>
        <translation>Disposición de subpíxeles</translation>
    </message>
    <message>
        <source>A thin dark line on the right edge of red cells means RGB, on their left edge BGR; on their lower or upper edge a vertical layout; none, a panel without stripes</source>
        <translation>Línea oscura en el borde derecho de las celdas rojas: RGB; en el izquierdo: BGR; abajo o arriba: vertical; ninguna: panel sin franjas</translation>
    </message>
    <message>
        <source>Red and cyan cells show the order of the panel&apos;s sub-pixels</source>
        <translation>Celdas rojas y cian muestran el orden de los subpíxeles del panel</translation>
    </message>
    <message>
        <source>Overscan and aspect</source>
        <translation>Sobrebarrido y proporción</translation>
    </message>
    <message>
        <source>The first frame you see whole gives the overscan</source>
        <translation>El primer marco que ve entero da el sobrebarrido</translation>
    </message>
    <message>
        <source>Frames 1 to 5 % in from the edges and a circle show cropping and the aspect kept</source>
        <translation>Marcos del 1 al 5 % desde los bordes y un círculo muestran el recorte y la proporción</translation>
    </message>
    <message>
        <source>Black uniformity</source>
        <translation>Uniformidad del negro</translation>
    </message>
    <message>
        <source>In a dark room, look for clouds, bright corners and a glow around the cross</source>
        <translation>A oscuras, busque nubes, esquinas claras y un halo alrededor de la cruz</translation>
    </message>
    <message>
        <source>Black with a small white cross shows clouding and the glow around bright objects</source>
        <translation>Negro con una pequeña cruz blanca: muestra el efecto nube y el halo de objetos claros</translation>
    </message>
    <message>
        <source>Motion bars</source>
        <translation>Barras de movimiento</translation>
    </message>
    <message>
        <source>Squares moving 4, 8 and 16 pixels a frame show blur, ghosting and skipped frames</source>
        <translation>Cuadrados a 4, 8 y 16 píxeles por fotograma muestran desenfoque, estelas y fotogramas perdidos</translation>
    </message>
    <message>
        <source>Frame counter</source>
        <translation>Contador de fotogramas</translation>
    </message>
    <message>
        <source>A part lit in turn each frame; a photograph shows skipped and repeated frames</source>
        <translation>Una parte encendida por turno cada fotograma; una foto muestra fotogramas perdidos y repetidos</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>Color personalizado</translation>
    </message>
    <message>
        <source>Any colour, as a field or a window: arrows change it, Enter takes a code</source>
        <translation>Cualquier color, como campo o ventana: las flechas lo cambian, Intro pide un código</translation>
    </message>
    <message>
        <source>White window</source>
        <translation>Ventana blanca</translation>
    </message>
    <message>
        <source>A white window over a chosen share of the screen, for brightness and blooming</source>
        <translation>Una ventana blanca sobre la parte elegida de la pantalla, para brillo y halos</translation>
    </message>
    <message>
        <source>SMPTE HD bars</source>
        <translation>Barras SMPTE HD</translation>
    </message>
    <message>
        <source>HD colour bars with a ramp and black-level stripes, at the chosen video levels</source>
        <translation>Barras de color HD con una rampa y franjas de nivel de negro, a los niveles de vídeo elegidos</translation>
    </message>
    <message>
        <source>EBU bars 75%</source>
        <translation>Barras EBU 75%</translation>
    </message>
    <message>
        <source>Eight bars, the colours at 75 %, at the chosen video levels</source>
        <translation>Ocho barras, los colores al 75 %, a los niveles de vídeo elegidos</translation>
    </message>
    <message>
        <source>EBU bars 100%</source>
        <translation>Barras EBU 100%</translation>
    </message>
    <message>
        <source>Eight bars, the colours at 100 %, at the chosen video levels</source>
        <translation>Ocho barras, los colores al 100 %, a los niveles de vídeo elegidos</translation>
    </message>
    <message>
        <source>Set brightness: +4 % stripe visible, −2 % stripe not</source>
        <translation>Ajuste el brillo: franja +4 % visible, franja −2 % no</translation>
    </message>
</context>
<context>
    <name>PixelExerciserWindow</name>
    <message>
        <source>This flashes colours rapidly. Do not use it if you, or anyone who can see the screen, may be sensitive to flashing light.</source>
        <extracomment>Shown before the exerciser starts, in large type on a black screen</extracomment>
        <translation>Esto hace parpadear colores rápidamente. No lo use si usted, o cualquiera que pueda ver la pantalla, puede ser sensible a las luces intermitentes.</translation>
    </message>
    <message>
        <source>Calvorin pixel exerciser</source>
        <extracomment>Window title; Calvorin is the program&apos;s name</extracomment>
        <translation>Ejercitador de píxeles de Calvorin</translation>
    </message>
    <message>
        <source>%1 × %1 at %2, %3
%4:%5 – Escape ends</source>
        <extracomment>A small box beside the flashing square: %1 its size in pixels, %2 and %3 its place, %4:%5 the minutes and seconds it has run</extracomment>
        <translation>%1 × %1 en %2, %3
%4:%5 – Escape termina</translation>
    </message>
    <message>
        <source>Y starts. Any other key or a click ends.</source>
        <translation>Y empieza. Cualquier otra tecla o un clic termina.</translation>
    </message>
</context>
<context>
    <name>ProcessExit</name>
    <message>
        <source>calvorin: the program had not ended %1 seconds after closing; ended with status %2</source>
        <extracomment>On the terminal; %1 is a number of seconds, %2 the program&apos;s exit status</extracomment>
        <translation>calvorin: el programa no había terminado %1 segundos después de cerrarse; terminado con estado %2</translation>
    </message>
</context>
<context>
    <name>RefreshMeasurement</name>
    <message numerus="yes">
        <source>calvorin: the display showed no frame of the measurement for %n seconds</source>
        <extracomment>On the terminal; %n is a number of seconds</extracomment>
        <translation>
            <numerusform>calvorin: la pantalla no mostró ningún fotograma de la medición durante %n segundo</numerusform>
            <numerusform>calvorin: la pantalla no mostró ningún fotograma de la medición durante %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SteeredTests</name>
    <message>
        <source>%1 % of the area: %2 x %3 pixels</source>
        <translation>%1 % del área: %2 x %3 píxeles</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>all</source>
        <translation>todos</translation>
    </message>
    <message>
        <source>Custom colour  %1, %2, %3  %4</source>
        <translation>Color personalizado  %1, %2, %3  %4</translation>
    </message>
    <message>
        <source>Up/Down change %1 (Shift: by 16), Left/Right the channel, Space field or window, Enter a code</source>
        <translation>Arriba/Abajo: %1 (Mayús: de 16 en 16), Izq./Der.: canal, Espacio: campo o ventana, Intro: código</translation>
    </message>
    <message>
        <source>White window</source>
        <translation>Ventana blanca</translation>
    </message>
    <message>
        <source>. Up/Down change the share</source>
        <translation>. Arriba/Abajo: cambiar la parte</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>I agree</source>
        <extracomment>Button; must fit a narrow button</extracomment>
        <translation>Acepto</translation>
    </message>
    <message>
        <source>I don&apos;t agree</source>
        <extracomment>Button; must fit a narrow button</extracomment>
        <translation>No acepto</translation>
    </message>
    <message>
        <source>I am not responseble for any damage this program could do to your hardware and software.
You use this program at your own risk.</source>
        <extracomment>Disclaimer in a small box of about three lines; &quot;responseble&quot; is a misspelling the English keeps</extracomment>
        <translation>No soy responsable de ningún daño que este programa pueda causar a su hardware y software.
Usted usa este programa bajo su propio riesgo.</translation>
    </message>
    <message>
        <source>Calvorin fills your screen with test patterns for judging and adjusting your monitor.
Copyright © 2026 the Calvorin developers</source>
        <translation>Calvorin llena su pantalla con patrones de prueba para evaluar y ajustar su monitor.
Copyright © 2026 los desarrolladores de Calvorin</translation>
    </message>
    <message>
        <source>Enjoy,

Sollumar</source>
        <extracomment>A signature: Sollumar is a name and stays as it is</extracomment>
        <translation>Disfrute,

Sollumar</translation>
    </message>
    <message>
        <source>Welcome</source>
        <extracomment>Window title</extracomment>
        <translation>Bienvenida</translation>
    </message>
</context>
<context>
    <name>WholeNumber</name>
    <message>
        <source>bad %1 &apos;%2&apos;: give a whole number from %3</source>
        <translation>%1 «%2» no válido: indique un número entero desde %3</translation>
    </message>
    <message>
        <source>bad %1 &apos;%2&apos;: give a whole number from %3 to %4</source>
        <translation>%1 «%2» no válido: indique un número entero de %3 a %4</translation>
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
        <translation>uso: calvorin-render --pattern P [--size WxH] [--screen-width PX] [--fit stretch|keep]
                    [--channels CH] [--thick] [--no-text] [--text1 T] [--text2 T]
                    [--frame N] [--range full|limited] [--bits 8|10] [--native WxH]
                    [--colour C] [--window-percent P] [--speed S] [--background L]
                    --output FILE.png
     calvorin-render --list-patterns

  --pattern P        un número o nombre de patrón (--list-patterns los muestra todos):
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
        <translation>  --size WxH         tamaño de salida en píxeles (predeterminado 3199x2399, un píxel por
                     unidad lógica)
  --screen-width PX  el ancho de pantalla que fija el muestreo de columnas (predeterminado: el
                     ancho de salida)
  --fit stretch|keep estira sobre toda la imagen como a pantalla completa (predeterminado), o
                     mantiene la forma 4:3 como la ventana, con el resto en blanco
  --channels CH      los canales activos: cualquiera de r, g, b, o none (predeterminado rgb)
  --thick            líneas gruesas
  --no-text          sin los textos de la carta de ajuste ni la leyenda de las pruebas de panel
  --text1 T, --text2 T  los textos de la carta de ajuste (UTF-8, solo caracteres de
                     Windows-1252)
  --frame N          el fotograma de una prueba en movimiento, un número entero desde 0
                     (predeterminado 0); los demás patrones lo ignoran
  --range full|limited  los códigos de las barras de televisión: rango completo 0-255
                     (predeterminado) o rango limitado 16-235; los demás patrones lo ignoran
  --bits 8|10        bits por canal en el archivo: 8 (predeterminado), o 10 para un PNG de
                     16 bits cuyas muestras son códigos de diez bits escalados a 16 bits;
                     solo gradient-10 tiene niveles de diez bits, los demás patrones
                     mantienen los de 8 bits
  --native WxH       el modo nativo del monitor al que va destinada la imagen: donde no es
                     --size (en cualquier orientación), la leyenda de las pruebas de panel dice
                     que el monitor escala
  --colour C         el color de custom-colour: R,G,B (cada uno de 0 a 255) o #RRGGBB
                     (predeterminado 128,128,128)
  --window-percent P la parte del área que ocupa la ventana blanca: 1, 2, 5, 10, 18, 25,
                     50 o 100
                     (predeterminado 10); con custom-colour, el color se dibuja en esa ventana
  --speed S          el cuadrado más lento de motion-bars, en píxeles por fotograma: 1, 2, 3,
                     4, 6, 8, 12, 16, 24 o 32 (predeterminado 4; los demás se mueven a 2S y 4S)
  --background L     el fondo de motion-bars: 0, 64 (predeterminado), 128 o 192
  --output FILE.png  el archivo que se escribe
  --list-patterns    imprime cada patrón como número, nombre y título, separados por
                     tabuladores

</translation>
    </message>
    <message>
        <source>The panel tests (%1), the tests that move (%2) and the broadcast bars (%3)
are drawn one pixel per pixel over the whole --size; --fit, --screen-width and --thick do not
change them. The broadcast bars are drawn in full range unless --range says. Nothing is
measured here, so the legend of a test that moves gives its speeds at 60 Hz.
</source>
        <translation>Las pruebas de panel (%1), las pruebas en movimiento (%2) y las barras de televisión (%3)
se dibujan a un píxel por píxel sobre todo el --size; --fit, --screen-width y --thick no las
cambian. Las barras de televisión se dibujan en rango completo salvo que --range diga otra
cosa. Aquí no se mide nada, así que la leyenda de una prueba en movimiento da sus velocidades
a 60 Hz.
</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 needs a value (see --help)</source>
        <translation>%1 necesita un valor (consulte --help)</translation>
    </message>
    <message>
        <source>unknown pattern &apos;%1&apos;</source>
        <translation>patrón desconocido «%1»</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give WxH, each from 1 to %2</source>
        <translation>tamaño «%1» no válido: indique WxH, cada uno de 1 a %2</translation>
    </message>
    <message>
        <source>bad colour &apos;%1&apos;: give R,G,B (0 to 255 each) or #RRGGBB</source>
        <translation>color «%1» no válido: indique R,G,B (cada uno de 0 a 255) o #RRGGBB</translation>
    </message>
    <message>
        <source>bad window percent &apos;%1&apos;: give 1, 2, 5, 10, 18, 25, 50 or 100</source>
        <translation>porcentaje de ventana «%1» no válido: indique 1, 2, 5, 10, 18, 25, 50 o 100</translation>
    </message>
    <message>
        <source>bad speed &apos;%1&apos;: give 1, 2, 3, 4, 6, 8, 12, 16, 24 or 32</source>
        <translation>velocidad «%1» no válida: indique 1, 2, 3, 4, 6, 8, 12, 16, 24 o 32</translation>
    </message>
    <message>
        <source>bad background &apos;%1&apos;: give 0, 64, 128 or 192</source>
        <translation>fondo «%1» no válido: indique 0, 64, 128 o 192</translation>
    </message>
    <message>
        <source>bad range &apos;%1&apos;: give full or limited</source>
        <translation>rango «%1» no válido: indique full o limited</translation>
    </message>
    <message>
        <source>bad bits &apos;%1&apos;: give 8 or 10</source>
        <translation>bits «%1» no válidos: indique 8 o 10</translation>
    </message>
    <message>
        <source>bad native mode &apos;%1&apos;: give WxH, each from 1 to %2</source>
        <translation>modo nativo «%1» no válido: indique WxH, cada uno de 1 a %2</translation>
    </message>
    <message>
        <source>bad fit &apos;%1&apos;: give stretch or keep</source>
        <translation>ajuste «%1» no válido: indique stretch o keep</translation>
    </message>
    <message>
        <source>bad channels &apos;%1&apos;: give any of r, g, b, or none</source>
        <translation>canales «%1» no válidos: indique cualquiera de r, g, b, o none</translation>
    </message>
    <message>
        <source>%1 holds a character that Windows-1252 cannot show</source>
        <translation>%1 contiene un carácter que Windows-1252 no puede mostrar</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>opción desconocida «%1» (consulte --help)</translation>
    </message>
    <message>
        <source>--pattern is missing (see --help)</source>
        <translation>falta --pattern (consulte --help)</translation>
    </message>
    <message>
        <source>--output is missing (see --help)</source>
        <translation>falta --output (consulte --help)</translation>
    </message>
    <message>
        <source>not enough memory for a %1x%2 image</source>
        <translation>no hay memoria suficiente para una imagen de %1x%2</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;</source>
        <translation>no se puede escribir «%1»</translation>
    </message>
</context>
</TS>
