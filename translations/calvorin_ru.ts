<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Calvorin Version 1.0 for Win95/NT</source>
        <extracomment>About box, one short line: Calvorin is the program&apos;s name, Win95/NT the systems it was first made for</extracomment>
        <translation>Calvorin версии 1.0 для Win95/NT</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <extracomment>About box, one short line</extracomment>
        <translation>Авторские права © 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button; must fit a narrow button</extracomment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>the Calvorin developers</source>
        <extracomment>About box, the line under &quot;Copyright © 2026&quot;: who holds it</extracomment>
        <translation>разработчики Calvorin</translation>
    </message>
    <message>
        <source>Test patterns for your monitor.</source>
        <translation>Тестовые шаблоны для вашего монитора.</translation>
    </message>
    <message>
        <source>About calvorin</source>
        <extracomment>Window title; calvorin is the program&apos;s name</extracomment>
        <translation>О программе calvorin</translation>
    </message>
</context>
<context>
    <name>BroadcastBars</name>
    <message>
        <source>%1 · limited range (16–235)</source>
        <translation>%1 · ограниченный диапазон (16–235)</translation>
    </message>
    <message>
        <source>%1 · full range (0–255)</source>
        <translation>%1 · полный диапазон (0–255)</translation>
    </message>
</context>
<context>
    <name>CCalvorinApp</name>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Не удалось создать пустой документ.</translation>
    </message>
    <message>
        <source>calvorin: the checkup could not be opened: no screen</source>
        <extracomment>On the terminal; &quot;calvorin:&quot; is the program&apos;s name</extracomment>
        <translation>calvorin: не удалось открыть проверку: нет экрана</translation>
    </message>
    <message>
        <source>calvorin: the pixel exerciser could not be opened: no screen</source>
        <extracomment>On the terminal; &quot;calvorin:&quot; is the program&apos;s name</extracomment>
        <translation>calvorin: не удалось открыть разминку пикселей: нет экрана</translation>
    </message>
</context>
<context>
    <name>CCalvorinView</name>
    <message>
        <source>Just want you to know</source>
        <translation>К вашему сведению</translation>
    </message>
    <message>
        <source>You need at least 16 bit high color
for proper program operation</source>
        <translation>Для правильной работы программы нужна
глубина цвета не менее 16 бит</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Slideshow</source>
        <translation>Слайд-шоу</translation>
    </message>
    <message>
        <source>Seconds for each pattern:</source>
        <translation>Секунд на каждый шаблон:</translation>
    </message>
    <message>
        <source>Slideshow: every %1 s</source>
        <translation>Слайд-шоу: каждые %1 с</translation>
    </message>
    <message>
        <source>CAP</source>
        <extracomment>Status bar panes that light while Caps Lock, Num Lock and Scroll Lock are on; a few letters each</extracomment>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Untitled - calvorin</source>
        <extracomment>Window title: an unnamed document, then the program&apos;s name</extracomment>
        <translation>Без имени - calvorin</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>The toolbar&apos;s name, shown in the menu a right click on it opens</extracomment>
        <translation>Панель инструментов</translation>
    </message>
</context>
<context>
    <name>ChangeTextDialog</name>
    <message>
        <source>OK</source>
        <extracomment>Button</extracomment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button</extracomment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Button that puts the built-in texts back into the fields; must fit a narrow button</extracomment>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Set as default</source>
        <extracomment>Button that keeps the texts as the ones new sessions start with; must fit a narrow button</extracomment>
        <translation>Запомнить</translation>
    </message>
    <message>
        <source>Change text</source>
        <extracomment>Window title</extracomment>
        <translation>Изменить текст</translation>
    </message>
</context>
<context>
    <name>Checkup</name>
    <message>
        <source>Inversion</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <source>Look at each of the six boxes, close up and from afar, for flicker, shimmer or crawling lines; each box is named at its top left.</source>
        <translation>Рассмотрите каждый из шести прямоугольников вблизи и издалека: нет ли мерцания, ряби или ползущих линий; название каждого — в его левом верхнем углу.</translation>
    </message>
    <message>
        <source>Every box steady. A box that flickers is the panel&apos;s inversion scheme: text and pictures with that pattern flicker too.</source>
        <translation>Все прямоугольники неподвижны. Мерцающий прямоугольник — это схема инверсии матрицы: текст и изображения с таким узором тоже мерцают.</translation>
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
        <translation>Y: шаг пройден   ·   N: не пройден   ·   Пробел или Page Down: дальше, оценка сохраняется   ·   Page Up: назад
