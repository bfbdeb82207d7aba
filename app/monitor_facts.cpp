/*
 * Turns one MonitorInfo into facts for output, either as a JSON object or as an indented block of
 * lines for a person. Both forms go through the same helpers for the current mode, the physical
 * size and the native mode, so they agree on what is known. A missing fact is null in the JSON,
 * while the text says so in words or leaves the line out. Nothing is kept between calls, and the
 * monitor passed in is only read.
 */
#include "app/monitor_facts.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <cmath>

namespace {

// Scales up, rounds to a whole number and scales back: 59.9402 to 3 decimals becomes 59940.2, then
// 59940, then 59.94. The result is a number, so it carries no trailing zeros; Decimal is the one
// that keeps them.
double Rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// Latin-1 gives every byte a character, so the conversion cannot fail whatever the EDID holds;
// ShownMonitorText then settles what is displayed.
QString Text(const std::string& bytes)
{
    return ShownMonitorText(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// A default QJsonValue is null, so an empty text keeps its key in the object but is told apart
// from a real value.
QJsonValue OrNull(const QString& text) { return text.isEmpty() ? QJsonValue() : QJsonValue(text); }

// Only a missing value becomes null; a zero that is present stays 0.
QJsonValue OrNull(const std::optional<double>& value, int decimals)
{
    return value ? QJsonValue(Rounded(*value, decimals)) : QJsonValue();
}

// QSize is empty when either side is zero or less. AtNativeMode is called below only where this
// holds.
bool HasCurrentMode(const MonitorInfo& monitor) { return !monitor.deviceSize.isEmpty(); }

// The physical size as the EDID gives it. What a display server says without one may be made up
// (a virtual server's is its resolution at 96 dots an inch), so it is not taken.
std::optional<std::array<double, 2>> PhysicalSizeMm(const MonitorInfo& monitor)
{
    return monitor.edidInfo ? monitor.edidInfo->PhysicalSizeMm() : std::nullopt;
}

// nullopt covers two cases alike: no parsed EDID, or an EDID that yields no native mode.
std::optional<EdidNativeMode> NativeMode(const MonitorInfo& monitor)
{
    return monitor.edidInfo ? monitor.edidInfo->NativeMode() : std::nullopt;
}

// Pixels per inch along the diagonal, of the panel's own pixels where they are known.
std::optional<double> PixelsPerInch(const MonitorInfo& monitor)
{
    const auto size = PhysicalSizeMm(monitor);
    // This is the monitor's own nativeMode field, not the helper above. Without it the current
    // resolution stands in.
    const QSize pixels = monitor.nativeMode.value_or(monitor.deviceSize);
    if (!size || pixels.isEmpty())
        return std::nullopt;
    // There are 25.4 mm to the inch. A panel of 600 × 340 mm has a diagonal of about 689.6 mm, or
    // 27.15 inches; 2560 × 1440 pixels have one of about 2937.2, which gives about 108.2 pixels
    // per inch.
    const double inches = std::hypot((*size)[0], (*size)[1]) / 25.4;
    return std::hypot(pixels.width(), pixels.height()) / inches;
}

QJsonArray Point(const EdidChromaticity& point) { return {Rounded(point.x, 4), Rounded(point.y, 4)}; }

QJsonValue HdrJson(const std::optional<EdidHdrMetadata>& hdr)
{
    // Without HDR metadata the whole value is null. With it the object is there, and each
    // luminance that is not given is null by itself.
    if (!hdr)
        return {};
    QJsonArray eotfs;
    for (const std::string& eotf : hdr->eotfs)
        eotfs.append(QString::fromStdString(eotf));
    return QJsonObject{{"eotfs", eotfs},
                       {"maxLuminance", OrNull(hdr->maxLuminance, 3)},
                       {"maxFrameAverageLuminance", OrNull(hdr->maxFrameAverageLuminance, 3)},
                       {"minLuminance", OrNull(hdr->minLuminance, 3)}};
}

// The context the texts below are translated in.
class MonitorFacts {
    Q_DECLARE_TR_FUNCTIONS(MonitorFacts)
};

// Fixed notation keeps the trailing zeros, so 60 to 2 decimals reads 60.00.
QString Decimal(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString NativeSourceText(NativeModeSource source)
{
    // With no default case, a compiler can warn when a source is added to the enum but has no text
    // here. A value outside the cases gives an empty text.
    switch (source) {
    case NativeModeSource::DisplayId:
        return MonitorFacts::tr("the DisplayID display parameters");
    case NativeModeSource::DisplayIdTiming:
        return MonitorFacts::tr("the preferred DisplayID timing");
    case NativeModeSource::DetailedTiming:
        return MonitorFacts::tr("the first detailed timing");
    case NativeModeSource::CtaVic:
        return MonitorFacts::tr("the CTA-861 video format marked native");
    }
    return {};
}

QString MadeText(const EdidInfo& edid)
{
    // The flag is tested first because it changes what the year means; the week is then not looked
    // at.
    if (edid.modelYear)
        return MonitorFacts::tr("model year %1").arg(edid.year);
    // A week outside 1 to 54 counts as not given and leaves the year alone: week 12 of 2021 is
    // shown in full, week 0 as just 2021. MonitorFactsJson uses the same range and gives null
    // outside it.
    if (edid.week >= 1 && edid.week <= 54)
        return MonitorFacts::tr("week %1 of %2").arg(edid.week).arg(edid.year);
    return QString::number(edid.year);
}

QString PointText(const EdidChromaticity& point)
{
    return QStringLiteral("%1, %2").arg(Decimal(point.x, 4), Decimal(point.y, 4));
}

QString LuminanceText(const std::optional<double>& value)
{
    return value ? MonitorFacts::tr("%1 cd/m²").arg(Decimal(*value, 3)) : MonitorFacts::tr("not given");
}

} // namespace

QJsonObject MonitorFactsJson(const MonitorInfo& monitor)
{
    // Points into monitor, and is null without a parsed EDID, so each use below tests it first.
    const EdidInfo* edid = monitor.edidInfo ? &*monitor.edidInfo : nullptr;
    const auto native = NativeMode(monitor);
    const auto size = PhysicalSizeMm(monitor);
    // Three outcomes: true, false, or nullopt when it cannot be told, which includes a monitor
    // without a current mode.
    const auto atNative = HasCurrentMode(monitor) ? AtNativeMode(monitor) : std::nullopt;

    // This value and the ones declared like it below start as null and are filled in only when the
    // fact is known, so every key is in the object either way.
    QJsonValue manufactured;
    if (edid)
        manufactured =
            QJsonObject{{"year", edid->year},
                        {"week", edid->week >= 1 && edid->week <= 54 ? QJsonValue(edid->week) : QJsonValue()}};
    QJsonValue currentMode;
    if (HasCurrentMode(monitor))
        currentMode = QJsonObject{{"width", monitor.deviceSize.width()},
                                  {"height", monitor.deviceSize.height()},
                                  {"refreshHz", Rounded(monitor.refreshRate, 3)}};
    QJsonValue nativeMode;
    if (native)
        nativeMode = QJsonObject{{"width", native->width},
                                 {"height", native->height},
                                 {"refreshHz", OrNull(native->refreshHz, 3)},
                                 {"source", NativeModeSourceName(native->source)}};
    QJsonValue primaries;
    if (edid && edid->primaries) {
        // The points are in the order red, green, blue, white; MonitorFactsText relies on the same
        // order.
        const auto& p = *edid->primaries;
        primaries =
            QJsonObject{{"red", Point(p[0])}, {"green", Point(p[1])}, {"blue", Point(p[2])}, {"white", Point(p[3])}};
    }
    // The raw bytes are used, not the parsed EDID, so bytes that could not be parsed still appear
    // under the edid key while the parsed facts are null. In hex, 128 bytes become 256 characters.
    const QByteArray bytes(reinterpret_cast<const char*>(monitor.edid.data()),
                           static_cast<qsizetype>(monitor.edid.size()));

    return QJsonObject{
        {"connector", OrNull(monitor.name)},
        {"make", OrNull(monitor.manufacturer)},
        {"pnpId", edid ? QJsonValue(Text(edid->pnpId)) : QJsonValue()},
        {"model", OrNull(monitor.model)},
        {"serial", OrNull(monitor.serial)},
        {"manufactured", manufactured},
        {"edidVersion",
         edid ? QJsonValue(QStringLiteral("%1.%2").arg(edid->versionMajor).arg(edid->versionMinor)) : QJsonValue()},
        {"currentMode", currentMode},
        {"nativeMode", nativeMode},
        {"atNativeMode", atNative ? QJsonValue(*atNative) : QJsonValue()},
        {"physicalSizeMm",
         size ? QJsonValue(QJsonArray{Rounded((*size)[0], 1), Rounded((*size)[1], 1)}) : QJsonValue()},
        {"gamma", edid ? OrNull(edid->gamma, 2) : QJsonValue()},
        {"primaries", primaries},
        {"hdr", edid ? HdrJson(edid->hdr) : QJsonValue()},
        {"checksumsOk", edid ? QJsonValue(edid->checksumsOk) : QJsonValue()},
        {"edid", monitor.edid.empty() ? QJsonValue() : QJsonValue(QString::fromLatin1(bytes.toHex()))},
    };
}

QString MonitorFactsText(const MonitorInfo& monitor, const QString& heading)
{
    const EdidInfo* edid = monitor.edidInfo ? &*monitor.edidInfo : nullptr;
    QStringList lines{monitor.name.isEmpty() ? heading : monitor.name};
    const auto add = [&lines](const QString& label, const QString& value) {
        // The width of -16 pads on the right, so the values line up: "Maker:" has 6 characters and
        // gets 10 spaces, then the one in the pattern. A longer label is not cut but pushes its
        // value to the right.
        lines << QStringLiteral("  %1 %2").arg(label + u':', -16).arg(value);
    };
    const QString unknown = MonitorFacts::tr("unknown");
    const QString maker = monitor.manufacturer.isEmpty() ? unknown : monitor.manufacturer;
    // The id is added in brackets only when it differs from the maker's name, so a maker shown by
    // its id alone does not appear twice.
    add(MonitorFacts::tr("Maker"),
        edid && maker != Text(edid->pnpId) ? QStringLiteral("%1 (%2)").arg(maker, Text(edid->pnpId)) : maker);
    add(MonitorFacts::tr("Model"), monitor.model.isEmpty() ? unknown : monitor.model);
    add(MonitorFacts::tr("Serial"), monitor.serial.isEmpty() ? MonitorFacts::tr("none") : monitor.serial);
    add(MonitorFacts::tr("Made"), edid ? MadeText(*edid) : unknown);

    if (HasCurrentMode(monitor))
        add(MonitorFacts::tr("Current mode"), MonitorFacts::tr("%1 × %2, %3 Hz, scale %4")
                                                  .arg(monitor.deviceSize.width())
                                                  .arg(monitor.deviceSize.height())
                                                  .arg(Decimal(monitor.refreshRate, 2))
                                                  .arg(ShortestDecimal(monitor.devicePixelRatio)));
    if (const auto native = NativeMode(monitor)) {
        // The rate brings its own comma, so a native mode without a rate reads on straight from
        // the height to the source.
        const QString rate =
            native->refreshHz ? MonitorFacts::tr(", %1 Hz").arg(Decimal(*native->refreshHz, 2)) : QString();
        add(MonitorFacts::tr("Native mode"), MonitorFacts::tr("%1 × %2%3, from %4")
                                                 .arg(native->width)
                                                 .arg(native->height)
                                                 .arg(rate, NativeSourceText(native->source)));
    } else if (!HasCurrentMode(monitor)) {
        // Said only when there is no current mode; with one, the line added next reports on the
        // native mode instead.
        add(MonitorFacts::tr("Native mode"), unknown);
    }
    if (HasCurrentMode(monitor)) {
        const auto atNative = AtNativeMode(monitor);
        // This line is a statement without a label, so it skips add and brings its own indent.
        lines << QStringLiteral("  ") +
                     (!atNative   ? MonitorFacts::tr("native mode unknown")
                      : *atNative ? MonitorFacts::tr("at its native mode")
                                  : MonitorFacts::tr("NOT at its native mode: the monitor scales every picture"));
    }
    if (const auto size = PhysicalSizeMm(monitor)) {
        QString value = MonitorFacts::tr("%1 × %2 mm")
                            .arg(ShortestDecimal(Rounded((*size)[0], 1)), ShortestDecimal(Rounded((*size)[1], 1)));
        // The density needs pixels as well as a size, so it can be missing while the millimetres
        // are shown.
        if (const auto density = PixelsPerInch(monitor))
            value += MonitorFacts::tr(", %1 pixels per inch").arg(Decimal(*density, 1));
        add(MonitorFacts::tr("Physical size"), value);
    } else {
        add(MonitorFacts::tr("Physical size"), unknown);
    }
    add(MonitorFacts::tr("Gamma"), edid && edid->gamma ? Decimal(*edid->gamma, 2) : unknown);
    if (edid && edid->primaries) {
        const auto& p = *edid->primaries;
        add(MonitorFacts::tr("Primaries"),
            MonitorFacts::tr("red %1; green %2; blue %3").arg(PointText(p[0]), PointText(p[1]), PointText(p[2])));
        add(MonitorFacts::tr("White point"), PointText(p[3]));
    } else {
        add(MonitorFacts::tr("Primaries"), unknown);
    }
    // Without HDR metadata there is no line at all, unlike the gamma and the primaries, which are
    // then called unknown.
    if (edid && edid->hdr) {
        QStringList eotfs;
        for (const std::string& eotf : edid->hdr->eotfs)
            eotfs << QString::fromStdString(eotf);
        add(MonitorFacts::tr("HDR"),
            MonitorFacts::tr("EOTFs %1; maximum %2, maximum frame average %3, minimum %4")
                .arg(eotfs.isEmpty() ? MonitorFacts::tr("none") : eotfs.join(QStringLiteral(", ")),
                     LuminanceText(edid->hdr->maxLuminance), LuminanceText(edid->hdr->maxFrameAverageLuminance),
                     LuminanceText(edid->hdr->minLuminance)));
    }
    // Three cases: a parsed EDID with its checksum result, bytes that gave no parsed EDID, and no
    // bytes. A wrong checksum does not hide the facts above, it is only reported here.
    if (edid)
        add(MonitorFacts::tr("EDID"), MonitorFacts::tr("%1 bytes, %2")
                                          .arg(edid->bytes.size())
                                          .arg(edid->checksumsOk ? MonitorFacts::tr("checksums correct")
                                                                 : MonitorFacts::tr("a checksum is WRONG")));
    else if (!monitor.edid.empty())
        add(MonitorFacts::tr("EDID"), MonitorFacts::tr("%1 bytes that are not a whole EDID").arg(monitor.edid.size()));
    else
        add(MonitorFacts::tr("EDID"), MonitorFacts::tr("none found"));
    // The join puts line feeds only between the lines, so the last line gets its own here.
    return lines.join(u'\n') + u'\n';
}
