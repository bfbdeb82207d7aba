/*
 * Runs the exerciser through its stages: the warning, the flashing square, the end. While
 * flashing, each paint goes through Compose and then Presented, which asks the pacer for a frame;
 * its frameDue calls NextColour, whose refresh brings the next paint. Keys and clicks move the
 * square through PlaceSquare, which also places the readout. frame_ lasts from paint to paint, so
 * Compose changes only what differs from what it drew last. End stops the timers and the pacer and
 * posts the close; closeEvent reports the result.
 */
#include "surfaces/exerciser/pixel_exerciser_window.h"

#include "surfaces/exerciser/exerciser_square.h"
#include "surfaces/key_table.h"
#include "surfaces/motion/display_pacer.h"
#include "surfaces/native_picture.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <cmath>

namespace {

// Full red, green, blue, white and black: each sub-pixel fully on and fully off in turn.
constexpr std::array<QRgb, 5> kColours = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000};

constexpr int kReadoutMargin = 16;
constexpr int kReadoutPadding = 8;

// Both the measuring in ReadoutFor and the drawing in DrawReadout use this font; with different
// ones the text would not match its box.
QFont ReadoutFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(20);
    return font;
}

} // namespace

//: Shown before the exerciser starts, in large type on a black screen
const char* const PixelExerciserWindow::kWarning = QT_TRANSLATE_NOOP(
    "PixelExerciserWindow",
    "This flashes colours rapidly. Do not use it if you, or anyone who can see the screen, may be sensitive to "
    "flashing light.");

PixelExerciserWindow* PixelExerciserWindow::Open(QScreen* screen, const Options& options)
{
    // On either failure there is nothing for the caller to free: no window was made, or ShowOpened
    // has deleted it.
    if (!screen)
        return nullptr;
    auto* window = new PixelExerciserWindow(screen, options);
    if (!ShowOpened(window))
        return nullptr;
    return window;
}

PixelExerciserWindow::PixelExerciserWindow(QScreen* screen, const Options& options)
    : FullScreenWindow(screen), options_(options)
{
    //: Window title; Calvorin is the program's name
    setWindowTitle(tr("Calvorin pixel exerciser"));
    square_ = ExerciserSquare::Start(options_.square, DeviceSize());
    readoutTimer_.setInterval(1000);
    // NextColour refreshes only the square's area, so new digits need this refresh of their own.
    // The test matters because Logical turns an empty rectangle into one of 2 x 2.
    connect(&readoutTimer_, &QTimer::timeout, this, [this] {
        if (!readout_.isEmpty())
            Picture()->Refresh(Logical(readout_));
    });
    limitTimer_.setSingleShot(true);
    connect(&limitTimer_, &QTimer::timeout, this, &PixelExerciserWindow::End);
}

// Rounds outwards and adds a pixel on each side, so the repainted area covers the device rectangle
// at a fractional ratio. At 1.5, x = 100 and width 64 span 66.7 to 109.3, which becomes 66 to 110
// and then 65 to 111.
QRect PixelExerciserWindow::Logical(const QRect& device) const
{
    // The monitor's own pixels per logical pixel, also where they come through a sub-surface.
    const qreal ratio = Picture()->PixelRatio();
    return QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio, device.height() / ratio)
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1);
}

void PixelExerciserWindow::Start()
{
    // The stage changes before any refresh, because Compose draws the square and Presented asks
    // for frames according to it.
    stage_ = Stage::Flashing;
    flashed_ = true;
    colour_ = 0;
    elapsed_.start();
    readoutTimer_.start();
    if (options_.limit)
        limitTimer_.start(*options_.limit);
    pacer_ = new DisplayPacer(this, this);
    connect(pacer_, &DisplayPacer::frameDue, this, &PixelExerciserWindow::NextColour);
    // Clamps again, now to the window's present size, and gives the readout its first place; until
    // here readout_ is empty.
    PlaceSquare(square_);
    // Makes Compose black out the whole frame, and the warning's text with it.
    redrawAll_ = true;
    Picture()->Refresh();
}

void PixelExerciserWindow::End()
{
    // Escape, the time limit and outside callers can all come here; only the first call posts a
    // close.
    if (stage_ == Stage::Ended)
        return;
    stage_ = Stage::Ended;
    readoutTimer_.stop();
    limitTimer_.stop();
    if (pacer_)
        pacer_->Cancel();
    PostClose();
}