Стрелки или мышь: двигать перекрестие (Shift: на 10 пикселей, Ctrl: на 100)
M, Enter или щелчок: отметить дефект   ·   Backspace: убрать последнюю отметку   ·   C: скрыть перекрестие
H: показать это снова   ·   Esc: завершить проверку и сохранить отчёт</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <extracomment>%1 is the step&apos;s number, %2 how many steps there are, %3 the step&apos;s title</extracomment>
        <translation>Шаг %1 из %2: %3</translation>
    </message>
    <message>
        <source>Good: %1</source>
        <extracomment>%1 says what a good panel shows in this step</extracomment>
        <translation>Норма: %1</translation>
    </message>
    <message>
        <source>Press any key to look at the pattern.</source>
        <translation>Нажмите любую клавишу, чтобы увидеть шаблон.</translation>
    </message>
    <message>
        <source>Checkup finished</source>
        <translation>Проверка завершена</translation>
    </message>
    <message>
        <source>Passed: %1   Failed: %2   Skipped: %3   Defects marked: %4</source>
        <extracomment>%1 to %4 are counts of steps and of defects</extracomment>
        <translation>Пройдено: %1   Не пройдено: %2   Пропущено: %3   Отмечено дефектов: %4</translation>
    </message>
    <message>
        <source>Press any key or click to close.</source>
        <translation>Нажмите любую клавишу или щёлкните, чтобы закрыть.</translation>
    </message>
    <message>
        <source>Paused to protect the panel from a static picture. Press a key or click to go on.</source>
        <translation>Пауза, чтобы матрица не держала неподвижное изображение. Нажмите клавишу или щёлкните, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Black field</source>
        <translation>Чёрное поле</translation>
    </message>
    <message>
        <source>Look for pixels that stay lit (stuck pixels) and for light leaking in at the edges and corners (backlight bleed). Best in a dark room.</source>
        <translation>Ищите пиксели, которые остаются светящимися (застрявшие пиксели), и свет, проникающий по краям и в углах (засветка подсветки). Лучше всего в тёмной комнате.</translation>
    </message>
    <message>
        <source>Even black everywhere; no coloured or white dots.</source>
        <translation>Ровный чёрный цвет повсюду, без цветных или белых точек.</translation>
    </message>
    <message>
        <source>White field</source>
        <translation>Белое поле</translation>
    </message>
    <message>
        <source>Look for dark pixels (dead pixels), dust or marks under the surface, and for tinted or darker areas.</source>
        <translation>Ищите тёмные пиксели (битые пиксели), пыль или следы под поверхностью, а также участки с оттенком или темнее остальных.</translation>
    </message>
    <message>
        <source>Even white everywhere; no black or coloured dots.</source>
        <translation>Ровный белый цвет повсюду, без чёрных или цветных точек.</translation>
    </message>
    <message>
        <source>Red field</source>
        <translation>Красное поле</translation>
    </message>
    <message>
        <source>Look for pixels that are black, white, green or blue instead of red.</source>
        <translation>Ищите пиксели, которые вместо красного чёрные, белые, зелёные или синие.</translation>
    </message>
    <message>
        <source>Pure red everywhere.</source>
        <translation>Чистый красный повсюду.</translation>
    </message>
    <message>
        <source>Green field</source>
        <translation>Зелёное поле</translation>
    </message>
    <message>
        <source>Look for pixels that are black, white, red or blue instead of green.</source>
        <translation>Ищите пиксели, которые вместо зелёного чёрные, белые, красные или синие.</translation>
    </message>
    <message>
        <source>Pure green everywhere.</source>
        <translation>Чистый зелёный повсюду.</translation>
    </message>
    <message>
        <source>Blue field</source>
        <translation>Синее поле</translation>
    </message>
    <message>
        <source>Look for pixels that are black, white, red or green instead of blue.</source>
        <translation>Ищите пиксели, которые вместо синего чёрные, белые, красные или зелёные.</translation>
    </message>
    <message>
        <source>Pure blue everywhere.</source>
        <translation>Чистый синий повсюду.</translation>
    </message>
    <message>
        <source>Dark grey field</source>
        <translation>Тёмно-серое поле</translation>
    </message>
    <message>
        <source>Look for clouds, blotches, bright corners and vertical or horizontal bands (uniformity, clouding).</source>
        <translation>Ищите облака, пятна, светлые углы и вертикальные или горизонтальные полосы (равномерность, эффект облаков).</translation>
    </message>
    <message>
        <source>The same very dark grey everywhere.</source>
        <translation>Один и тот же очень тёмный серый повсюду.</translation>
    </message>
    <message>
        <source>Mid grey field</source>
        <translation>Средне-серое поле</translation>
    </message>
    <message>
        <source>Look for areas that are darker, brighter or tinted, often at the edges (uniformity, vignetting, dirty screen effect).</source>
        <translation>Ищите участки темнее, светлее или с оттенком, часто у краёв (равномерность, виньетирование, эффект грязного экрана).</translation>
    </message>
    <message>
        <source>The same neutral grey everywhere.</source>
        <translation>Один и тот же нейтральный серый повсюду.</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Уровень чёрного</translation>
    </message>
    <message>
        <source>Count the steps in the band across the middle: the darkest ones sit at the left.</source>
        <translation>Сосчитайте ступени в полосе посередине: самые тёмные — слева.</translation>
    </message>
    <message>
        <source>Every one of the 32 steps can be told from its neighbours and from the black around it. If the first 16 vanish, the signal range is set wrong (limited instead of full).</source>
        <translation>Каждую из 32 ступеней можно отличить от соседних и от чёрного фона вокруг. Если первые 16 пропадают, диапазон сигнала задан неверно (ограниченный вместо полного).</translation>
    </message>
    <message>
        <source>White level</source>
        <translation>Уровень белого</translation>
    </message>
    <message>
        <source>Count the steps in the band across the middle: the brightest ones sit at the left.</source>
        <translation>Сосчитайте ступени в полосе посередине: самые светлые — слева.</translation>
    </message>
    <message>
        <source>Every one of the 32 steps can be told from its neighbours and from the white around it. If the first 20 vanish, the signal range is set wrong.</source>
        <translation>Каждую из 32 ступеней можно отличить от соседних и от белого фона вокруг. Если первые 20 пропадают, диапазон сигнала задан неверно.</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>The five columns stand for gamma 1.8, 2.0, 2.2, 2.4 and 2.6 from left to right. Step back and half close your eyes: in each band one square melts into the striped background.</source>
        <translation>Пять столбцов соответствуют гамме 1,8; 2,0; 2,2; 2,4 и 2,6 слева направо. Отойдите и прищурьтесь: в каждой полосе один квадрат сливается с полосатым фоном.</translation>
    </message>
    <message>
        <source>The middle squares (2.2, the usual target) melt in, in the same column in every band; another column means another gamma, a band that differs a colour cast.</source>
        <translation>Сливаются средние квадраты (2,2 — обычная цель), в одном и том же столбце в каждой полосе; другой столбец означает другую гамму, а отличающаяся полоса — цветовой оттенок.</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Градиенты</translation>
    </message>
    <message>
        <source>Look for visible bands or steps, colour tints in the grey ramp and ends that clip early.</source>
        <translation>Ищите заметные полосы или ступени, цветные оттенки в сером градиенте и концы, обрезанные раньше времени.</translation>
    </message>
    <message>
        <source>Smooth ramps from black to full level in every band.</source>
        <translation>Плавные градиенты от чёрного до полного уровня в каждой полосе.</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Шахматная доска</translation>
    </message>
    <message>
        <source>Look for flicker, crawling patterns or moving lines (inversion artefacts) and for a grey that is not even.</source>
        <translation>Ищите мерцание, ползущие узоры или движущиеся линии (артефакты инверсии) и неравномерный серый.</translation>
    </message>
    <message>
        <source>A steady, even, fine pattern or even grey, without flicker.</source>
        <translation>Неподвижный, ровный, мелкий узор или ровный серый, без мерцания.</translation>
    </message>
    <message>
        <source>Vertical stripes</source>
        <translation>Вертикальные полосы</translation>
    </message>
    <message>
        <source>Look for shimmer, moiré, flicker and columns that look blurred or merged.</source>
        <translation>Ищите рябь, муар, мерцание и столбцы, которые выглядят размытыми или слившимися.</translation>
    </message>
    <message>
        <source>Sharp, steady single-pixel lines across the whole width.</source>
        <translation>Чёткие, неподвижные линии в один пиксель по всей ширине.</translation>
    </message>
    <message>
        <source>Pixel grid</source>
        <translation>Пиксельная сетка</translation>
    </message>
    <message>
        <source>Check that the outermost row and column of pixels show on every side and that the lines are straight and sharp; the red cross marks the centre.</source>
        <translation>Проверьте, что крайние строка и столбец пикселей видны с каждой стороны, а линии прямые и чёткие; красный крест отмечает центр.</translation>
    </message>
    <message>
        <source>All four white edge lines visible; the grid is not cut, stretched or blurred.</source>
        <translation>Видны все четыре белые линии по краям; сетка не обрезана, не растянута и не размыта.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Read the smallest lines on both halves; look for colour fringes and blur.</source>
        <translation>Прочитайте самые мелкие строки на обеих половинах; ищите цветную кайму и размытие.</translation>
    </message>
    <message>
        <source>Small text is crisp and readable, without coloured edges.</source>
        <translation>Мелкий текст чёткий и читаемый, без цветных краёв.</translation>
    </message>
    <message>
        <source>Test card</source>
        <translation>Тестовая таблица</translation>
    </message>
    <message>
        <source>An overall look: geometry of the circle, the colour bars, the grey steps and the fine gratings.</source>
        <translation>Общий осмотр: геометрия круга, цветные полосы, ступени серого и мелкие решётки.</translation>
    </message>
    <message>
        <source>A round circle, clean colours and greys, and gratings that can be told apart.</source>
        <translation>Круг круглый, цвета и оттенки серого чистые, решётки различимы.</translation>
    </message>
</context>
<context>
    <name>CheckupReport</name>
    <message>
        <source>pass</source>
        <extracomment>A step&apos;s verdict in the report&apos;s table</extracomment>
        <translation>пройден</translation>
    </message>
    <message>
        <source>fail</source>
        <extracomment>A step&apos;s verdict in the report&apos;s table</extracomment>
        <translation>не пройден</translation>
    </message>
    <message>
        <source>skipped</source>
        <extracomment>A step&apos;s verdict in the report&apos;s table</extracomment>
        <translation>пропущен</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of the report page, as in the lang attribute of HTML (de, fr, es, ru, ja)</extracomment>
        <translation>ru</translation>
    </message>
    <message>
        <source>Monitor checkup: %1, %2</source>
        <extracomment>The report page&apos;s title; %1 is the monitor&apos;s model, %2 when the checkup started</extracomment>
        <translation>Проверка монитора: %1, %2</translation>
    </message>
    <message>
        <source>Monitor checkup: %1</source>
        <extracomment>The report&apos;s heading; %1 is the monitor&apos;s model</extracomment>
        <translation>Проверка монитора: %1</translation>
    </message>
    <message>
        <source>Started %1, finished %2, with calvorin %3 on the %4 platform.</source>
        <extracomment>%1 and %2 are times, %3 the program&apos;s version, %4 the display system (xcb, wayland)</extracomment>
        <translation>Начата %1, завершена %2, calvorin %3 на платформе %4.</translation>
    </message>
    <message>
        <source>Screen</source>
        <extracomment>A heading of the report</extracomment>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>Разъём</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Mode</source>
        <extracomment>A row of the report&apos;s Screen table: the monitor&apos;s mode</extracomment>
        <translation>Режим</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, %3 Hz</source>
        <translation>%1 × %2 пикселей, %3 Hz</translation>
    </message>
    <message>
        <source>Physical size</source>
        <translation>Физический размер</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 мм</translation>
    </message>
    <message>
        <source>Device pixel ratio</source>
        <translation>Соотношение пикселей устройства</translation>
    </message>
    <message>
        <source>Pixels 1:1</source>
        <translation>Пиксели 1:1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no: the desktop scales what is drawn</source>
        <translation>нет: рабочий стол масштабирует изображение</translation>
    </message>
    <message>
        <source>Bits per channel sent</source>
        <translation>Бит на канал при передаче</translation>
    </message>
    <message>
        <source>%1 (to the display server; the desktop, the cable and the panel may still cut to 8)</source>
        <extracomment>%1 is 8 or 10</extracomment>
        <translation>%1 (дисплейному серверу; рабочий стол, кабель и матрица всё равно могут урезать до 8)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Итоги</translation>
    </message>
    <message>
        <source>Passed: %1. Failed: %2. Skipped: %3. Defects marked: %4.</source>
        <extracomment>%1 to %4 are counts of steps and of defects</extracomment>
        <translation>Пройдено: %1. Не пройдено: %2. Пропущено: %3. Отмечено дефектов: %4.</translation>
    </message>
    <message>
        <source>Steps</source>
        <extracomment>Heading and column heads of the report&apos;s table of steps</extracomment>
        <translation>Шаги</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Defects (x, y)</source>
        <translation>Дефекты (x, y)</translation>
    </message>
    <message>
        <source>Where the defects are</source>
        <translation>Где находятся дефекты</translation>
    </message>
    <message>
        <source>The whole screen to scale; the numbers are those of the table.</source>
        <translation>Весь экран в масштабе; номера — те же, что в таблице.</translation>
    </message>
    <message>
        <source>Map of the screen; defects marked: %1</source>
        <extracomment>The defect map&apos;s alternative text; %1 is the number of defects</extracomment>
        <translation>Карта экрана; отмечено дефектов: %1</translation>
    </message>
    <message>
        <source>%1: a report&apos;s name must end in .json or .html</source>
        <translation>%1: имя отчёта должно оканчиваться на .json или .html</translation>
    </message>
    <message>
        <source>%1; %2 is left without the page beside it, as it could not be removed: %3</source>
        <extracomment>%1 is the error that stopped the second file, %2 the first file&apos;s path, %3 why it stays</extracomment>
        <translation>%1; %2 остаётся без страницы рядом, так как его не удалось удалить: %3</translation>
    </message>
    <message>
        <source>%1; %2 holds this report, as the earlier one could not be read to be put back</source>
        <extracomment>%1 is the error that stopped the second file, %2 the first file&apos;s path</extracomment>
        <translation>%1; в %2 хранится этот отчёт, так как прежний не удалось прочитать, чтобы вернуть его</translation>
    </message>
    <message>
        <source>%1; %2 holds this report, as the earlier one could not be put back: %3</source>
        <extracomment>%1 is the error that stopped the second file, %2 the first file&apos;s path, %3 why</extracomment>
        <translation>%1; в %2 хранится этот отчёт, так как прежний не удалось вернуть: %3</translation>
    </message>
    <message>
        <source>CIE 1931 xy chromaticity diagram: the monitor&apos;s primaries beside sRGB, DCI-P3 and BT.2020</source>
        <extracomment>The diagram&apos;s title for screen readers; CIE 1931, sRGB, DCI-P3 and BT.2020 are names</extracomment>
        <translation>Диаграмма цветности CIE 1931 xy: основные цвета монитора рядом с sRGB, DCI-P3 и BT.2020</translation>
    </message>
    <message>
        <source>This monitor</source>
        <extracomment>The diagram&apos;s legend: the monitor&apos;s own triangle</extracomment>
        <translation>Этот монитор</translation>
    </message>
    <message>
        <source>Its white point</source>
        <extracomment>The diagram&apos;s legend: the monitor&apos;s white point</extracomment>
        <translation>Его точка белого</translation>
    </message>
    <message>
        <source>Colours</source>
        <extracomment>A heading of the checkup&apos;s report</extracomment>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>The monitor&apos;s primaries and white point as its EDID gives them, on the CIE 1931 xy chromaticity diagram. They cover %1 % of the sRGB triangle.</source>
        <extracomment>%1 is a percentage, such as 97.5; CIE 1931 and sRGB are names</extracomment>
        <translation>Основные цвета и точка белого монитора по данным его EDID на диаграмме цветности CIE 1931 xy. Они покрывают %1 % треугольника sRGB.</translation>
    </message>
