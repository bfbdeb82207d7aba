#include "render/raster_surface.h"

#include "render/text_hinting.h"
#include "render/windows1252.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <string>
#include <utility>

namespace {

// a * b / c rounded to the nearest integer, halves away from zero, as device mapping rounds.
std::int64_t MulDivRound(std::int64_t a, std::int64_t b, std::int64_t c)
{
    if (c == 0)
        return 0;
    if (c < 0) {
        a = -a;
        c = -c;
    }
    const std::int64_t product = a * b;
    return product >= 0 ? (2 * product + c) / (2 * c) : -((-2 * product + c) / (2 * c));
}

// Keeps intermediate results of hostile coordinates well inside 64 bits.
constexpr std::int64_t kCoordinateLimit = std::int64_t{1} << 40;
std::int64_t Clamp(std::int64_t value) { return std::clamp(value, -kCoordinateLimit, kCoordinateLimit); }

enum StockHandle : GdiObject { kStockPen = 1, kStockBrush = 2, kStockFont = 3 };

} // namespace

RasterSurface::RasterSurface(int width, int height)
    : ownPixels_(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)),
                 0xFFFFFFFFu),
      width_(std::max(width, 0)), height_(std::max(height, 0)), stride_(std::max(width, 0))
{
    pixels_ = ownPixels_.data();
    fills_.SetTarget(pixels_, width_, height_, stride_);
    ForgetMappings();
    screenWidth_ = width_;
    screenHeight_ = height_;
    // A fresh device context holds a black pen, a white brush and the system font.
    selectedPen_ = AddObject(Object{.kind = Kind::Pen, .stock = true, .width = 0, .colour = RGB(0, 0, 0)});
    selectedBrush_ = AddObject(Object{.kind = Kind::Brush, .stock = true, .width = 0, .colour = RGB(255, 255, 255)});
    selectedFont_ = AddObject(Object{
        .kind = Kind::Font, .stock = true, .width = 0, .font = {.height = -16}, .face = FaceIndex("Sans Serif")});
    liveObjects_ = 0;
}

RasterSurface::RasterSurface(std::uint32_t* pixels, int width, int height, int bytesPerLine) : RasterSurface(0, 0)
{
    pixels_ = pixels;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    stride_ = bytesPerLine / 4;
    fills_.SetTarget(pixels_, width_, height_, stride_);
    screenWidth_ = width_;
    screenHeight_ = height_;
}

// Memory given to the surface must hold every pixel once the surface is gone.
RasterSurface::~RasterSurface() { Flush(); }

QImage RasterSurface::Image() const
{
    Flush();
    return QImage(reinterpret_cast<const uchar*>(pixels_), width_, height_, stride_ * 4, QImage::Format_RGB32);
}

