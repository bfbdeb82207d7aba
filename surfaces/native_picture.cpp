#include "surfaces/native_picture.h"

#include "surfaces/display_server.h"
#include "surfaces/monitors/wayland_output_scaling.h"
#include "surfaces/qt_private.h"
#include "surfaces/wayland_presenter.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPlatformSurfaceEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cstring>

NativePicture::NativePicture(QWidget* window) : QObject(window), widget_(window), format_(QImage::Format_RGB32)
{
    if (!IsWayland())
        return;
    widget_->installEventFilter(this);
    wake_.setInterval(1);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &NativePicture::Dispatch);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &NativePicture::TearDown);
}

NativePicture::~NativePicture() { TearDown(); }

std::optional<QSize> NativePicture::DeviceSize() const
{
    if (!presenter_)
        return std::nullopt;
    return presenter_->Pixels();
}

qreal NativePicture::PixelRatio() const
{
    if (presenter_)
        return static_cast<qreal>(presenter_->Pixels().width()) / presenter_->Logical().width();
    return widget_ ? widget_->devicePixelRatioF() : 1.0;
}

bool NativePicture::Show(const QImage& frame, const QRegion& changed)
{
    if (!presenter_)
        return false;
    presenter_->Present(
        [frame](QImage& buffer, const QRegion& stale) {
            // In the same format the bytes are copied as they are: 10 bits a channel stay 10.
            if (frame.format() != buffer.format() || frame.size() != buffer.size()) {
                buffer.fill(Qt::black);
                QPainter(&buffer).drawImage(QPoint(0, 0), frame);
                return;
            }
            for (const QRect& rect : stale) {
                const auto bytes = static_cast<std::size_t>(rect.width()) * 4;
                for (int y = rect.top(); y <= rect.bottom(); ++y)
                    std::memcpy(buffer.scanLine(y) + rect.left() * 4, frame.constScanLine(y) + rect.left() * 4, bytes);
            }
        },
        changed);
    return true;
}

bool NativePicture::Want(QImage::Format format)
{
    if (!IsWayland() || !widget_)
        return true;
    if (format != QImage::Format_RGB30)
        format = QImage::Format_RGB32; // all the presenter knows besides
    if (format != format_) {
        format_ = format;
        failedAt_ = QSize();
        TearDown();
        if (window_ && window_->isExposed())
            Build();
    }
    if (format_ != QImage::Format_RGB30 || presenter_)
        return true;
    tenBitsFailedAt_ = widget_->size();
    widget_->update();
    return false;
}

bool NativePicture::CanShow(QImage::Format format) const
{
    return format != QImage::Format_RGB30 || !IsWayland() || !widget_ || widget_->size() != tenBitsFailedAt_;
}

void NativePicture::Refresh(const QRegion& region)
{
    if (!widget_)
        return;
    const QRegion what = region.isEmpty() ? QRegion(widget_->rect()) : region;
    if (presenter_ && widget_->isVisible())
        widget_->repaint(what);
    else
        widget_->update(what);
}

bool NativePicture::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched == widget_) {
            failedAt_ = QSize();
            tenBitsFailedAt_ = QSize();
        }
        break;
    case QEvent::Hide:
        TearDown();
        break;
    case QEvent::PlatformSurface:
        if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            TearDown();
        break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
        // Qt 6.8 learns a window's fractional scale only once the window is shown, and then draws
        // its own buffers at the output's mode: whether they need a presenter is asked again.
        if (watched == window_) {
            failedAt_ = QSize();
            TearDown();
            if (window_->isExposed())
                Build();
        }
        break;
#endif
    case QEvent::Expose:
    case QEvent::Resize:
        // Qt gives the window its surface when it first shows it; a new size needs new buffers.
        if (presenter_ && widget_ && presenter_->Logical() != widget_->size())
            TearDown();
        if (!presenter_ && window_ && window_->isExposed())
            Build();
        break;
    default:
        break;
    }
    if (watched == widget_ && event->type() == QEvent::Show && !window_ && widget_->windowHandle()) {
        window_ = widget_->windowHandle();
        window_->installEventFilter(this);
    }
    return false;
}

void NativePicture::Build()
{
    if (!widget_ || !window_ || !widget_->isVisible())
        return;
    const QSize logical = widget_->size();
    const QScreen* screen = widget_->screen();
    if (!screen || logical != screen->geometry().size() || logical == failedAt_)
        return;
    const auto mode = WaylandOutputMode(screen->name());
    // Where Qt's own buffers already land 1:1, they stay unless the picture has more bits than
    // they carry: a compositor may show a window's own buffers faster than a sub-surface's (mutter
    // 43 at scale 1 showed the refresh measurement at 50 Hz through the window and at 11 to 20 Hz
    // through the sub-surface). They do at a whole-number scale, and from Qt 6.6 on at a
    // fractional one too where the compositor tells the window its scale: Qt then draws at 1.5 and
    // lays a buffer of the mode's size over the logical size with a viewport of its own.
    const qreal qtRatio = PlatformWindowRatio(window_);
    const QSize qtBuffer(qRound(logical.width() * qtRatio), qRound(logical.height() * qtRatio));
    const bool tenBits = format_ == QImage::Format_RGB30;
    if (mode && (tenBits || *mode != qtBuffer) && ViewportGivesOneToOne(*mode, logical))
        presenter_ = WaylandPresenter::Create(window_, *mode, logical, format_);
    if (!presenter_) {
        failedAt_ = logical;
        return;
    }
    // Qt's reader thread reads the connection for every queue; what it read for ours is run
    // whenever the GUI thread wakes or is about to sleep. It wakes the GUI thread only for what
    // Qt itself was sent, though, and a window covered by its sub-surface may be sent nothing
    // for seconds: while a frame or a free buffer is awaited, a short timer wakes it too.
    if (auto* dispatcher = QAbstractEventDispatcher::instance(thread())) {
        awake_ = connect(dispatcher, &QAbstractEventDispatcher::awake, this, &NativePicture::Dispatch);
        aboutToBlock_ = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &NativePicture::Dispatch);
    }
    // The sub-surface shows once the window commits again.
    widget_->update();
    emit changed();
}

void NativePicture::Dispatch()
{
    if (!presenter_)
        return;
    // Whether to wake is decided first: the frame's done function, which Dispatch() calls last,
    // may end the presenter.
    if (presenter_->Awaiting()) {
        if (!wake_.isActive())
            wake_.start();
    } else {
        wake_.stop();
    }
    presenter_->Dispatch();
}

void NativePicture::TearDown()
{
    disconnect(awake_);
    disconnect(aboutToBlock_);
    wake_.stop();
    if (!presenter_)
        return;
    presenter_.reset();
    if (widget_)
        widget_->update();
    emit changed();
}