</context>
<context>
    <name>CheckupSession</name>
    <message>
        <source>. It resamples every picture, so single pixels are blurred and pixel tests mean little: set the panel&apos;s native mode for the checkup, or go on to judge what the monitor shows as it is.</source>
        <translation>. Он пересчитывает каждое изображение, поэтому отдельные пиксели размыты и пиксельные тесты мало что значат: для проверки установите родной режим матрицы или продолжайте, оценивая то, что монитор показывает как есть.</translation>
    </message>
    <message>
        <source>This monitor is scaled (%1): the desktop resizes what Calvorin draws, so single pixels are blurred or doubled and pixel tests mean little. Set its scale to 100 % for the checkup.</source>
        <extracomment>%1 says how the desktop scales the monitor, such as &quot;scaled ×1.5&quot;</extracomment>
        <translation>Этот монитор масштабируется (%1): рабочий стол изменяет размер того, что рисует Calvorin, поэтому отдельные пиксели размыты или удвоены и пиксельные тесты мало что значат. Для проверки установите для него масштаб 100 %.</translation>
    </message>
    <message>
        <source>Calvorin cannot tell whether this monitor shows its pixels 1:1; if the desktop scales it, single pixels are blurred or doubled.</source>
        <translation>Calvorin не может определить, показывает ли этот монитор пиксели 1:1; если рабочий стол его масштабирует, отдельные пиксели размыты или удвоены.</translation>
    </message>
    <message>
        <source>Report saved: %1.html and %1.json</source>
        <extracomment>%1 is the report&apos;s path without its ending</extracomment>
        <translation>Отчёт сохранён: %1.html и %1.json</translation>
    </message>
    <message>
        <source>calvorin: the checkup report could not be saved: %1</source>
        <extracomment>On the terminal; %1 is why</extracomment>
        <translation>calvorin: не удалось сохранить отчёт о проверке: %1</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <extracomment>%1 is why</extracomment>
        <translation>Не удалось сохранить отчёт: %1</translation>
    </message>
    <message>
        <source>Save the checkup report</source>
        <translation>Сохранить отчёт о проверке</translation>
    </message>
    <message>
        <source>Web page, with the JSON beside it (*.html)</source>
        <extracomment>A file type; &quot;(*.html)&quot; stays as it is</extracomment>
        <translation>Веб-страница и JSON рядом с ней (*.html)</translation>
    </message>
    <message>
        <source>The report could not be saved.

%1

Choose another place or name.</source>
        <extracomment>%1 is why</extracomment>
        <translation>Не удалось сохранить отчёт.

%1

Выберите другое место или имя.</translation>
    </message>
</context>
<context>
    <name>CheckupWindow</name>
    <message>
        <source>Calvorin checkup</source>
        <extracomment>Window title; Calvorin is the program&apos;s name</extracomment>
        <translation>Calvorin: проверка</translation>
    </message>
    <message>
        <source>Saving the report…</source>
        <translation>Сохранение отчёта…</translation>
    </message>
</context>
<context>
    <name>ColourCodeDialog</name>
    <message>
        <source>Custom colour</source>
        <translation>Свой цвет</translation>
    </message>
    <message>
        <source>Colour as R,G,B (each 0 to 255) or #RRGGBB:</source>
        <translation>Цвет как R,G,B (каждый от 0 до 255) или #RRGGBB:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour: give R,G,B with each from 0 to 255, or #RRGGBB.</source>
        <translation>«%1» — не цвет: укажите R,G,B, каждый от 0 до 255, или #RRGGBB.</translation>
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
        <translation>использование: calvorin [параметры] [параметры Qt]

Заполняет окно или весь экран тестовыми шаблонами для оценки и настройки монитора.
F1–F9 выбирают шаблон, Page Down и Page Up перебирают все шаблоны и тесты матрицы
(меню «Тесты»); R, G и B включают и выключают цветовые каналы; A или T — тексты и легенду
тестов; L — толщину линий; F или двойной щелчок показывают шаблон в полноэкранном режиме,
откуда возвращает любая другая клавиша или щелчок (одна клавиша-модификатор — никогда).
У шаблонов «Свой цвет», «Белое окно» и «Движущиеся полосы» есть свои клавиши, их перечисляет
легенда. Выбранное хранится в «settings.dat» в текущем каталоге; монитор для полноэкранного
режима, уровни видеосигнала «Тесты &gt; Вещание» и то, что выбрано клавишами тестов, — в
~/.config/calvorin/calvorin.conf.
«Тесты &gt; Проверка…» (или --checkup) проводит по тестам матрицы, отмечает дефекты и сохраняет
отчёт; «Тесты &gt; Разминка пикселей…» (или --exercise) мигает квадратом над застрявшими
субпикселями; «Вид &gt; Слайд-шоу…» (или --slideshow) сам перебирает шаблоны.

</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -platform, are accepted too.
</source>
        <extracomment>Last line of calvorin --help; -platform is an option&apos;s name</extracomment>
        <translation>Также принимаются стандартные параметры Qt, например -platform.
</translation>
    </message>
    <message>
        <source>bad %1 &apos;%2&apos;: give one of %3</source>
        <extracomment>%1 is an option, %2 the value given, %3 the values it takes</extracomment>
        <translation>неверное значение %1 «%2»: укажите одно из %3</translation>
    </message>
    <message>
        <source>list the monitors, one a line, and exit (tab-separated: connector,
size in pixels, refresh rate in Hz, device pixel ratio, 1:1 or
scaled, manufacturer, model, serial, bits a channel the program
hands the display server: 8 or 10, native mode WxH or unknown)</source>
        <extracomment>An option&apos;s help in calvorin --help; its lines hold at most 66 characters</extracomment>
        <translation>вывести список мониторов, по одному в строке, и выйти (через
табуляцию: разъём, размер в пикселях, частота обновления в Hz,
соотношение пикселей устройства, 1:1 или scaled, производитель,
модель, серийный номер, бит на канал, которые программа передаёт
дисплейному серверу: 8 или 10, родной режим WxH или unknown)</translation>
    </message>
    <message>
        <source>print --monitor-info as one JSON document</source>
        <translation>вывести --monitor-info одним документом JSON</translation>
    </message>
    <message>
        <source>with --monitor-info: describe a saved EDID file instead, with no
display needed</source>
        <translation>с --monitor-info: описать сохранённый файл EDID, без
дисплея</translation>
    </message>
    <message>
        <source>--edid needs a file</source>
        <translation>--edid: нужен файл</translation>
    </message>
    <message>
        <source>open full screen on this monitor in this run: a connector name,
a number from 1 in --list-screens order, or all for one
full-screen window on every monitor at once</source>
        <translation>открыть полноэкранный режим на этом мониторе в этом запуске: имя
разъёма, номер от 1 в порядке --list-screens или all — для
полноэкранного окна на всех мониторах сразу</translation>
    </message>
    <message>
        <source>--screen needs a connector name or a number</source>
        <translation>--screen: нужно имя разъёма или номер</translation>
    </message>
    <message>
        <source>show this pattern: a name or number that calvorin-render --pattern
takes (calvorin-render --help lists the names)</source>
        <translation>показать этот шаблон: имя или номер, который принимает
calvorin-render --pattern (имена выводит calvorin-render --help)</translation>
    </message>
    <message>
        <source>unknown pattern &apos;%1&apos;</source>
        <translation>неизвестный шаблон «%1»</translation>
    </message>
    <message>
        <source>draw the broadcast bars in full range (0-255) or limited range
