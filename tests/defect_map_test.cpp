/*
 * Checks how numbered defect marks are laid out and painted on a small map of the screen. Each
 * test builds a report from lists of screen points, turns it into a layout and reads the layout's
 * parallel lists, where one index stands for the same defect throughout. The crowded cases also
 * paint the layout and look for bright pixels, so the drawing is held to the rectangles that the
 * layout promised.
 */
#include "app/checkup/defect_map.h"

#include <QColor>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A report on a 2560 x 1440 screen (a map of 800 x 450, each map pixel 3.2 screen pixels) whose
// steps marked these defects, a step for each list.
CheckupReport ReportMarking(const std::vector<std::vector<DevicePoint>>& steps)
{
    CheckupReport report;
    report.screen.width = 2560;
    report.screen.height = 1440;
    for (const std::vector<DevicePoint>& defects : steps) {
        CheckupStepResult step;
        step.test = QStringLiteral("black");
        step.verdict = Verdict::Fail;
        step.defects = defects;
        report.steps.push_back(step);
    }
    return report;
}

// Count points starting at (x, y), each (dx, dy) after the last: Row(10, 2550, 1430, 1, 0) ends at
// (2559, 1430).
std::vector<DevicePoint> Row(int count, int x, int y, int dx, int dy)
{
    std::vector<DevicePoint> row;
    for (int i = 0; i < count; ++i)
        row.push_back({x + i * dx, y + i * dy});
    return row;
}

// Clamping the ring's centre to the rectangle gives the rectangle's nearest point, or the centre
// itself when it lies inside. The distance is then 0 and counts as covered, while a distance of
// exactly 7 does not.
bool CoversRing(const QRectF& number, const QPointF& centre)
{
    const double x = std::clamp(centre.x(), number.left(), number.right());
    const double y = std::clamp(centre.y(), number.top(), number.bottom());
    return std::hypot(centre.x() - x, centre.y() - y) < 7; // the ring's radius and half its pen
}

// All three channels must pass, so a saturated colour such as pure yellow is not taken for part of
// a digit.
bool White(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200; }

TEST(DefectMap, EveryNumberStaysOnTheMapClearOfEveryOtherNumberAndRingAndIsDrawnThere)
{
    const struct Case {
        const char* name;
        std::vector<std::vector<DevicePoint>> steps;
    } cases[] = {
        {"three within 10 pixels, over two steps", {{{1280, 720}, {1290, 720}}, {{1285, 728}}}},
        {"the four corners", {{{0, 0}, {2559, 0}, {0, 1439}, {2559, 1439}}}},
        {"twenty in a corner, a pixel apart", {Row(10, 2550, 1430, 1, 0), Row(10, 2559, 1420, 0, 1)}},
        {"thirty along the top edge, 10 pixels apart", {Row(30, 1000, 0, 10, 0)}},
        {"two at one pixel", {{{640, 360}}, {{640, 360}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DefectMapLayout layout = LayOutDefectMap(ReportMarking(c.steps));
        ASSERT_EQ(layout.size, QSize(800, 450));
        std::size_t defects = 0;
        for (const std::vector<DevicePoint>& step : c.steps)
            defects += step.size();
        // Both sizes must hold before the loops below index the two lists with the same i, so a
        // mismatch ends the test here.
        ASSERT_EQ(layout.marks.size(), defects);
        ASSERT_EQ(layout.numbers.size(), defects);
        const QRectF map(0, 0, 800, 450);
        for (std::size_t i = 0; i < defects; ++i) {
            const QRectF& number = layout.numbers[i];
            EXPECT_TRUE(map.contains(number)) << "number " << i + 1;
            for (std::size_t j = 0; j < defects; ++j) {
                // Looks at each pair once and keeps a number from being compared with itself.
                // Rectangles that merely share an edge do not intersect. The ring check below has
                // no such condition, so a number must also stay clear of its own ring.
                if (j > i) {
                    EXPECT_FALSE(number.intersects(layout.numbers[j])) << "numbers " << i + 1 << " and " << j + 1;
                }
                EXPECT_FALSE(CoversRing(number, layout.marks[j])) << "number " << i + 1 << " over ring " << j + 1;
            }
        }
        // The digits are drawn in their rectangles, and nowhere else.
        const QImage drawn = DrawDefectMap(layout);
        std::vector<int> whiteIn(defects, 0);
        int whiteElsewhere = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                if (!White(drawn.pixel(x, y)))
                    continue;
                // The pixel is a unit square, so one that a number's rectangle covers partly still
                // counts as inside, and one on the border of two numbers counts for both.
                const QRectF pixel(x, y, 1, 1);
                bool inOne = false;
                for (std::size_t i = 0; i < defects; ++i)
                    if (layout.numbers[i].intersects(pixel)) {
                        ++whiteIn[i];
                        inOne = true;
                    }
                whiteElsewhere += !inOne;
            }
        EXPECT_EQ(whiteElsewhere, 0);
        for (std::size_t i = 0; i < defects; ++i)
            EXPECT_GT(whiteIn[i], 4) << "number " << i + 1;
    }
}

// Marks far apart keep their numbers right beside them, on the side towards the middle.
TEST(DefectMap, ANumberWithRoomStaysBesideItsRingTowardsTheMiddle)
{
    // On the map the marks lie near (100, 100) and (700, 350), on either side of the middle at
    // (400, 225). The first number therefore belongs below and to the right of its mark, the
    // second above and to the left.
    const DefectMapLayout layout = LayOutDefectMap(ReportMarking({{{320, 320}, {2240, 1120}}}));
    ASSERT_EQ(layout.numbers.size(), 2u);
    const QRectF& upperLeft = layout.numbers[0];
    const QRectF& lowerRight = layout.numbers[1];
    EXPECT_GT(upperLeft.left(), layout.marks[0].x());
    EXPECT_GT(upperLeft.top(), layout.marks[0].y());
    EXPECT_LT(lowerRight.right(), layout.marks[1].x());
    EXPECT_LT(lowerRight.bottom(), layout.marks[1].y());
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(layout.movedAway[i]);
        // The point of the number's rectangle nearest to the mark, so the limit of 10 applies to
        // the gap and not to the distance between centres.
        const QPointF corner(std::clamp(layout.marks[i].x(), layout.numbers[i].left(), layout.numbers[i].right()),
                             std::clamp(layout.marks[i].y(), layout.numbers[i].top(), layout.numbers[i].bottom()));
        EXPECT_LT(std::hypot(corner.x() - layout.marks[i].x(), corner.y() - layout.marks[i].y()), 10);
    }
}

} // namespace
