#include "app/checkup/checkup_report.h"

#include "app/checkup/chromaticity_diagram.h"
#include "app/checkup/defect_map.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

QString VerdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Pass:
        return QStringLiteral("pass");
    case Verdict::Fail:
        return QStringLiteral("fail");
    case Verdict::None:
        break;
    }
    return QStringLiteral("skipped");
}

QString StepTitle(const QString& test)
{
    for (const CheckupStep& step : CheckupStepTable())
        if (QString::fromUtf8(step.pattern.data(), static_cast<qsizetype>(step.pattern.size())) == test)
            return QString::fromUtf8(step.title.data(), static_cast<qsizetype>(step.title.size()));
    return test;
}

// Text from outside made safe for the page: control characters become spaces (they could break
// the layout or hide text), then the markup characters are escaped.
QString Html(const QString& text)
{
    QString shown = text;
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return shown.toHtmlEscaped();
}

QString Number(double value) { return QString::number(value, 'g', 6); }

constexpr const char* kStyle = R"(body { font-family: sans-serif; margin: 2em; color: #111; background: #fff; }
h1 { font-size: 1.6em; } h2 { font-size: 1.2em; margin-top: 1.5em; }
table { border-collapse: collapse; } th, td { border: 1px solid #999; padding: 0.25em 0.6em; text-align: left; }
th { background: #eee; } td.number { text-align: right; }
.pass { color: #060; } .fail { color: #a00; font-weight: bold; } .skipped { color: #666; }
img { border: 1px solid #999; max-width: 100%; height: auto; }
@media print { body { margin: 0; } }
)";

// The bytes of the file at path; nullopt when there is none or it cannot be read.
std::optional<QByteArray> ReadIfThere(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

CheckupSummary CheckupReport::Summary() const
{
    CheckupSummary summary;
    for (const CheckupStepResult& step : steps) {
        summary.passed += step.verdict == Verdict::Pass;
        summary.failed += step.verdict == Verdict::Fail;
        summary.skipped += step.verdict == Verdict::None;
        summary.defects += static_cast<int>(step.defects.size());
    }
    return summary;
}

CheckupReport MakeCheckupReport(const CheckupSteps& steps, const ScreenIdentity& screen, const QDateTime& started,
                                const QDateTime& finished, const QString& platform)
{
    CheckupReport report{started, finished, platform, screen, {}};
    const auto table = CheckupStepTable();
    for (int i = 0; i < steps.StepCount(); ++i) {
        CheckupStepResult step;
        step.test = QString::fromUtf8(table[i].pattern.data(), static_cast<qsizetype>(table[i].pattern.size()));
        if (steps.Reached(i)) {
            step.verdict = steps.VerdictOf(i);
            step.seconds = steps.SecondsShown(i);
            step.defects = steps.MarksOf(i);
        }
        report.steps.push_back(std::move(step));
    }
    return report;
}

QString ReportTime(const QDateTime& time)
{
    const QDateTime local = time.toLocalTime();
    const int offset = local.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return local.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QByteArray CheckupJson(const CheckupReport& report)
{
    const ScreenIdentity& screen = report.screen;
    QJsonObject screenObject{
        {"name", screen.name},
        {"manufacturer", screen.manufacturer},
        {"model", screen.model},
        {"serial", screen.serial},
        {"width", screen.width},
        {"height", screen.height},
        {"refreshHz", screen.refreshHz},
        {"devicePixelRatio", screen.devicePixelRatio},
        {"physicalWidthMm", screen.physicalWidthMm},
        {"physicalHeightMm", screen.physicalHeightMm},
        {"oneToOne", screen.oneToOne},
        {"bitsPerChannel", screen.bitsPerChannel},
    };
    for (auto fact = screen.facts.begin(); fact != screen.facts.end(); ++fact)
        screenObject.insert(fact.key(), fact.value());
    QJsonArray steps;
    for (const CheckupStepResult& step : report.steps) {
        QJsonArray defects;
        for (const DevicePoint defect : step.defects)
            defects.append(QJsonObject{{"x", defect.x}, {"y", defect.y}});
        steps.append(QJsonObject{
            {"test", step.test},
            {"verdict", VerdictName(step.verdict)},
            {"seconds", static_cast<qint64>(step.seconds)},
            {"defects", defects},
        });
    }
    const CheckupSummary summary = report.Summary();
    const QJsonObject root{
        {"program", "calvorin"},
        {"version", CALVORIN_VERSION},
        {"started", ReportTime(report.started)},
        {"finished", ReportTime(report.finished)},
        {"platform", report.platform},
        {"screen", screenObject},
        {"steps", steps},
        {"summary", QJsonObject{{"passed", summary.passed},
                                {"failed", summary.failed},
                                {"skipped", summary.skipped},
                                {"defects", summary.defects}}},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QByteArray CheckupHtml(const CheckupReport& report)
{
    const ScreenIdentity& screen = report.screen;
    const CheckupSummary summary = report.Summary();
    const QString model = screen.model.trimmed().isEmpty() ? screen.name : screen.model;
    QString page;
    page += QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n");
    page +=
        QStringLiteral("<title>Monitor checkup: %1, %2</title>\n").arg(Html(model), Html(ReportTime(report.started)));
    page += QStringLiteral("<style>\n%1</style>\n</head>\n<body>\n").arg(QString::fromLatin1(kStyle));
    page += QStringLiteral("<h1>Monitor checkup: %1</h1>\n").arg(Html(model));
    page += QStringLiteral("<p>Started %1, finished %2, with calvorin %3 on the %4 platform.</p>\n")
                .arg(Html(ReportTime(report.started)), Html(ReportTime(report.finished)),
                     QStringLiteral(CALVORIN_VERSION), Html(report.platform));

    page += QStringLiteral("<h2>Screen</h2>\n<table>\n");
    const auto row = [&page](const QString& name, const QString& value) {
        page += QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n").arg(name, value);
    };
    row(QStringLiteral("Connector"), Html(screen.name));
    row(QStringLiteral("Manufacturer"), Html(screen.manufacturer));
    row(QStringLiteral("Model"), Html(screen.model));
    row(QStringLiteral("Serial number"), Html(screen.serial));
    row(QStringLiteral("Mode"), QStringLiteral("%1 × %2 pixels, %3 Hz")
                                    .arg(screen.width)
                                    .arg(screen.height)
                                    .arg(Number(std::round(screen.refreshHz * 100) / 100)));
    row(QStringLiteral("Physical size"),
        QStringLiteral("%1 × %2 mm").arg(screen.physicalWidthMm).arg(screen.physicalHeightMm));
    row(QStringLiteral("Device pixel ratio"), Number(screen.devicePixelRatio));
    row(QStringLiteral("Pixels 1:1"),
        screen.oneToOne ? QStringLiteral("yes") : QStringLiteral("no: the desktop scales what is drawn"));
    row(QStringLiteral("Bits per channel sent"),
        QStringLiteral("%1 (to the display server; the desktop, the cable and the panel may still cut to 8)")
            .arg(screen.bitsPerChannel));
    page += QStringLiteral("</table>\n");
    page += ChromaticitySection(PrimariesFromJson(screen.facts.value(QStringLiteral("primaries"))));

    page += QStringLiteral("<h2>Summary</h2>\n<p>Passed: %1. Failed: %2. Skipped: %3. Defects marked: %4.</p>\n")
                .arg(summary.passed)
                .arg(summary.failed)
                .arg(summary.skipped)
                .arg(summary.defects);

    page += QStringLiteral("<h2>Steps</h2>\n<table>\n<tr><th>Step</th><th>Test</th><th>Verdict</th>"
                           "<th>Seconds</th><th>Defects (x, y)</th></tr>\n");
    int number = 0;
    for (std::size_t i = 0; i < report.steps.size(); ++i) {
        const CheckupStepResult& step = report.steps[i];
        QStringList defects;
        for (const DevicePoint defect : step.defects)
            defects << QStringLiteral("%1: (%2, %3)").arg(++number).arg(defect.x).arg(defect.y);
        const QString verdict = VerdictName(step.verdict);
        page += QStringLiteral("<tr><td class=\"number\">%1</td><td>%2</td><td class=\"%3\">%3</td>"
                               "<td class=\"number\">%4</td><td>%5</td></tr>\n")
                    .arg(i + 1)
                    .arg(Html(StepTitle(step.test)), verdict)
                    .arg(step.seconds)
                    .arg(defects.join(QStringLiteral(", ")));
    }
    page += QStringLiteral("</table>\n");

    page += QStringLiteral("<h2>Where the defects are</h2>\n<p>The whole screen to scale; the numbers are "
                           "those of the table.</p>\n");
    page += QStringLiteral("<img src=\"data:image/png;base64,%1\" alt=\"Map of the screen; defects marked: %2\">\n")
                .arg(QString::fromLatin1(DefectMapPng(report).toBase64()))
                .arg(summary.defects);
    page += QStringLiteral("</body>\n</html>\n");
    return page.toUtf8();
}

QString ProposedReportFileName(const ScreenIdentity& screen, const QDateTime& when)
{
    QString monitor = screen.model.trimmed();
    if (monitor.isEmpty())
        monitor = screen.name.trimmed();
    if (monitor.isEmpty())
        monitor = QStringLiteral("screen");
    const QString stem = QStringLiteral("calvorin-checkup-%1-%2")
                             .arg(monitor, when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd-HHmm")));
    QString safe;
    // By code point, so a letter outside the basic plane stays one letter and not two dashes.
    for (const char32_t c : stem.toUcs4()) {
        if (QChar::isLetter(c) || QChar::isDigit(c))
            safe += QString::fromUcs4(&c, 1);
        else if (c == U'-' || c == U'_')
            safe += QChar(c);
        else
            safe += QLatin1Char('-');
    }
    return safe + QStringLiteral(".html");
}

std::optional<QString> ReportStem(const QString& path)
{
    for (const QLatin1StringView ending : {QLatin1StringView(".json"), QLatin1StringView(".html")})
        if (path.endsWith(ending, Qt::CaseInsensitive) && path.size() > ending.size())
            return path.left(path.size() - ending.size());
    return std::nullopt;
}

QString WriteCheckupReport(const CheckupReport& report, const QString& path)
{
    return WriteCheckupReport(report, path, [](QSaveFile& file) { return file.commit(); });
}

QString WriteCheckupReport(const CheckupReport& report, const QString& path, const ReportCommit& commit)
{
    const std::optional<QString> stem = ReportStem(path);
    if (!stem)
        return QStringLiteral("%1: a report's name must end in .json or .html").arg(path);
    const std::array<std::pair<QString, QByteArray>, 2> contents = {{
        {*stem + QStringLiteral(".json"), CheckupJson(report)},
        {*stem + QStringLiteral(".html"), CheckupHtml(report)},
    }};
    // Both new files are complete on disk before either takes the place of an old one. Without a
    // commit, a QSaveFile removes its temporary file when it goes away.
    std::array<QSaveFile, 2> files;
    for (std::size_t i = 0; i < files.size(); ++i) {
        QSaveFile& file = files[i];
        const auto& [name, bytes] = contents[i];
        file.setFileName(name);
        // commit() would ignore a failing last flush and put a cut-off file in place; flush first.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            return QStringLiteral("%1: %2").arg(name, file.errorString());
    }
    const QString& first = contents[0].first;
    const QString& second = contents[1].first;
    // What the first file held, to put back should the second not take its place.
    const std::optional<QByteArray> before = ReadIfThere(first);
    const bool wasThere = QFileInfo::exists(first);
    if (!commit(files[0]))
        return QStringLiteral("%1: %2").arg(first, files[0].errorString());
    if (commit(files[1]))
        return {};
    const QString failed = QStringLiteral("%1: %2").arg(second, files[1].errorString());
    if (!wasThere) {
        QFile added(first);
        if (added.remove())
            return failed;
        return QStringLiteral("%1; %2 is left without the page beside it, as it could not be removed: %3")
            .arg(failed, first, added.errorString());
    }
    if (!before)
        return QStringLiteral("%1; %2 holds this report, as the earlier one could not be read to be put back")
            .arg(failed, first);
    QSaveFile restore(first);
    if (restore.open(QIODevice::WriteOnly) && restore.write(*before) == before->size() && restore.flush() &&
        commit(restore))
        return failed;
    return QStringLiteral("%1; %2 holds this report, as the earlier one could not be put back: %3")
        .arg(failed, first, restore.errorString());
}