(16-235) in this run; Options &gt; Video levels sets it for good</source>
        <translation>рисовать вещательные полосы в полном (0-255) или ограниченном
(16-235) диапазоне в этом запуске; «Параметры &gt; Уровни
видеосигнала» задаёт это насовсем</translation>
    </message>
    <message>
        <source>bad --range &apos;%1&apos;: give full or limited</source>
        <translation>неверный --range «%1»: укажите full или limited</translation>
    </message>
    <message>
        <source>the custom colour (Tests &gt; Custom colour) in this run: three codes
from 0 to 255, or six hex digits</source>
        <translation>свой цвет («Тесты &gt; Свой цвет») в этом запуске: три кода
от 0 до 255 или шесть шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>bad --colour &apos;%1&apos;: give R,G,B (0 to 255 each) or #RRGGBB</source>
        <translation>неверный --colour «%1»: укажите R,G,B (каждый от 0 до 255) или #RRGGBB</translation>
    </message>
    <message>
        <source>the white window&apos;s share of the screen in this run: 1, 2, 5, 10,
18, 25, 50 or 100</source>
        <translation>доля экрана под белым окном в этом запуске: 1, 2, 5, 10,
18, 25, 50 или 100</translation>
    </message>
    <message>
        <source>the motion bars&apos; slowest speed in this run, pixels a frame: 1, 2,
3, 4, 6, 8, 12, 16, 24 or 32 (the others move at 2S and 4S)</source>
        <translation>наименьшая скорость движущихся полос в этом запуске, пикселей за
кадр: 1, 2, 3, 4, 6, 8, 12, 16, 24 или 32 (остальные движутся со
скоростью 2S и 4S)</translation>
    </message>
    <message>
        <source>the motion bars&apos; background in this run: 0, 64, 128 or 192</source>
        <translation>фон движущихся полос в этом запуске: 0, 64, 128 или 192</translation>
    </message>
    <message>
        <source>step through the patterns by themselves, one every SECONDS
(1 to 3600); Space pauses, a key that changes the pattern ends it</source>
        <translation>перебирать шаблоны автоматически, по одному каждые SECONDS
(от 1 до 3600); Пробел ставит на паузу, клавиша смены шаблона
завершает показ</translation>
    </message>
    <message>
        <source>open full screen once the window is up</source>
        <translation>перейти в полноэкранный режим, когда откроется окно</translation>
    </message>
    <message>
        <source>run the guided checkup full screen instead of showing the window,
save its report and exit</source>
        <translation>провести пошаговую проверку в полноэкранном режиме вместо окна,
сохранить её отчёт и выйти</translation>
    </message>
    <message>
        <source>save the checkup&apos;s report without asking: PATH ends in .json or
.html, and both STEM.json and STEM.html are written</source>
        <translation>сохранить отчёт проверки без вопросов: PATH оканчивается на .json
или .html, записываются оба файла STEM.json и STEM.html</translation>
    </message>
    <message>
        <source>--report needs a path ending in .json or .html, not &apos;%1&apos;</source>
        <translation>--report: нужен путь, оканчивающийся на .json или .html, а не «%1»</translation>
    </message>
    <message>
        <source>pause a checkup step left alone for N minutes (0 to 1440, 0 never;
3 unless given), so the panel does not hold a still picture</source>
        <translation>ставить шаг проверки на паузу, если его не трогают N минут (от 0
до 1440, 0 — никогда; по умолчанию 3), чтобы матрица не держала
неподвижное изображение</translation>
    </message>
    <message>
        <source>show the frame counter full screen (on --screen, else the chosen
monitor) for --seconds, then print one line and exit
(tab-separated: connector, measured Hz, the mode&apos;s Hz,
frames shown, frames dropped, synchronised or not);
a key, a click or a signal ends it early with status 1</source>
        <translation>показать счётчик кадров в полноэкранном режиме (на --screen, иначе
на выбранном мониторе) в течение --seconds, затем вывести одну
строку и выйти (через табуляцию: разъём, измеренные Hz, Hz режима,
показано кадров, пропущено кадров, синхронизировано или нет);
клавиша, щелчок или сигнал завершают раньше с кодом 1</translation>
    </message>
    <message>
        <source>how long --measure-refresh measures: 1 to 60 seconds, 5 if not given</source>
        <translation>сколько длится измерение --measure-refresh: от 1 до 60 секунд,
по умолчанию 5</translation>
    </message>
    <message>
        <source>run the pixel exerciser full screen instead of showing the window:
after a warning, Y flashes a square through red, green, blue,
white and black over stuck sub-pixels; exit when it ends</source>
        <translation>запустить разминку пикселей в полноэкранном режиме вместо окна:
после предупреждения Y запускает мигание квадрата красным,
зелёным, синим, белым и чёрным над застрявшими субпикселями;
выйти по её окончании</translation>
    </message>
    <message>
        <source>end the pixel exerciser after N minutes (1 to 600)</source>
        <translation>завершить разминку пикселей через N минут (от 1 до 600)</translation>
    </message>
    <message>
        <source>print this and exit</source>
        <translation>вывести эту справку и выйти</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>вывести версию и выйти</translation>
    </message>
    <message>
        <source>calvorin: %1 (see calvorin --help)</source>
        <extracomment>On the terminal; %1 says what is wrong with the command line</extracomment>
        <translation>calvorin: %1 (см. calvorin --help)</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не принимает значения</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>%1 требует значения: %2</translation>
    </message>
    <message>
        <source>--measure-refresh takes only --screen and --seconds</source>
        <translation>--measure-refresh принимает только --screen и --seconds</translation>
    </message>
    <message>
        <source>--monitor-info takes only --screen (a monitor), --json, or --edid</source>
        <translation>--monitor-info принимает только --screen (монитор), --json или --edid</translation>
    </message>
    <message>
        <source>%1 goes with --monitor-info</source>
        <translation>%1 работает только с --monitor-info</translation>
    </message>
    <message>
        <source>--slideshow shows the patterns: not with --checkup or --exercise</source>
        <translation>--slideshow показывает шаблоны: не вместе с --checkup или --exercise</translation>
    </message>
    <message>
        <source>--exercise runs alone: not with --checkup or --full-screen</source>
        <translation>--exercise работает отдельно: не вместе с --checkup или --full-screen</translation>
    </message>
    <message>
        <source>%1 runs on one monitor: give --screen a monitor, not all</source>
        <translation>%1 работает на одном мониторе: укажите в --screen монитор, а не all</translation>
    </message>
    <message>
        <source>--seconds goes with --measure-refresh</source>
        <translation>--seconds работает только с --measure-refresh</translation>
    </message>
    <message>
        <source>calvorin: unknown option &apos;%1&apos; (see calvorin --help)</source>
        <translation>calvorin: неизвестный параметр «%1» (см. calvorin --help)</translation>
    </message>
    <message>
        <source>calvorin: unexpected argument &apos;%1&apos;: calvorin opens no files (see calvorin --help)</source>
        <translation>calvorin: неожиданный аргумент «%1»: calvorin не открывает файлы (см. calvorin --help)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1 is an option, %2 the value given, %3 why it is refused</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>no such monitor; calvorin --list-screens lists them</source>
        <translation>нет такого монитора; список выводит calvorin --list-screens</translation>
    </message>
    <message>
        <source>describe every monitor (or the one --screen names) from its EDID
and exit: maker, model, serial, current and native mode and
whether the monitor scales, size, gamma, primaries, HDR; the
EDID comes from the X server (RandR), or on Wayland from the
kernel (/sys/class/drm), else the compositor&apos;s output devices</source>
        <translation>описать каждый монитор (или тот, что указан в --screen) по его
