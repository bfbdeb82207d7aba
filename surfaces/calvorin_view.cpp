#include "surfaces/calvorin_view.h"

#include "surfaces/full_screen_wnd.h"
#include "surfaces/key_table.h"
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
}

void CCalvorinView::SetPaletteSizeSource(std::function<int()> source) { paletteSize_ = std::move(source); }

void CCalvorinView::Changed()
{
    update();
    emit settingsChanged();
}

void CCalvorinView::OnSelectPattern(std::int32_t pattern)
{
    settings_.pattern = pattern;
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

void CCalvorinView::OnViewFullScreen()
{
    // The window lives on its own; the view only wants to show what was changed in it.
    if (CFullScreenWnd* window = CFullScreenWnd::Open(settings_, this))
        connect(window, &CFullScreenWnd::closed, this, &CCalvorinView::Changed);
}

void CCalvorinView::keyPressEvent(QKeyEvent* event)
{
    if (IsSystemKey(event->key(), event->modifiers().testFlag(Qt::AltModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (ApplyKey(settings_, event->key())) {
    case KeyResult::Changed:
        Changed();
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
    OnViewFullScreen();
    QWidget::mouseDoubleClickEvent(event);
}

int CCalvorinView::PaletteSize() const { return paletteSize_ ? paletteSize_() : PaletteSizeOf(screen()); }

namespace {

// The view's own pixels inside the window's backing store, when Qt paints the window into a plain
// 32-bit image at whole-pixel offsets, as its raster backing stores do; a null image otherwise
// (grabbing into a pixmap, printing, an unusual backing store).
QImage PixelsInBackingStore(QPainter& painter, QSize devicePixels, qreal ratio)
{
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    auto* store = static_cast<QImage*>(device);
    const QImage::Format format = store->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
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
    // Opaque 0xFFRRGGBB pixels mean the same in all three formats.
    uchar* first = store->bits() + area.y() * store->bytesPerLine() + area.x() * 4;
    return QImage(first, area.width(), area.height(), store->bytesPerLine(), QImage::Format_RGB32);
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
    QImage direct = PixelsInBackingStore(painter, devicePixels, ratio);
    if (direct.isNull() && image_.size() != devicePixels)
        image_ = QImage(devicePixels, QImage::Format_RGB32);
    QImage& target = direct.isNull() ? image_ : direct;
    if (target.isNull())
        return;

    target.fill(palette().color(QPalette::Base)); // the erase
    if (!warningPending_)
        DrawSettingsPattern(target, settings_, MapMode::Isotropic, ScreenDeviceWidth(QGuiApplication::primaryScreen()));

    if (direct.isNull()) {
        image_.setDevicePixelRatio(ratio);
        painter.drawImage(QPoint(0, 0), image_);
    }
}

void CCalvorinView::ShowLowColourWarning()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Just want you to know"),
                    QStringLiteral("You need at least 16 bit high color\nfor proper program operation"),
                    QMessageBox::Ok, this);
    box.exec();
    settings_.lowColour = true;
    warningPending_ = false;
    Changed();
}
