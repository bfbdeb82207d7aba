<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BroadcastBars</name>
    <message>
        <source>%1 · limited range (16–235)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · full range (0–255)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Slideshow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds for each pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slideshow: every %1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Checkup</name>
    <message>
        <source>Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look at each of the six boxes, close up and from afar, for flicker, shimmer or crawling lines; each box is named at its top left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every box steady. A box that flickers is the panel&apos;s inversion scheme: text and pictures with that pattern flicker too.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckupSession</name>
    <message>
        <source>. It resamples every picture, so single pixels are blurred and pixel tests mean little: set the panel&apos;s native mode for the checkup, or go on to judge what the monitor shows as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourCodeDialog</name>
    <message>
        <source>Custom colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour as R,G,B (each 0 to 255) or #RRGGBB:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour: give R,G,B with each from 0 to 255, or #RRGGBB.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Inversion</name>
    <message>
        <source>dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sub-pixel dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2×1 dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1×2 dot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>. A hides this</source>
        <translation>。A キーでこの表示を隠せます</translation>
    </message>
    <message>
        <source> A hides this</source>
        <translation> A キーで隠せます</translation>
    </message>
</context>
<context>
    <name>MonitorFacts</name>
    <message>
        <source>the DisplayID display parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the preferred DisplayID timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first detailed timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the CTA-861 video format marked native</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>model year %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>week %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cd/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2, %3 Hz, scale %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2%3, from %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>native mode unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at its native mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT at its native mode: the monitor scales every picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 pixels per inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red %1; green %2; blue %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EOTFs %1; maximum %2, maximum frame average %3, minimum %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksums correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a checksum is WRONG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes that are not a whole EDID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonitorInfoCommand</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an EDID: it is larger than any EDID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an EDID: %2 bytes, less than one block of 128</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an EDID: it does not start with an EDID&apos;s header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a truncated EDID: %2 bytes, where its extension count asks for %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonitorMenu</name>
    <message>
        <source>, the monitor scales from its %1 × %2 panel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonitorScaler</name>
    <message>
        <source>The monitor scales: its panel is %1×%2, this signal %3×%4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MotionLegend</name>
    <message>
        <source>1 part/frame = %1 parts/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 px/frame = %2 px/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hz measured (mode %2 Hz), %3 dropped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, not synchronised to the display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up/Down speed, Left/Right background. Edges should stay sharp: a blur or trail is slow pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photograph at 1/10 s: a gap is a skipped frame, a bright part a repeat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelTests</name>
    <message>
        <source>%1 · 10 bits in this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · 10 bits to the display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · 8 bits in this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · 8 bits to the display</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Each bar should be even, its edges clean, no colour bleeding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under 1024 px levels are skipped; smoother upper halves: 10 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for dots of another colour: stuck or dead pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for clouds, bright corners or a tint: it should be even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper halves smoother than the lower ones: 10 bits reach the panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testcard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorbar 75%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorbar + red 75%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid + circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;W Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorbar + gray 75%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorbar 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Look for dark or coloured dots: dead or stuck pixels</source>
        <translation>暗い点や色の付いた点を探してください：ドット抜けや輝点です</translation>
    </message>
    <message>
        <source>Every pixel white; dark dots are dead pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for lit dots and light bleeding in at the edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every pixel black; lit dots are stuck pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every pixel red; dots of another colour are stuck subpixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every pixel green; dots of another colour are stuck subpixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every pixel blue; dots of another colour are stuck subpixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every pixel cyan; dots of another colour are stuck subpixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every pixel magenta; dots of another colour are stuck subpixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every pixel yellow; dots of another colour are stuck subpixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey 5%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark grey field for backlight bleed and clouding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey 10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey 25%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey field for clouding and tint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey 50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid grey field for uniformity and tint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey 75%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light grey field for uniformity and tint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All steps should show; up to 16 all black: limited range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps just above black; missing steps mean crushed blacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All steps should show; 235 and up all white: limited range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps just below white; missing steps mean clipped whites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From afar, the square that melts into its lines is the gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squares against line patterns show the display&apos;s gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ramps should be smooth, without bands or steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey, red, green and blue ramps show banding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for shimmer or grey mush; Inversion shows flicker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single pixel checkerboard shows flicker and scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical stripes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp lines, no grey mush or moire: one pixel per pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single pixel columns show scaling and phase errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal stripes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp lines, no grey mush, moire or flicker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single pixel rows show scaling and flicker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every edge line must show; a missing one means cropping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A grid to the last pixel shows cropping and overscan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The smallest text should be sharp, without coloured fringes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small text shows sharpness and scaling blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradients (10-bit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramps in 10 bits above 8-bit ones; smoother upper halves mean 10 bits reach the panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chroma 4:4:4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coloured pairs should stay as sharp as white on black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coloured text and stripes blur where colour arrives at less than full resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A box that flickers, shimmers or crawls matches the panel&apos;s inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six dot patterns; the one that flickers is the panel&apos;s inversion scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub-pixel layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A thin dark line on the right edge of red cells means RGB, on their left edge BGR; on their lower or upper edge a vertical layout; none, a panel without stripes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red and cyan cells show the order of the panel&apos;s sub-pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overscan and aspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first frame you see whole gives the overscan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames 1 to 5 % in from the edges and a circle show cropping and the aspect kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black uniformity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a dark room, look for clouds, bright corners and a glow around the cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black with a small white cross shows clouding and the glow around bright objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squares moving 4, 8 and 16 pixels a frame show blur, ghosting and skipped frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A part lit in turn each frame; a photograph shows skipped and repeated frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any colour, as a field or a window: arrows change it, Enter takes a code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A white window over a chosen share of the screen, for brightness and blooming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMPTE HD bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD colour bars with a ramp and black-level stripes, at the chosen video levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EBU bars 75%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight bars, the colours at 75 %, at the chosen video levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EBU bars 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight bars, the colours at 100 %, at the chosen video levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set brightness: +4 % stripe visible, −2 % stripe not</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SteeredTests</name>
    <message>
        <source>%1 % of the area: %2 x %3 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom colour  %1, %2, %3  %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up/Down change %1 (Shift: by 16), Left/Right the channel, Space field or window, Enter a code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Up/Down change the share</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The panel tests (%1), the tests that move (%2) and the broadcast bars (%3)
are drawn one pixel per pixel over the whole --size; --fit, --screen-width and --thick do not
change them. The broadcast bars are drawn in full range unless --range says. Nothing is
measured here, so the legend of a test that moves gives its speeds at 60 Hz.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value (see --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown pattern &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give WxH, each from 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad screen width &apos;%1&apos;: give 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad frame &apos;%1&apos;: give a whole number from 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad colour &apos;%1&apos;: give R,G,B (0 to 255 each) or #RRGGBB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad window percent &apos;%1&apos;: give 1, 2, 5, 10, 18, 25, 50 or 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad speed &apos;%1&apos;: give 1, 2, 3, 4, 6, 8, 12, 16, 24 or 32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad background &apos;%1&apos;: give 0, 64, 128 or 192</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad range &apos;%1&apos;: give full or limited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad bits &apos;%1&apos;: give 8 or 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad native mode &apos;%1&apos;: give WxH, each from 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad fit &apos;%1&apos;: give stretch or keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad channels &apos;%1&apos;: give any of r, g, b, or none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds a character that Windows-1252 cannot show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pattern is missing (see --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output is missing (see --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not enough memory for a %1x%2 image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
