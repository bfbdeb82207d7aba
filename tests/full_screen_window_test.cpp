#include "surfaces/full_screen_window.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

// CTest runs this program on one offscreen screen of 1920 x 1080 pixels at Qt's scale factor 1.5
// (tests/full_screen_window.cmake): 1280 x 720 points.

namespace {

// Every device pixel of the picture has a colour of its own.
QRgb Marked(int x, int y) { return qRgb(x & 0xff, y & 0xff, ((x >> 8) << 4) | (y >> 8)); }

// A full-screen window whose picture is black until Mark() gives every pixel its own colour.
class PictureWindow : public FullScreenWindow {
public:
    static PictureWindow* Open(QScreen* screen)
    {
        auto* window = new PictureWindow(screen);
        return ShowOpened(window) ? window : nullptr;
    }

    void Mark()
    {
        for (int y = 0; y < picture_.height(); ++y)
            for (int x = 0; x < picture_.width(); ++x)
                picture_.setPixel(x, y, Marked(x, y));
    }

    // The window's own pixels as the last paints left them.
    QImage Pixels()
    {
        QPaintDevice* device = backingStore() ? backingStore()->paintDevice() : nullptr;
        if (!device || device->devType() != QInternal::Image)
            return {};
        return static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
    }

protected:
    QImage* Compose(const QRegion&) override
    {
        if (picture_.size() != DeviceSize()) {
            picture_ = QImage(DeviceSize(), QImage::Format_RGB32);
            picture_.fill(Qt::black);
        }
        return &picture_;
    }

private:
    explicit PictureWindow(QScreen* screen) : FullScreenWindow(screen) {}
    QImage picture_;
};

// The device pixels a rectangle of points touches, and those it covers whole.
QRect DevicePixelsTouched(const QRect& points, qreal ratio)
{
    const int left = static_cast<int>(std::floor(points.left() * ratio));
    const int top = static_cast<int>(std::floor(points.top() * ratio));
    const int right = static_cast<int>(std::ceil((points.right() + 1) * ratio));
    const int bottom = static_cast<int>(std::ceil((points.bottom() + 1) * ratio));
    return QRect(left, top, right - left, bottom - top);
}

QRect DevicePixelsCovered(const QRect& points, qreal ratio)
{
    const int left = static_cast<int>(std::ceil(points.left() * ratio));
    const int top = static_cast<int>(std::ceil(points.top() * ratio));
    const int right = static_cast<int>(std::floor((points.right() + 1) * ratio));
    const int bottom = static_cast<int>(std::floor((points.bottom() + 1) * ratio));
    return QRect(left, top, right - left, bottom - top);
}

// A repaint of part of the window, in rectangles of points that start in the middle of a device
// pixel, copies the picture one device pixel for one: every device pixel the part covers shows
// its own pixel of the picture, none a neighbour's, and nothing outside the part changes. (Qt
// decides whether a device pixel the part only touches is repainted.)
TEST(FullScreenWindowTest, ARepaintOfPartCopiesThePictureDevicePixelForDevicePixel)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!qFuzzyCompare(screen->devicePixelRatio(), 1.5))
        GTEST_SKIP() << "needs the scaled screen of full_screen_window.cmake (run through ctest)";
    PictureWindow* window = PictureWindow::Open(screen);
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();

    window->Mark();
    const QRect parts[] = {QRect(101, 101, 201, 201), QRect(7, 503, 333, 77)};
    window->repaint(QRegion(parts[0]) + parts[1]);
    const QImage pixels = window->Pixels();
    ASSERT_EQ(pixels.size(), QSize(1920, 1080));

    QRegion touched;
    QRegion covered;
    for (const QRect& part : parts) {
        touched += DevicePixelsTouched(part, 1.5);
        covered += DevicePixelsCovered(part, 1.5);
    }
    const QRgb black = qRgb(0, 0, 0);
    int wrong = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb shown = pixels.pixel(x, y);
            const bool right = covered.contains(QPoint(x, y))   ? shown == Marked(x, y)
                               : touched.contains(QPoint(x, y)) ? shown == Marked(x, y) || shown == black
                                                                : shown == black;
            if (!right && ++wrong <= 3)
                ADD_FAILURE() << "device pixel (" << x << ", " << y << ") is " << std::hex << shown;
        }
    EXPECT_EQ(wrong, 0);
    delete window;
}

} // namespace
