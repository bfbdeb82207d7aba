#include "surfaces/checkup/checkup_window.h"

#include "render/pattern_catalogue.h"
#include "render/render_pattern.h"
#include "surfaces/checkup/checkup_overlay.h"
#include "surfaces/checkup/checkup_panels.h"
#include "surfaces/device_size.h"
#include "surfaces/key_table.h"
#include "surfaces/native_picture.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {

QElapsedTimer Started()
{
    QElapsedTimer timer;
    timer.start();
    return timer;
}

} // namespace

CheckupWindow* CheckupWindow::Open(QScreen* screen, Options options)
{
    if (!screen)
        return nullptr;
    auto* window = new CheckupWindow(screen, std::move(options));
    return ShowOpened(window) ? window : nullptr;
}

CheckupWindow::CheckupWindow(QScreen* screen, Options options)
    : FullScreenWindow(screen), options_(std::move(options)), clock_(Started()),
      state_(std::make_unique<CheckupState>(CheckupState{
          CheckupSteps([this] { return std::chrono::milliseconds(clock_.elapsed()); }),
          Crosshair(ScreenDeviceSize(screen)),
      })),
      idle_(options_.idleLimit, [this] { return std::chrono::milliseconds(clock_.elapsed()); })
{
    // The crosshair is the pointer here.
    setMouseTracking(true);
    //: Window title; Calvorin is the program's name
    setWindowTitle(tr("Calvorin checkup"));
    pictureSize_ = ScreenDeviceSize(screen);
    connect(Picture(), &NativePicture::changed, this, [this] {
        // The picture now has the monitor's own pixels, or Qt's again: a crosshair nobody has
        // moved yet stays in its middle.
        const QSize size = DeviceSize();
        const bool untouched = state_->crosshair.Position() == Crosshair(pictureSize_).Position();
        state_->crosshair.Resize(size);
        if (untouched)
            state_->crosshair = Crosshair(size);
        pictureSize_ = size;
    });

    idleTimer_.setSingleShot(true);
    connect(&idleTimer_, &QTimer::timeout, this, &CheckupWindow::OnIdleTimer);
    ArmIdleTimer();
}

// The monitor went away: the checkup ends there, and its report is still saved.
void CheckupWindow::OnScreenRemoved()
{
    hide();
    if (Steps().Ended())
        PostClose();
    else
        End();
}

void CheckupWindow::End()
{
    if (Steps().Ended())
        return;
    state_->steps.End();
    Apply(CheckupOutcome::Ended);
}

void CheckupWindow::ShowReportStatus(const QString& status)
{
    reportStatus_ = status;
    if (!Screen()) {
        PostClose();
        return;
    }
    if (isHidden()) {
        show();
        raise();
        activateWindow();
    }
    Picture()->Refresh();
}

void CheckupWindow::Apply(CheckupOutcome outcome)
{
    switch (outcome) {
    case CheckupOutcome::Nothing:
        return;
    case CheckupOutcome::Changed:
        Picture()->Refresh();
        return;
    case CheckupOutcome::Ended:
        idleTimer_.stop();
        Picture()->Refresh();
        emit ended();
        return;
    }
}

void CheckupWindow::Touch()
{
    idle_.Touch();
    ArmIdleTimer();
}

void CheckupWindow::ArmIdleTimer()
{
    if (const auto left = idle_.TimeLeft(); left && !Steps().Ended())
        idleTimer_.start(*left);
    else
        idleTimer_.stop();
}

// The timer says when the pause should be due; the watch decides, so a late or early timer
// changes nothing.
void CheckupWindow::OnIdleTimer()
{
    if (Steps().Ended() || Steps().Paused())
        return;
    if (!idle_.Due()) {
        ArmIdleTimer();
        return;
    }
    state_->steps.Pause();
    Picture()->Refresh();
}

void CheckupWindow::resizeEvent(QResizeEvent*)
{
    state_->crosshair.Resize(Picture()->DeviceSize().value_or(ScreenDeviceSize(CurrentScreen())));
    patternStep_ = -1;
}

