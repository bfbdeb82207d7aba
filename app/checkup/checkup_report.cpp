#include "app/checkup/checkup_report.h"

#include "app/checkup/chromaticity_diagram.h"
#include "app/checkup/defect_map.h"

#include <QBuffer>
#include <QCoreApplication>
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
#include <string>

namespace {

// The page's texts; the JSON beside it stays in English, as programs read it.
class ReportPage {
    Q_DECLARE_TR_FUNCTIONS(CheckupReport)
};

// A verdict as the page shows it.
QString VerdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Pass:
        //: A step's verdict in the report's table
        return ReportPage::tr("pass");
    case Verdict::Fail:
        //: A step's verdict in the report's table
        return ReportPage::tr("fail");
    case Verdict::None:
        break;
    }
    //: A step's verdict in the report's table
    return ReportPage::tr("skipped");
}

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
            return QCoreApplication::translate("Checkup", std::string(step.title).c_str());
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
    //: The language code of the report page, as in the lang attribute of HTML (de, fr, es, ru, ja)
    page += QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n")
                .arg(ReportPage::tr("en"));
    //: The report page's title; %1 is the monitor's model, %2 when the checkup started
    page += QStringLiteral("<title>%1</title>\n")
                .arg(ReportPage::tr("Monitor checkup: %1, %2").arg(Html(model), Html(ReportTime(report.started))));
    page += QStringLiteral("<style>\n%1</style>\n</head>\n<body>\n").arg(QString::fromLatin1(kStyle));
    //: The report's heading; %1 is the monitor's model
    page += QStringLiteral("<h1>%1</h1>\n").arg(ReportPage::tr("Monitor checkup: %1").arg(Html(model)));
    //: %1 and %2 are times, %3 the program's version, %4 the display system (xcb, wayland)
    page += QStringLiteral("<p>%1</p>\n")
                .arg(ReportPage::tr("Started %1, finished %2, with calvorin %3 on the %4 platform.")
                         .arg(Html(ReportTime(report.started)), Html(ReportTime(report.finished)),
                              QStringLiteral(CALVORIN_VERSION), Html(report.platform)));

    //: A heading of the report
    page += QStringLiteral("<h2>%1</h2>\n<table>\n").arg(ReportPage::tr("Screen"));
    const auto row = [&page](const QString& name, const QString& value) {
        page += QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n").arg(name, value);
    };
    row(ReportPage::tr("Connector"), Html(screen.name));
    row(ReportPage::tr("Manufacturer"), Html(screen.manufacturer));
    row(ReportPage::tr("Model"), Html(screen.model));
    row(ReportPage::tr("Serial number"), Html(screen.serial));
    //: A row of the report's Screen table: the monitor's mode
    row(ReportPage::tr("Mode"), ReportPage::tr("%1 × %2 pixels, %3 Hz")
                                    .arg(screen.width)
                                    .arg(screen.height)
                                    .arg(Number(std::round(screen.refreshHz * 100) / 100)));
    row(ReportPage::tr("Physical size"),
        ReportPage::tr("%1 × %2 mm").arg(screen.physicalWidthMm).arg(screen.physicalHeightMm));
    row(ReportPage::tr("Device pixel ratio"), Number(screen.devicePixelRatio));
    row(ReportPage::tr("Pixels 1:1"),
        screen.oneToOne ? ReportPage::tr("yes") : ReportPage::tr("no: the desktop scales what is drawn"));
    row(ReportPage::tr("Bits per channel sent"),
        //: %1 is 8 or 10
        ReportPage::tr("%1 (to the display server; the desktop, the cable and the panel may still cut to 8)")
            .arg(screen.bitsPerChannel));
    page += QStringLiteral("</table>\n");
    page += ChromaticitySection(PrimariesFromJson(screen.facts.value(QStringLiteral("primaries"))));

    page += QStringLiteral("<h2>%1</h2>\n<p>%2</p>\n")
                .arg(ReportPage::tr("Summary"),
                     //: %1 to %4 are counts of steps and of defects
                     ReportPage::tr("Passed: %1. Failed: %2. Skipped: %3. Defects marked: %4.")
                         .arg(summary.passed)
                         .arg(summary.failed)
                         .arg(summary.skipped)
                         .arg(summary.defects));

    //: Heading and column heads of the report's table of steps
    page += QStringLiteral("<h2>%1</h2>\n<table>\n<tr><th>%2</th><th>%3</th><th>%4</th><th>%5</th><th>%6</th></tr>\n")
                .arg(ReportPage::tr("Steps"), ReportPage::tr("Step"), ReportPage::tr("Test"), ReportPage::tr("Verdict"),
                     ReportPage::tr("Seconds"), ReportPage::tr("Defects (x, y)"));
    int number = 0;
    for (std::size_t i = 0; i < report.steps.size(); ++i) {
        const CheckupStepResult& step = report.steps[i];
        QStringList defects;
        for (const DevicePoint defect : step.defects)
            defects << QStringLiteral("%1: (%2, %3)").arg(++number).arg(defect.x).arg(defect.y);
        // The verdict's class stays English, for the style sheet.
        page += QStringLiteral("<tr><td class=\"number\">%1</td><td>%2</td><td class=\"%3\">%4</td>"
                               "<td class=\"number\">%5</td><td>%6</td></tr>\n")
                    .arg(i + 1)
                    .arg(Html(StepTitle(step.test)), VerdictName(step.verdict), VerdictText(step.verdict))
                    .arg(step.seconds)
                    .arg(defects.join(QStringLiteral(", ")));
    }
    page += QStringLiteral("</table>\n");

    page += QStringLiteral("<h2>%1</h2>\n<p>%2</p>\n")
                .arg(ReportPage::tr("Where the defects are"),
                     ReportPage::tr("The whole screen to scale; the numbers are those of the table."));
    //: The defect map's alternative text; %1 is the number of defects
    const QString mapText = ReportPage::tr("Map of the screen; defects marked: %1").arg(summary.defects);
    page += QStringLiteral("<img src=\"data:image/png;base64,%1\" alt=\"%2\">\n")
                .arg(QString::fromLatin1(DefectMapPng(report).toBase64()), mapText.toHtmlEscaped());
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
        return ReportPage::tr("%1: a report's name must end in .json or .html").arg(path);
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
        //: %1 is the error that stopped the second file, %2 the first file's path, %3 why it stays
        return ReportPage::tr("%1; %2 is left without the page beside it, as it could not be removed: %3")
            .arg(failed, first, added.errorString());
    }
    if (!before)
        //: %1 is the error that stopped the second file, %2 the first file's path
        return ReportPage::tr("%1; %2 holds this report, as the earlier one could not be read to be put back")
            .arg(failed, first);
    QSaveFile restore(first);
    if (restore.open(QIODevice::WriteOnly) && restore.write(*before) == before->size() && restore.flush() &&
        commit(restore))
        return failed;
    //: %1 is the error that stopped the second file, %2 the first file's path, %3 why
    return ReportPage::tr("%1; %2 holds this report, as the earlier one could not be put back: %3")
        .arg(failed, first, restore.errorString());
}
