#include "surfaces/pattern_window.h"

#include "render/pattern_catalogue.h"
#include "surfaces/colour_code_dialog.h"
#include "surfaces/device_size.h"
#include "surfaces/display_server.h"
#include "surfaces/key_table.h"
#include "surfaces/motion/motion_repaint.h"
#include "surfaces/native_picture.h"
#include "surfaces/pattern_paint.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyleHints>
#include <QWindow>

namespace {

// The window is never erased, so it starts from what the screen showed; where the platform
// cannot take a screenshot it starts black. A Wayland client may not read the screen at all.
QImage WhatTheScreenShows(QScreen* screen)
{
    QImage image(ScreenDeviceSize(screen), QImage::Format_RGB32);
    image.fill(Qt::black);
    if (IsWayland())
        return image;
    const QPixmap shot = screen->grabWindow(0);
    if (!shot.isNull()) {
        QPainter painter(&image);
        painter.drawPixmap(image.rect(), shot);
    }
    return image;
}

// A left press closes the window at once, so the rest of that click, and a second click that
// makes it a double click, land on whatever the window uncovers: the view would take the double
// click for a request to open full screen again, a toolbar button for its command. They belong to
// the window that was closed and go nowhere. A second click is judged as Qt judges double clicks,
// by the events' own time stamps and positions, so a busy event loop changes nothing.
class ClickTailSwallower : public QObject {
public:
    explicit ClickTailSwallower(const QMouseEvent& closingPress)
        : QObject(qApp), pressTime_(closingPress.timestamp()), pressPosition_(closingPress.globalPosition())
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (!secondPress_) {
            if (type == QEvent::MouseButtonRelease)
                return true; // the closing click's own release
            const QPointF moved = mouse->globalPosition() - pressPosition_;
            const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
            secondPress_ =
                mouse->timestamp() - pressTime_ < static_cast<quint64>(QApplication::doubleClickInterval()) &&
                qAbs(moved.x()) <= distance && qAbs(moved.y()) <= distance;
            if (!secondPress_)
                Finish(); // a click of its own
            return secondPress_;
        }
        if (type == QEvent::MouseButtonRelease)
            Finish();
        return true;
    }

private:
    void Finish()
    {
        qApp->removeEventFilter(this);
        deleteLater();
    }

    quint64 pressTime_;
    QPointF pressPosition_;
    bool secondPress_ = false;
};

} // namespace

CFullScreenWnd* CFullScreenWnd::Open(DisplaySettings& settings, QWidget* over)
{
    return Open(settings, over ? over->screen() : QGuiApplication::primaryScreen(), over);
}

CFullScreenWnd* CFullScreenWnd::Open(DisplaySettings& settings, QScreen* screen, QWidget* returnTo)
{
    if (!screen)
        return nullptr;
    auto* window = new CFullScreenWnd(settings, screen);
    if (!ShowOpened(window))
        return nullptr;
    window->returnTo_ = returnTo ? returnTo->window() : nullptr;
    return window;
}

CFullScreenWnd::CFullScreenWnd(DisplaySettings& settings, QScreen* screen)
    : FullScreenWindow(screen), settings_(settings),
      frame_(WhatTheScreenShows(screen)) // before the window exists, or it would grab itself
{
    motion_ = new MotionAnimator(this);
    connect(motion_, &MotionAnimator::frameAdvanced, this, [this](qint64 shown) {
        Picture()->Refresh(MotionRepaintRegion(settings_, DeviceSize(), Picture()->PixelRatio(), shown + 1));
    });
}

void CFullScreenWnd::resizeEvent(QResizeEvent*) { FitFrameToWindow(); }

void CFullScreenWnd::SetMonitorScaler(const std::optional<MonitorScaler>& scaler)
{
    if (scaler == monitorScaler_)
        return;
    monitorScaler_ = scaler;
    drawnFor_.reset();
    tenBitDrawnFor_.reset();
    update();
}