void CheckupWindow::keyPressEvent(QKeyEvent* event)
{
    if (IsSystemKey(event->key(), event->modifiers() & Qt::AltModifier)) {
        event->ignore();
        return;
    }
    const int key = LatinKeyFor(*event); // letters by their place under any layout
    if (Steps().Ended()) {
        // The summary stays until a deliberate key: not a held one, not a lone modifier.
        if (!event->isAutoRepeat() && CheckupCommandFor(key) != CheckupCommand::Modifier && !reportStatus_.isEmpty())
            PostClose();
        return;
    }
    const CheckupOutcome outcome = ApplyCheckupKey(*state_, key, event->modifiers() & Qt::ShiftModifier,
                                                   event->modifiers() & Qt::ControlModifier, event->isAutoRepeat());
    Touch();
    Apply(outcome);
}

void CheckupWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (Steps().Ended()) {
        if (!reportStatus_.isEmpty())
            PostClose();
        return;
    }
    // The click marks where it was made, even when no movement came before it.
    if (!Steps().Paused() && !Steps().PanelShown())
        state_->crosshair.PointAt(event->position(), Picture()->PixelRatio());
    const CheckupOutcome outcome = ApplyCheckupClick(*state_);
    Touch();
    Apply(outcome);
}

// Qt turns a quick second press into a double click; for the checkup it is just another click.
void CheckupWindow::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void CheckupWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (Steps().Ended() || Steps().Paused())
        return;
    const DevicePoint before = state_->crosshair.Position();
    state_->crosshair.PointAt(event->position(), Picture()->PixelRatio());
    Touch();
    if (state_->crosshair.Position() != before && state_->overlayShown)
        Picture()->Refresh();
}

void CheckupWindow::closeEvent(QCloseEvent* event)
{
    // Closed from outside (the window manager's close) before the end: end as Escape does, so
    // the report is saved; the summary then closes as usual.
    if (!Steps().Ended() && !ClosePosted()) {
        event->ignore();
        End();
        return;
    }
    event->accept();
    idleTimer_.stop();
    if (!closedEmitted_) {
        closedEmitted_ = true;
        emit closed();
    }
}

void CheckupWindow::DrawStep(int step)
{
    const QSize size = DeviceSize();
    if (patternStep_ == step && pattern_.size() == size)
        return;
    pattern_ = QImage(size, QImage::Format_RGB32);
    pattern_.fill(Qt::black);
    const std::string_view name = CheckupStepTable()[step].pattern;
    PatternRequest request;
    request.pattern = ParsePatternArgument(name).value_or(0);
    // Every channel on, whatever the settings say; the panel tests without their legend.
    request.redMask = request.greenMask = request.blueMask = 255;
    const bool card = request.pattern == Pattern::Testcard;
    request.textOn = card && options_.card.textOn ? 1 : 0;
    request.thickLines = card && options_.card.thickLines ? 1 : 0;
    request.text1 = options_.card.text1;
    request.text2 = options_.card.text2;
    RenderPattern(pattern_, request, CanvasMapping{MapMode::Anisotropic, size.width()});
    patternStep_ = step;
}

QImage* CheckupWindow::Compose(const QRegion&)
{
    const qreal scale = Picture()->PixelRatio();
    const CheckupSteps& steps = Steps();
    if (steps.Ended() || steps.Paused()) {
        frame_ = QImage(DeviceSize(), QImage::Format_RGB32);
        if (steps.Ended())
            DrawSummaryPanel(frame_, steps.Summary(),
                             reportStatus_.isEmpty() ? tr("Saving the report\u2026") : reportStatus_, scale);
        else
            DrawPausedScreen(frame_, scale);
    } else {
        const int step = steps.Current();
        DrawStep(step);
        frame_ = pattern_;
        if (state_->overlayShown)
            DrawCheckupOverlay(frame_, state_->crosshair.Position(), steps.MarksOf(step), scale);
        if (steps.PanelShown())
            DrawInstructionPanel(frame_, step, steps.StepCount(), CheckupStepTable()[step],
                                 step == 0 ? options_.notice : QString(), scale);
    }
    return &frame_;
}
