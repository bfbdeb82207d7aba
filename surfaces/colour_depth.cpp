#include "surfaces/colour_depth.h"

#include "surfaces/display_server.h"
#include "surfaces/monitors/wayland_output_scaling.h"
#include "surfaces/wayland_presenter.h"

#include <QHash>
#include <QImage>
#include <QScreen>

namespace {

// Whether the program's own surface lays a buffer of the output's mode over it pixel for pixel,
// which is how ten bits reach a Wayland compositor (Qt's own buffers have 8). The compositor is
// asked again only when Qt reports the output changed: a new size or scale.
bool PresenterFits(const QScreen& screen)
{
    struct Answer {
        QSize logical;
        qreal ratio = 0;
        bool fits = false;
    };
    static QHash<QString, Answer> answers;
    Answer& answer = answers[screen.name()];
    if (answer.logical != screen.geometry().size() || answer.ratio != screen.devicePixelRatio()) {
        const auto mode = WaylandOutputMode(screen.name());
        answer = {screen.geometry().size(), screen.devicePixelRatio(),
                  mode && ViewportGivesOneToOne(*mode, screen.geometry().size())};
    }
    return answer.fits;
}

} // namespace

int PresentedBitsPerChannel(const QScreen* screen)
{
    if (!screen)
        return 8;
    if (IsWayland())
        return WaylandPresenter::Offers(QImage::Format_RGB30) && PresenterFits(*screen) ? 10 : 8;
    // Qt gives a window on a depth-30 X screen a ten-bit backing store, and paints a ten-bit
    // image into it unchanged.
    return screen->depth() == 30 ? 10 : 8;
}

bool KeepsTenBits(const QImage& store) { return store.pixelFormat().redSize() >= 10; }
