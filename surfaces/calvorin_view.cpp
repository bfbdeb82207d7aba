#include "surfaces/calvorin_view.h"

#include "render/panel/motion_geometry.h"
#include "render/panel/panel_tests.h"
#include "render/pattern_catalogue.h"
#include "surfaces/colour_code_dialog.h"
#include "surfaces/colour_depth.h"
#include "surfaces/full_screen_group.h"
#include "surfaces/key_table.h"
#include "surfaces/monitors/monitor_choice.h"
#include "surfaces/monitors/panel_scaling.h"
#include "surfaces/motion/motion_repaint.h"
#include "surfaces/pattern_paint.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>

#include <cmath>

CCalvorinView::CCalvorinView(DisplaySettings& settings, QWidget* parent) : QWidget(parent), settings_(settings)
{
    setFocusPolicy(Qt::StrongFocus);
    // Every paint fills the whole client area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    motion_ = new MotionAnimator(this);
    connect(motion_, &MotionAnimator::frameAdvanced, this, [this](qint64 shown) {
        const qreal ratio = devicePixelRatioF();
        const QSize device(static_cast<int>(std::lround(width() * ratio)),
                           static_cast<int>(std::lround(height() * ratio)));
        update(MotionRepaintRegion(settings_, device, ratio, shown + 1));
    });
}

void CCalvorinView::SetPaletteSizeSource(std::function<int()> source) { paletteSize_ = std::move(source); }

void CCalvorinView::Changed()
{
    update();
    emit settingsChanged();
}

void CCalvorinView::OnSelectPattern(std::int32_t pattern)
{
    SelectPattern(settings_, pattern);
    Changed();
}

void CCalvorinView::OnRgbRed()
{
    ToggleMask(settings_.redMask);
    Changed();
}

void CCalvorinView::OnRgbGreen()
{
    ToggleMask(settings_.greenMask);
    Changed();
}

void CCalvorinView::OnRgbBlue()
{
    ToggleMask(settings_.blueMask);
    Changed();
}

void CCalvorinView::OnOptionsText()
{
    settings_.textOn = !settings_.textOn;
    Changed();
}

void CCalvorinView::OnOptionsThickLines()
{
    settings_.thickLines = !settings_.thickLines;
    Changed();
}

std::optional<MonitorScaler> CCalvorinView::MonitorScalerOn(const QScreen* screen) const
{
    const MonitorInfo* monitor = monitorChoice_ ? monitorChoice_->Monitors().Find(screen) : nullptr;
    return monitor ? MonitorScalerOf(*monitor) : std::nullopt;
}

void CCalvorinView::OnVideoRange(VideoRange range)
{
    settings_.range = range;
    Changed();
}

void CCalvorinView::OnViewFullScreen()
{
    // The window lives on its own; the view only wants to show what was changed in it. The view
    // stands still from before the window starts, which takes a while (it reads the screen).
    motion_->SetSuspended(true);
    QScreen* target = monitorChoice_ ? monitorChoice_->ScreenForFullScreen(window()) : screen();
    const std::vector<QScreen*> screens =
        monitorChoice_ ? monitorChoice_->ScreensForFullScreen(window()) : std::vector<QScreen*>{target};
    FullScreenGroup* fullScreen = FullScreenGroup::Open(settings_, screens, target, this);
    if (!fullScreen) {
        motion_->SetSuspended(coveringWindows_ > 0);
        return;
    }
    const auto showMonitorScalers = [this, fullScreen] {
        for (CFullScreenWnd* window : fullScreen->Windows())
            window->SetMonitorScaler(MonitorScalerOn(window->screen()));
    };
    showMonitorScalers();
    // A monitor switched to another mode while the windows are open scales differently, or no
    // longer: the list reads it again, and the legends follow.
    if (monitorChoice_)
        connect(&monitorChoice_->Monitors(), &MonitorList::changed, fullScreen, showMonitorScalers);
    ++coveringWindows_;
    fullScreen_ = fullScreen;
    connect(fullScreen, &FullScreenGroup::closed, this, [this] {
        if (--coveringWindows_ == 0)
            motion_->SetSuspended(false);
        Changed();
        emit fullScreenClosed();
    });
}

void CCalvorinView::ShowChangedSettingsEverywhere()
{
    if (fullScreen_)
        for (CFullScreenWnd* window : fullScreen_->Windows())
            window->update();
    Changed();
}