// The display has shown the last colour: the next one goes up for its next frame.
void PixelExerciserWindow::NextColour()
{
    // A frame that falls due after the end must not start another round of painting.
    if (stage_ != Stage::Flashing)
        return;
    // Black, 4, wraps to red: (4 + 1) % 5 = 0.
    colour_ = (colour_ + 1) % static_cast<int>(kColours.size());
    Picture()->Refresh(Logical(square_));
}

void PixelExerciserWindow::PlaceSquare(const QRect& square)
{
    // Taken before both members change, so that the places they leave are repainted too.
    const QRect before = square_.united(readout_);
    square_ = ExerciserSquare::Clamped(square, DeviceSize());
    readout_ = ReadoutFor(square_);
    Picture()->Refresh(Logical(before).united(Logical(square_.united(readout_))));
}

QString PixelExerciserWindow::ReadoutFormat()
{
    //: A small box beside the flashing square: %1 its size in pixels, %2 and %3 its place, %4:%5
    //: the minutes and seconds it has run
    return tr("%1 \u00d7 %1 at %2, %3\n%4:%5 \u2013 Escape ends");
}

QString PixelExerciserWindow::ReadoutText() const
{
    // The clock is invalid until Start, and the time then reads 0. Later 125 seconds show as 2:05.
    const qint64 seconds = stage_ == Stage::Flashing || elapsed_.isValid() ? elapsed_.elapsed() / 1000 : 0;
    return ReadoutFormat()
        .arg(square_.width())
        .arg(square_.x())
        .arg(square_.y())
        .arg(seconds / 60)
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The box fits the widest text the readout can show; none at all where it would cover the
// square, which only a screen little larger than the square allows.
QRect PixelExerciserWindow::ReadoutFor(const QRect& square) const
{
    const QFontMetrics metrics(ReadoutFont());
    // Measuring fixed large numbers, with 512 as the largest side, keeps the box from changing
    // size as the digits do.
    const QString widest = ReadoutFormat().arg(512).arg(99999).arg(99999).arg(9999).arg(59);
    const QSize text = metrics.boundingRect(QRect(), Qt::AlignLeft, widest).size();
    const QSize box =
        (text + QSize(2 * kReadoutPadding, 2 * kReadoutPadding)).boundedTo(ExerciserSquare::kReadoutLimit);
    const QRect place = ExerciserSquare::ReadoutPlace(square, box, DeviceSize(), kReadoutMargin);
    // A box that does not lie wholly on the screen is dropped as well. The empty result tells
    // DrawReadout and the timer to do nothing.
    if (place.intersects(square) || !QRect(QPoint(0, 0), DeviceSize()).contains(place))
        return {};
    return place;
}

void PixelExerciserWindow::DrawWarning()
{
    frame_.fill(Qt::black);
    QPainter painter(&frame_);
    QFont font(QStringLiteral("Liberation Sans"));
    // A frame 1080 pixels high gets 36 pixel type; below 480 the minimum of 16 holds.
    font.setPixelSize(std::max(16, frame_.height() / 30));
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRect area = frame_.rect().adjusted(frame_.width() / 8, 0, -frame_.width() / 8, 0);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap,
                     tr(kWarning) + QStringLiteral("\n\n") +
                         //: Y is the key that starts the exerciser
                         tr("Y starts. Any other key or a click ends."));
}

void PixelExerciserWindow::DrawReadout()
{
    if (readout_.isEmpty())
        return;
    QPainter painter(&frame_);
    // The opaque fill also covers the previous digits, so the old time needs no separate wiping.
    painter.fillRect(readout_, QColor(0x20, 0x20, 0x20));
    painter.setFont(ReadoutFont());
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawText(readout_.adjusted(kReadoutPadding, kReadoutPadding, -kReadoutPadding, -kReadoutPadding),
                     Qt::AlignLeft | Qt::AlignTop, ReadoutText());
}

