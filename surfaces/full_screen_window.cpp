#include "surfaces/full_screen_window.h"

#include "surfaces/colour_depth.h"
#include "surfaces/device_size.h"
#include "surfaces/display_server.h"
#include "surfaces/key_table.h"
#include "surfaces/native_picture.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <cmath>

FullScreenWindow::FullScreenWindow(QScreen* screen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), screen_(screen)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Nothing here is pointed at with an arrow, and one would hide the very pixels being judged.
    setCursor(Qt::BlankCursor);
    setFocusPolicy(Qt::StrongFocus);
    setScreen(screen);
    setGeometry(screen->geometry());
    // A window manager keeps its panels above a merely stay-on-top window; the full-screen state
    // lets the window cover them too.
    setWindowState(Qt::WindowFullScreen);
    picture_ = new NativePicture(this);

    connect(screen, &QScreen::geometryChanged, this, [this](const QRect& geometry) { setGeometry(geometry); });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this](QScreen* removed) {
        if (removed != screen_ && screen_)
            return;
        OnScreenRemoved();
    });
}

bool FullScreenWindow::ShowOpened(FullScreenWindow* window)
{
    window->show();
    if (!window->windowHandle() || !window->isVisible()) {
        delete window;
        return false;
    }
    window->raise();
    window->activateWindow();
    window->setFocus(Qt::ActiveWindowFocusReason);
    return true;
}

QSize FullScreenWindow::DeviceSize() const
{
    if (const auto native = picture_->DeviceSize())
        return *native;
    if (const QWindow* window = windowHandle(); window && window->handle())
        return WindowDeviceSize(window);
    return ScreenDeviceSize(CurrentScreen());
}

int FullScreenWindow::PresentedBits() const
{
    if (!IsWayland())
        if (QBackingStore* store = backingStore())
            if (QPaintDevice* device = store->paintDevice(); device && device->devType() == QInternal::Image)
                return KeepsTenBits(*static_cast<const QImage*>(device)) ? 10 : 8;
    // On Wayland they go through the window's own surface, which may not be made for them after all.
    if (!picture_->CanShow(QImage::Format_RGB30))
        return 8;
    return PresentedBitsPerChannel(CurrentScreen());
}

// Closing is posted so that the handler that asks finishes first.
void FullScreenWindow::PostClose()
{
    closePosted_ = true;
    QMetaObject::invokeMethod(
        this, [this] { close(); }, Qt::QueuedConnection);
}

void FullScreenWindow::OnScreenRemoved()
{
    hide();
    PostClose();
}

bool FullScreenWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Show && windowHandle())
        idleInhibitor_ = std::make_unique<IdleInhibitor>(windowHandle());
    else if (event->type() == QEvent::Hide)
        idleInhibitor_.reset();
    // Keys belong to this window, not to shortcuts of other windows; only system keys pass on.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!IsSystemKey(key->key(), key->modifiers() & Qt::AltModifier)) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void FullScreenWindow::paintEvent(QPaintEvent* event)
{
    QImage* picture = Compose(event->region());
    if (!picture)
        return;
    Present(*picture, event->region());
    Presented();
}

void FullScreenWindow::Present(QImage& picture, const QRegion& region)
{
    if (!picture_->Want(picture.format())) {
        // Its bits cannot reach the display: the window stays black and asks for a picture that
        // says what does.
        QPainter painter(this);
        for (const QRect& rect : region)
            painter.fillRect(rect, Qt::black);
        return;
    }
    if (picture_->Active()) {
        // The picture goes out whole in the monitor's own pixels, marked changed under region;
        // the window underneath stays black.
        QRegion changed;
        const qreal scale = picture_->PixelRatio();
        if (region != QRegion(rect()))
            for (const QRect& rect : region) {
                const int left = static_cast<int>(std::floor(rect.left() * scale));
                const int top = static_cast<int>(std::floor(rect.top() * scale));
                const int right = static_cast<int>(std::ceil((rect.right() + 1) * scale));
                const int bottom = static_cast<int>(std::ceil((rect.bottom() + 1) * scale));
                changed += QRect(left, top, right - left, bottom - top) & picture.rect();
            }
        picture_->Show(picture, changed);
        QPainter painter(this);
        for (const QRect& rect : region)
            painter.fillRect(rect, Qt::black);
        return;
    }
    // Only what needs repainting is copied, rectangle by rectangle, each grown to whole device
    // pixels. The painter works in device pixels, so that Qt copies the picture one for one at
    // any scale: asked to scale a rectangle that starts inside a device pixel (a logical pixel is
    // 1.5 device pixels at 150 %), it would sample the picture off by a pixel. A 10-bit picture
    // reaches a 10-bit backing store as it is.
    const qreal ratio = devicePixelRatioF();
    picture.setDevicePixelRatio(1);
    QPainter painter(this);
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    for (const QRect& rect : region) {
        const int left = static_cast<int>(std::floor(rect.left() * ratio));
        const int top = static_cast<int>(std::floor(rect.top() * ratio));
        const int right = static_cast<int>(std::ceil((rect.right() + 1) * ratio));
        const int bottom = static_cast<int>(std::ceil((rect.bottom() + 1) * ratio));
        const QRect device = QRect(left, top, right - left, bottom - top) & picture.rect();
        painter.drawImage(device.topLeft(), picture, device);
    }
}
