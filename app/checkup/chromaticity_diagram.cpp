/*
 * Turns a monitor's red, green, blue and white xy points into the colour section of an HTML
 * report: a heading, a sentence with the sRGB share, and an inline SVG picture. PrimariesFromJson
 * reads the four points or gives nothing, and ChromaticitySection hands them to SrgbCoverage for
 * the number and to ChromaticityDiagramSvg for the drawing. The geometry works in xy units
 * throughout, and X and Y convert to SVG units as the text is written. The constants are the sole
 * shared state, so calls don't depend on one another. The order red, green, blue, white links the
 * reader to the drawing and has to stay the same in both.
 */
#include "app/checkup/chromaticity_diagram.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// The spectral locus: the chromaticity of each wavelength from 380 to 700 nm in steps of 5 nm,
// for the CIE 1931 standard observer (2°), as the standard's tables give them to 4 decimals.
// Beyond 700 nm the locus stays where it ends.
constexpr int kLocusFirstNm = 380;
// The table below has 65 entries, so its last index 64 stands for 380 + 64 * 5 = 700 nm. Changing
// the step or the first wavelength means replacing the table too.
constexpr int kLocusStepNm = 5;
// An entry carries no wavelength of its own; its position gives it. 520 nm is entry (520 - 380) /
// 5 = 28, which is {0.0743, 0.8338}, so dropping or inserting a point would shift the labels after
// it.
constexpr XyPoint kSpectralLocus[] = {
    {0.1741, 0.0050}, {0.1740, 0.0050}, {0.1738, 0.0049}, {0.1736, 0.0049}, {0.1733, 0.0048}, {0.1730, 0.0048},
    {0.1726, 0.0048}, {0.1721, 0.0048}, {0.1714, 0.0051}, {0.1703, 0.0058}, {0.1689, 0.0069}, {0.1669, 0.0086},
    {0.1644, 0.0109}, {0.1611, 0.0138}, {0.1566, 0.0177}, {0.1510, 0.0227}, {0.1440, 0.0297}, {0.1355, 0.0399},
    {0.1241, 0.0578}, {0.1096, 0.0868}, {0.0913, 0.1327}, {0.0687, 0.2007}, {0.0454, 0.2950}, {0.0235, 0.4127},
    {0.0082, 0.5384}, {0.0039, 0.6548}, {0.0139, 0.7502}, {0.0389, 0.8120}, {0.0743, 0.8338}, {0.1142, 0.8262},
    {0.1547, 0.8059}, {0.1929, 0.7816}, {0.2296, 0.7543}, {0.2658, 0.7243}, {0.3016, 0.6923}, {0.3373, 0.6589},
    {0.3731, 0.6245}, {0.4087, 0.5896}, {0.4441, 0.5547}, {0.4788, 0.5202}, {0.5125, 0.4866}, {0.5448, 0.4544},
    {0.5752, 0.4242}, {0.6029, 0.3965}, {0.6270, 0.3725}, {0.6482, 0.3514}, {0.6658, 0.3340}, {0.6801, 0.3197},
    {0.6915, 0.3083}, {0.7006, 0.2993}, {0.7079, 0.2920}, {0.7140, 0.2859}, {0.7190, 0.2809}, {0.7230, 0.2770},
    {0.7260, 0.2740}, {0.7283, 0.2717}, {0.7300, 0.2700}, {0.7311, 0.2689}, {0.7320, 0.2680}, {0.7327, 0.2673},
    {0.7334, 0.2666}, {0.7340, 0.2660}, {0.7344, 0.2656}, {0.7346, 0.2654}, {0.7347, 0.2653},
};
// These must be multiples of 5 from 380 to 700. The index is a whole-number division, so 462 would
// silently get the point of 460, and a value past 700 would read beyond the table.
constexpr int kLabelledNm[] = {460, 480, 490, 500, 510, 520, 540, 560, 580, 600, 620, 700};

// A reference triangle and how it is drawn. The strings go into the SVG without escaping, so they
// must hold no markup characters such as < or &.
struct Gamut {
    const char* name;
    const char* colour;
    const char* dashes; // "" for a solid line
    std::array<XyPoint, 3> primaries;
};

// Red, green, blue of each, as their standards give them.
constexpr Gamut kSrgb = {"sRGB / BT.709", "#2a6fdb", "", {{{0.640, 0.330}, {0.300, 0.600}, {0.150, 0.060}}}};
// The order here is both the painting order and the order of the legend's rows, from row 0.
constexpr Gamut kReferenceGamuts[] = {
    kSrgb,
    {"DCI-P3", "#d9822b", "8 4", {{{0.680, 0.320}, {0.265, 0.690}, {0.150, 0.060}}}},
    {"BT.2020", "#7a7a7a", "3 3", {{{0.708, 0.292}, {0.170, 0.797}, {0.131, 0.046}}}},
};