EDID и выйти: производитель, модель, серийный номер, текущий и
родной режимы и масштабирует ли монитор, размер, гамма, основные
цвета, HDR; EDID берётся у X-сервера (RandR), в Wayland — у ядра
(/sys/class/drm), иначе у устройств вывода композитора</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Завершить работу программы; предлагает сохранить документы</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Панель &amp;инструментов</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Показать или скрыть панель инструментов</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Показать/скрыть панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Показать или скрыть строку состояния</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Показать/скрыть строку состояния</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Полноэкранный режим</translation>
    </message>
    <message>
        <source>Press mouse or keyboard to return</source>
        <translation>Нажмите кнопку мыши или клавишу, чтобы вернуться</translation>
    </message>
    <message>
        <source>View full screen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>S&amp;lideshow...</source>
        <translation>С&amp;лайд-шоу…</translation>
    </message>
    <message>
        <source>Step through the patterns by themselves; Space pauses</source>
        <translation>Перебирать шаблоны автоматически; Пробел — пауза</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Красный</translation>
    </message>
    <message>
        <source>Toggles red on/off</source>
        <translation>Включает и выключает красный</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Зелёный</translation>
    </message>
    <message>
        <source>Toggles green on/off</source>
        <translation>Включает и выключает зелёный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Синий</translation>
    </message>
    <message>
        <source>Toggles blue on/off</source>
        <translation>Включает и выключает синий</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>&amp;Change text...</source>
        <translation>&amp;Изменить текст…</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Текст</translation>
    </message>
    <message>
        <source>Toggles text on/off</source>
        <translation>Включает и выключает текст</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>&amp;Line thickness</source>
        <translation>Т&amp;олщина линий</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Толстые линии</translation>
    </message>
    <message>
        <source>Broadcast bars with black at 0 and white at 255, as a computer sends them</source>
        <translation>Вещательные полосы с чёрным на 0 и белым на 255, как их передаёт компьютер</translation>
    </message>
    <message>
        <source>Broadcast bars with black at 16 and white at 235, as video carries them</source>
        <translation>Вещательные полосы с чёрным на 16 и белым на 235, как в видеосигнале</translation>
    </message>
    <message>
        <source>&amp;About calvorin...</source>
        <translation>&amp;О программе calvorin…</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Показать сведения о программе, номер версии и авторские права</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&amp;Welcome...</source>
        <translation>&amp;Приветствие…</translation>
    </message>
    <message>
        <source>&amp;Checkup...</source>
        <translation>&amp;Проверка…</translation>
    </message>
    <message>
        <source>Walk through the panel tests full screen, mark defects and save a report</source>
        <translation>Пошагово пройти тесты матрицы в полноэкранном режиме, отметить дефекты и сохранить отчёт</translation>
    </message>
    <message>
        <source>&amp;Pixel exerciser...</source>
        <translation>Р&amp;азминка пикселей…</translation>
    </message>
    <message>
        <source>Flash a square through red, green, blue, white and black over stuck sub-pixels</source>
        <translation>Мигать квадратом красным, зелёным, синим, белым и чёрным над застрявшими субпикселями</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu-bar titles and submenus: &quot;&amp;&quot; marks the mnemonic, unique within the menu bar or its menu</extracomment>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Тесты</translation>
    </message>
    <message>
        <source>&amp;Solid colour</source>
        <translation>&amp;Сплошной цвет</translation>
    </message>
    <message>
        <source>&amp;Uniformity</source>
        <translation>&amp;Равномерность</translation>
    </message>
    <message>
        <source>&amp;Motion</source>
        <translation>&amp;Движение</translation>
    </message>
    <message>
        <source>&amp;Broadcast</source>
        <translation>&amp;Вещание</translation>
    </message>
    <message>
        <source>&amp;RGB</source>
        <extracomment>Menu title; RGB names the red, green and blue channels</extracomment>
        <translation>&amp;RGB</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Video levels</source>
        <translation>&amp;Уровни видеосигнала</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <extracomment>Submenu of View; &quot;&amp;&quot; marks the mnemonic</extracomment>
        <translation>&amp;Монитор</translation>
    </message>
    <message>
        <source>Choose the monitor that full screen opens on</source>
        <translation>Выбрать монитор, на котором открывается полноэкранный режим</translation>
    </message>
    <message>
        <source>&amp;Where the main window is</source>
        <extracomment>Item of the Monitor submenu; &quot;&amp;&quot; marks the mnemonic</extracomment>
        <translation>&amp;Там, где главное окно</translation>
    </message>
    <message>
        <source>Full screen opens on the monitor that shows the main window</source>
        <translation>Полноэкранный режим открывается на мониторе с главным окном</translation>
    </message>
    <message>
        <source>Full screen on %1</source>
        <extracomment>Status bar prompt of a monitor&apos;s item; %1 is the monitor&apos;s connector name (HDMI-1, DP-2...)</extracomment>
        <translation>Полноэкранный режим на %1</translation>
    </message>
    <message>
        <source>; its pixels show 1:1</source>
        <extracomment>Appended to &quot;Full screen on %1&quot;</extracomment>
        <translation>; его пиксели показываются 1:1</translation>
    </message>
    <message>
        <source>; it scales by ×%1, so fine detail blurs</source>
        <extracomment>Appended to &quot;Full screen on %1&quot;; %1 is the scaling factor, such as 1.5</extracomment>
        <translation>; масштаб ×%1, поэтому мелкие детали размываются</translation>
    </message>
    <message>
        <source>; whether it scales is not known</source>
        <extracomment>Appended to &quot;Full screen on %1&quot;</extracomment>
        <translation>; масштабирует ли он, неизвестно</translation>
    </message>
    <message>
        <source>&amp;Every monitor</source>
        <extracomment>Item of the Monitor submenu; &quot;&amp;&quot; marks the mnemonic</extracomment>
        <translation>&amp;Все мониторы</translation>
    </message>
    <message>
        <source>Full screen opens on every monitor at once, each in its own pixels</source>
        <translation>Полноэкранный режим открывается сразу на всех мониторах, на каждом в его собственных пикселях</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>Status bar, while no menu item or button is highlighted</extracomment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>&amp;Full range (0–255)</source>
        <translation>&amp;Полный диапазон (0–255)</translation>
    </message>
    <message>
        <source>&amp;Limited range (16–235)</source>
        <translation>&amp;Ограниченный диапазон (16–235)</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message numerus="yes">
        <source>Please enter no more than %n characters.</source>
        <translation>
            <numerusform>Введите не более %n символа.</numerusform>
            <numerusform>Введите не более %n символов.</numerusform>
            <numerusform>Введите не более %n символов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>calvorin: cannot open a display: %1</source>
        <extracomment>On the terminal; %1 is the display system&apos;s own reason, in English</extracomment>
        <translation>calvorin: не удалось открыть дисплей: %1</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>A test pattern is shown full screen</source>
        <extracomment>Why the screen saver waits, as the desktop shows it to the user</extracomment>
        <translation>Тестовый шаблон показан в полноэкранном режиме</translation>
    </message>
</context>
<context>
    <name>Inversion</name>
    <message>
        <source>dot</source>
        <translation>точка</translation>
    </message>
    <message>
        <source>sub-pixel dot</source>
        <translation>субпиксельная точка</translation>
    </message>
    <message>
        <source>column</source>
        <translation>столбец</translation>
    </message>
    <message>
        <source>row</source>
        <translation>строка</translation>
    </message>
    <message>
        <source>2×1 dot</source>
        <translation>точка 2×1</translation>
    </message>
    <message>
        <source>1×2 dot</source>
        <translation>точка 1×2</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>. A hides this</source>
        <translation>. A — скрыть</translation>
    </message>
    <message>
        <source> A hides this</source>
        <translation> A — скрыть</translation>
    </message>
</context>
<context>
    <name>MonitorFacts</name>
    <message>
        <source>the DisplayID display parameters</source>
        <translation>параметров дисплея DisplayID</translation>
    </message>
    <message>
        <source>the preferred DisplayID timing</source>
        <translation>предпочтительного тайминга DisplayID</translation>
    </message>
    <message>
        <source>the first detailed timing</source>
        <translation>первого подробного тайминга</translation>
    </message>
    <message>
        <source>the CTA-861 video format marked native</source>
        <translation>видеоформата CTA-861, отмеченного как родной</translation>
    </message>
    <message>
        <source>model year %1</source>
        <translation>модельный год %1</translation>
    </message>
    <message>
        <source>week %1 of %2</source>
        <translation>неделя %1 %2 года</translation>
    </message>
    <message>
        <source>%1 cd/m²</source>
        <translation>%1 cd/m²</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>не указано</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Изготовлен</translation>
    </message>
    <message>
        <source>Current mode</source>
        <translation>Текущий режим</translation>
    </message>
    <message>
        <source>%1 × %2, %3 Hz, scale %4</source>
        <translation>%1 × %2, %3 Hz, масштаб %4</translation>
    </message>
    <message>
        <source>, %1 Hz</source>
        <translation>, %1 Hz</translation>
    </message>
    <message>
        <source>Native mode</source>
        <translation>Родной режим</translation>
    </message>
    <message>
        <source>%1 × %2%3, from %4</source>
        <translation>%1 × %2%3, по данным %4</translation>
    </message>
    <message>
        <source>native mode unknown</source>
        <translation>родной режим неизвестен</translation>
    </message>
    <message>
        <source>at its native mode</source>
        <translation>в родном режиме</translation>
    </message>
    <message>
        <source>NOT at its native mode: the monitor scales every picture</source>
        <translation>НЕ в родном режиме: монитор масштабирует каждое изображение</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 мм</translation>
    </message>
    <message>
        <source>, %1 pixels per inch</source>
        <translation>, %1 пикселей на дюйм</translation>
    </message>
    <message>
        <source>Physical size</source>
        <translation>Физический размер</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Primaries</source>
        <translation>Основные цвета</translation>
    </message>
    <message>
        <source>red %1; green %2; blue %3</source>
        <translation>красный %1; зелёный %2; синий %3</translation>
    </message>
    <message>
        <source>White point</source>
        <translation>Точка белого</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>EOTFs %1; maximum %2, maximum frame average %3, minimum %4</source>
        <translation>EOTF: %1; максимум %2, максимум среднего по кадру %3, минимум %4</translation>
    </message>
    <message>
        <source>EDID</source>
        <translation>EDID</translation>
    </message>
    <message>
        <source>%1 bytes, %2</source>
        <translation>%1 байт, %2</translation>
    </message>
    <message>
        <source>checksums correct</source>
        <translation>контрольные суммы верны</translation>
    </message>
    <message>
        <source>a checksum is WRONG</source>
        <translation>контрольная сумма НЕВЕРНА</translation>
    </message>
    <message>
        <source>%1 bytes that are not a whole EDID</source>
        <translation>%1 байт, не составляющих целый EDID</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>не найден</translation>
    </message>