Colour RasterSurface::PixelAt(int x, int y) const
{
    Flush();
    const std::uint32_t value = Row(y)[x];
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

void RasterSurface::Fill(Colour colour) { FillDeviceRect({0, width_}, {0, height_}, colour); }

void RasterSurface::SetDeferredFills(bool on) { fills_.SetDeferred(on); }

void RasterSurface::SetScreenSize(int width, int height)
{
    screenWidth_ = width;
    screenHeight_ = height;
}

void RasterSurface::SetPaletteSize(int entries) { paletteSize_ = entries; }

int RasterSurface::LiveObjectCount() const { return liveObjects_; }

void RasterSurface::FailCreation(int n) { failAfter_ = std::max(n, 0); }

// ---- Mapping ----

void RasterSurface::SetMapMode(MapMode mode)
{
    mapMode_ = mode;
    if (mode == MapMode::Text) {
        windowExtX_ = windowExtY_ = viewportExtX_ = viewportExtY_ = 1;
    }
    ForgetMappings();
}

void RasterSurface::SetViewportOrg(int x, int y)
{
    originX_ = x;
    originY_ = y;
    ForgetMappings();
}

void RasterSurface::SetWindowExt(int cx, int cy)
{
    if (mapMode_ == MapMode::Text || cx == 0 || cy == 0)
        return;
    windowExtX_ = cx;
    windowExtY_ = cy;
    AdjustIsotropicExtent();
    ForgetMappings();
}

void RasterSurface::SetViewportExt(int cx, int cy)
{
    if (mapMode_ == MapMode::Text || cx == 0 || cy == 0)
        return;
    viewportExtX_ = cx;
    viewportExtY_ = cy;
    AdjustIsotropicExtent();
    ForgetMappings();
}

void RasterSurface::ForgetMappings()
{
    latestVertical_ = {};
    for (std::size_t slot = 0; slot < kMappedSlots; ++slot) {
        const auto elsewhere = static_cast<std::int64_t>(slot + 1); // found in slot + 1, never here
        mappedX_[slot] = {elsewhere, 0};
        mappedY_[slot] = {elsewhere, 0};
    }
}

// Isotropic mapping shrinks one viewport extent so both axes share the smaller scale.
void RasterSurface::AdjustIsotropicExtent()
{
    if (mapMode_ != MapMode::Isotropic)
        return;
    const std::int64_t ax = std::llabs(viewportExtX_) * std::llabs(windowExtY_);
    const std::int64_t ay = std::llabs(viewportExtY_) * std::llabs(windowExtX_);
    if (ax < ay) {
        const std::int64_t y = MulDivRound(std::llabs(viewportExtX_), std::llabs(windowExtY_), std::llabs(windowExtX_));
        viewportExtY_ = viewportExtY_ < 0 ? -y : y;
    } else {
        const std::int64_t x = MulDivRound(std::llabs(viewportExtY_), std::llabs(windowExtX_), std::llabs(windowExtY_));
        viewportExtX_ = viewportExtX_ < 0 ? -x : x;
    }
}

std::int64_t RasterSurface::MapX(std::int64_t x) const
{
    return originX_ + MulDivRound(Clamp(x), viewportExtX_, windowExtX_);
}

std::int64_t RasterSurface::MapY(std::int64_t y) const
{
    return originY_ + MulDivRound(Clamp(y), viewportExtY_, windowExtY_);
}

std::int64_t RasterSurface::PenDeviceWidthX(const Object& pen) const
{
    return std::max<std::int64_t>(1, MulDivRound(pen.width, std::llabs(viewportExtX_), std::llabs(windowExtX_)));
}

std::int64_t RasterSurface::PenDeviceWidthY(const Object& pen) const
{
    return std::max<std::int64_t>(1, MulDivRound(pen.width, std::llabs(viewportExtY_), std::llabs(windowExtY_)));
}

// ---- Objects ----

GdiObject RasterSurface::AppendObject(const Object& object)
{
    objects_.push_back(object);
    return static_cast<GdiObject>(objects_.size());
}

std::uint32_t RasterSurface::FaceIndex(const char* faceName)
{
    const std::string_view name = faceName ? faceName : "";
    const auto found = std::find(faceNames_.begin(), faceNames_.end(), name);
    if (found != faceNames_.end())
        return static_cast<std::uint32_t>(found - faceNames_.begin());
    faceNames_.emplace_back(name);
    return static_cast<std::uint32_t>(faceNames_.size() - 1);
}

GdiObject RasterSurface::CreatePen(PenStyle style, int width, Colour colour)
{
    if (NextCreationFails())
        return kNoObject;
    return AddObject(Object{.kind = Kind::Pen, .penStyle = style, .width = std::max(width, 1), .colour = colour});
}

GdiObject RasterSurface::ExtCreatePen(int width, Colour colour)
{
    if (NextCreationFails())
        return kNoObject;
    return AddObject(Object{.kind = Kind::Pen, .geometric = true, .width = std::max(width, 1), .colour = colour});
}

GdiObject RasterSurface::CreateSolidBrush(Colour colour)
{
    if (NextCreationFails())
        return kNoObject;
    return AddObject(Object{.kind = Kind::Brush, .width = 0, .colour = colour});
}

GdiObject RasterSurface::CreateFont(const FontSpec& spec)
{
    if (NextCreationFails())
        return kNoObject;
    const KeptFont kept{.height = spec.height,
                        .weight = spec.weight,
                        .italic = spec.italic,
                        .underline = spec.underline,
                        .strikeOut = spec.strikeOut};
    return AddObject(Object{.kind = Kind::Font, .width = 0, .font = kept, .face = FaceIndex(spec.faceName)});
}

bool RasterSurface::DeleteObject(GdiObject object)
{
    const Object* found =
        object == selectedPen_ || object == selectedBrush_ || object == selectedFont_ ? nullptr : Find(object);
    if (!found || found->stock) {
        ++refusedDeletions_;
        return false;
    }
    // Only the kind marks a free slot; the column patterns free one pen per column.
    objects_[object - 1].kind = Kind::Free;
    freeHandles_.push_back(object);
    --liveObjects_;
    return true;
}

GdiObject RasterSurface::SelectObject(GdiObject object)
{
    const Object* found = Find(object);
    if (!found)
        return kNoObject;
    GdiObject* slot = found->kind == Kind::Pen     ? &selectedPen_
                      : found->kind == Kind::Brush ? &selectedBrush_
                                                   : &selectedFont_;
    return std::exchange(*slot, object);
}

// ---- Pixels ----

void RasterSurface::Flush() const { fills_.Flush(); }

// ---- Figures ----

// The device pixels a figure's bounding box covers, its corners put in order first.
std::pair<RasterSurface::Span, RasterSurface::Span> RasterSurface::DeviceBox(int left, int top, int right,
                                                                             int bottom) const
{
    return {LogicalToDeviceX(std::min(left, right), std::max(left, right)),
            LogicalToDeviceY(std::min(top, bottom), std::max(top, bottom))};
}

void RasterSurface::Rectangle(int left, int top, int right, int bottom)
{
    const auto [xs, ys] = DeviceBox(left, top, right, bottom);
    if (xs.begin >= xs.end || ys.begin >= ys.end)
        return;
    const Object* brush = Find(selectedBrush_);
    const Object* pen = Find(selectedPen_);
    if (brush)
        FillDeviceRect(xs, ys, brush->colour);
    if (!pen || (brush && pen->colour == brush->colour))
        return;
    const std::int64_t wx = std::min(PenDeviceWidthX(*pen), xs.end - xs.begin);
    const std::int64_t wy = std::min(PenDeviceWidthY(*pen), ys.end - ys.begin);
    FillDeviceRect(xs, {ys.begin, ys.begin + wy}, pen->colour);
    FillDeviceRect(xs, {ys.end - wy, ys.end}, pen->colour);
    FillDeviceRect({xs.begin, xs.begin + wx}, ys, pen->colour);
    FillDeviceRect({xs.end - wx, xs.end}, ys, pen->colour);
}

// Scan-converts the ellipse row by row: a pixel belongs to an ellipse when its centre lies inside.
void RasterSurface::Ellipse(int left, int top, int right, int bottom)
{
    const auto [xs, ys] = DeviceBox(left, top, right, bottom);
    if (xs.begin >= xs.end || ys.begin >= ys.end)
        return;
    const Object* brush = Find(selectedBrush_);
    const Object* pen = Find(selectedPen_);
    const double cx = (xs.begin + xs.end) / 2.0, cy = (ys.begin + ys.end) / 2.0;
    // The edge runs through the centres of the outermost pixels.
    double edgeX = (xs.end - xs.begin) / 2.0 - 0.5, edgeY = (ys.end - ys.begin) / 2.0 - 0.5;
    double halfPenX = 0.0, halfPenY = 0.0;
    if (pen) {
        halfPenX = PenDeviceWidthX(*pen) / 2.0;
        halfPenY = PenDeviceWidthY(*pen) / 2.0;
        if (pen->penStyle == PenStyle::InsideFrame && !pen->geometric) {
            edgeX -= halfPenX - 0.5;
            edgeY -= halfPenY - 0.5;
        }
    }
    const double outerX = edgeX + halfPenX, outerY = edgeY + halfPenY;
    const double innerX = edgeX - halfPenX, innerY = edgeY - halfPenY;

    // Half the width of an ellipse's chord through a row, or a negative number off the ellipse.
    auto halfChord = [](double radiusX, double radiusY, double dy) {
        if (radiusX <= 0.0 || radiusY <= 0.0 || std::abs(dy) > radiusY)
            return -1.0;
        return radiusX * std::sqrt(1.0 - (dy / radiusY) * (dy / radiusY));
    };
    auto spanOf = [&](double half) {
        return Span{static_cast<std::int64_t>(std::ceil(cx - half - 0.5)),
                    static_cast<std::int64_t>(std::floor(cx + half - 0.5)) + 1};
    };

    const std::int64_t rowBegin = std::max<std::int64_t>(ys.begin - static_cast<std::int64_t>(halfPenY) - 1, 0);
    const std::int64_t rowEnd = std::min<std::int64_t>(ys.end + static_cast<std::int64_t>(halfPenY) + 1, height_);
    for (std::int64_t y = rowBegin; y < rowEnd; ++y) {
        const double dy = y + 0.5 - cy;
        const double fillHalf = halfChord(edgeX, edgeY, dy);
        if (brush && fillHalf >= 0.0)
            FillDeviceRect(spanOf(fillHalf), {y, y + 1}, brush->colour);
        if (!pen)
            continue;
        const double outerHalf = halfChord(outerX, outerY, dy);
        if (outerHalf < 0.0)
            continue;
        const Span outer = spanOf(outerHalf);
        const double innerHalf = halfChord(innerX, innerY, dy);
        if (innerHalf < 0.0) {
            FillDeviceRect(outer, {y, y + 1}, pen->colour);
            continue;
        }
        const Span inner = spanOf(innerHalf);
        FillDeviceRect({outer.begin, inner.begin}, {y, y + 1}, pen->colour);
        FillDeviceRect({inner.end, outer.end}, {y, y + 1}, pen->colour);
    }
}

void RasterSurface::MoveTo(int x, int y)
{
    currentX_ = x;
    currentY_ = y;
}

void RasterSurface::LineTo(int x, int y)
{
    const int x0 = currentX_, y0 = currentY_;
    currentX_ = x;
    currentY_ = y;
    const Object* pen = Find(selectedPen_);
    if (!pen || (x0 == x && y0 == y))
        return;

    if (pen->geometric) {
        DrawGeometricLine(*pen, x0, y0, x, y);
        return;
    }

    // A thin line covers its start up to, not including, its end, whichever way it runs.
    if (y0 == y) {
        const std::int64_t begin = x0 < x ? x0 : std::int64_t{x} + 1, end = x0 < x ? x : std::int64_t{x0} + 1;
        FillDeviceRect(AtLeastOnePixel(LogicalToDeviceX(begin, end)), ThinLineY(y), pen->colour);
        return;
    }
    if (x0 == x) {
        const std::int64_t begin = y0 < y ? y0 : std::int64_t{y} + 1, end = y0 < y ? y : std::int64_t{y0} + 1;
        if (begin != latestVertical_.begin || end != latestVertical_.end)
            latestVertical_ = {begin, end, AtLeastOnePixel(LogicalToDeviceY(begin, end))};
        FillDeviceRect(ThinLineX(x), latestVertical_.rows, pen->colour);
        return;
    }
    DrawDiagonalLine(*pen, x0, y0, x, y);
}

// A geometric line is the rectangle of its width around the line, square ends included. Kept out
// of LineTo, whose thin lines the column patterns draw by the thousand.
void RasterSurface::DrawGeometricLine(const Object& pen, int x0, int y0, int x, int y)
{
    const std::int64_t half = pen.width / 2;
    if (y0 == y) {
        FillDeviceRect(LogicalToDeviceX(std::min(x0, x) - half, std::int64_t{std::max(x0, x)} - half + pen.width),
                       LogicalToDeviceY(std::int64_t{y} - half, std::int64_t{y} - half + pen.width), pen.colour);
        return;
    }
    if (x0 == x) {
        FillDeviceRect(LogicalToDeviceX(std::int64_t{x} - half, std::int64_t{x} - half + pen.width),
                       LogicalToDeviceY(std::min(y0, y) - half, std::int64_t{std::max(y0, y)} - half + pen.width),
                       pen.colour);
        return;
    }
    DrawDiagonalLine(pen, x0, y0, x, y);
}

// Lines that are neither horizontal nor vertical: a pen-sized square stamped at every device
// step from start to end, the end point left out. None of the patterns draws one.
void RasterSurface::DrawDiagonalLine(const Object& pen, int x0, int y0, int x1, int y1)
{
    const std::int64_t dx0 = DeviceX(x0), dy0 = DeviceY(y0), dx1 = DeviceX(x1), dy1 = DeviceY(y1);
    const std::int64_t steps = std::min<std::int64_t>(std::max(std::llabs(dx1 - dx0), std::llabs(dy1 - dy0)), 1 << 16);
    const std::int64_t wx = PenDeviceWidthX(pen), wy = PenDeviceWidthY(pen);
    for (std::int64_t i = 0; i < steps; ++i) {
        const std::int64_t px = dx0 + (dx1 - dx0) * i / steps, py = dy0 + (dy1 - dy0) * i / steps;
        FillDeviceRect({px - (wx - 1) / 2, px - (wx - 1) / 2 + wx}, {py - (wy - 1) / 2, py - (wy - 1) / 2 + wy},
                       pen.colour);
    }
}

// ---- Text ----

void RasterSurface::SetTextColor(Colour colour) { textColour_ = colour; }

void RasterSurface::SetBkColor(Colour colour) { bkColour_ = colour; }

// A positive height asks for that cell height (ascent plus descent); a negative one for that
// character height. Either is scaled with the vertical mapping.
namespace {

// How tall a font's cell (ascent plus descent) is per pixel of its em size. Measuring it takes a
// font lookup, so every face is measured once and remembered.
double CellHeightPerEm(const QFont& font)
{
    static thread_local QHash<QString, double> measured;
    const QString key = font.key();
    if (const auto found = measured.constFind(key); found != measured.constEnd())
        return *found;
    QFont probe = font;
    probe.setPixelSize(1000);
    const QFontMetricsF metrics(probe);
    return measured[key] = (metrics.ascent() + metrics.descent()) / 1000.0;
}

} // namespace

QFont RasterSurface::RealiseFont(const Object& font) const
{
    QFont qfont(QString::fromStdString(faceNames_[font.face]));
    qfont.setStyleHint(QFont::SansSerif);
    qfont.setHintingPreference(kRendererHinting);
    qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.font.weight, 1, 1000)));
    qfont.setItalic(font.font.italic);
    qfont.setUnderline(font.font.underline);
    qfont.setStrikeOut(font.font.strikeOut);
    const double requested = std::abs(
        static_cast<double>(MulDivRound(font.font.height, std::llabs(viewportExtY_), std::llabs(windowExtY_))));
    double pixelSize = std::max(requested, 1.0);
    if (font.font.height > 0) {
        const double cellPerEm = CellHeightPerEm(qfont);
        if (cellPerEm > 0.0)
            pixelSize = requested / cellPerEm;
    }
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    return qfont;
}