// Positive when a, b, c turn counter-clockwise.
double Cross(XyPoint a, XyPoint b, XyPoint c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The shoelace sum: positive for corners running counter-clockwise with y upwards, negative for
// clockwise. (0,0), (1,0), (0,1) gives 0.5 and the reverse order -0.5; fewer than three corners
// give 0.
double SignedArea(const std::vector<XyPoint>& polygon)
{
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const XyPoint a = polygon[i];
        // The remainder joins the last corner back to the first, closing the polygon.
        const XyPoint b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

std::vector<XyPoint> CounterClockwise(std::vector<XyPoint> polygon)
{
    // Clipping takes the left of an edge as the inside, which holds only for counter-clockwise
    // corners; a clockwise clip polygon would keep the wrong side.
    if (SignedArea(polygon) < 0)
        std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

// Where the segment from p to q crosses the line through a and b.
XyPoint Crossing(XyPoint p, XyPoint q, XyPoint a, XyPoint b)
{
    // Both values are signed and proportional to the distance from the line, so their ratio gives
    // the place along the segment: dp = 3 and dq = -1 give t = 0.75. The caller asks only when p
    // and q lie on different sides, which keeps dp - dq from being 0.
    const double dp = Cross(a, b, p);
    const double dq = Cross(a, b, q);
    const double t = dp / (dp - dq);
    return {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
}

// The diagram's frame: x from 0 to 0.8, y from 0 to 0.9, at a size that reads well in a page.
constexpr double kScale = 640;
constexpr double kLeft = 56;
constexpr double kTop = 16;
constexpr double kMaxX = 0.8;
constexpr double kMaxY = 0.9;
// The frame is 0.8 * 640 = 512 wide and 0.9 * 640 = 576 high; with the margins for labels the
// picture becomes 592 by 640.
constexpr double kWidth = kLeft + kMaxX * kScale + 24;
constexpr double kHeight = kTop + kMaxY * kScale + 48;

// QString::number writes a decimal point whatever the user's locale. A decimal comma would break
// the SVG, where commas separate coordinates.
QString Coord(double value) { return QString::number(value, 'f', 1); }
QString X(double x) { return Coord(kLeft + x * kScale); }
// SVG counts y downwards and the diagram upwards, hence the flip: y = 0.9 lands at 16, the top of
// the frame, and y = 0 at 592.
QString Y(double y) { return Coord(kTop + (kMaxY - y) * kScale); }

QString Points(const std::vector<XyPoint>& polygon)
{
    QStringList points;
    for (const XyPoint p : polygon)
        points << X(p.x) + u',' + Y(p.y);
    return points.join(u' ');
}

std::vector<XyPoint> Corners(const std::array<XyPoint, 3>& primaries) { return {primaries.begin(), primaries.end()}; }

QString Axes()
{
    QString svg;
    for (int tenth = 0; tenth <= 9; ++tenth) {
        // Dividing whole numbers makes the eighth step exactly the double 0.8, so the last
        // vertical line passes the comparison with kMaxX. Adding up tenths would not promise that.
        // At 0.9 just the horizontal line is drawn.
        const double v = tenth / 10.0;
        if (v <= kMaxX)
            svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\" class=\"grid\"/>"
                                  "<text x=\"%1\" y=\"%4\" text-anchor=\"middle\">%5</text>\n")
                       .arg(X(v), Y(0), Y(kMaxY), Coord(kTop + kMaxY * kScale + 16), QString::number(v, 'f', 1));
        svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" class=\"grid\"/>"
                              "<text x=\"%4\" y=\"%2\" text-anchor=\"end\" dy=\"0.35em\">%5</text>\n")
                   .arg(X(0), Y(v), X(kMaxX), Coord(kLeft - 6), QString::number(v, 'f', 1));
    }
    svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" font-style=\"italic\">x</text>\n")
               .arg(X(kMaxX / 2), Coord(kHeight - 8));
    svg += QStringLiteral("<text x=\"14\" y=\"%1\" text-anchor=\"middle\" font-style=\"italic\">y</text>\n")
               .arg(Y(kMaxY / 2));
    return svg;
}

QString Locus()
{
    const std::vector<XyPoint> locus(std::begin(kSpectralLocus), std::end(kSpectralLocus));
    // Closed by the line of purples, from the deepest violet to the deepest red.
    QString svg = QStringLiteral("<polygon points=\"%1\" class=\"locus\"/>\n").arg(Points(locus));
    for (const int nm : kLabelledNm) {
        const XyPoint p = kSpectralLocus[(nm - kLocusFirstNm) / kLocusStepNm];
        // Labels sit outside the horseshoe, away from the white point in its middle.
        const double dx = p.x - 0.33;
        const double dy = p.y - 0.33;
        // Not zero for the labelled points, as none of them sits at (0.33, 0.33). Dividing by it
        // makes the offset the same for every label: 0.035 in xy, or 22.4 SVG units.
        const double length = std::hypot(dx, dy);
        const double lx = p.x + 0.035 * dx / length;
        const double ly = p.y + 0.035 * dy / length;
        // The wavelength is a number and goes in by a second arg call, which fills the lowest
        // marker left, %5. The first four texts are plain coordinates and bring in no markers of
        // their own.
        svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"1.5\" class=\"tick\"/>"
                              "<text x=\"%3\" y=\"%4\" text-anchor=\"middle\" dy=\"0.35em\" class=\"nm\">%5</text>\n")
                   .arg(X(p.x), Y(p.y), X(lx), Y(ly))
                   .arg(nm);
    }
    return svg;
}