</context>
<context>
    <name>MonitorInfoCommand</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 is not an EDID: it is larger than any EDID</source>
        <translation>%1 — не EDID: он больше любого EDID</translation>
    </message>
    <message>
        <source>%1 is not an EDID: %2 bytes, less than one block of 128</source>
        <translation>%1 — не EDID: %2 байт, меньше одного блока в 128</translation>
    </message>
    <message>
        <source>%1 is not an EDID: it does not start with an EDID&apos;s header</source>
        <translation>%1 — не EDID: он не начинается с заголовка EDID</translation>
    </message>
    <message>
        <source>%1 is a truncated EDID: %2 bytes, where its extension count asks for %3</source>
        <translation>%1 — усечённый EDID: %2 байт, а счётчик расширений требует %3</translation>
    </message>
</context>
<context>
    <name>MonitorMenu</name>
    <message>
        <source>, the monitor scales from its %1 × %2 panel</source>
        <translation>, монитор масштабирует под свою матрицу %1 × %2</translation>
    </message>
    <message>
        <source>Scaling unknown</source>
        <extracomment>Status bar pane, short: whether the desktop scales the monitor is not known</extracomment>
        <translation>Масштаб неизвестен</translation>
    </message>
    <message>
        <source>1:1</source>
        <extracomment>Status bar pane, short: the monitor shows the pattern&apos;s pixels one to one</extracomment>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Scaled ×%1</source>
        <extracomment>Status bar pane, short; %1 is the desktop&apos;s scaling factor, such as 1.5</extracomment>
        <translation>Масштаб ×%1</translation>
    </message>
    <message>
        <source>%1 × %2, %3 Hz</source>
        <extracomment>A monitor&apos;s item in the Monitor submenu: %1 × %2 its size in pixels, %3 its refresh rate</extracomment>
        <translation>%1 × %2, %3 Hz</translation>
    </message>
    <message>
        <source>, scaled</source>
        <extracomment>Appended to a monitor&apos;s item when the desktop scales it</extracomment>
        <translation>, с масштабированием</translation>
    </message>
</context>
<context>
    <name>MonitorScaler</name>
    <message>
        <source>The monitor scales: its panel is %1×%2, this signal %3×%4</source>
        <translation>Монитор масштабирует: его матрица %1×%2, этот сигнал %3×%4</translation>
    </message>
</context>
<context>
    <name>MotionLegend</name>
    <message>
        <source>1 part/frame = %1 parts/s</source>
        <translation>1 часть/кадр = %1 частей/с</translation>
    </message>
    <message>
        <source>%1 px/frame = %2 px/s</source>
        <translation>%1 px/кадр = %2 px/с</translation>
    </message>
    <message>
        <source>%1 Hz measured (mode %2 Hz), %3 dropped</source>
        <translation>измерено %1 Hz (режим %2 Hz), пропущено %3</translation>
    </message>
    <message>
        <source>, not synchronised to the display</source>
        <translation>, без синхронизации с дисплеем</translation>
    </message>
    <message>
        <source>Up/Down speed, Left/Right background. Edges should stay sharp: a blur or trail is slow pixels</source>
        <translation>Вверх/Вниз — скорость, Влево/Вправо — фон. Размытые края или шлейф — медленные пиксели</translation>
    </message>
    <message>
        <source>Photograph at 1/10 s: a gap is a skipped frame, a bright part a repeat</source>
        <translation>Снимок с выдержкой 1/10 с: пробел — пропущенный кадр, яркая часть — повтор</translation>
    </message>