void CCalvorinView::keyPressEvent(QKeyEvent* event)
{
    if (IsSystemKey(event->key(), event->modifiers().testFlag(Qt::AltModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (ApplyKey(settings_, LatinKeyFor(*event), event->isAutoRepeat(), event->modifiers())) {
    case KeyResult::Changed:
        Changed();
        break;
    case KeyResult::AskColour:
        AskForCustomColour(this, settings_.choices, [this] { Changed(); });
        break;
    case KeyResult::FullScreen:
        OnViewFullScreen();
        break;
    case KeyResult::Ignored:
        break;
    case KeyResult::NotInTable:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CCalvorinView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only the left button's double click asks for full screen.
    if (event->button() == Qt::LeftButton)
        OnViewFullScreen();
    QWidget::mouseDoubleClickEvent(event);
}

int CCalvorinView::PaletteSize() const { return paletteSize_ ? paletteSize_() : PaletteSizeOf(screen()); }

namespace {

// The window's backing store when Qt paints the window into an image, as its raster backing
// stores do; null otherwise (grabbing into a pixmap, printing).
QImage* BackingStoreImage(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    return static_cast<QImage*>(device);
}

// The view's own pixels inside the window's backing store, when Qt paints the window into a plain
// 32-bit image at whole-pixel offsets, as its raster backing stores do; a null image otherwise
// (grabbing into a pixmap, printing, an unusual backing store). A store of ten bits per channel
// is handed out as Format_RGB30 (opaque pixels mean the same there) only when tenBits asks for
// it; the 8-bit patterns go through Qt, which widens them.
QImage PixelsInBackingStore(QPainter& painter, QSize devicePixels, qreal ratio, bool tenBits)
{
    QImage* store = BackingStoreImage(painter);
    if (!store)
        return {};
    const QImage::Format format = store->format();
    if (tenBits ? format != QImage::Format_A2RGB30_Premultiplied && format != QImage::Format_RGB30
                : format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
                      format != QImage::Format_ARGB32_Premultiplied)
        return {};
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || !qFuzzyCompare(transform.m11(), ratio) ||
        !qFuzzyCompare(transform.m22(), ratio) || transform.dx() != std::floor(transform.dx()) ||
        transform.dy() != std::floor(transform.dy()))
        return {};
    const QRect area(QPoint(static_cast<int>(transform.dx()), static_cast<int>(transform.dy())), devicePixels);
    if (!store->rect().contains(area))
        return {};
    // Opaque 0xFFRRGGBB pixels mean the same in all three 8-bit formats, opaque 0xC0000000 | r <<
    // 20 | g << 10 | b ones in both 10-bit formats.
    uchar* first = store->bits() + area.y() * store->bytesPerLine() + area.x() * 4;
    return QImage(first, area.width(), area.height(), store->bytesPerLine(),
                  tenBits ? QImage::Format_RGB30 : QImage::Format_RGB32);
}

void Fill(QImage& image, const QRect& area, const QColor& colour)
{
    const QRect inside = area.intersected(image.rect());
    if (inside.isEmpty())
        return;
    QImage part(image.bits() + inside.y() * image.bytesPerLine() + inside.x() * 4, inside.width(), inside.height(),
                image.bytesPerLine(), image.format());
    part.fill(colour);
}

// Erases the strip to the right of or below the canvas, which keeps the canvas's 3199:2399
// shape from the top left corner. The strip starts two pixels early so that no rounding of the
// canvas's edge can leave a column or row unerased; the pattern paints over the overlap.
void EraseBesideCanvas(QImage& image, const QColor& colour)
{
    const qint64 width = image.width();
    const qint64 height = image.height();
    if (width * 2399 > height * 3199) {
        const int canvasWidth = static_cast<int>(height * 3199 / 2399);
        Fill(image, QRect(canvasWidth - 2, 0, image.width(), image.height()), colour);
    } else {
        const int canvasHeight = static_cast<int>(width * 2399 / 3199);
        Fill(image, QRect(0, canvasHeight - 2, image.width(), image.height()), colour);
    }
}

} // namespace

void CCalvorinView::paintEvent(QPaintEvent*)
{
    window()->setWindowTitle(QStringLiteral("Calvorin"));

    // A modal box must not run inside a paint: the warning comes right after this paint, and
    // the pattern is drawn once it has been dismissed.
    if (!settings_.lowColour && !warningPending_) {
        const int entries = PaletteSize();
        if (entries == 256 || entries == 16) {
            warningPending_ = true;
            QMetaObject::invokeMethod(this, &CCalvorinView::ShowLowColourWarning, Qt::QueuedConnection);
        }
    }

    // The pattern is drawn at the screen's own resolution, so it stays sharp on scaled screens,
    // and straight into the window's pixels where Qt allows, which saves a copy of every pixel.
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels(static_cast<int>(std::lround(width() * ratio)),
                             static_cast<int>(std::lround(height() * ratio)));
    QPainter painter(this);
    // A pattern with a ten-bit form is drawn in ten bits where the window keeps them; every other
    // one keeps its 8-bit pixels.
    const QImage* store = BackingStoreImage(painter);
    const bool tenBits = HasTenBitForm(settings_.pattern) && store && KeepsTenBits(*store);
    QImage direct = PixelsInBackingStore(painter, devicePixels, ratio, tenBits);
    const QImage::Format format = tenBits ? QImage::Format_RGB30 : QImage::Format_RGB32;
    if (direct.isNull() && (image_.size() != devicePixels || image_.format() != format))
        image_ = QImage(devicePixels, format);
    QImage& target = direct.isNull() ? image_ : direct;
    if (target.isNull())
        return;

    const bool drawing = !warningPending_;
    const bool moving = motion_->Follow(drawing ? settings_.pattern : 0);
    const QColor windowColour = palette().color(QPalette::Base);
    const int screenWidth = ScreenDeviceWidth(QGuiApplication::primaryScreen());
    // A panel test covers the whole client area and a classic pattern its canvas, unless the
    // Saw's or the Sweep's sample columns leave gaps: only then is the canvas erased under it.
    if (!drawing)
        target.fill(windowColour);
    else if (PatternCoversCanvas(target, settings_, MapMode::Isotropic, screenWidth))
        EraseBesideCanvas(target, windowColour);
    else if (!IsPanelTest(settings_.pattern))
        target.fill(windowColour);
    if (drawing)
        DrawSettingsPattern(target, settings_, MapMode::Isotropic, screenWidth,
                            moving ? motion_->Status() : MotionStatus{}, MonitorScalerOn(screen()));

    if (direct.isNull()) {
        image_.setDevicePixelRatio(ratio);
        painter.drawImage(QPoint(0, 0), image_);
    }
    if (moving)
        motion_->FramePainted();
}

void CCalvorinView::ShowLowColourWarning()
{
    QMessageBox box(QMessageBox::Warning, tr("Just want you to know"),
                    tr("You need at least 16 bit high color\nfor proper program operation"), QMessageBox::Ok, this);
    box.exec();
    settings_.lowColour = true;
    warningPending_ = false;
    Changed();
}