// Row 0 sits at y = 36 and each further row 22 lower. The legend starts at x = 0.47 of the
// diagram, where the horseshoe stays below y = 0.54, well under the rows. The name is inserted as
// it is, so the caller escapes it.
QString LegendLine(int row, const QString& stroke, const QString& dashes, const QString& width, const QString& name)
{
    const double y = kTop + 20 + row * 22;
    const double x = kLeft + 0.47 * kScale;
    return QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"%4\" stroke-width=\"%5\" "
                          "stroke-dasharray=\"%6\"/><text x=\"%7\" y=\"%2\" dy=\"0.35em\">%8</text>\n")
        .arg(Coord(x), Coord(y), Coord(x + 28), stroke, width, dashes.isEmpty() ? QStringLiteral("none") : dashes,
             Coord(x + 36), name);
}

} // namespace

double PolygonArea(const std::vector<XyPoint>& polygon) { return std::abs(SignedArea(polygon)); }

// Cuts the subject by one edge of clip after another; what survives all the cuts is the
// intersection. Both polygons must be convex, but their corners may run either way round.
std::vector<XyPoint> ConvexIntersection(const std::vector<XyPoint>& subject, const std::vector<XyPoint>& clip)
{
    std::vector<XyPoint> inside = CounterClockwise(subject);
    const std::vector<XyPoint> edges = CounterClockwise(clip);
    for (std::size_t e = 0; e < edges.size() && !inside.empty(); ++e) {
        const XyPoint a = edges[e];
        const XyPoint b = edges[(e + 1) % edges.size()];
        std::vector<XyPoint> kept;
        for (std::size_t i = 0; i < inside.size(); ++i) {
            const XyPoint p = inside[i];
            const XyPoint q = inside[(i + 1) % inside.size()];
            // A corner exactly on the edge counts as inside, so a polygon clipped by itself keeps
            // its corners.
            const bool pIn = Cross(a, b, p) >= 0;
            const bool qIn = Cross(a, b, q) >= 0;
            // Walking from p to q keeps p if it is inside and adds the crossing when the edge lies
            // between them. A triangle with one corner cut off thus becomes four corners. A corner
            // on the line followed by one outside is added twice, which adds no area.
            if (pIn)
                kept.push_back(p);
            if (pIn != qIn)
                kept.push_back(Crossing(p, q, a, b));
        }
        inside = std::move(kept);
    }
    return inside;
}

double SrgbCoverage(const std::array<XyPoint, 3>& primaries)
{
    const std::vector<XyPoint> srgb = Corners(kSrgb.primaries);
    // The divisor is the fixed sRGB area, about 0.112, and never 0. Since the intersection lies
    // within sRGB, a wider monitor reaches about 100 and not more; primaries on one line give 0.
    return 100 * PolygonArea(ConvexIntersection(Corners(primaries), srgb)) / PolygonArea(srgb);
}