namespace {

// Glyphs of a large font are drawn from their outlines every time, which costs more than the
// rest of a test card. The glyphs of a text are therefore drawn once into an image of their own
// and kept; later paints only blend that image.
class TextImageCache {
public:
    // The text in the font and colour on a transparent ground, its pen position at (margin,
    // margin + ascent); a null image when the text is too large to keep.
    QImage Glyphs(const QString& text, const QFont& font, const QFontMetricsF& metrics, QColor colour, int margin)
    {
        const QString key = font.key() + QChar(0x1F) + colour.name() + QChar(0x1F) + text;
        if (const auto found = images_.constFind(key); found != images_.constEnd())
            return *found;
        const QSize size(static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + 2 * margin,
                         static_cast<int>(std::ceil(metrics.ascent() + metrics.descent())) + 2 * margin);
        if (std::int64_t{size.width()} * size.height() > kLargestImage)
            return {};
        QImage glyphs(size, QImage::Format_ARGB32_Premultiplied);
        glyphs.fill(Qt::transparent);
        QPainter painter(&glyphs);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QPointF(margin, margin + metrics.ascent()), text);
        painter.end();
        if (images_.size() >= kMostImages)
            images_.clear();
        images_.insert(key, glyphs);
        return glyphs;
    }

private:
    static constexpr std::int64_t kLargestImage = 4096 * 1024;
    static constexpr qsizetype kMostImages = 16;
    QHash<QString, QImage> images_;
};

} // namespace

