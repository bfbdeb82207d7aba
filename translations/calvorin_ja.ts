<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Calvorin Version 1.0 for Win95/NT</source>
        <extracomment>About box, one short line: Calvorin is the program&apos;s name, Win95/NT the systems it was first made for</extracomment>
        <translation>Calvorin バージョン 1.0 (Win95/NT 用)</translation>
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
        <translation>Calvorin 開発者</translation>
    </message>
    <message>
        <source>Test patterns for your monitor.</source>
        <translation>モニターのためのテストパターン。</translation>
    </message>
    <message>
        <source>About calvorin</source>
        <extracomment>Window title; calvorin is the program&apos;s name</extracomment>
        <translation>calvorin について</translation>
    </message>
</context>
<context>
    <name>BroadcastBars</name>
    <message>
        <source>%1 · limited range (16–235)</source>
        <translation>%1 · リミテッドレンジ (16–235)</translation>
    </message>
    <message>
        <source>%1 · full range (0–255)</source>
        <translation>%1 · フルレンジ (0–255)</translation>
    </message>
</context>
<context>
    <name>CCalvorinApp</name>
    <message>
        <source>Failed to create empty document.</source>
        <translation>空のドキュメントを作成できませんでした。</translation>
    </message>
    <message>
        <source>calvorin: the checkup could not be opened: no screen</source>
        <extracomment>On the terminal; &quot;calvorin:&quot; is the program&apos;s name</extracomment>
        <translation>calvorin: 点検を開けませんでした: 画面がありません</translation>
    </message>
    <message>
        <source>calvorin: the pixel exerciser could not be opened: no screen</source>
        <extracomment>On the terminal; &quot;calvorin:&quot; is the program&apos;s name</extracomment>
        <translation>calvorin: ピクセルエクササイザーを開けませんでした: 画面がありません</translation>
    </message>
</context>
<context>
    <name>CCalvorinView</name>
    <message>
        <source>Just want you to know</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>You need at least 16 bit high color
for proper program operation</source>
        <translation>このプログラムを正しく動作させるには
16 ビット以上のハイカラーが必要です</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Slideshow</source>
        <translation>スライドショー</translation>
    </message>
    <message>
        <source>Seconds for each pattern:</source>
        <translation>各パターンの表示秒数:</translation>
    </message>
    <message>
        <source>Slideshow: every %1 s</source>
        <translation>スライドショー: %1 秒ごと</translation>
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
        <translation>無題 - calvorin</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>The toolbar&apos;s name, shown in the menu a right click on it opens</extracomment>
        <translation>ツールバー</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Button that puts the built-in texts back into the fields; must fit a narrow button</extracomment>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Set as default</source>
        <extracomment>Button that keeps the texts as the ones new sessions start with; must fit a narrow button</extracomment>
        <translation>既定値に設定</translation>
    </message>
    <message>
        <source>Change text</source>
        <extracomment>Window title</extracomment>
        <translation>テキストの変更</translation>
    </message>
</context>
<context>
    <name>Checkup</name>
    <message>
        <source>Inversion</source>
        <translation>反転駆動</translation>
    </message>
    <message>
        <source>Look at each of the six boxes, close up and from afar, for flicker, shimmer or crawling lines; each box is named at its top left.</source>
        <translation>6 つの枠それぞれを近くと遠くから見て、ちらつき、揺らぎ、這うような線がないか確認します。各枠の名前は左上にあります。</translation>
    </message>
    <message>
        <source>Every box steady. A box that flickers is the panel&apos;s inversion scheme: text and pictures with that pattern flicker too.</source>
        <translation>どの枠も安定している。ちらつく枠はパネルの反転駆動方式です。その模様を含む文字や画像もちらつきます。</translation>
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
        <translation>Y: 合格   ·   N: 不合格   ·   Space または Page Down: 次へ (判定は維持)   ·   Page Up: 戻る
矢印キーまたはマウス: 十字線を移動 (Shift: 10 ピクセル、Ctrl: 100)
M、Enter またはクリック: 欠陥をマーク   ·   Backspace: 最後のマークを削除   ·   C: 十字線を隠す
H: この説明を再表示   ·   Esc: 点検を終了してレポートを保存</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <extracomment>%1 is the step&apos;s number, %2 how many steps there are, %3 the step&apos;s title</extracomment>
        <translation>ステップ %1 / %2: %3</translation>
    </message>
    <message>
        <source>Good: %1</source>
        <extracomment>%1 says what a good panel shows in this step</extracomment>
        <translation>正常: %1</translation>
    </message>
    <message>
        <source>Press any key to look at the pattern.</source>
        <translation>キーを押すとパターンを表示します。</translation>
    </message>
    <message>
        <source>Checkup finished</source>
        <translation>点検完了</translation>
    </message>
    <message>
        <source>Passed: %1   Failed: %2   Skipped: %3   Defects marked: %4</source>
        <extracomment>%1 to %4 are counts of steps and of defects</extracomment>
        <translation>合格: %1   不合格: %2   スキップ: %3   マークした欠陥: %4</translation>
    </message>
    <message>
        <source>Press any key or click to close.</source>
        <translation>キーを押すかクリックすると閉じます。</translation>
    </message>
    <message>
        <source>Paused to protect the panel from a static picture. Press a key or click to go on.</source>
        <translation>静止画からパネルを保護するため一時停止しました。キーを押すかクリックすると続行します。</translation>
    </message>
    <message>
        <source>Black field</source>
        <translation>黒一色</translation>
    </message>
    <message>
        <source>Look for pixels that stay lit (stuck pixels) and for light leaking in at the edges and corners (backlight bleed). Best in a dark room.</source>
        <translation>点灯したままの画素 (輝点) と、端や四隅からの光漏れ (バックライトの漏れ) を探します。暗い部屋で見るのが最適です。</translation>
    </message>
    <message>
        <source>Even black everywhere; no coloured or white dots.</source>
        <translation>全体が均一な黒で、色の付いた点や白い点がない。</translation>
    </message>
    <message>
        <source>White field</source>
        <translation>白一色</translation>
    </message>
    <message>
        <source>Look for dark pixels (dead pixels), dust or marks under the surface, and for tinted or darker areas.</source>
        <translation>暗い画素 (ドット抜け)、表面下のほこりや跡、色付きの部分や暗い部分を探します。</translation>
    </message>
    <message>
        <source>Even white everywhere; no black or coloured dots.</source>
        <translation>全体が均一な白で、黒い点や色の付いた点がない。</translation>
    </message>
    <message>
        <source>Red field</source>
        <translation>赤一色</translation>
    </message>
    <message>
        <source>Look for pixels that are black, white, green or blue instead of red.</source>
        <translation>赤ではなく黒、白、緑、青になっている画素を探します。</translation>
    </message>
    <message>
        <source>Pure red everywhere.</source>
        <translation>全体が純粋な赤。</translation>
    </message>
    <message>
        <source>Green field</source>
        <translation>緑一色</translation>
    </message>
    <message>
        <source>Look for pixels that are black, white, red or blue instead of green.</source>
        <translation>緑ではなく黒、白、赤、青になっている画素を探します。</translation>
    </message>
    <message>
        <source>Pure green everywhere.</source>
        <translation>全体が純粋な緑。</translation>
    </message>
    <message>
        <source>Blue field</source>
        <translation>青一色</translation>
    </message>
    <message>
        <source>Look for pixels that are black, white, red or green instead of blue.</source>
        <translation>青ではなく黒、白、赤、緑になっている画素を探します。</translation>
    </message>
    <message>
        <source>Pure blue everywhere.</source>
        <translation>全体が純粋な青。</translation>
    </message>
    <message>
        <source>Dark grey field</source>
        <translation>暗いグレー一色</translation>
    </message>
    <message>
        <source>Look for clouds, blotches, bright corners and vertical or horizontal bands (uniformity, clouding).</source>
        <translation>雲のようなむら、しみ、明るい四隅、縦や横の帯を探します (均一性、クラウディング)。</translation>
    </message>
    <message>
        <source>The same very dark grey everywhere.</source>
        <translation>全体が同じごく暗いグレー。</translation>
    </message>
    <message>
        <source>Mid grey field</source>
        <translation>中間グレー一色</translation>
    </message>
    <message>
        <source>Look for areas that are darker, brighter or tinted, often at the edges (uniformity, vignetting, dirty screen effect).</source>
        <translation>暗い部分、明るい部分、色付きの部分を探します。端に多く現れます (均一性、周辺減光、ダーティースクリーン効果)。</translation>
    </message>
    <message>
        <source>The same neutral grey everywhere.</source>
        <translation>全体が同じニュートラルグレー。</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黒レベル</translation>
    </message>
    <message>
        <source>Count the steps in the band across the middle: the darkest ones sit at the left.</source>
        <translation>中央を横切る帯の段階を数えます。最も暗い段階は左端にあります。</translation>
    </message>
    <message>
        <source>Every one of the 32 steps can be told from its neighbours and from the black around it. If the first 16 vanish, the signal range is set wrong (limited instead of full).</source>
        <translation>32 段階すべてが隣の段階とも周囲の黒とも見分けられる。最初の 16 段階が見えない場合は信号レンジの設定が誤っています (フルではなくリミテッド)。</translation>
    </message>
    <message>
        <source>White level</source>
        <translation>白レベル</translation>
    </message>
    <message>
        <source>Count the steps in the band across the middle: the brightest ones sit at the left.</source>
        <translation>中央を横切る帯の段階を数えます。最も明るい段階は左端にあります。</translation>
    </message>
    <message>
        <source>Every one of the 32 steps can be told from its neighbours and from the white around it. If the first 20 vanish, the signal range is set wrong.</source>
        <translation>32 段階すべてが隣の段階とも周囲の白とも見分けられる。最初の 20 段階が見えない場合は信号レンジの設定が誤っています。</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>The five columns stand for gamma 1.8, 2.0, 2.2, 2.4 and 2.6 from left to right. Step back and half close your eyes: in each band one square melts into the striped background.</source>
        <translation>5 つの列は左から順にガンマ 1.8、2.0、2.2、2.4、2.6 を表します。少し離れて目を細めると、各帯で 1 つの正方形が縞の背景に溶け込みます。</translation>
    </message>
    <message>
        <source>The middle squares (2.2, the usual target) melt in, in the same column in every band; another column means another gamma, a band that differs a colour cast.</source>
        <translation>中央の正方形 (2.2、一般的な目標値) がどの帯でも同じ列で溶け込む。別の列ならガンマが異なり、帯ごとに違えば色かぶりがあります。</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <source>Look for visible bands or steps, colour tints in the grey ramp and ends that clip early.</source>
        <translation>目に見える帯や段差、グレーのランプの色付き、早すぎる白飛び・黒つぶれを探します。</translation>
    </message>
    <message>
        <source>Smooth ramps from black to full level in every band.</source>
        <translation>どの帯も黒から最大レベルまで滑らかなランプ。</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>チェッカーボード</translation>
    </message>
    <message>
        <source>Look for flicker, crawling patterns or moving lines (inversion artefacts) and for a grey that is not even.</source>
        <translation>ちらつき、這うような模様や動く線 (反転駆動のアーティファクト)、均一でないグレーを探します。</translation>
    </message>
    <message>
        <source>A steady, even, fine pattern or even grey, without flicker.</source>
        <translation>安定した均一な細かい模様、または均一なグレーで、ちらつきがない。</translation>
    </message>
    <message>
        <source>Vertical stripes</source>
        <translation>縦縞</translation>
    </message>
    <message>
        <source>Look for shimmer, moiré, flicker and columns that look blurred or merged.</source>
        <translation>揺らぎ、モアレ、ちらつき、ぼやけたり混ざったりして見える列を探します。</translation>
    </message>
    <message>
        <source>Sharp, steady single-pixel lines across the whole width.</source>
        <translation>幅全体にわたって鮮明で安定した 1 ピクセルの線。</translation>
    </message>
    <message>
        <source>Pixel grid</source>
        <translation>ピクセルグリッド</translation>
    </message>
    <message>
        <source>Check that the outermost row and column of pixels show on every side and that the lines are straight and sharp; the red cross marks the centre.</source>
        <translation>最も外側の画素の行と列が四辺すべてに表示され、線がまっすぐで鮮明か確認します。赤い十字は中心を示します。</translation>
    </message>
    <message>
        <source>All four white edge lines visible; the grid is not cut, stretched or blurred.</source>
        <translation>4 本の白い縁の線がすべて見え、グリッドが切れたり伸びたりぼやけたりしていない。</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Read the smallest lines on both halves; look for colour fringes and blur.</source>
        <translation>左右両方の最も小さい行を読み、色のにじみやぼやけを探します。</translation>
    </message>
    <message>
        <source>Small text is crisp and readable, without coloured edges.</source>
        <translation>小さな文字が鮮明で読みやすく、縁に色が付いていない。</translation>
    </message>
    <message>
        <source>Test card</source>
        <translation>テストカード</translation>
    </message>
    <message>
        <source>An overall look: geometry of the circle, the colour bars, the grey steps and the fine gratings.</source>
        <translation>全体の確認: 円の形状、カラーバー、グレーの段階、細かい格子。</translation>
    </message>
    <message>
        <source>A round circle, clean colours and greys, and gratings that can be told apart.</source>
        <translation>円が丸く、色とグレーがきれいで、格子が見分けられる。</translation>
    </message>
