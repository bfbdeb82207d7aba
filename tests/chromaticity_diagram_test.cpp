/*
 * Checks the sRGB coverage figure against triangles whose shared area follows from plain geometry,
 * then checks when the HTML report draws the chromaticity diagram. The first test calls
 * SrgbCoverage directly. The second changes one ScreenIdentity step by step and renders the whole
 * page after each step, so it covers the path from a monitor's JSON facts to the SVG. The triangle
 * of edge midpoints serves both: its 25 % is expected from the function and again as text on the
 * page.
 */
#include "app/checkup/checkup_report.h"
#include "app/checkup/chromaticity_diagram.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

constexpr XyPoint kRed{0.640, 0.330}, kGreen{0.300, 0.600}, kBlue{0.150, 0.060}, kD65{0.3127, 0.3290};

XyPoint Mid(XyPoint a, XyPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
XyPoint Shifted(XyPoint p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

TEST(ChromaticityDiagram, SrgbCoverageIsTheSharedAreaOverSrgbs)
{
    // sRGB moved by half its blue-to-red edge keeps a copy of itself at half the size inside it.
    const double dx = (kRed.x - kBlue.x) / 2;
    // The shift is (0.245, 0.135). The overlap is a triangle with sides half as long, so it has a
    // quarter of the area: the 25.0 expected below.
    const double dy = (kRed.y - kBlue.y) / 2;
    struct Case {
        const char* what;
        std::array<XyPoint, 3> primaries;
        double percent;
    };
    // The percentage is of sRGB's area, not of the monitor's, so a larger triangle that holds sRGB
    // stops at 100. The reversed corners show that the winding order does not matter.
    const Case cases[] = {
        {"sRGB itself", {kRed, kGreen, kBlue}, 100.0},
        {"sRGB with its corners the other way round", {kBlue, kGreen, kRed}, 100.0},
        {"BT.2020, which holds sRGB", {{{0.708, 0.292}, {0.170, 0.797}, {0.131, 0.046}}}, 100.0},
        {"DCI-P3, which holds sRGB and shares its blue", {{{0.680, 0.320}, {0.265, 0.690}, {0.150, 0.060}}}, 100.0},
        {"the triangle of sRGB's edge midpoints", {Mid(kRed, kGreen), Mid(kGreen, kBlue), Mid(kBlue, kRed)}, 25.0},
        {"half of sRGB, cut from green to the middle of blue-red", {kRed, kGreen, Mid(kBlue, kRed)}, 50.0},
        {"sRGB moved half its blue-red edge along it",
         {Shifted(kRed, dx, dy), Shifted(kGreen, dx, dy), Shifted(kBlue, dx, dy)},
         25.0},
        {"a triangle beyond sRGB's red", {{{0.70, 0.29}, {0.72, 0.28}, {0.71, 0.25}}}, 0.0},
        {"a triangle with no area", {kRed, kRed, kGreen}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(SrgbCoverage(c.primaries), c.percent, 1e-9);
    }
}

TEST(ChromaticityDiagram, ReportShowsTheDiagramOnlyWhenTheMonitorGivesItsPrimaries)
{
    ScreenIdentity screen;
    screen.name = QStringLiteral("DP-1");
    const QDateTime started(QDate(2026, 3, 1), QTime(10, 0));
    // Captures screen by reference, so each call renders the facts as they stand at that moment.
    const auto html = [&] {
        return QString::fromUtf8(CheckupHtml(CheckupReport{started, started, QStringLiteral("xcb"), screen, {}}));
    };
    EXPECT_FALSE(html().contains(QStringLiteral("<svg")));
    const auto xy = [](XyPoint p) { return QJsonArray{p.x, p.y}; };
    screen.facts = QJsonObject{{"primaries", QJsonValue::Null}};
    EXPECT_FALSE(html().contains(QStringLiteral("<svg")));
    screen.facts =
        QJsonObject{{"primaries", QJsonObject{{"red", xy(kRed)}, {"green", xy(kGreen)}, {"blue", xy(kBlue)}}}};
    EXPECT_FALSE(html().contains(QStringLiteral("<svg"))) << "no white point";

    // With all four points present the diagram appears.
    screen.facts = QJsonObject{{"primaries", QJsonObject{{"red", xy(Mid(kRed, kGreen))},
                                                         {"green", xy(Mid(kGreen, kBlue))},
                                                         {"blue", xy(Mid(kBlue, kRed))},
                                                         {"white", xy(kD65)}}}};
    const QString page = html();
    EXPECT_TRUE(page.contains(QStringLiteral("They cover 25.0 % of the sRGB triangle.")));
    const qsizetype svg = page.indexOf(QStringLiteral("<svg"));
    ASSERT_GE(svg, 0);
    // Only the text between the SVG's tags is searched, so a label elsewhere on the page cannot
    // satisfy the checks below.
    const QString diagram = page.mid(svg, page.indexOf(QStringLiteral("</svg>")) - svg);
    for (const char* label : {"sRGB / BT.709", "DCI-P3", "BT.2020", "This monitor", "Its white point"})
        EXPECT_TRUE(diagram.contains(QLatin1String(label))) << label;
    // Inline and whole: nothing for the browser to fetch.
    EXPECT_FALSE(diagram.contains(QStringLiteral("href")));
    // CALVORIN_DUMP_DIR=FOLDER keeps the page there, for a look in a browser.
    if (const QString dump = qEnvironmentVariable("CALVORIN_DUMP_DIR"); !dump.isEmpty()) {
        QFile file(dump + QStringLiteral("/chromaticity.html"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(page.toUtf8());
    }
}

} // namespace