namespace {

// Realising a font, measuring a text and finding its glyphs cost more than the rest of a test
// card, and a card draws the same two texts at every paint: what they come to is kept, by the
// font's fields, its mapped height, the colour and the bytes of the text.
struct TextLayout {
    QFont font;
    double advance = 0.0;
    double ascent = 0.0;
    double cell = 0.0;
    int margin = 0;
    QImage glyphs; // null when the text is too large to keep as an image
};

class TextLayoutCache {
public:
    template <class Make> const TextLayout& Get(const std::string& key, Make make)
    {
        for (const auto& [kept, layout] : entries_)
            if (kept == key)
                return layout;
        if (entries_.size() == kMostLayouts)
            entries_.pop_front();
        entries_.emplace_back(key, make());
        return entries_.back().second;
    }

private:
    static constexpr std::size_t kMostLayouts = 16;
    std::deque<std::pair<std::string, TextLayout>> entries_;
};

} // namespace

void RasterSurface::TextOut(int x, int y, std::string_view windows1252Text)
{
    const Object* font = Find(selectedFont_);
    if (!font || windows1252Text.empty() || width_ == 0 || height_ == 0)
        return;
    Flush();
    const QColor textColour(textColour_.red, textColour_.green, textColour_.blue);
    // Everything RealiseFont reads, and the text.
    std::string key = faceNames_[font->face];
    for (const std::int64_t field :
         {std::int64_t{font->font.height}, std::int64_t{font->font.weight}, std::int64_t{font->font.italic},
          std::int64_t{font->font.underline}, std::int64_t{font->font.strikeOut}, viewportExtY_, windowExtY_,
          std::int64_t{textColour.rgb()}}) {
        key += '\x1F';
        key += std::to_string(field);
    }
    key += '\x1F';
    key.append(windows1252Text);
    static thread_local TextLayoutCache layouts;
    const TextLayout& layout = layouts.Get(key, [&] {
        TextLayout made;
        const QString text = Windows1252ToUnicode(windows1252Text);
        made.font = RealiseFont(*font);
        const QFontMetricsF metrics(made.font);
        made.advance = metrics.horizontalAdvance(text);
        made.ascent = metrics.ascent();
        made.cell = metrics.ascent() + metrics.descent();
        // Glyphs may reach a little past their cell; the margin keeps those pixels.
        made.margin = made.font.pixelSize() / 4 + 2;
        static thread_local TextImageCache cache;
        made.glyphs = cache.Glyphs(text, made.font, metrics, textColour, made.margin);
        return made;
    });
    const double left = static_cast<double>(DeviceX(x)), top = static_cast<double>(DeviceY(y));

    QImage image(reinterpret_cast<uchar*>(pixels_), width_, height_, stride_ * 4, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(left, top, layout.advance, layout.cell),
                     QColor(bkColour_.red, bkColour_.green, bkColour_.blue));
    if (!layout.glyphs.isNull()) {
        painter.drawImage(QPointF(left - layout.margin, top - layout.margin), layout.glyphs);
        return;
    }
    painter.setFont(layout.font);
    painter.setPen(textColour);
    painter.drawText(QPointF(left, top + layout.ascent), Windows1252ToUnicode(windows1252Text));
}

int RasterSurface::GetDeviceCaps(int index) const { return index == SIZEPALETTE ? paletteSize_ : 0; }

int RasterSurface::GetSystemMetrics(int index) const
{
    if (index == SM_CXSCREEN)
        return screenWidth_;
    if (index == SM_CYSCREEN)
        return screenHeight_;
    return 0;
}