</context>
<context>
    <name>CheckupReport</name>
    <message>
        <source>pass</source>
        <extracomment>A step&apos;s verdict in the report&apos;s table</extracomment>
        <translation>合格</translation>
    </message>
    <message>
        <source>fail</source>
        <extracomment>A step&apos;s verdict in the report&apos;s table</extracomment>
        <translation>不合格</translation>
    </message>
    <message>
        <source>skipped</source>
        <extracomment>A step&apos;s verdict in the report&apos;s table</extracomment>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of the report page, as in the lang attribute of HTML (de, fr, es, ru, ja)</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>Monitor checkup: %1, %2</source>
        <extracomment>The report page&apos;s title; %1 is the monitor&apos;s model, %2 when the checkup started</extracomment>
        <translation>モニター点検: %1、%2</translation>
    </message>
    <message>
        <source>Monitor checkup: %1</source>
        <extracomment>The report&apos;s heading; %1 is the monitor&apos;s model</extracomment>
        <translation>モニター点検: %1</translation>
    </message>
    <message>
        <source>Started %1, finished %2, with calvorin %3 on the %4 platform.</source>
        <extracomment>%1 and %2 are times, %3 the program&apos;s version, %4 the display system (xcb, wayland)</extracomment>
        <translation>開始 %1、終了 %2。calvorin %3、%4 プラットフォームで実行。</translation>
    </message>
    <message>
        <source>Screen</source>
        <extracomment>A heading of the report</extracomment>
        <translation>画面</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>コネクター</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Mode</source>
        <extracomment>A row of the report&apos;s Screen table: the monitor&apos;s mode</extracomment>
        <translation>モード</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, %3 Hz</source>
        <translation>%1 × %2 ピクセル、%3 Hz</translation>
    </message>
    <message>
        <source>Physical size</source>
        <translation>物理サイズ</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>Device pixel ratio</source>
        <translation>デバイスピクセル比</translation>
    </message>
    <message>
        <source>Pixels 1:1</source>
        <translation>ピクセル 1:1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no: the desktop scales what is drawn</source>
        <translation>いいえ: デスクトップが描画内容をスケーリングしています</translation>
    </message>
    <message>
        <source>Bits per channel sent</source>
        <translation>送信するチャンネルあたりのビット数</translation>
    </message>
    <message>
        <source>%1 (to the display server; the desktop, the cable and the panel may still cut to 8)</source>
        <extracomment>%1 is 8 or 10</extracomment>
        <translation>%1 (ディスプレイサーバーまで。デスクトップ、ケーブル、パネルで 8 に削られる場合があります)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Passed: %1. Failed: %2. Skipped: %3. Defects marked: %4.</source>
        <extracomment>%1 to %4 are counts of steps and of defects</extracomment>
        <translation>合格: %1。不合格: %2。スキップ: %3。マークした欠陥: %4。</translation>
    </message>
    <message>
        <source>Steps</source>
        <extracomment>Heading and column heads of the report&apos;s table of steps</extracomment>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Defects (x, y)</source>
        <translation>欠陥 (x, y)</translation>
    </message>
    <message>
        <source>Where the defects are</source>
        <translation>欠陥の位置</translation>
    </message>
    <message>
        <source>The whole screen to scale; the numbers are those of the table.</source>
        <translation>画面全体の縮尺図です。番号は表の番号です。</translation>
    </message>
    <message>
        <source>Map of the screen; defects marked: %1</source>
        <extracomment>The defect map&apos;s alternative text; %1 is the number of defects</extracomment>
        <translation>画面の図。マークした欠陥: %1</translation>
    </message>
    <message>
        <source>%1: a report&apos;s name must end in .json or .html</source>
        <translation>%1: レポートの名前は .json または .html で終わる必要があります</translation>
    </message>
    <message>
        <source>%1; %2 is left without the page beside it, as it could not be removed: %3</source>
        <extracomment>%1 is the error that stopped the second file, %2 the first file&apos;s path, %3 why it stays</extracomment>
        <translation>%1。%2 は削除できなかったため、対になるページがないまま残っています: %3</translation>
    </message>
    <message>
        <source>%1; %2 holds this report, as the earlier one could not be read to be put back</source>
        <extracomment>%1 is the error that stopped the second file, %2 the first file&apos;s path</extracomment>
        <translation>%1。以前のレポートを読み込めず元に戻せなかったため、%2 にはこのレポートが入っています</translation>
    </message>
    <message>
        <source>%1; %2 holds this report, as the earlier one could not be put back: %3</source>
        <extracomment>%1 is the error that stopped the second file, %2 the first file&apos;s path, %3 why</extracomment>
        <translation>%1。以前のレポートを元に戻せなかったため、%2 にはこのレポートが入っています: %3</translation>
    </message>
    <message>
        <source>CIE 1931 xy chromaticity diagram: the monitor&apos;s primaries beside sRGB, DCI-P3 and BT.2020</source>
        <extracomment>The diagram&apos;s title for screen readers; CIE 1931, sRGB, DCI-P3 and BT.2020 are names</extracomment>
        <translation>CIE 1931 xy 色度図: モニターの原色と sRGB、DCI-P3、BT.2020</translation>
    </message>
    <message>
        <source>This monitor</source>
        <extracomment>The diagram&apos;s legend: the monitor&apos;s own triangle</extracomment>
        <translation>このモニター</translation>
    </message>
    <message>
        <source>Its white point</source>
        <extracomment>The diagram&apos;s legend: the monitor&apos;s white point</extracomment>
        <translation>その白色点</translation>
    </message>
    <message>
        <source>Colours</source>
        <extracomment>A heading of the checkup&apos;s report</extracomment>
        <translation>色</translation>
    </message>
    <message>
        <source>The monitor&apos;s primaries and white point as its EDID gives them, on the CIE 1931 xy chromaticity diagram. They cover %1 % of the sRGB triangle.</source>
        <extracomment>%1 is a percentage, such as 97.5; CIE 1931 and sRGB are names</extracomment>
        <translation>EDID が示すモニターの原色と白色点を CIE 1931 xy 色度図上に示します。sRGB の三角形の %1 % をカバーしています。</translation>
    </message>
