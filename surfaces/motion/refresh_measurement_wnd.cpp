#include "surfaces/motion/refresh_measurement_wnd.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>

QString RefreshResultLine(const RefreshResult& result)
{
    const QLocale c = QLocale::c();
    return QStringList{result.connector,
                       c.toString(result.measuredRate, 'f', 2),
                       c.toString(result.modeRate, 'f', 2),
                       QString::number(result.frames),
                       QString::number(result.dropped),
                       result.synchronised ? QStringLiteral("synchronised") : QStringLiteral("not synchronised")}
        .join(QLatin1Char('\t'));
}

namespace {

// A region of device pixels in the widget's own coordinates, grown to whole logical pixels.
QRegion LogicalRegion(const QRegion& device, qreal ratio)
{
    if (ratio == 1)
        return device;
    QRegion logical;
    for (const QRect& rect : device) {
        const int left = static_cast<int>(std::floor(rect.left() / ratio));
        const int top = static_cast<int>(std::floor(rect.top() / ratio));
        const int right = static_cast<int>(std::ceil((rect.right() + 1) / ratio));
        const int bottom = static_cast<int>(std::ceil((rect.bottom() + 1) / ratio));
        logical += QRect(left, top, right - left, bottom - top);
    }
    return logical;
}

} // namespace

RefreshMeasurementWnd::RefreshMeasurementWnd(QScreen* screen, int seconds, DrawFrame draw, int stallSeconds)
    : FullScreenWindow(screen), seconds_(seconds), draw_(std::move(draw)), animator_(this)
{
    connect(&animator_, &MotionAnimator::frameAdvanced, this, &RefreshMeasurementWnd::OnFrameAdvanced);
    watchdog_ = new QTimer(this);
    watchdog_->setSingleShot(true);
    watchdog_->setInterval(stallSeconds * 1000);
    connect(watchdog_, &QTimer::timeout, this, [this] {
        if (done_)
            return;
        done_ = true;
        close();
        emit stalled();
    });
    watchdog_->start();
}

// The monitor went away: there is nothing left to measure.
void RefreshMeasurementWnd::OnScreenRemoved() { Cancel(); }

bool RefreshMeasurementWnd::AtFullSize() const { return Screen() && size() == Screen()->geometry().size(); }

QImage* RefreshMeasurementWnd::Compose(const QRegion& region)
{
    if (done_)
        return nullptr;
    // The measurement starts with the first frame drawn over the whole screen.
    if (!counting_ && AtFullSize()) {
        counting_ = true;
        animator_.Restart();
        if (region != QRegion(rect()))
            update(); // frame 0 is drawn whole, so all of it must reach the screen
    }
    // Its picture follows the widget's own size times its ratio, like the regions it repaints,
    // rather than the platform's device size: on headless sway the measured rate fell from 61 to
    // under 58 Hz with the latter.
    const qreal ratio = devicePixelRatioF();
    const QSize device(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)));
    if (frame_.size() != device) {
        frame_ = QImage(device, QImage::Format_RGB32);
        drawnFrame_ = -1;
    }
    if (drawnFrame_ != animator_.Clock().FrameNumber()) {
        draw_(frame_, animator_.Status());
        drawnFrame_ = animator_.Clock().FrameNumber();
    }
    return &frame_;
}

void RefreshMeasurementWnd::Presented() { animator_.FramePainted(); }

void RefreshMeasurementWnd::OnFrameAdvanced(qint64)
{
    if (done_)
        return;
    const FrameClock& clock = animator_.Clock();
    if (counting_)
        watchdog_->start();
    if (counting_ && clock.Elapsed() >= seconds_ * 1'000'000'000) {
        done_ = true;
        RefreshResult result;
        result.connector = Screen() ? Screen()->name() : QString();
        result.measuredRate = clock.MeasuredRate().value_or(0);
        result.modeRate = clock.ModeRate();
        result.frames = clock.FramesShown();
        result.dropped = clock.DroppedFrames();
        result.synchronised = animator_.Synchronised();
        close();
        emit finished(result);
        return;
    }
    // The next frame is drawn now, so that only what changed is handed to the display.
    if (frame_.isNull()) {
        update();
        return;
    }
    const QRegion changed = draw_(frame_, animator_.Status());
    drawnFrame_ = clock.FrameNumber();
    if (changed.isEmpty())
        update();
    else
        repaint(LogicalRegion(changed, devicePixelRatioF()));
}

void RefreshMeasurementWnd::keyPressEvent(QKeyEvent*) { Cancel(); }

void RefreshMeasurementWnd::mousePressEvent(QMouseEvent*) { Cancel(); }

void RefreshMeasurementWnd::Cancel()
{
    if (done_)
        return;
    done_ = true;
    close();
    emit cancelled();
}
