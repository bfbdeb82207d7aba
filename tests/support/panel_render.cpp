/*
 * Turns a PanelRender description into a PanelRequest and draws it over a prefilled image, which
 * is returned even when drawing fails.
 */
#include "tests/support/panel_render.h"

#include <gtest/gtest.h>

QImage Render(const PanelRender& render)
{
    QImage image(render.width, render.height, render.format);
    image.fill(kUntouched);
    PanelRequest request;
    request.pattern = render.pattern;
    request.redMask = render.red;
    request.greenMask = render.green;
    request.blueMask = render.blue;
    request.legend = render.legend;
    request.motion = render.timing;
    // Must follow the copy of timing, which would otherwise overwrite the frame.
    request.motion.frame = render.frame;
    request.range = render.range;
    request.depthWording = render.wording;
    request.choices = render.choices;
    EXPECT_TRUE(DrawPanelTest(request, image)) << render.pattern;
    return image;
}