QString ChromaticityDiagramSvg(const std::array<XyPoint, 4>& primaries)
{
    const std::array<XyPoint, 3> monitor = {primaries[0], primaries[1], primaries[2]};
    const XyPoint white = primaries[3];
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                 "viewBox=\"0 0 %1 %2\" role=\"img\" font-family=\"sans-serif\" font-size=\"12\">\n")
                      .arg(Coord(kWidth), Coord(kHeight));
    //: The diagram's title for screen readers; CIE 1931, sRGB, DCI-P3 and BT.2020 are names
    svg += QStringLiteral("<title>%1</title>\n")
               .arg(QCoreApplication::translate("CheckupReport", "CIE 1931 xy chromaticity diagram: the monitor's "
                                                                 "primaries beside sRGB, DCI-P3 and BT.2020")
                        .toHtmlEscaped());
    // A style element in inline SVG applies to the whole HTML page, so these class names are
    // shared with the rest of the report.
    svg += QStringLiteral("<style>.grid{stroke:#e4e4e4;stroke-width:1}.locus{fill:#fafafa;stroke:#222;"
                          "stroke-width:1.5}.tick{fill:#222}.nm{font-size:10px;fill:#444}</style>\n");
    // Later shapes paint over earlier ones. The locus has an opaque fill and hides the grid inside
    // it, so it must come before the triangles, and the monitor's own marks follow the references.
    svg += Axes();
    svg += Locus();
    // Counts the legend's rows across the loop and the two entries after it: the references take 0
    // to 2, the monitor 3 and the white point 4.
    int row = 0;
    for (const Gamut& gamut : kReferenceGamuts) {
        const QString colour = QLatin1String(gamut.colour);
        const QString dashes = QLatin1String(gamut.dashes);
        svg += QStringLiteral("<polygon points=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"1.5\" "
                              "stroke-dasharray=\"%3\"/>\n")
                   .arg(Points(Corners(gamut.primaries)), colour, dashes.isEmpty() ? QStringLiteral("none") : dashes);
        svg += LegendLine(row++, colour, dashes, QStringLiteral("1.5"), QLatin1String(gamut.name));
    }
    svg += QStringLiteral("<polygon points=\"%1\" fill=\"#c0392b\" fill-opacity=\"0.12\" stroke=\"#c0392b\" "
                          "stroke-width=\"2.5\" stroke-linejoin=\"round\"/>\n")
               .arg(Points(Corners(monitor)));
    for (const XyPoint p : monitor)
        svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"3.5\" fill=\"#c0392b\"/>\n").arg(X(p.x), Y(p.y));
    svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"4\" fill=\"#fff\" stroke=\"#000\" stroke-width=\"1.5\"/>\n")
               .arg(X(white.x), Y(white.y));
    svg += LegendLine(row++, QStringLiteral("#c0392b"), {}, QStringLiteral("2.5"),
                      //: The diagram's legend: the monitor's own triangle
                      QCoreApplication::translate("CheckupReport", "This monitor").toHtmlEscaped());
    // Repeats the position and row height of LegendLine, which can draw only lines; change both
    // together. The circle's offset of 14 is the middle of the 28 long line samples above it.
    const double legendX = kLeft + 0.47 * kScale;
    const double legendY = kTop + 20 + row * 22;
    svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"4\" fill=\"#fff\" stroke=\"#000\" stroke-width=\"1.5\"/>"
                          "<text x=\"%3\" y=\"%2\" dy=\"0.35em\">%4</text>\n")
               .arg(Coord(legendX + 14), Coord(legendY), Coord(legendX + 36),
                    //: The diagram's legend: the monitor's white point
                    QCoreApplication::translate("CheckupReport", "Its white point").toHtmlEscaped());
    svg += QStringLiteral("</svg>\n");
    return svg;
}

std::optional<std::array<XyPoint, 4>> PrimariesFromJson(const QJsonValue& primaries)
{
    std::array<XyPoint, 4> points;
    // This order fixes the meaning of the array's places: the first three form the triangle and
    // the fourth is the white point.
    const char* const names[] = {"red", "green", "blue", "white"};
    for (int i = 0; i < 4; ++i) {
        // A missing key, or a value that is no object, gives an empty array here and so fails the
        // size test. The numbers themselves are not checked for range.
        const QJsonArray xy = primaries[QLatin1String(names[i])].toArray();
        if (xy.size() != 2 || !xy[0].isDouble() || !xy[1].isDouble())
            return std::nullopt;
        points[i] = {xy[0].toDouble(), xy[1].toDouble()};
    }
    return points;
}

QString ChromaticitySection(const std::optional<std::array<XyPoint, 4>>& primaries)
{
    // Without primaries the heading is left out too, so no empty section appears in the report.
    if (!primaries)
        return {};
    const std::array<XyPoint, 3> monitor = {(*primaries)[0], (*primaries)[1], (*primaries)[2]};
    //: A heading of the checkup's report
    return QStringLiteral("<h2>%1</h2>\n<p>%2</p>\n")
               .arg(QCoreApplication::translate("CheckupReport", "Colours"),
                    //: %1 is a percentage, such as 97.5; CIE 1931 and sRGB are names
                    QCoreApplication::translate("CheckupReport",
                                                "The monitor's primaries and white point as its EDID gives them, on "
                                                "the CIE 1931 xy chromaticity diagram. They cover %1 % of the sRGB "
                                                "triangle.")
                        .arg(QString::number(SrgbCoverage(monitor), 'f', 1))) +
           ChromaticityDiagramSvg(*primaries);
}