// A resized window keeps what it showed where it still fits and starts black where it grew.
void CFullScreenWnd::FitFrameToWindow()
{
    const QSize size = DeviceSize();
    if (frame_.size() == size)
        return;
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(Qt::black);
    QPainter(&resized).drawImage(QRect(QPoint(0, 0), frame_.size()), frame_); // pixel for pixel
    frame_ = resized;
    drawnFor_.reset();
}

QImage::Format CFullScreenWnd::PictureFormat() const
{
    return HasTenBitForm(settings_.pattern) && PresentedBits() == 10 ? QImage::Format_RGB30 : QImage::Format_RGB32;
}

QImage* CFullScreenWnd::Compose(const QRegion&)
{
    FitFrameToWindow(); // the device pixel ratio may have changed with the screen
    moving_ = motion_->Follow(settings_.pattern);
    const std::int64_t frame = moving_ ? motion_->Clock().FrameNumber() : -1;
    if (PictureFormat() == QImage::Format_RGB30) {
        if (tenBitFrame_.size() != frame_.size()) {
            tenBitFrame_ = QImage(frame_.size(), QImage::Format_RGB30);
            tenBitDrawnFor_.reset();
        }
        if (tenBitDrawnFor_ != settings_) {
            DrawSettingsPattern(tenBitFrame_, settings_, MapMode::Anisotropic, tenBitFrame_.width(), {},
                                monitorScaler_);
            tenBitDrawnFor_ = settings_;
        }
        return &tenBitFrame_;
    }
    // The same settings draw the same pixels, so an uncovered window only shows the frame again;
    // a test that moves has a new picture for every frame.
    if (drawnFor_ != settings_ || drawnFrame_ != frame) {
        DrawSettingsPattern(frame_, settings_, MapMode::Anisotropic,
                            Picture()->Active() ? frame_.width() : ScreenDeviceWidth(CurrentScreen()),
                            moving_ ? motion_->Status() : MotionStatus{}, monitorScaler_);
        drawnFor_ = settings_;
        drawnFrame_ = frame;
    }
    return &frame_;
}

void CFullScreenWnd::Presented()
{
    if (moving_)
        motion_->FramePainted();
}

void CFullScreenWnd::keyPressEvent(QKeyEvent* event)
{
    if (IsSystemKey(event->key(), event->modifiers() & Qt::AltModifier)) {
        event->ignore();
        return;
    }
    switch (ApplyKey(settings_, LatinKeyFor(*event), event->isAutoRepeat(), event->modifiers())) {
    case KeyResult::Changed:
        ShowChangedSettings();
        break;
    case KeyResult::AskColour:
        AskForCustomColour(this, settings_.choices, [this] { ShowChangedSettings(); });
        break;
    case KeyResult::Ignored:
        break;
    case KeyResult::FullScreen:
    case KeyResult::NotInTable:
        PostClose();
        emit closeRequested();
        break;
    }
}

void CFullScreenWnd::ShowChangedSettings()
{
    // A picture of another depth is announced before it is asked for: Qt 6.8 stops painting a
    // window whose surface the ten-bit sub-surface has covered for a while, and paints it again
    // only once the sub-surface has gone.
    Picture()->Want(PictureFormat());
    Picture()->Refresh();
    emit settingsChanged();
}

void CFullScreenWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    new ClickTailSwallower(*event);
    PostClose();
    emit closeRequested();
}

// The first press of a double click has closed the window already; should the second one still
// arrive, it must not be taken for anything else.
void CFullScreenWnd::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void CFullScreenWnd::closeEvent(QCloseEvent* event)
{
    event->accept();
    // A close nobody here posted comes from the desktop (its close shortcut, a window menu's
    // Close): it asks as much as a key does, so windows shown together with this one close too.
    if (!ClosePosted())
        emit closeRequested();
    // Without a window manager nothing else would give the keyboard back.
    if (returnTo_)
        returnTo_->activateWindow();
    emit closed();
}