</context>
<context>
    <name>CheckupSession</name>
    <message>
        <source>. It resamples every picture, so single pixels are blurred and pixel tests mean little: set the panel&apos;s native mode for the checkup, or go on to judge what the monitor shows as it is.</source>
        <translation>。すべての画像をリサンプリングするため 1 ピクセルがぼやけ、ピクセルのテストはあまり意味がありません。点検にはパネルのネイティブモードを設定するか、このままモニターの表示を判定してください。</translation>
    </message>
    <message>
        <source>This monitor is scaled (%1): the desktop resizes what Calvorin draws, so single pixels are blurred or doubled and pixel tests mean little. Set its scale to 100 % for the checkup.</source>
        <extracomment>%1 says how the desktop scales the monitor, such as &quot;scaled ×1.5&quot;</extracomment>
        <translation>このモニターはスケーリングされています (%1)。デスクトップが Calvorin の描画をリサイズするため 1 ピクセルがぼやけたり 2 倍になったりし、ピクセルのテストはあまり意味がありません。点検ではスケールを 100 % にしてください。</translation>
    </message>
    <message>
        <source>Calvorin cannot tell whether this monitor shows its pixels 1:1; if the desktop scales it, single pixels are blurred or doubled.</source>
        <translation>Calvorin はこのモニターがピクセルを 1:1 で表示しているか判断できません。デスクトップがスケーリングしている場合、1 ピクセルがぼやけたり 2 倍になったりします。</translation>
    </message>
    <message>
        <source>Report saved: %1.html and %1.json</source>
        <extracomment>%1 is the report&apos;s path without its ending</extracomment>
        <translation>レポートを保存しました: %1.html と %1.json</translation>
    </message>
    <message>
        <source>calvorin: the checkup report could not be saved: %1</source>
        <extracomment>On the terminal; %1 is why</extracomment>
        <translation>calvorin: 点検レポートを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <extracomment>%1 is why</extracomment>
        <translation>レポートを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Save the checkup report</source>
        <translation>点検レポートの保存</translation>
    </message>
    <message>
        <source>Web page, with the JSON beside it (*.html)</source>
        <extracomment>A file type; &quot;(*.html)&quot; stays as it is</extracomment>
        <translation>Web ページ (JSON を同じ場所に保存) (*.html)</translation>
    </message>
    <message>
        <source>The report could not be saved.

%1

Choose another place or name.</source>
        <extracomment>%1 is why</extracomment>
        <translation>レポートを保存できませんでした。

%1

別の場所または名前を選んでください。</translation>
    </message>
</context>
<context>
    <name>CheckupWindow</name>
    <message>
        <source>Calvorin checkup</source>
        <extracomment>Window title; Calvorin is the program&apos;s name</extracomment>
        <translation>Calvorin 点検</translation>
    </message>
    <message>
        <source>Saving the report…</source>
        <translation>レポートを保存しています…</translation>
    </message>
</context>
<context>
    <name>ColourCodeDialog</name>
    <message>
        <source>Custom colour</source>
        <translation>カスタムカラー</translation>
    </message>
    <message>
        <source>Colour as R,G,B (each 0 to 255) or #RRGGBB:</source>
        <translation>色を R,G,B (各 0～255) または #RRGGBB で指定:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour: give R,G,B with each from 0 to 255, or #RRGGBB.</source>
        <translation>&quot;%1&quot; は色ではありません: R,G,B を各 0～255 で指定するか、#RRGGBB で指定してください。</translation>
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
        <translation>使い方: calvorin [オプション] [Qt のオプション]

ウィンドウまたは画面全体をテストパターンで埋め、モニターの評価と調整に使います。
F1～F9 でパターンを選び、Page Down と Page Up ですべてのパターンとパネルテスト
(テストメニュー) を順に切り替えます。R、G、B で色チャンネルを切り替え、A または T で
テキストとテストの凡例を、L で線の太さを切り替えます。F またはダブルクリックで
パターンを全画面表示し、そこでは他のキーまたはクリックで戻ります (修飾キー単独では
戻りません)。カスタムカラー、ホワイトウィンドウ、モーションバーには専用のキーがあり、
その凡例に一覧があります。選択内容は現在のディレクトリの &quot;settings.dat&quot; に、
全画面表示するモニター、テスト &gt; 放送 のビデオレベル、テストのキーで選んだ内容は
~/.config/calvorin/calvorin.conf に保存されます。
テスト &gt; 点検... (または --checkup) はパネルテストを順に進め、欠陥をマークしてレポートを
保存します。テスト &gt; ピクセルエクササイザー... (または --exercise) は固着した
サブピクセルの上で正方形を点滅させます。表示 &gt; スライドショー... (または --slideshow) は
パターンを自動的に切り替えます。

</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -platform, are accepted too.
</source>
        <extracomment>Last line of calvorin --help; -platform is an option&apos;s name</extracomment>
        <translation>-platform などの Qt の標準オプションも使えます。
</translation>
    </message>
    <message>
        <source>bad %1 &apos;%2&apos;: give one of %3</source>
        <extracomment>%1 is an option, %2 the value given, %3 the values it takes</extracomment>
        <translation>%1 の値 &apos;%2&apos; が不正です: %3 のいずれかを指定してください</translation>
    </message>
    <message>
        <source>list the monitors, one a line, and exit (tab-separated: connector,
size in pixels, refresh rate in Hz, device pixel ratio, 1:1 or
scaled, manufacturer, model, serial, bits a channel the program
hands the display server: 8 or 10, native mode WxH or unknown)</source>
        <extracomment>An option&apos;s help in calvorin --help; its lines hold at most 66 characters</extracomment>
        <translation>モニターを 1 行に 1 台ずつ一覧表示して終了 (タブ区切り:
コネクター、ピクセル単位のサイズ、リフレッシュレート (Hz)、
デバイスピクセル比、1:1 かスケーリングか、メーカー、モデル、
シリアル、ディスプレイサーバーに渡すチャンネルあたりの
ビット数 (8 または 10)、ネイティブモード WxH または unknown)</translation>
    </message>
    <message>
        <source>print --monitor-info as one JSON document</source>
        <translation>--monitor-info を 1 つの JSON ドキュメントとして出力</translation>
    </message>
    <message>
        <source>with --monitor-info: describe a saved EDID file instead, with no
display needed</source>
        <translation>--monitor-info と共に: 保存した EDID ファイルを説明
(ディスプレイは不要)</translation>
    </message>
    <message>
        <source>--edid needs a file</source>
        <translation>--edid にはファイルが必要です</translation>
    </message>
    <message>
        <source>open full screen on this monitor in this run: a connector name,
a number from 1 in --list-screens order, or all for one
full-screen window on every monitor at once</source>
        <translation>この実行で全画面表示するモニター: コネクター名、
--list-screens の順の 1 から始まる番号、またはすべての
モニターに同時に全画面ウィンドウを開く all</translation>
    </message>
    <message>
        <source>--screen needs a connector name or a number</source>
        <translation>--screen にはコネクター名または番号が必要です</translation>
    </message>
    <message>
        <source>show this pattern: a name or number that calvorin-render --pattern
takes (calvorin-render --help lists the names)</source>
        <translation>このパターンを表示: calvorin-render --pattern が受け付ける
名前または番号 (名前は calvorin-render --help に一覧があります)</translation>
    </message>
    <message>
        <source>unknown pattern &apos;%1&apos;</source>
        <translation>不明なパターン &apos;%1&apos;</translation>
    </message>
    <message>
        <source>draw the broadcast bars in full range (0-255) or limited range
(16-235) in this run; Options &gt; Video levels sets it for good</source>
        <translation>この実行で放送用カラーバーをフルレンジ (0-255) または
リミテッドレンジ (16-235) で描画。常に使う設定は
オプション &gt; ビデオレベル で設定します</translation>
    </message>
    <message>
        <source>bad --range &apos;%1&apos;: give full or limited</source>
        <translation>--range &apos;%1&apos; が不正です: full または limited を指定してください</translation>
    </message>
    <message>
        <source>the custom colour (Tests &gt; Custom colour) in this run: three codes
from 0 to 255, or six hex digits</source>
        <translation>この実行でのカスタムカラー (テスト &gt; カスタムカラー):
