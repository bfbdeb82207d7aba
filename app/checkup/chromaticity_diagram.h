#pragma once

#include "surfaces/monitors/edid.h"

#include <QJsonValue>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The monitor's colours on the CIE 1931 xy chromaticity diagram, beside the gamuts people compare
// monitors by.

// Any point of the diagram, a monitor's primary or not.
using XyPoint = EdidChromaticity;

// The area of a simple polygon, in xy units; the same whichever way round its corners run.
double PolygonArea(const std::vector<XyPoint>& polygon);

// The part of one convex polygon inside another, by Sutherland–Hodgman clipping; empty when they
// do not overlap.
std::vector<XyPoint> ConvexIntersection(const std::vector<XyPoint>& subject, const std::vector<XyPoint>& clip);

// The share of the sRGB triangle that the triangle of these primaries (red, green, blue) covers,
// in percent: the area of their intersection over that of sRGB.
double SrgbCoverage(const std::array<XyPoint, 3>& primaries);

// The diagram as inline SVG: the spectral locus, the sRGB, DCI-P3 and BT.2020 triangles, the
// monitor's primaries (red, green, blue) and white point, and a legend naming each.
QString ChromaticityDiagramSvg(const std::array<XyPoint, 4>& primaries);

// The primaries as the monitor's facts give them in JSON, {"red":[x,y],"green":…,"blue":…,
// "white":…}; nullopt unless all four are there.
std::optional<std::array<XyPoint, 4>> PrimariesFromJson(const QJsonValue& primaries);

// The report's section on the monitor's colours: the diagram and the share of sRGB covered. Empty
// when the monitor does not give its primaries.
QString ChromaticitySection(const std::optional<std::array<XyPoint, 4>>& primaries);
