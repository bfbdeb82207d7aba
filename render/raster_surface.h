#pragma once

#include "render/deferred_fills.h"
#include "render/drawing_surface.h"

#include <QFont>
#include <QImage>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A drawing surface that rasterises into a 32-bit pixel buffer (0xFFRRGGBB, the layout of
// QImage::Format_RGB32), either its own or memory it is given, such as a QImage's bits.
//
// Pixel conventions, beyond those of DrawingSurface:
// - Device pixel (x, y) is the square from (x, y) to (x + 1, y + 1); logical points map to pixel
//   corners, so a figure from mapped (l, t) to mapped (r, b) covers pixels l to r - 1, t to b - 1.
// - A line of a 1-unit pen on logical row y covers the device rows from mapped y up to mapped
//   y + 1, at least one row; a vertical line likewise in x. A geometric pen of width w covers the
//   w units centred on its line, w / 2 on each side, and its square ends add w / 2 at both ends.
// - Rectangle outlines lie inside the rectangle for every pen; Ellipse outlines are centred on
//   the ellipse's edge for solid and geometric pens and kept inside for inside-frame pens.
// - Everything is clipped to the buffer, which stands for the window's client area.
//
// Fills wait in DeferredFills, with the same pixels as drawing at once. Whatever reads or draws
// otherwise first brings the pixels up to date: Image, PixelAt, text, Flush and the destructor.
class RasterSurface final : public DrawingSurface {
public:
    // A surface with a buffer of its own, filled with white.
    RasterSurface(int width, int height);
    // A surface on memory the caller owns and keeps alive; bytesPerLine is a multiple of 4.
    RasterSurface(std::uint32_t* pixels, int width, int height, int bytesPerLine);
    ~RasterSurface() override;