0～255 の 3 つの値、または 6 桁の 16 進数</translation>
    </message>
    <message>
        <source>bad --colour &apos;%1&apos;: give R,G,B (0 to 255 each) or #RRGGBB</source>
        <translation>--colour &apos;%1&apos; が不正です: R,G,B (各 0～255) または #RRGGBB を指定してください</translation>
    </message>
    <message>
        <source>the white window&apos;s share of the screen in this run: 1, 2, 5, 10,
18, 25, 50 or 100</source>
        <translation>この実行でのホワイトウィンドウの画面に対する割合:
1、2、5、10、18、25、50 または 100</translation>
    </message>
    <message>
        <source>the motion bars&apos; slowest speed in this run, pixels a frame: 1, 2,
3, 4, 6, 8, 12, 16, 24 or 32 (the others move at 2S and 4S)</source>
        <translation>この実行でのモーションバーの最も遅い速度 (フレームあたりの
ピクセル数): 1、2、3、4、6、8、12、16、24 または 32
(他のバーは 2S と 4S で動きます)</translation>
    </message>
    <message>
        <source>the motion bars&apos; background in this run: 0, 64, 128 or 192</source>
        <translation>この実行でのモーションバーの背景: 0、64、128 または 192</translation>
    </message>
    <message>
        <source>step through the patterns by themselves, one every SECONDS
(1 to 3600); Space pauses, a key that changes the pattern ends it</source>
        <translation>パターンを SECONDS 秒 (1～3600) ごとに自動的に切り替え。
Space で一時停止、パターンを変えるキーで終了</translation>
    </message>
    <message>
        <source>open full screen once the window is up</source>
        <translation>ウィンドウが開いたら全画面表示</translation>
    </message>
    <message>
        <source>run the guided checkup full screen instead of showing the window,
save its report and exit</source>
        <translation>ウィンドウを表示せずにガイド付きの点検を全画面で実行し、
レポートを保存して終了</translation>
    </message>
    <message>
        <source>save the checkup&apos;s report without asking: PATH ends in .json or
.html, and both STEM.json and STEM.html are written</source>
        <translation>点検レポートを確認なしで保存: PATH は .json または .html で
終わり、STEM.json と STEM.html の両方が書き出されます</translation>
    </message>
    <message>
        <source>--report needs a path ending in .json or .html, not &apos;%1&apos;</source>
        <translation>--report には .json または .html で終わるパスが必要です (&apos;%1&apos; は不可)</translation>
    </message>
    <message>
        <source>pause a checkup step left alone for N minutes (0 to 1440, 0 never;
3 unless given), so the panel does not hold a still picture</source>
        <translation>点検のステップを N 分 (0～1440、0 は無効、既定は 3) 放置すると
一時停止し、パネルに静止画が残らないようにする</translation>
    </message>
    <message>
        <source>show the frame counter full screen (on --screen, else the chosen
monitor) for --seconds, then print one line and exit
(tab-separated: connector, measured Hz, the mode&apos;s Hz,
frames shown, frames dropped, synchronised or not);
a key, a click or a signal ends it early with status 1</source>
        <translation>フレームカウンターを --seconds の間全画面表示し (--screen で
指定したモニター、なければ選択したモニター)、1 行出力して終了
(タブ区切り: コネクター、測定した Hz、モードの Hz、
表示したフレーム数、落ちたフレーム数、同期の有無)。
キー、クリック、シグナルで途中終了した場合の終了ステータスは 1</translation>
    </message>
    <message>
        <source>how long --measure-refresh measures: 1 to 60 seconds, 5 if not given</source>
        <translation>--measure-refresh の測定時間: 1～60 秒、既定は 5</translation>
    </message>
    <message>
        <source>run the pixel exerciser full screen instead of showing the window:
after a warning, Y flashes a square through red, green, blue,
white and black over stuck sub-pixels; exit when it ends</source>
        <translation>ウィンドウを表示せずにピクセルエクササイザーを全画面で実行:
警告の後、Y で固着したサブピクセルの上の正方形を赤、緑、青、
白、黒に点滅させます。終わると終了</translation>
    </message>
    <message>
        <source>end the pixel exerciser after N minutes (1 to 600)</source>
        <translation>ピクセルエクササイザーを N 分 (1～600) で終了</translation>
    </message>
    <message>
        <source>print this and exit</source>
        <translation>この説明を表示して終了</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>バージョンを表示して終了</translation>
    </message>
    <message>
        <source>calvorin: %1 (see calvorin --help)</source>
        <extracomment>On the terminal; %1 says what is wrong with the command line</extracomment>
        <translation>calvorin: %1 (calvorin --help を参照)</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値を取りません</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>%1 には値が必要です: %2</translation>
    </message>
    <message>
        <source>--measure-refresh takes only --screen and --seconds</source>
        <translation>--measure-refresh と共に使えるのは --screen と --seconds だけです</translation>
    </message>
    <message>
        <source>--monitor-info takes only --screen (a monitor), --json, or --edid</source>
        <translation>--monitor-info と共に使えるのは --screen (モニター)、--json、--edid だけです</translation>
    </message>
    <message>
        <source>%1 goes with --monitor-info</source>
        <translation>%1 は --monitor-info と共に使います</translation>
    </message>
    <message>
        <source>--slideshow shows the patterns: not with --checkup or --exercise</source>
        <translation>--slideshow はパターンを表示します: --checkup や --exercise とは併用できません</translation>
    </message>
    <message>
        <source>--exercise runs alone: not with --checkup or --full-screen</source>
        <translation>--exercise は単独で実行します: --checkup や --full-screen とは併用できません</translation>
    </message>
    <message>
        <source>%1 runs on one monitor: give --screen a monitor, not all</source>
        <translation>%1 は 1 台のモニターで実行します: --screen には all ではなくモニターを指定してください</translation>
    </message>
    <message>
        <source>--seconds goes with --measure-refresh</source>
        <translation>--seconds は --measure-refresh と共に使います</translation>
    </message>
    <message>
        <source>calvorin: unknown option &apos;%1&apos; (see calvorin --help)</source>
        <translation>calvorin: 不明なオプション &apos;%1&apos; (calvorin --help を参照)</translation>
    </message>
    <message>
        <source>calvorin: unexpected argument &apos;%1&apos;: calvorin opens no files (see calvorin --help)</source>
        <translation>calvorin: 予期しない引数 &apos;%1&apos;: calvorin はファイルを開きません (calvorin --help を参照)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1 is an option, %2 the value given, %3 why it is refused</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>no such monitor; calvorin --list-screens lists them</source>
        <translation>そのようなモニターはありません。calvorin --list-screens で一覧を表示できます</translation>
    </message>
    <message>
        <source>describe every monitor (or the one --screen names) from its EDID
and exit: maker, model, serial, current and native mode and
whether the monitor scales, size, gamma, primaries, HDR; the
EDID comes from the X server (RandR), or on Wayland from the
kernel (/sys/class/drm), else the compositor&apos;s output devices</source>
        <translation>すべてのモニター (または --screen で指定したモニター) を