</context>
<context>
    <name>PanelTests</name>
    <message>
        <source>%1 · 10 bits in this image</source>
        <translation>%1 · 10 бит в этом изображении</translation>
    </message>
    <message>
        <source>%1 · 10 bits to the display</source>
        <translation>%1 · 10 бит на дисплей</translation>
    </message>
    <message>
        <source>%1 · 8 bits in this image</source>
        <translation>%1 · 8 бит в этом изображении</translation>
    </message>
    <message>
        <source>%1 · 8 bits to the display</source>
        <translation>%1 · 8 бит на дисплей</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Each bar should be even, its edges clean, no colour bleeding</source>
        <translation>Каждая полоса ровная, края чистые, цвета не расплываются</translation>
    </message>
    <message>
        <source>Under 1024 px levels are skipped; smoother upper halves: 10 bits</source>
        <translation>Менее 1024 px уровни пропускаются; верхние половины плавнее: 10 бит</translation>
    </message>
    <message>
        <source>Look for dots of another colour: stuck or dead pixels</source>
        <translation>Ищите точки другого цвета: застрявшие или битые пиксели</translation>
    </message>
    <message>
        <source>Look for clouds, bright corners or a tint: it should be even</source>
        <translation>Ищите облака, светлые углы или оттенок: поле должно быть ровным</translation>
    </message>
    <message>
        <source>Upper halves smoother than the lower ones: 10 bits reach the panel</source>
        <translation>Верхние половины плавнее нижних: до матрицы доходят 10 бит</translation>
    </message>
    <message>
        <source>Testcard</source>
        <translation>Тестовая таблица</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Colorbar 75%</source>
        <translation>Цветные полосы 75%</translation>
    </message>
    <message>
        <source>Colorbar + red 75%</source>
        <translation>Цветные полосы + красный 75%</translation>
    </message>
    <message>
        <source>Grid + circle</source>
        <translation>Сетка + круг</translation>
    </message>
    <message>
        <source>Saw</source>
        <translation>Пила</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Качание частоты</translation>
    </message>
    <message>
        <source>B&amp;W Bar</source>
        <translation>Ч/Б полоса</translation>
    </message>
    <message>
        <source>Colorbar + gray 75%</source>
        <translation>Цветные полосы + серый 75%</translation>
    </message>
    <message>
        <source>Colorbar 100%</source>
        <translation>Цветные полосы 100%</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Look for dark or coloured dots: dead or stuck pixels</source>
        <translation>Тёмные или цветные точки — битые или застрявшие пиксели</translation>
    </message>
    <message>
        <source>Every pixel white; dark dots are dead pixels</source>
        <translation>Все пиксели белые; тёмные точки — битые пиксели</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Look for lit dots and light bleeding in at the edges</source>
        <translation>Ищите светящиеся точки и засветку по краям</translation>
    </message>
    <message>
        <source>Every pixel black; lit dots are stuck pixels</source>
        <translation>Все пиксели чёрные; светящиеся точки — застрявшие пиксели</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Every pixel red; dots of another colour are stuck subpixels</source>
        <translation>Все пиксели красные; точки другого цвета — застрявшие субпиксели</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Every pixel green; dots of another colour are stuck subpixels</source>
        <translation>Все пиксели зелёные; точки другого цвета — застрявшие субпиксели</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Every pixel blue; dots of another colour are stuck subpixels</source>
        <translation>Все пиксели синие; точки другого цвета — застрявшие субпиксели</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Every pixel cyan; dots of another colour are stuck subpixels</source>
        <translation>Все пиксели голубые; точки другого цвета — застрявшие субпиксели</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Every pixel magenta; dots of another colour are stuck subpixels</source>
        <translation>Все пиксели пурпурные; точки другого цвета — застрявшие субпиксели</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Every pixel yellow; dots of another colour are stuck subpixels</source>
        <translation>Все пиксели жёлтые; точки другого цвета — застрявшие субпиксели</translation>
    </message>
    <message>
        <source>Grey 5%</source>
        <translation>Серый 5%</translation>
    </message>
    <message>
        <source>Dark grey field for backlight bleed and clouding</source>
        <translation>Тёмно-серое поле для засветки и эффекта облаков</translation>
    </message>
    <message>
        <source>Grey 10%</source>
        <translation>Серый 10%</translation>
    </message>
    <message>
        <source>Grey 25%</source>
        <translation>Серый 25%</translation>
    </message>
    <message>
        <source>Grey field for clouding and tint</source>
        <translation>Серое поле для облаков и оттенка</translation>
    </message>
    <message>
        <source>Grey 50%</source>
        <translation>Серый 50%</translation>
    </message>
    <message>
        <source>Mid grey field for uniformity and tint</source>
        <translation>Средне-серое поле для равномерности и оттенка</translation>
    </message>
    <message>
        <source>Grey 75%</source>
        <translation>Серый 75%</translation>
    </message>
    <message>
        <source>Light grey field for uniformity and tint</source>
        <translation>Светло-серое поле для равномерности и оттенка</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Уровень чёрного</translation>
    </message>
    <message>
        <source>All steps should show; up to 16 all black: limited range</source>
        <translation>Видны все ступени; до 16 всё чёрное — ограниченный диапазон</translation>
    </message>
    <message>
        <source>Steps just above black; missing steps mean crushed blacks</source>
        <translation>Ступени чуть выше чёрного; пропавшие ступени — провалы в чёрном</translation>
    </message>
    <message>
        <source>White level</source>
        <translation>Уровень белого</translation>
    </message>
    <message>
        <source>All steps should show; 235 and up all white: limited range</source>
        <translation>Видны все ступени; от 235 всё белое — ограниченный диапазон</translation>
    </message>
    <message>
        <source>Steps just below white; missing steps mean clipped whites</source>
        <translation>Ступени чуть ниже белого; пропавшие ступени — обрезанный белый</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>From afar, the square that melts into its lines is the gamma</source>
        <translation>Издалека: квадрат, слившийся со своими линиями, и есть гамма</translation>
    </message>
    <message>
        <source>Squares against line patterns show the display&apos;s gamma</source>
        <translation>Квадраты на фоне линий показывают гамму дисплея</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Градиенты</translation>
    </message>
    <message>
        <source>The ramps should be smooth, without bands or steps</source>
        <translation>Градиенты должны быть плавными, без полос и ступеней</translation>
    </message>
    <message>
        <source>Grey, red, green and blue ramps show banding</source>
        <translation>Серый, красный, зелёный и синий градиенты показывают полосы</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Шахматная доска</translation>
    </message>
    <message>
        <source>Look for shimmer or grey mush; Inversion shows flicker</source>
        <translation>Ищите рябь или серую кашу; мерцание покажет «Инверсия»</translation>
    </message>
    <message>
        <source>Single pixel checkerboard shows flicker and scaling</source>
        <translation>Шахматная доска в один пиксель показывает мерцание и масштабирование</translation>
    </message>
    <message>
        <source>Vertical stripes</source>
        <translation>Вертикальные полосы</translation>
    </message>
    <message>
        <source>Sharp lines, no grey mush or moire: one pixel per pixel</source>
        <translation>Чёткие линии без серой каши и муара: пиксель в пиксель</translation>
    </message>
    <message>
        <source>Single pixel columns show scaling and phase errors</source>
        <translation>Столбцы в один пиксель показывают масштабирование и ошибки фазы</translation>
    </message>
    <message>
        <source>Horizontal stripes</source>
        <translation>Горизонтальные полосы</translation>
    </message>
    <message>
        <source>Sharp lines, no grey mush, moire or flicker</source>
        <translation>Чёткие линии без серой каши, муара и мерцания</translation>
    </message>
    <message>
        <source>Single pixel rows show scaling and flicker</source>
        <translation>Строки в один пиксель показывают масштабирование и мерцание</translation>
    </message>
    <message>
        <source>Pixel grid</source>
        <translation>Пиксельная сетка</translation>
    </message>
    <message>
        <source>Every edge line must show; a missing one means cropping</source>
        <translation>Должны быть видны все линии по краям; нет линии — обрезка</translation>
    </message>
    <message>
        <source>A grid to the last pixel shows cropping and overscan</source>
        <translation>Сетка до последнего пикселя показывает обрезку и оверскан</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>The smallest text should be sharp, without coloured fringes</source>
        <translation>Мелкий текст должен быть чётким, без цветной каймы</translation>
    </message>
    <message>
        <source>Small text shows sharpness and scaling blur</source>
        <translation>Мелкий текст показывает резкость и размытие от масштабирования</translation>
    </message>
    <message>
        <source>Gradients (10-bit)</source>
        <translation>Градиенты (10 бит)</translation>
    </message>
    <message>
        <source>Ramps in 10 bits above 8-bit ones; smoother upper halves mean 10 bits reach the panel</source>
        <translation>Градиенты в 10 бит над 8-битными; если верхние половины плавнее, до матрицы доходят 10 бит</translation>
    </message>
    <message>
        <source>Chroma 4:4:4</source>
        <translation>Цветность 4:4:4</translation>
    </message>
    <message>
        <source>Coloured pairs should stay as sharp as white on black</source>
        <translation>Цветные пары должны быть так же чётки, как белое на чёрном</translation>
    </message>
    <message>
        <source>Coloured text and stripes blur where colour arrives at less than full resolution</source>
        <translation>Цветной текст и полосы размываются, если цвет приходит не в полном разрешении</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <source>A box that flickers, shimmers or crawls matches the panel&apos;s inversion</source>
        <translation>Мерцающий, рябящий или ползущий прямоугольник — инверсия матрицы</translation>
    </message>
    <message>
        <source>Six dot patterns; the one that flickers is the panel&apos;s inversion scheme</source>
        <translation>Шесть точечных узоров; мерцающий — схема инверсии матрицы</translation>
    </message>
    <message>
        <source>Sub-pixel layout</source>
        <translation>Расположение субпикселей</translation>
    </message>
    <message>
        <source>A thin dark line on the right edge of red cells means RGB, on their left edge BGR; on their lower or upper edge a vertical layout; none, a panel without stripes</source>
        <translation>Тонкая тёмная линия у правого края красных ячеек — RGB, у левого — BGR; у нижнего или верхнего — вертикальное расположение; её нет — матрица без полос</translation>
    </message>
    <message>
        <source>Red and cyan cells show the order of the panel&apos;s sub-pixels</source>
        <translation>Красные и голубые ячейки показывают порядок субпикселей матрицы</translation>
    </message>
    <message>
        <source>Overscan and aspect</source>
        <translation>Оверскан и пропорции</translation>
    </message>
    <message>
        <source>The first frame you see whole gives the overscan</source>
        <translation>Первая рамка, видная целиком, — величина оверскана</translation>
    </message>
    <message>
        <source>Frames 1 to 5 % in from the edges and a circle show cropping and the aspect kept</source>
        <translation>Рамки в 1–5 % от краёв и круг показывают обрезку и сохранение пропорций</translation>
    </message>
    <message>
        <source>Black uniformity</source>
        <translation>Равномерность чёрного</translation>
    </message>
    <message>
        <source>In a dark room, look for clouds, bright corners and a glow around the cross</source>
        <translation>В тёмной комнате ищите облака, светлые углы и ореол вокруг креста</translation>
    </message>
    <message>
        <source>Black with a small white cross shows clouding and the glow around bright objects</source>
        <translation>Чёрное поле с маленьким белым крестом показывает облака и ореол вокруг ярких объектов</translation>
    </message>
    <message>
        <source>Motion bars</source>
        <translation>Движущиеся полосы</translation>
    </message>
    <message>
        <source>Squares moving 4, 8 and 16 pixels a frame show blur, ghosting and skipped frames</source>
        <translation>Квадраты, движущиеся на 4, 8 и 16 пикселей за кадр, показывают размытие, шлейфы и пропуски кадров</translation>
    </message>
    <message>
        <source>Frame counter</source>
        <translation>Счётчик кадров</translation>
    </message>
    <message>
        <source>A part lit in turn each frame; a photograph shows skipped and repeated frames</source>
        <translation>Каждый кадр загорается следующая часть; снимок покажет пропущенные и повторные кадры</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>Свой цвет</translation>
    </message>
    <message>
        <source>Any colour, as a field or a window: arrows change it, Enter takes a code</source>
        <translation>Любой цвет полем или окном: стрелки меняют его, Enter — ввод кода</translation>
    </message>
    <message>
        <source>White window</source>
        <translation>Белое окно</translation>
    </message>
    <message>
        <source>A white window over a chosen share of the screen, for brightness and blooming</source>
        <translation>Белое окно на выбранной доле экрана — для яркости и ореолов</translation>
    </message>
    <message>
        <source>SMPTE HD bars</source>
        <translation>Полосы SMPTE HD</translation>
    </message>
    <message>
        <source>HD colour bars with a ramp and black-level stripes, at the chosen video levels</source>
        <translation>Цветные полосы HD с градиентом и полосками уровня чёрного, с выбранными уровнями видеосигнала</translation>
    </message>
    <message>
        <source>EBU bars 75%</source>
        <translation>Полосы EBU 75%</translation>
    </message>
    <message>
        <source>Eight bars, the colours at 75 %, at the chosen video levels</source>
        <translation>Восемь полос, цвета на 75 %, с выбранными уровнями видеосигнала</translation>
    </message>
    <message>
        <source>EBU bars 100%</source>
        <translation>Полосы EBU 100%</translation>
    </message>
    <message>
        <source>Eight bars, the colours at 100 %, at the chosen video levels</source>
        <translation>Восемь полос, цвета на 100 %, с выбранными уровнями видеосигнала</translation>
    </message>
    <message>
        <source>Set brightness: +4 % stripe visible, −2 % stripe not</source>
        <translation>Настройте яркость: полоска +4 % видна, −2 % — нет</translation>
    </message>
</context>
<context>
    <name>PixelExerciserWindow</name>
    <message>
        <source>This flashes colours rapidly. Do not use it if you, or anyone who can see the screen, may be sensitive to flashing light.</source>
        <extracomment>Shown before the exerciser starts, in large type on a black screen</extracomment>
        <translation>Эта функция быстро мигает цветами. Не используйте её, если вы или кто-то, кто видит экран, можете быть чувствительны к мигающему свету.</translation>
    </message>
    <message>
        <source>Calvorin pixel exerciser</source>
        <extracomment>Window title; Calvorin is the program&apos;s name</extracomment>
        <translation>Calvorin: разминка пикселей</translation>
    </message>
    <message>
        <source>%1 × %1 at %2, %3
%4:%5 – Escape ends</source>
        <extracomment>A small box beside the flashing square: %1 its size in pixels, %2 and %3 its place, %4:%5 the minutes and seconds it has run</extracomment>
        <translation>%1 × %1 в %2, %3
%4:%5 – Esc завершает</translation>
    </message>
    <message>
        <source>Y starts. Any other key or a click ends.</source>
        <translation>Y — начать. Любая другая клавиша или щелчок — завершить.</translation>
    </message>
</context>
<context>
    <name>ProcessExit</name>
    <message>
        <source>calvorin: the program had not ended %1 seconds after closing; ended with status %2</source>
        <extracomment>On the terminal; %1 is a number of seconds, %2 the program&apos;s exit status</extracomment>
        <translation>calvorin: программа не завершилась через %1 с после закрытия; завершена с кодом %2</translation>
    </message>