QImage* PixelExerciserWindow::Compose(const QRegion&)
{
    const QSize size = DeviceSize();
    if (frame_.size() != size) {
        // A new QImage starts with undefined pixels, so everything must be redrawn.
        frame_ = QImage(size, QImage::Format_RGB32);
        redrawAll_ = true;
        if (stage_ == Stage::Flashing) {
            // Set directly rather than through PlaceSquare, which would ask for a repaint in the
            // middle of this one.
            square_ = ExerciserSquare::Clamped(square_, size);
            readout_ = ReadoutFor(square_);
        }
    }
    if (stage_ == Stage::Warning) {
        if (redrawAll_)
            DrawWarning();
        redrawAll_ = false;
        return &frame_;
    }
    if (redrawAll_) {
        frame_.fill(Qt::black);
    } else {
        // The old places are blacked out before anything new is drawn, since a move by one pixel
        // leaves old and new overlapping. Unchanged ones are simply painted over.
        QPainter painter(&frame_);
        if (drawnSquare_ != square_)
            painter.fillRect(drawnSquare_, Qt::black);
        if (drawnReadout_ != readout_)
            painter.fillRect(drawnReadout_, Qt::black);
    }
    // This temporary painter ends with the statement; DrawReadout opens its own on frame_, and an
    // image takes only one at a time.
    QPainter(&frame_).fillRect(square_, QColor::fromRgb(kColours[static_cast<std::size_t>(colour_)]));
    DrawReadout();
    redrawAll_ = false;
    drawnSquare_ = square_;
    drawnReadout_ = readout_;
    return &frame_;
}

void PixelExerciserWindow::Presented()
{
    // Asking only after the picture is handed over ties the colours to what is shown, and asking
    // only while flashing lets the cycle stop.
    if (stage_ == Stage::Flashing && pacer_)
        pacer_->RequestFrame();
}

void PixelExerciserWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (IsSystemKey(key, event->modifiers() & Qt::AltModifier)) {
        event->ignore();
        return;
    }
    // A modifier on its own is half of a key still to come.
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
        key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_NumLock)
        return;
    if (stage_ == Stage::Warning) {
        // A repeated Y from a key held down counts as any other key and ends the warning.
        if (LatinKeyFor(*event) == Qt::Key_Y && !event->isAutoRepeat())
            Start();
        else
            End();
        return;
    }
    if (stage_ != Stage::Flashing)
        return;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Control wins over Shift when both are held. The step applies to the arrows only; resizing
    // goes one size at a time.
    const int step = modifiers & Qt::ControlModifier ? 100 : modifiers & Qt::ShiftModifier ? 10 : 1;
    const QSize screen = DeviceSize();
    switch (key) {
    case Qt::Key_Escape:
        End();
        break;
    case Qt::Key_Left:
        PlaceSquare(ExerciserSquare::Moved(square_, QPoint(-step, 0), screen));
        break;
    case Qt::Key_Right:
        PlaceSquare(ExerciserSquare::Moved(square_, QPoint(step, 0), screen));
        break;
    case Qt::Key_Up:
        PlaceSquare(ExerciserSquare::Moved(square_, QPoint(0, -step), screen));
        break;
    case Qt::Key_Down:
        PlaceSquare(ExerciserSquare::Moved(square_, QPoint(0, step), screen));
        break;
    case Qt::Key_Plus:
    // On many layouts plus is Shift and equals, so the bare key works too.
    case Qt::Key_Equal:
        PlaceSquare(ExerciserSquare::Resized(square_, 1, screen));
        break;
    case Qt::Key_Minus:
        PlaceSquare(ExerciserSquare::Resized(square_, -1, screen));
        break;
    default:
        break;
    }
}

void PixelExerciserWindow::mousePressEvent(QMouseEvent* event)
{
    if (stage_ == Stage::Warning) {
        End();
        return;
    }
    if (stage_ != Stage::Flashing || event->button() != Qt::LeftButton)
        return;
    const qreal ratio = Picture()->PixelRatio();
    // Rounding down finds the device pixel holding the point: 67 at a ratio of 1.5 is 100.5, so
    // pixel 100.
    const QPoint pixel(static_cast<int>(std::floor(event->position().x() * ratio)),
                       static_cast<int>(std::floor(event->position().y() * ratio)));
    PlaceSquare(ExerciserSquare::CentredOn(square_, pixel, DeviceSize()));
}

// Qt sends the second press of a quick pair as a double click, which would otherwise be lost.
void PixelExerciserWindow::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void PixelExerciserWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // A close that did not come through End, such as the desktop's, still has to stop the timers
    // and the pacer here.
    if (stage_ != Stage::Ended) {
        stage_ = Stage::Ended;
        readoutTimer_.stop();
        limitTimer_.stop();
        if (pacer_)
            pacer_->Cancel();
    }
    emit finished(square_, flashed_);
}
