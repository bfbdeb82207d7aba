#include "surfaces/colour_depth.h"

#include "surfaces/display_server.h"
#include "surfaces/wayland_presenter.h"

#include <QScreen>

int PresentedBitsPerChannel(const QScreen* screen)
{
    if (!screen)
        return 8;
    if (IsWayland())
        return WaylandPresenter::Offers(QImage::Format_RGB30) ? 10 : 8;
    // Qt gives a window on a depth-30 X screen a ten-bit backing store, and paints a ten-bit
    // image into it unchanged.
    return screen->depth() == 30 ? 10 : 8;
}
