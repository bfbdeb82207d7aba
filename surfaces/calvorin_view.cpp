#include "surfaces/calvorin_view.h"

#include "surfaces/full_screen_wnd.h"
#include "surfaces/key_table.h"
#include "surfaces/pattern_paint.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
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

    // The pattern is drawn at the screen's own resolution, so it stays sharp on scaled screens.
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)));
    if (image_.size() != devicePixels)
        image_ = QImage(devicePixels, QImage::Format_RGB32);
    if (image_.isNull())
        return;
    image_.fill(palette().color(QPalette::Base));
    if (!warningPending_)
        DrawSettingsPattern(image_, settings_, MapMode::Isotropic, ScreenDeviceWidth(QGuiApplication::primaryScreen()));
    image_.setDevicePixelRatio(ratio);

    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image_);
}

void CCalvorinView::ShowLowColourWarning()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Just want you to know"),
                    QStringLiteral("You need at least 16 bit high color\nfor proper program operation"), QMessageBox::Ok,
                    this);
    box.exec();
    settings_.lowColour = true;
    warningPending_ = false;
    Changed();
}