    RasterSurface(const RasterSurface&) = delete;
    RasterSurface& operator=(const RasterSurface&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The buffer as an image, without a copy; valid while the surface lives. It shows the drawing
    // up to this call; after drawing more, call Image or Flush again.
    QImage Image() const;
    Colour PixelAt(int x, int y) const;
    void Fill(Colour colour);
    // Writes the waiting fills into the buffer, for callers that read memory given to the
    // surface directly.
    void Flush() const;
    // Off writes every fill at once; the pixels come out the same.
    void SetDeferredFills(bool on);

    // What GetSystemMetrics and GetDeviceCaps report.
    void SetScreenSize(int width, int height);
    void SetPaletteSize(int entries);

    // Object accounting, so tests can prove a paint leaves nothing behind.
    int LiveObjectCount() const; // created and not yet deleted; stock objects do not count
    int CreationCount() const { return creations_; }
    // The n-th creation from now fails (1 is the next one); 0 lets every creation succeed.
    void FailCreation(int n);
    // Deletions the surface refused: of selected, stock or unknown objects.
    int RefusedDeletionCount() const { return refusedDeletions_; }
    GdiObject SelectedPen() const { return selectedPen_; }
    GdiObject SelectedBrush() const { return selectedBrush_; }
    GdiObject SelectedFont() const { return selectedFont_; }
    Colour TextColour() const { return textColour_; }
    Colour BkColour() const { return bkColour_; }

    void SetMapMode(MapMode mode) override;
    void SetViewportOrg(int x, int y) override;
    void SetWindowExt(int cx, int cy) override;
    void SetViewportExt(int cx, int cy) override;

    GdiObject CreatePen(PenStyle style, int width, Colour colour) override;
    GdiObject ExtCreatePen(int width, Colour colour) override;
    GdiObject CreateSolidBrush(Colour colour) override;
    GdiObject CreateFont(const FontSpec& spec) override;
    bool DeleteObject(GdiObject object) override;
    GdiObject SelectObject(GdiObject object) override;

    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

    void SetTextColor(Colour colour) override;
    void SetBkColor(Colour colour) override;
    void TextOut(int x, int y, std::string_view windows1252Text) override;

    int GetDeviceCaps(int index) const override;
    int GetSystemMetrics(int index) const override;

    // Maps a logical coordinate to a device one, to the nearest pixel.
    std::int64_t DeviceX(std::int64_t x) const
    {
        Mapped& slot = mappedX_[static_cast<std::uint64_t>(x) % kMappedSlots];
        if (slot.logical != x)
            slot = {x, MapX(x)};
        return slot.device;
    }
    std::int64_t DeviceY(std::int64_t y) const
    {
        Mapped& slot = mappedY_[static_cast<std::uint64_t>(y) % kMappedSlots];
        if (slot.logical != y)
            slot = {y, MapY(y)};
        return slot.device;
    }

private:
    enum class Kind : std::uint8_t { Free, Pen, Brush, Font };
    struct KeptFont { // a FontSpec but its face, which faceNames_ keeps
        int height = 0;
        int weight = 400;
        bool italic = false;
        bool underline = false;
        bool strikeOut = false;
    };
    // Kept small: the column patterns make one pen per column.
    struct Object {
        Kind kind = Kind::Free;
        bool stock = false;
        bool geometric = false;
        PenStyle penStyle = PenStyle::Solid;
        int width = 1;
        Colour colour{};
        KeptFont font{};
        std::uint32_t face = 0;
    };
    struct Span { // device pixels [begin, end)
        std::int64_t begin;
        std::int64_t end;
    };

    GdiObject AddObject(const Object& object)
    {
        ++liveObjects_;
        if (freeHandles_.empty())
            return AppendObject(object);
        const GdiObject handle = freeHandles_.back();
        freeHandles_.pop_back();
        objects_[handle - 1] = object;
        return handle;
    }
    // The column patterns make, select and delete a pen per column: finding an object is kept
    // where the compiler can inline it.
    const Object* Find(GdiObject handle) const
    {
        if (handle == kNoObject || handle > objects_.size() || objects_[handle - 1].kind == Kind::Free)
            return nullptr;
        return &objects_[handle - 1];
    }
    GdiObject AppendObject(const Object& object);
    std::uint32_t FaceIndex(const char* faceName);
    bool NextCreationFails()
    {
        ++creations_;
        if (failAfter_ == 0)
            return false;
        return --failAfter_ == 0;
    }
    void AdjustIsotropicExtent();

    static std::uint32_t PixelValue(Colour colour)
    {
        return 0xFF000000u | (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) | colour.blue;
    }
    // Writes through Row must Flush first, or waiting fills would later land on top of them.
    std::uint32_t* Row(std::int64_t y) const { return pixels_ + y * stride_; }
    // Every write to the pixels but text comes through here.
    void FillDeviceRect(Span xs, Span ys, Colour colour)
    {
        const std::int64_t x0 = xs.begin > 0 ? xs.begin : 0, x1 = xs.end < width_ ? xs.end : width_;
        const std::int64_t y0 = ys.begin > 0 ? ys.begin : 0, y1 = ys.end < height_ ? ys.end : height_;
        if (x0 >= x1 || y0 >= y1)
            return;
        fills_.Fill(x0, x1, y0, y1, PixelValue(colour));
    }
    // The column patterns map a line per column: the mappings are kept where the compiler can
    // inline them.
    Span LogicalToDeviceX(std::int64_t begin, std::int64_t end) const
    {
        const std::int64_t a = DeviceX(begin), b = DeviceX(end);
        return {a < b ? a : b, a < b ? b : a};
    }
    Span LogicalToDeviceY(std::int64_t begin, std::int64_t end) const
    {
        const std::int64_t a = DeviceY(begin), b = DeviceY(end);
        return {a < b ? a : b, a < b ? b : a};
    }
    // The logical unit a 1-unit line stands on, never narrower than one pixel.
    Span ThinLineX(std::int64_t x) const { return AtLeastOnePixel(LogicalToDeviceX(x, x + 1)); }
    Span ThinLineY(std::int64_t y) const { return AtLeastOnePixel(LogicalToDeviceY(y, y + 1)); }
    static Span AtLeastOnePixel(Span span)
    {
        if (span.end < span.begin + 1)
            span.end = span.begin + 1;
        return span;
    }
    std::pair<Span, Span> DeviceBox(int left, int top, int right, int bottom) const;
    std::int64_t PenDeviceWidthX(const Object& pen) const;
    std::int64_t PenDeviceWidthY(const Object& pen) const;
    void DrawGeometricLine(const Object& pen, int x0, int y0, int x, int y);
    void DrawDiagonalLine(const Object& pen, int x0, int y0, int x1, int y1);
    QFont RealiseFont(const Object& font) const;

    // The patterns map the same few coordinates thousands of times a paint, and every mapping
    // costs a division: the latest results are kept, by the coordinate's low bits, until the
    // mapping changes.
    struct Mapped {
        std::int64_t logical;
        std::int64_t device;
    };
    static constexpr std::size_t kMappedSlots = 64;
    // An empty slot holds a coordinate that belongs to another slot, so no lookup matches it.
    void ForgetMappings();
    std::int64_t MapX(std::int64_t x) const;
    std::int64_t MapY(std::int64_t y) const;

    std::vector<std::uint32_t> ownPixels_;
    std::uint32_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0; // in pixels

    MapMode mapMode_ = MapMode::Text;
    std::int64_t originX_ = 0, originY_ = 0;
    std::int64_t windowExtX_ = 1, windowExtY_ = 1;
    std::int64_t viewportExtX_ = 1, viewportExtY_ = 1;

    std::vector<Object> objects_;        // handle = index + 1
    std::vector<std::string> faceNames_; // of the fonts made, each name once
    std::vector<GdiObject> freeHandles_;
    int liveObjects_ = 0;
    int creations_ = 0;
    int failAfter_ = 0;
    int refusedDeletions_ = 0;
    GdiObject selectedPen_ = kNoObject;
    GdiObject selectedBrush_ = kNoObject;
    GdiObject selectedFont_ = kNoObject;

    int currentX_ = 0, currentY_ = 0;
    Colour textColour_ = RGB(0, 0, 0);
    Colour bkColour_ = RGB(255, 255, 255);
    int screenWidth_ = 0, screenHeight_ = 0;
    int paletteSize_ = 0;

    // The rows of the latest thin vertical line: the column patterns draw thousands on the same
    // rows. Forgotten with the mappings.
    struct LatestVertical {
        std::int64_t begin = 0, end = 0; // logical, the line's start up to its end; none yet
        Span rows{};
    } latestVertical_;

    mutable std::array<Mapped, kMappedSlots> mappedX_;
    mutable std::array<Mapped, kMappedSlots> mappedY_;

    // Mutable because reading the pixels writes what waits first.
    mutable DeferredFills fills_;
};