</context>
<context>
    <name>RefreshMeasurement</name>
    <message numerus="yes">
        <source>calvorin: the display showed no frame of the measurement for %n seconds</source>
        <extracomment>On the terminal; %n is a number of seconds</extracomment>
        <translation>
            <numerusform>calvorin: дисплей не показал ни одного кадра измерения за %n секунду</numerusform>
            <numerusform>calvorin: дисплей не показал ни одного кадра измерения за %n секунды</numerusform>
            <numerusform>calvorin: дисплей не показал ни одного кадра измерения за %n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SteeredTests</name>
    <message>
        <source>%1 % of the area: %2 x %3 pixels</source>
        <translation>%1 % площади: %2 x %3 пикселей</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>all</source>
        <translation>все</translation>
    </message>
    <message>
        <source>Custom colour  %1, %2, %3  %4</source>
        <translation>Свой цвет  %1, %2, %3  %4</translation>
    </message>
    <message>
        <source>Up/Down change %1 (Shift: by 16), Left/Right the channel, Space field or window, Enter a code</source>
        <translation>Вверх/Вниз меняют %1 (Shift: на 16), Влево/Вправо — канал, Пробел — поле/окно, Enter — код</translation>
    </message>
    <message>
        <source>White window</source>
        <translation>Белое окно</translation>
    </message>
    <message>
        <source>. Up/Down change the share</source>
        <translation>. Вверх/Вниз меняют долю</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>I agree</source>
        <extracomment>Button; must fit a narrow button</extracomment>
        <translation>Согласен</translation>
    </message>
    <message>
        <source>I don&apos;t agree</source>
        <extracomment>Button; must fit a narrow button</extracomment>
        <translation>Не согласен</translation>
    </message>
    <message>
        <source>I am not responseble for any damage this program could do to your hardware and software.
You use this program at your own risk.</source>
        <extracomment>Disclaimer in a small box of about three lines; &quot;responseble&quot; is a misspelling the English keeps</extracomment>
        <translation>Я не несу ответственности за ущерб, который эта программа может нанести вашему оборудованию и программам.
Используйте её на свой страх и риск.</translation>
    </message>
    <message>
        <source>Calvorin fills your screen with test patterns for judging and adjusting your monitor.
Copyright © 2026 the Calvorin developers</source>
        <translation>Calvorin заполняет экран тестовыми шаблонами для оценки и настройки вашего монитора.
© 2026 разработчики Calvorin</translation>
    </message>
    <message>
        <source>Enjoy,

Sollumar</source>
        <extracomment>A signature: Sollumar is a name and stays as it is</extracomment>
        <translation>Приятной работы,

Sollumar</translation>
    </message>
    <message>
        <source>Welcome</source>
        <extracomment>Window title</extracomment>
        <translation>Добро пожаловать</translation>
    </message>
</context>
<context>
    <name>WholeNumber</name>
    <message>
        <source>bad %1 &apos;%2&apos;: give a whole number from %3</source>
        <translation>неверное значение %1 «%2»: укажите целое число от %3</translation>
    </message>
    <message>
        <source>bad %1 &apos;%2&apos;: give a whole number from %3 to %4</source>
        <translation>неверное значение %1 «%2»: укажите целое число от %3 до %4</translation>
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
        <translation>использование: calvorin-render --pattern P [--size WxH] [--screen-width PX]
                              [--fit stretch|keep] [--channels CH] [--thick] [--no-text]
                              [--text1 T] [--text2 T] [--frame N] [--range full|limited]
                              [--bits 8|10] [--native WxH] [--colour C] [--window-percent P]
                              [--speed S] [--background L] --output FILE.png
               calvorin-render --list-patterns

  --pattern P        номер или имя шаблона (все их показывает --list-patterns):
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
        <translation>  --size WxH         размер результата в пикселях (по умолчанию 3199x2399, один пиксель
                     на логическую единицу)
  --screen-width PX  ширина экрана, задающая выборку столбцов (по умолчанию: ширина
                     результата)
  --fit stretch|keep растянуть на всё изображение, как в полноэкранном режиме (по умолчанию),
                     или сохранить форму 4:3, как в окне, заполнив остальное белым
  --channels CH      включённые каналы: любые из r, g, b или none (по умолчанию rgb)
  --thick            толстые линии
  --no-text          без текстов тестовой таблицы и без легенды тестов матрицы
  --text1 T, --text2 T  тексты тестовой таблицы (UTF-8, только символы Windows-1252)
  --frame N          кадр движущегося теста, целое число от 0 (по умолчанию 0);
                     остальные шаблоны его не учитывают
  --range full|limited  коды вещательных полос: полный диапазон 0-255
                     (по умолчанию) или ограниченный 16-235; остальные шаблоны его
                     не учитывают
  --bits 8|10        бит на канал в файле: 8 (по умолчанию) или 10 для 16-битного PNG,
                     отсчёты которого — десятибитные коды, масштабированные до 16 бит;
                     десятибитные уровни есть только у gradient-10, остальные шаблоны
                     сохраняют свои 8-битные
  --native WxH       родной режим монитора, для которого изображение: если он не равен
                     --size (в любой ориентации), легенда тестов матрицы сообщает,
                     что монитор масштабирует
  --colour C         цвет для custom-colour: R,G,B (каждый от 0 до 255) или #RRGGBB
                     (по умолчанию 128,128,128)
  --window-percent P доля площади под белым окном: 1, 2, 5, 10, 18, 25, 50 или 100
                     (по умолчанию 10); с custom-colour цвет рисуется в этом окне
  --speed S          самый медленный квадрат motion-bars в пикселях за кадр: 1, 2, 3, 4,
                     6, 8, 12, 16, 24 или 32 (по умолчанию 4; остальные движутся со
                     скоростью 2S и 4S)
  --background L     фон motion-bars: 0, 64 (по умолчанию), 128 или 192
  --output FILE.png  файл для записи
  --list-patterns    вывести все шаблоны: номер, имя и название через табуляцию

</translation>
    </message>
    <message>
        <source>The panel tests (%1), the tests that move (%2) and the broadcast bars (%3)
are drawn one pixel per pixel over the whole --size; --fit, --screen-width and --thick do not
change them. The broadcast bars are drawn in full range unless --range says. Nothing is
measured here, so the legend of a test that moves gives its speeds at 60 Hz.
</source>
        <translation>Тесты матрицы (%1), движущиеся тесты (%2) и вещательные полосы (%3)
рисуются пиксель в пиксель на весь --size; --fit, --screen-width и --thick их
не меняют. Вещательные полосы рисуются в полном диапазоне, если --range не указывает
иное. Здесь ничего не измеряется, поэтому легенда движущегося теста даёт скорости при 60 Hz.
</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>%1 needs a value (see --help)</source>
        <translation>%1: нужно значение (см. --help)</translation>
    </message>
    <message>
        <source>unknown pattern &apos;%1&apos;</source>
        <translation>неизвестный шаблон «%1»</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give WxH, each from 1 to %2</source>
        <translation>неверный размер «%1»: укажите WxH, каждое от 1 до %2</translation>
    </message>
    <message>
        <source>bad colour &apos;%1&apos;: give R,G,B (0 to 255 each) or #RRGGBB</source>
        <translation>неверный цвет «%1»: укажите R,G,B (каждый от 0 до 255) или #RRGGBB</translation>
    </message>
    <message>
        <source>bad window percent &apos;%1&apos;: give 1, 2, 5, 10, 18, 25, 50 or 100</source>
        <translation>неверный процент окна «%1»: укажите 1, 2, 5, 10, 18, 25, 50 или 100</translation>
    </message>
    <message>
        <source>bad speed &apos;%1&apos;: give 1, 2, 3, 4, 6, 8, 12, 16, 24 or 32</source>
        <translation>неверная скорость «%1»: укажите 1, 2, 3, 4, 6, 8, 12, 16, 24 или 32</translation>
    </message>
    <message>
        <source>bad background &apos;%1&apos;: give 0, 64, 128 or 192</source>
        <translation>неверный фон «%1»: укажите 0, 64, 128 или 192</translation>
    </message>
    <message>
        <source>bad range &apos;%1&apos;: give full or limited</source>
        <translation>неверный диапазон «%1»: укажите full или limited</translation>
    </message>
    <message>
        <source>bad bits &apos;%1&apos;: give 8 or 10</source>
        <translation>неверная разрядность «%1»: укажите 8 или 10</translation>
    </message>
    <message>
        <source>bad native mode &apos;%1&apos;: give WxH, each from 1 to %2</source>
        <translation>неверный родной режим «%1»: укажите WxH, каждое от 1 до %2</translation>
    </message>
    <message>
        <source>bad fit &apos;%1&apos;: give stretch or keep</source>
        <translation>неверный режим вписывания «%1»: укажите stretch или keep</translation>
    </message>
    <message>
        <source>bad channels &apos;%1&apos;: give any of r, g, b, or none</source>
        <translation>неверные каналы «%1»: укажите любые из r, g, b или none</translation>
    </message>
    <message>
        <source>%1 holds a character that Windows-1252 cannot show</source>
        <translation>%1 содержит символ, которого нет в Windows-1252</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>неизвестный параметр «%1» (см. --help)</translation>
    </message>
    <message>
        <source>--pattern is missing (see --help)</source>
        <translation>не указан --pattern (см. --help)</translation>
    </message>
    <message>
        <source>--output is missing (see --help)</source>
        <translation>не указан --output (см. --help)</translation>
    </message>
    <message>
        <source>not enough memory for a %1x%2 image</source>
        <translation>недостаточно памяти для изображения %1x%2</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;</source>
        <translation>не удалось записать «%1»</translation>
    </message>
</context>
</TS>