EDID から説明して終了: メーカー、モデル、シリアル、現在と
ネイティブのモード、スケーリングの有無、サイズ、ガンマ、
原色、HDR。EDID は X サーバー (RandR) から、Wayland では
カーネル (/sys/class/drm)、なければコンポジターの出力デバイスから</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>アプリケーションを終了します。ドキュメントを保存するかどうか確認します</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>ツールバー(&amp;T)</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>ツールバーの表示/非表示を切り替えます</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>ツールバーの切り替え</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>ステータスバー(&amp;S)</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>ステータスバーの表示/非表示を切り替えます</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>ステータスバーの切り替え</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>全画面表示(&amp;F)</translation>
    </message>
    <message>
        <source>Press mouse or keyboard to return</source>
        <translation>マウスボタンかキーを押すと戻ります</translation>
    </message>
    <message>
        <source>View full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>S&amp;lideshow...</source>
        <translation>スライドショー(&amp;L)...</translation>
    </message>
    <message>
        <source>Step through the patterns by themselves; Space pauses</source>
        <translation>パターンを自動的に切り替えます。Space で一時停止</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>赤(&amp;R)</translation>
    </message>
    <message>
        <source>Toggles red on/off</source>
        <translation>赤のオン/オフを切り替えます</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>緑(&amp;G)</translation>
    </message>
    <message>
        <source>Toggles green on/off</source>
        <translation>緑のオン/オフを切り替えます</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>青(&amp;B)</translation>
    </message>
    <message>
        <source>Toggles blue on/off</source>
        <translation>青のオン/オフを切り替えます</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>&amp;Change text...</source>
        <translation>テキストの変更(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>テキスト(&amp;T)</translation>
    </message>
    <message>
        <source>Toggles text on/off</source>
        <translation>テキストのオン/オフを切り替えます</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>&amp;Line thickness</source>
        <translation>線の太さ(&amp;L)</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>太い線</translation>
    </message>
    <message>
        <source>&amp;Full range (0–255)</source>
        <translation>フルレンジ (0–255)(&amp;F)</translation>
    </message>
    <message>
        <source>Broadcast bars with black at 0 and white at 255, as a computer sends them</source>
        <translation>黒を 0、白を 255 とする放送用カラーバー (コンピューターが送る形式)</translation>
    </message>
    <message>
        <source>&amp;Limited range (16–235)</source>
        <translation>リミテッドレンジ (16–235)(&amp;L)</translation>
    </message>
    <message>
        <source>Broadcast bars with black at 16 and white at 235, as video carries them</source>
        <translation>黒を 16、白を 235 とする放送用カラーバー (ビデオが伝送する形式)</translation>
    </message>
    <message>
        <source>&amp;About calvorin...</source>
        <translation>calvorin について(&amp;A)...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>プログラムの情報、バージョン番号、著作権を表示します</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>&amp;Welcome...</source>
        <translation>ようこそ(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Checkup...</source>
        <translation>点検(&amp;C)...</translation>
    </message>
    <message>
        <source>Walk through the panel tests full screen, mark defects and save a report</source>
        <translation>パネルテストを全画面で順に進め、欠陥をマークしてレポートを保存します</translation>
    </message>
    <message>
        <source>&amp;Pixel exerciser...</source>
        <translation>ピクセルエクササイザー(&amp;P)...</translation>
    </message>
    <message>
        <source>Flash a square through red, green, blue, white and black over stuck sub-pixels</source>
        <translation>固着したサブピクセルの上で正方形を赤、緑、青、白、黒に点滅させます</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu-bar titles and submenus: &quot;&amp;&quot; marks the mnemonic, unique within the menu bar or its menu</extracomment>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>テスト(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Solid colour</source>
        <translation>単色(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Uniformity</source>
        <translation>均一性(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Motion</source>
        <translation>モーション(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Broadcast</source>
        <translation>放送(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;RGB</source>
        <extracomment>Menu title; RGB names the red, green and blue channels</extracomment>
        <translation>RGB(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Video levels</source>
        <translation>ビデオレベル(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <extracomment>Submenu of View; &quot;&amp;&quot; marks the mnemonic</extracomment>
        <translation>モニター(&amp;M)</translation>
    </message>
    <message>
        <source>Choose the monitor that full screen opens on</source>
        <translation>全画面表示を開くモニターを選びます</translation>
    </message>
    <message>
        <source>&amp;Where the main window is</source>
        <extracomment>Item of the Monitor submenu; &quot;&amp;&quot; marks the mnemonic</extracomment>
        <translation>メインウィンドウのあるモニター(&amp;W)</translation>
    </message>
    <message>
        <source>Full screen opens on the monitor that shows the main window</source>
        <translation>メインウィンドウを表示しているモニターで全画面表示を開きます</translation>
    </message>
    <message>
        <source>Full screen on %1</source>
        <extracomment>Status bar prompt of a monitor&apos;s item; %1 is the monitor&apos;s connector name (HDMI-1, DP-2...)</extracomment>
        <translation>%1 で全画面表示</translation>
    </message>
    <message>
        <source>; its pixels show 1:1</source>
        <extracomment>Appended to &quot;Full screen on %1&quot;</extracomment>
        <translation>。ピクセルは 1:1 で表示されます</translation>
    </message>
    <message>
        <source>; it scales by ×%1, so fine detail blurs</source>
        <extracomment>Appended to &quot;Full screen on %1&quot;; %1 is the scaling factor, such as 1.5</extracomment>
        <translation>。×%1 でスケーリングするため、細部がぼやけます</translation>
    </message>
    <message>
        <source>; whether it scales is not known</source>
        <extracomment>Appended to &quot;Full screen on %1&quot;</extracomment>
        <translation>。スケーリングの有無は不明です</translation>
    </message>
    <message>
        <source>&amp;Every monitor</source>
        <extracomment>Item of the Monitor submenu; &quot;&amp;&quot; marks the mnemonic</extracomment>
        <translation>すべてのモニター(&amp;E)</translation>
    </message>
    <message>
        <source>Full screen opens on every monitor at once, each in its own pixels</source>
        <translation>すべてのモニターで同時に全画面表示を開きます (それぞれ自身のピクセルで)</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>Status bar, while no menu item or button is highlighted</extracomment>
        <translation>準備完了</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message numerus="yes">
        <source>Please enter no more than %n characters.</source>
        <translation>
            <numerusform>%n 文字以内で入力してください。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>calvorin: cannot open a display: %1</source>
        <extracomment>On the terminal; %1 is the display system&apos;s own reason, in English</extracomment>
        <translation>calvorin: ディスプレイを開けません: %1</translation>
    </message>
</context>
<context>
    <name>IdleInhibitor</name>
    <message>
        <source>A test pattern is shown full screen</source>
        <extracomment>Why the screen saver waits, as the desktop shows it to the user</extracomment>
        <translation>テストパターンを全画面表示中</translation>
    </message>
</context>
<context>
    <name>Inversion</name>
    <message>
        <source>dot</source>
        <translation>ドット</translation>
    </message>
    <message>
        <source>sub-pixel dot</source>
        <translation>サブピクセルドット</translation>
    </message>
    <message>
        <source>column</source>
        <translation>カラム</translation>
    </message>
    <message>
        <source>row</source>
        <translation>ライン</translation>
    </message>
    <message>
        <source>2×1 dot</source>
        <translation>2×1 ドット</translation>
    </message>
    <message>
        <source>1×2 dot</source>
        <translation>1×2 ドット</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>. A hides this</source>
        <translation>。A キーで非表示</translation>
    </message>
    <message>
        <source> A hides this</source>
        <translation> A キーで非表示</translation>
    </message>
</context>
<context>
    <name>MonitorFacts</name>
    <message>
        <source>the DisplayID display parameters</source>
        <translation>DisplayID のディスプレイパラメーター</translation>
    </message>
    <message>
        <source>the preferred DisplayID timing</source>
        <translation>DisplayID の推奨タイミング</translation>
    </message>
    <message>
        <source>the first detailed timing</source>
        <translation>最初の詳細タイミング</translation>
    </message>
    <message>
        <source>the CTA-861 video format marked native</source>
        <translation>ネイティブと指定された CTA-861 ビデオフォーマット</translation>
    </message>
    <message>
        <source>model year %1</source>
        <translation>%1 年モデル</translation>
    </message>
    <message>
        <source>week %1 of %2</source>
        <translation>%2 年第 %1 週</translation>
    </message>
    <message>
        <source>%1 cd/m²</source>
        <translation>%1 cd/m²</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>記載なし</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>製造時期</translation>
    </message>
    <message>
        <source>Current mode</source>
        <translation>現在のモード</translation>
    </message>
    <message>
        <source>%1 × %2, %3 Hz, scale %4</source>
        <translation>%1 × %2、%3 Hz、スケール %4</translation>
    </message>
    <message>
        <source>, %1 Hz</source>
        <translation>、%1 Hz</translation>
    </message>
    <message>
        <source>Native mode</source>
        <translation>ネイティブモード</translation>
    </message>
    <message>
        <source>%1 × %2%3, from %4</source>
        <translation>%1 × %2%3、出典: %4</translation>
    </message>
    <message>
        <source>native mode unknown</source>
        <translation>ネイティブモード不明</translation>
    </message>
    <message>
        <source>at its native mode</source>
        <translation>ネイティブモードで動作中</translation>
    </message>
    <message>
        <source>NOT at its native mode: the monitor scales every picture</source>
        <translation>ネイティブモードではありません: モニターがすべての画像をスケーリングしています</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>, %1 pixels per inch</source>
        <translation>、%1 ピクセル/インチ</translation>
    </message>
    <message>
        <source>Physical size</source>
        <translation>物理サイズ</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Primaries</source>
        <translation>原色</translation>
    </message>
    <message>
        <source>red %1; green %2; blue %3</source>
        <translation>赤 %1、緑 %2、青 %3</translation>
    </message>
    <message>
        <source>White point</source>
        <translation>白色点</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>EOTFs %1; maximum %2, maximum frame average %3, minimum %4</source>
        <translation>EOTF %1、最大 %2、最大フレーム平均 %3、最小 %4</translation>
    </message>
    <message>
        <source>EDID</source>
        <translation>EDID</translation>
    </message>
    <message>
        <source>%1 bytes, %2</source>
        <translation>%1 バイト、%2</translation>
    </message>
    <message>
        <source>checksums correct</source>
        <translation>チェックサム正常</translation>
    </message>
    <message>
        <source>a checksum is WRONG</source>
        <translation>チェックサムに誤りがあります</translation>
    </message>
    <message>
        <source>%1 bytes that are not a whole EDID</source>
        <translation>%1 バイト (完全な EDID ではありません)</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>見つかりません</translation>
    </message>
</context>
<context>
    <name>MonitorInfoCommand</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1 is not an EDID: it is larger than any EDID</source>
        <translation>%1 は EDID ではありません: どの EDID よりも大きいです</translation>
    </message>
    <message>
        <source>%1 is not an EDID: %2 bytes, less than one block of 128</source>
        <translation>%1 は EDID ではありません: %2 バイトで、128 バイトの 1 ブロックに足りません</translation>
    </message>
    <message>
        <source>%1 is not an EDID: it does not start with an EDID&apos;s header</source>
        <translation>%1 は EDID ではありません: EDID のヘッダーで始まっていません</translation>
    </message>
    <message>
        <source>%1 is a truncated EDID: %2 bytes, where its extension count asks for %3</source>
        <translation>%1 は途中で切れた EDID です: %2 バイトですが、拡張数からは %3 バイト必要です</translation>
    </message>
</context>
<context>
    <name>MonitorMenu</name>
    <message>
        <source>, the monitor scales from its %1 × %2 panel</source>
        <translation>、モニターが %1 × %2 のパネルからスケーリング</translation>
    </message>
    <message>
        <source>Scaling unknown</source>
        <extracomment>Status bar pane, short: whether the desktop scales the monitor is not known</extracomment>
        <translation>スケーリング不明</translation>
    </message>
    <message>
        <source>1:1</source>
        <extracomment>Status bar pane, short: the monitor shows the pattern&apos;s pixels one to one</extracomment>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Scaled ×%1</source>
        <extracomment>Status bar pane, short; %1 is the desktop&apos;s scaling factor, such as 1.5</extracomment>
        <translation>スケーリング ×%1</translation>
    </message>
    <message>
        <source>%1 × %2, %3 Hz</source>
        <extracomment>A monitor&apos;s item in the Monitor submenu: %1 × %2 its size in pixels, %3 its refresh rate</extracomment>
        <translation>%1 × %2、%3 Hz</translation>
    </message>
    <message>
        <source>, scaled</source>
        <extracomment>Appended to a monitor&apos;s item when the desktop scales it</extracomment>
        <translation>、スケーリングあり</translation>
    </message>
</context>
<context>
    <name>MonitorScaler</name>
    <message>
        <source>The monitor scales: its panel is %1×%2, this signal %3×%4</source>
        <translation>モニターがスケーリング中: パネル %1×%2、信号 %3×%4</translation>
    </message>
</context>
<context>
    <name>MotionLegend</name>
    <message>
        <source>1 part/frame = %1 parts/s</source>
        <translation>1 区画/フレーム = %1 区画/秒</translation>
    </message>
    <message>
        <source>%1 px/frame = %2 px/s</source>
        <translation>%1 px/フレーム = %2 px/秒</translation>
    </message>
    <message>
        <source>%1 Hz measured (mode %2 Hz), %3 dropped</source>
        <translation>測定 %1 Hz (モード %2 Hz)、フレーム落ち %3</translation>
    </message>
    <message>
        <source>, not synchronised to the display</source>
        <translation>。ディスプレイと同期していません</translation>
    </message>
    <message>
        <source>Up/Down speed, Left/Right background. Edges should stay sharp: a blur or trail is slow pixels</source>
        <translation>上下: 速度、左右: 背景。縁は鮮明なはず。ぼやけや尾引きは応答の遅い画素</translation>
    </message>
    <message>
        <source>Photograph at 1/10 s: a gap is a skipped frame, a bright part a repeat</source>
        <translation>1/10 秒で撮影: 隙間はフレーム落ち、明るい区画は重複</translation>
    </message>
</context>
<context>
    <name>PanelTests</name>
    <message>
        <source>%1 · 10 bits in this image</source>
        <translation>%1 · この画像は 10 ビット</translation>
    </message>
    <message>
        <source>%1 · 10 bits to the display</source>
        <translation>%1 · ディスプレイへ 10 ビット</translation>
    </message>
    <message>
        <source>%1 · 8 bits in this image</source>
        <translation>%1 · この画像は 8 ビット</translation>
    </message>
    <message>
        <source>%1 · 8 bits to the display</source>
        <translation>%1 · ディスプレイへ 8 ビット</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Each bar should be even, its edges clean, no colour bleeding</source>
        <translation>各バーが均一で、縁がきれいで、色がにじんでいないこと</translation>
    </message>
    <message>
        <source>Under 1024 px levels are skipped; smoother upper halves: 10 bits</source>
        <translation>1024 px 未満では段階を間引きます。上半分が滑らかなら 10 ビット</translation>
    </message>
    <message>
        <source>Look for dots of another colour: stuck or dead pixels</source>
        <translation>別の色の点を探します: 輝点やドット抜け</translation>
    </message>
    <message>
        <source>Look for clouds, bright corners or a tint: it should be even</source>
        <translation>雲状のむら、明るい四隅、色付きを探します: 均一なはず</translation>
    </message>
    <message>
        <source>Upper halves smoother than the lower ones: 10 bits reach the panel</source>
        <translation>上半分が下半分より滑らか: 10 ビットがパネルまで届いています</translation>
    </message>
    <message>
        <source>Testcard</source>
        <translation>テストカード</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Colorbar 75%</source>
        <translation>カラーバー 75%</translation>
    </message>
    <message>
        <source>Colorbar + red 75%</source>
        <translation>カラーバー + 赤 75%</translation>
    </message>
    <message>
        <source>Grid + circle</source>
        <translation>グリッド + 円</translation>
    </message>
    <message>
        <source>Saw</source>
        <translation>のこぎり波</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>スイープ</translation>
    </message>
    <message>
        <source>B&amp;W Bar</source>
        <translation>白黒バー</translation>
    </message>
    <message>
        <source>Colorbar + gray 75%</source>
        <translation>カラーバー + グレー 75%</translation>
    </message>
    <message>
        <source>Colorbar 100%</source>
        <translation>カラーバー 100%</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Look for dark or coloured dots: dead or stuck pixels</source>
        <translation>暗い点や色の付いた点を探します: ドット抜けや輝点です</translation>
    </message>
    <message>
        <source>Every pixel white; dark dots are dead pixels</source>
        <translation>全画素が白。暗い点はドット抜け</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Look for lit dots and light bleeding in at the edges</source>
        <translation>点灯した点や端からの光漏れを探します</translation>
    </message>
    <message>
        <source>Every pixel black; lit dots are stuck pixels</source>
        <translation>全画素が黒。光る点は輝点</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Every pixel red; dots of another colour are stuck subpixels</source>
        <translation>全画素が赤。別の色の点は固着したサブピクセル</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Every pixel green; dots of another colour are stuck subpixels</source>
        <translation>全画素が緑。別の色の点は固着したサブピクセル</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Every pixel blue; dots of another colour are stuck subpixels</source>
        <translation>全画素が青。別の色の点は固着したサブピクセル</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Every pixel cyan; dots of another colour are stuck subpixels</source>
        <translation>全画素がシアン。別の色の点は固着したサブピクセル</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>Every pixel magenta; dots of another colour are stuck subpixels</source>
        <translation>全画素がマゼンタ。別の色の点は固着したサブピクセル</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Every pixel yellow; dots of another colour are stuck subpixels</source>
        <translation>全画素が黄。別の色の点は固着したサブピクセル</translation>
    </message>
    <message>
        <source>Grey 5%</source>
        <translation>グレー 5%</translation>
    </message>
    <message>
        <source>Dark grey field for backlight bleed and clouding</source>
        <translation>バックライトの光漏れとむらを見る暗いグレー</translation>
    </message>
    <message>
        <source>Grey 10%</source>
        <translation>グレー 10%</translation>
    </message>
    <message>
        <source>Grey 25%</source>
        <translation>グレー 25%</translation>
    </message>
    <message>
        <source>Grey field for clouding and tint</source>
        <translation>むらと色付きを見るグレー</translation>
    </message>
    <message>
        <source>Grey 50%</source>
        <translation>グレー 50%</translation>
    </message>
    <message>
        <source>Mid grey field for uniformity and tint</source>
        <translation>均一性と色付きを見る中間グレー</translation>
    </message>
    <message>
        <source>Grey 75%</source>
        <translation>グレー 75%</translation>
    </message>
    <message>
        <source>Light grey field for uniformity and tint</source>
        <translation>均一性と色付きを見る明るいグレー</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黒レベル</translation>
    </message>
    <message>
        <source>All steps should show; up to 16 all black: limited range</source>
        <translation>全段階が見えるはず。16 まで真っ黒ならリミテッドレンジ</translation>
    </message>
    <message>
        <source>Steps just above black; missing steps mean crushed blacks</source>
        <translation>黒のすぐ上の段階。欠けた段階は黒つぶれ</translation>
    </message>
    <message>
        <source>White level</source>
        <translation>白レベル</translation>
    </message>
    <message>
        <source>All steps should show; 235 and up all white: limited range</source>
        <translation>全段階が見えるはず。235 以上が真っ白ならリミテッドレンジ</translation>
    </message>
    <message>
        <source>Steps just below white; missing steps mean clipped whites</source>
        <translation>白のすぐ下の段階。欠けた段階は白飛び</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>From afar, the square that melts into its lines is the gamma</source>
        <translation>離れて見て、線に溶け込む正方形がガンマ値です</translation>
    </message>
    <message>
        <source>Squares against line patterns show the display&apos;s gamma</source>
        <translation>線模様を背景にした正方形でディスプレイのガンマを示します</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <source>The ramps should be smooth, without bands or steps</source>
        <translation>ランプは帯や段差がなく滑らかなはず</translation>
    </message>
    <message>
        <source>Grey, red, green and blue ramps show banding</source>
        <translation>グレー、赤、緑、青のランプでバンディングを見ます</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>チェッカーボード</translation>
    </message>
    <message>
        <source>Look for shimmer or grey mush; Inversion shows flicker</source>
        <translation>揺らぎや灰色のにじみを探します。ちらつきは「反転駆動」で確認</translation>
    </message>
    <message>
        <source>Single pixel checkerboard shows flicker and scaling</source>
        <translation>1 ピクセルの市松模様でちらつきとスケーリングを見ます</translation>
    </message>
    <message>
        <source>Vertical stripes</source>
        <translation>縦縞</translation>
    </message>
    <message>
        <source>Sharp lines, no grey mush or moire: one pixel per pixel</source>
        <translation>線が鮮明で、灰色のにじみやモアレがない: 1 対 1 表示</translation>
    </message>
    <message>
        <source>Single pixel columns show scaling and phase errors</source>
        <translation>1 ピクセルの列でスケーリングと位相のずれを見ます</translation>
    </message>
    <message>
        <source>Horizontal stripes</source>
        <translation>横縞</translation>
    </message>
    <message>
        <source>Sharp lines, no grey mush, moire or flicker</source>
        <translation>線が鮮明で、灰色のにじみ、モアレ、ちらつきがないこと</translation>
    </message>
    <message>
        <source>Single pixel rows show scaling and flicker</source>
        <translation>1 ピクセルの行でスケーリングとちらつきを見ます</translation>
    </message>
    <message>
        <source>Pixel grid</source>
        <translation>ピクセルグリッド</translation>
    </message>
    <message>
        <source>Every edge line must show; a missing one means cropping</source>
        <translation>縁の線がすべて見えるはず。欠けていれば切り取られています</translation>
    </message>
    <message>
        <source>A grid to the last pixel shows cropping and overscan</source>
        <translation>最後の画素までのグリッドで切り取りとオーバースキャンを見ます</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>The smallest text should be sharp, without coloured fringes</source>
        <translation>最も小さい文字が鮮明で、色のにじみがないこと</translation>
    </message>
    <message>
        <source>Small text shows sharpness and scaling blur</source>
        <translation>小さな文字で鮮明さとスケーリングのぼやけを見ます</translation>
    </message>
    <message>
        <source>Gradients (10-bit)</source>
        <translation>グラデーション (10 ビット)</translation>
    </message>
    <message>
        <source>Ramps in 10 bits above 8-bit ones; smoother upper halves mean 10 bits reach the panel</source>
        <translation>8 ビットの上に 10 ビットのランプ。上半分が滑らかなら 10 ビットがパネルに到達</translation>
    </message>
    <message>
        <source>Chroma 4:4:4</source>
        <translation>クロマ 4:4:4</translation>
    </message>
    <message>
        <source>Coloured pairs should stay as sharp as white on black</source>
        <translation>色の組み合わせも黒地に白と同じく鮮明なはず</translation>
    </message>
    <message>
        <source>Coloured text and stripes blur where colour arrives at less than full resolution</source>
        <translation>色の解像度が足りない所では色付きの文字や縞がぼやけます</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>反転駆動</translation>
    </message>
    <message>
        <source>A box that flickers, shimmers or crawls matches the panel&apos;s inversion</source>
        <translation>ちらつき、揺らぎ、這う枠がパネルの反転駆動方式です</translation>
    </message>
    <message>
        <source>Six dot patterns; the one that flickers is the panel&apos;s inversion scheme</source>
        <translation>6 つのドット模様。ちらつくものがパネルの反転駆動方式</translation>
    </message>
    <message>
        <source>Sub-pixel layout</source>
        <translation>サブピクセル配列</translation>
    </message>
    <message>
        <source>A thin dark line on the right edge of red cells means RGB, on their left edge BGR; on their lower or upper edge a vertical layout; none, a panel without stripes</source>
        <translation>赤いセルの右端に暗線: RGB、左端: BGR、上下端: 縦配列、なし: ストライプのないパネル</translation>
    </message>
    <message>
        <source>Red and cyan cells show the order of the panel&apos;s sub-pixels</source>
        <translation>赤とシアンのセルでパネルのサブピクセルの順序を示します</translation>
    </message>
    <message>
        <source>Overscan and aspect</source>
        <translation>オーバースキャンと縦横比</translation>
    </message>
    <message>
        <source>The first frame you see whole gives the overscan</source>
        <translation>全体が見える最初の枠がオーバースキャンの量です</translation>
    </message>
    <message>
        <source>Frames 1 to 5 % in from the edges and a circle show cropping and the aspect kept</source>
        <translation>縁から 1～5 % 内側の枠と円で切り取りと縦横比を見ます</translation>
    </message>
    <message>
        <source>Black uniformity</source>
        <translation>黒の均一性</translation>
    </message>
    <message>
        <source>In a dark room, look for clouds, bright corners and a glow around the cross</source>
        <translation>暗い部屋で、雲状のむら、明るい四隅、十字の周りの光を探します</translation>
    </message>
    <message>
        <source>Black with a small white cross shows clouding and the glow around bright objects</source>
        <translation>小さな白い十字のある黒で、むらと明るい物の周りの光を見ます</translation>
    </message>
    <message>
        <source>Motion bars</source>
        <translation>モーションバー</translation>
    </message>
    <message>
        <source>Squares moving 4, 8 and 16 pixels a frame show blur, ghosting and skipped frames</source>
        <translation>フレームあたり 4、8、16 ピクセル動く正方形でぼやけ、残像、フレーム落ちを見ます</translation>
    </message>
    <message>
        <source>Frame counter</source>
        <translation>フレームカウンター</translation>
    </message>
    <message>
        <source>A part lit in turn each frame; a photograph shows skipped and repeated frames</source>
        <translation>毎フレーム 1 区画ずつ点灯。写真でフレーム落ちと重複がわかります</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>カスタムカラー</translation>
    </message>
    <message>
        <source>Any colour, as a field or a window: arrows change it, Enter takes a code</source>
        <translation>任意の色を全面またはウィンドウで: 矢印キーで変更、Enter で値を入力</translation>
    </message>
    <message>
        <source>White window</source>
        <translation>ホワイトウィンドウ</translation>
    </message>
    <message>
        <source>A white window over a chosen share of the screen, for brightness and blooming</source>
        <translation>画面の指定した割合を占める白いウィンドウで輝度とブルーミングを見ます</translation>
    </message>
    <message>
        <source>SMPTE HD bars</source>
        <translation>SMPTE HD カラーバー</translation>
    </message>
    <message>
        <source>HD colour bars with a ramp and black-level stripes, at the chosen video levels</source>
        <translation>ランプと黒レベル用の縞のある HD カラーバー (選んだビデオレベルで)</translation>
    </message>
    <message>
        <source>EBU bars 75%</source>
        <translation>EBU カラーバー 75%</translation>
    </message>
    <message>
        <source>Eight bars, the colours at 75 %, at the chosen video levels</source>
        <translation>75 % の色の 8 本のバー (選んだビデオレベルで)</translation>
    </message>
    <message>
        <source>EBU bars 100%</source>
        <translation>EBU カラーバー 100%</translation>
    </message>
    <message>
        <source>Eight bars, the colours at 100 %, at the chosen video levels</source>
        <translation>100 % の色の 8 本のバー (選んだビデオレベルで)</translation>
    </message>
    <message>
        <source>Set brightness: +4 % stripe visible, −2 % stripe not</source>
        <translation>明るさの調整: +4 % の縞が見え、−2 % の縞が見えないこと</translation>
    </message>
</context>
<context>
    <name>PixelExerciserWindow</name>
    <message>
        <source>This flashes colours rapidly. Do not use it if you, or anyone who can see the screen, may be sensitive to flashing light.</source>
        <extracomment>Shown before the exerciser starts, in large type on a black screen</extracomment>
        <translation>この機能は色を高速で点滅させます。あなた、または画面が見える人が点滅する光に敏感な可能性がある場合は使用しないでください。</translation>
    </message>
    <message>
        <source>Calvorin pixel exerciser</source>
        <extracomment>Window title; Calvorin is the program&apos;s name</extracomment>
        <translation>Calvorin ピクセルエクササイザー</translation>
    </message>
    <message>
        <source>%1 × %1 at %2, %3
%4:%5 – Escape ends</source>
        <extracomment>A small box beside the flashing square: %1 its size in pixels, %2 and %3 its place, %4:%5 the minutes and seconds it has run</extracomment>
        <translation>%1 × %1、位置 %2, %3
%4:%5 – Esc で終了</translation>
    </message>
    <message>
        <source>Y starts. Any other key or a click ends.</source>
        <translation>Y で開始。他のキーまたはクリックで終了。</translation>
    </message>
</context>
<context>
    <name>ProcessExit</name>
    <message>
        <source>calvorin: the program had not ended %1 seconds after closing; ended with status %2</source>
        <extracomment>On the terminal; %1 is a number of seconds, %2 the program&apos;s exit status</extracomment>
        <translation>calvorin: 終了処理から %1 秒経ってもプログラムが終了しなかったため、ステータス %2 で終了しました</translation>
    </message>
</context>
<context>
    <name>RefreshMeasurement</name>
    <message numerus="yes">
        <source>calvorin: the display showed no frame of the measurement for %n seconds</source>
        <extracomment>On the terminal; %n is a number of seconds</extracomment>
        <translation>
            <numerusform>calvorin: ディスプレイが %n 秒間、測定のフレームを 1 つも表示しませんでした</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SteeredTests</name>
    <message>
        <source>%1 % of the area: %2 x %3 pixels</source>
        <translation>面積の %1 %: %2 x %3 ピクセル</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>all</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Custom colour  %1, %2, %3  %4</source>
        <translation>カスタムカラー  %1, %2, %3  %4</translation>
    </message>
    <message>
        <source>Up/Down change %1 (Shift: by 16), Left/Right the channel, Space field or window, Enter a code</source>
        <translation>上下: %1 を変更 (Shift: 16 ずつ)、左右: チャンネル、Space: 全面/ウィンドウ、Enter: 値を入力</translation>
    </message>
    <message>
        <source>White window</source>
        <translation>ホワイトウィンドウ</translation>
    </message>
    <message>
        <source>. Up/Down change the share</source>
        <translation>。上下: 割合を変更</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>I agree</source>
        <extracomment>Button; must fit a narrow button</extracomment>
        <translation>同意する</translation>
    </message>
    <message>
        <source>I don&apos;t agree</source>
        <extracomment>Button; must fit a narrow button</extracomment>
        <translation>同意しない</translation>
    </message>
    <message>
        <source>I am not responseble for any damage this program could do to your hardware and software.
You use this program at your own risk.</source>
        <extracomment>Disclaimer in a small box of about three lines; &quot;responseble&quot; is a misspelling the English keeps</extracomment>
        <translation>このプログラムによってハードウェアやソフトウェアに生じたいかなる損害にも責任を負いません。
本プログラムはご自身の責任でご使用ください。</translation>
    </message>
    <message>
        <source>Calvorin fills your screen with test patterns for judging and adjusting your monitor.
Copyright © 2026 the Calvorin developers</source>
        <translation>Calvorin はモニターの評価と調整のために、画面をテストパターンで埋めます。
Copyright © 2026 Calvorin 開発者</translation>
    </message>
    <message>
        <source>Enjoy,

Sollumar</source>
        <extracomment>A signature: Sollumar is a name and stays as it is</extracomment>
        <translation>お楽しみください。

Sollumar</translation>
    </message>
    <message>
        <source>Welcome</source>
        <extracomment>Window title</extracomment>
        <translation>ようこそ</translation>
    </message>
</context>
<context>
    <name>WholeNumber</name>
    <message>
        <source>bad %1 &apos;%2&apos;: give a whole number from %3</source>
        <translation>%1 の値 &apos;%2&apos; が不正です: %3 以上の整数を指定してください</translation>
    </message>
    <message>
        <source>bad %1 &apos;%2&apos;: give a whole number from %3 to %4</source>
        <translation>%1 の値 &apos;%2&apos; が不正です: %3 から %4 までの整数を指定してください</translation>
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
        <translation>使い方: calvorin-render --pattern P [--size WxH] [--screen-width PX] [--fit stretch|keep]
                      [--channels CH] [--thick] [--no-text] [--text1 T] [--text2 T]
                      [--frame N] [--range full|limited] [--bits 8|10] [--native WxH]
                      [--colour C] [--window-percent P] [--speed S] [--background L]
                      --output FILE.png
       calvorin-render --list-patterns

  --pattern P        パターンの番号または名前 (--list-patterns ですべて表示):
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
        <translation>  --size WxH         出力サイズ (ピクセル。既定は 3199x2399、論理単位あたり 1 ピクセル)
  --screen-width PX  列のサンプリングを決める画面の幅 (既定: 出力の幅)
  --fit stretch|keep 全画面表示のように画像全体に引き伸ばす (既定) か、ウィンドウの
                     ように 4:3 の形を保ち、残りを白にする
  --channels CH      オンにするチャンネル: r、g、b の任意の組み合わせ、または none (既定 rgb)
  --thick            太い線
  --no-text          テストカードのテキストとパネルテストの凡例をオフ
  --text1 T, --text2 T  テストカードのテキスト (UTF-8、Windows-1252 の文字のみ)
  --frame N          動くテストのフレーム。0 から始まる整数 (既定 0)。
                     他のパターンでは無視されます
  --range full|limited  放送用カラーバーのコード: フルレンジ 0-255
                     (既定) またはリミテッドレンジ 16-235。他のパターンでは無視されます
  --bits 8|10        ファイルのチャンネルあたりのビット数: 8 (既定)、または 10 ビットのコードを
                     16 ビットに拡大したサンプルを持つ 16 ビット PNG の 10。10 ビットの
                     レベルを持つのは gradient-10 だけで、他のパターンは 8 ビットのままです
  --native WxH       画像の表示先モニターのネイティブモード: --size と (縦横どちら
                     向きでも) 異なる場合、パネルテストの凡例はスケーリングを示します
  --colour C         custom-colour の色: R,G,B (各 0～255) または #RRGGBB
                     (既定 128,128,128)
  --window-percent P ホワイトウィンドウの面積に対する割合: 1、2、5、10、18、25、50 または 100
                     (既定 10)。custom-colour では、そのウィンドウに色を描画します
  --speed S          motion-bars の最も遅い正方形の速度 (ピクセル/フレーム): 1、2、3、4、
                     6、8、12、16、24 または 32 (既定 4。他は 2S と 4S で動きます)
  --background L     motion-bars の背景: 0、64 (既定)、128 または 192
  --output FILE.png  書き出すファイル
  --list-patterns    すべてのパターンを番号、名前、タイトルのタブ区切りで出力

</translation>
    </message>
    <message>
        <source>The panel tests (%1), the tests that move (%2) and the broadcast bars (%3)
are drawn one pixel per pixel over the whole --size; --fit, --screen-width and --thick do not
change them. The broadcast bars are drawn in full range unless --range says. Nothing is
measured here, so the legend of a test that moves gives its speeds at 60 Hz.
</source>
        <translation>パネルテスト (%1)、動くテスト (%2)、放送用カラーバー (%3) は
--size 全体に 1 ピクセル対 1 ピクセルで描画され、--fit、--screen-width、--thick の
影響を受けません。放送用カラーバーは --range の指定がなければフルレンジで描画されます。
ここでは何も測定しないため、動くテストの凡例は 60 Hz での速度を示します。
</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>%1 needs a value (see --help)</source>
        <translation>%1 には値が必要です (--help を参照)</translation>
    </message>
    <message>
        <source>unknown pattern &apos;%1&apos;</source>
        <translation>不明なパターン &apos;%1&apos;</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give WxH, each from 1 to %2</source>
        <translation>サイズ &apos;%1&apos; が不正です: WxH を各 1～%2 で指定してください</translation>
    </message>
    <message>
        <source>bad colour &apos;%1&apos;: give R,G,B (0 to 255 each) or #RRGGBB</source>
        <translation>色 &apos;%1&apos; が不正です: R,G,B (各 0～255) または #RRGGBB を指定してください</translation>
    </message>
    <message>
        <source>bad window percent &apos;%1&apos;: give 1, 2, 5, 10, 18, 25, 50 or 100</source>
        <translation>ウィンドウの割合 &apos;%1&apos; が不正です: 1、2、5、10、18、25、50 または 100 を指定してください</translation>
    </message>
    <message>
        <source>bad speed &apos;%1&apos;: give 1, 2, 3, 4, 6, 8, 12, 16, 24 or 32</source>
        <translation>速度 &apos;%1&apos; が不正です: 1、2、3、4、6、8、12、16、24 または 32 を指定してください</translation>
    </message>
    <message>
        <source>bad background &apos;%1&apos;: give 0, 64, 128 or 192</source>
        <translation>背景 &apos;%1&apos; が不正です: 0、64、128 または 192 を指定してください</translation>
    </message>
    <message>
        <source>bad range &apos;%1&apos;: give full or limited</source>
        <translation>レンジ &apos;%1&apos; が不正です: full または limited を指定してください</translation>
    </message>
    <message>
        <source>bad bits &apos;%1&apos;: give 8 or 10</source>
        <translation>ビット数 &apos;%1&apos; が不正です: 8 または 10 を指定してください</translation>
    </message>
    <message>
        <source>bad native mode &apos;%1&apos;: give WxH, each from 1 to %2</source>
        <translation>ネイティブモード &apos;%1&apos; が不正です: WxH を各 1～%2 で指定してください</translation>
    </message>
    <message>
        <source>bad fit &apos;%1&apos;: give stretch or keep</source>
        <translation>fit &apos;%1&apos; が不正です: stretch または keep を指定してください</translation>
    </message>
    <message>
        <source>bad channels &apos;%1&apos;: give any of r, g, b, or none</source>
        <translation>チャンネル &apos;%1&apos; が不正です: r、g、b の任意の組み合わせ、または none を指定してください</translation>
    </message>
    <message>
        <source>%1 holds a character that Windows-1252 cannot show</source>
        <translation>%1 に Windows-1252 で表示できない文字が含まれています</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>不明なオプション &apos;%1&apos; (--help を参照)</translation>
    </message>
    <message>
        <source>--pattern is missing (see --help)</source>
        <translation>--pattern がありません (--help を参照)</translation>
    </message>
    <message>
        <source>--output is missing (see --help)</source>
        <translation>--output がありません (--help を参照)</translation>
    </message>
    <message>
        <source>not enough memory for a %1x%2 image</source>
        <translation>%1x%2 の画像に必要なメモリが足りません</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;</source>
        <translation>&apos;%1&apos; に書き込めません</translation>
    </message>
</context>
</TS>
