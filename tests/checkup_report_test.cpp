/*
 * Checks how a finished checkup becomes a JSON document and an HTML page, and how that pair
 * reaches the disk. Most tests start from one scripted run: CheckupSteps follows a hand-moved
 * clock, MakeCheckupReport turns it into a report, and CheckupJson or CheckupHtml renders it, so
 * the expected values are constants. The file tests compare the disk with a fresh rendering of the
 * same report, which relies on equal reports giving equal bytes.
 */
#include "app/checkup/checkup_report.h"
#include "app/checkup/checkup_session.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <vector>

using namespace std::chrono_literals;

// Readable failures; ADL finds these beside the Qt types, in the global namespace.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
// QJsonDocument takes only an object or an array at its top, so a single value is wrapped: 5 is
// printed as [5].
void PrintTo(const QJsonValue& value, std::ostream* out)
{
    *out << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}
void PrintTo(const QJsonObject& value, std::ostream* out)
{
    *out << QJsonDocument(value).toJson(QJsonDocument::Compact).toStdString();
}

namespace {

// Markup and quotes for the page, slashes and dots for the file name, and a control character that
// the JSON must carry through but the page must not contain.
const QString kHostile = QStringLiteral("<script>alert(\"x\")</script> & 'Q' ../../etc/passwd\x01");

ScreenIdentity Screen()
{
    ScreenIdentity screen;
    screen.name = QStringLiteral("DP-1");
    screen.manufacturer = QStringLiteral("Acme");
    screen.model = QStringLiteral("View 27");
    screen.serial = QStringLiteral("SN0042");
    screen.width = 2560;
    screen.height = 1440;
    screen.refreshHz = 59.951;
    screen.devicePixelRatio = 1.5;
    screen.physicalWidthMm = 597;
    screen.physicalHeightMm = 336;
    screen.oneToOne = false;
    screen.bitsPerChannel = 10;
    return screen;
}

// A scripted run: black passes with two defects, white fails after two visits, red is skipped,
// green is left by Escape; the rest is never reached.
CheckupReport ScriptedReport(const ScreenIdentity& screen = Screen())
{
    // Captured by reference, so adding to now is all it takes to let time pass; declared first, it
    // outlives steps.
    std::chrono::milliseconds now{0};
    CheckupSteps steps([&now] { return now; });
    now += 5s;
    steps.AddMark({0, 0});
    steps.AddMark({2559, 1439});
    steps.Decide(Verdict::Pass);
    now += 2s;
    steps.Decide(Verdict::Fail);
    now += 1s;
    // Returns to white, which keeps its fail; the second already spent on red is kept and added to
    // by the next visit.
    steps.Back();
    now += 1500ms;
    steps.Forward();
    now += 200ms;
    steps.Forward();
    now += 7s;
    steps.End();
    // A fixed offset of +01:00 makes this 08:05:07 UTC on whatever machine runs the test. The
    // finish is passed in separately; the scripted clock itself adds up to 16.7 s.
    const QDateTime started(QDate(2026, 12, 16), QTime(9, 5, 7), QTimeZone(3600));
    return MakeCheckupReport(steps, screen, started, started.addSecs(17), QStringLiteral("xcb"));
}

// A parse error is only noted, as ASSERT needs a function returning void; the caller then gets an
// empty object and its own checks fail.
QJsonObject Json(const CheckupReport& report)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(CheckupJson(report), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    return document.object();
}

TEST(CheckupReportTest, JsonOfAScriptedRunKeyByKey)
{
    const QJsonObject json = Json(ScriptedReport());
    // keys() comes back sorted, so this list is alphabetical whatever the order in the text.
    EXPECT_EQ(json.keys(),
              (QStringList{"finished", "platform", "program", "screen", "started", "steps", "summary", "version"}));
    EXPECT_EQ(json["program"], QJsonValue("calvorin"));
    EXPECT_EQ(json["version"], QJsonValue("1.0.0.1"));
    EXPECT_EQ(json["platform"], QJsonValue("xcb"));
    // Whole seconds with a numeric offset: a trailing Z, a missing offset or fractions of a second
    // do not match.
    const QRegularExpression timeFormat(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"));
    for (const char* key : {"started", "finished"}) {
        const QString text = json[key].toString();
        EXPECT_TRUE(timeFormat.match(text).hasMatch()) << qPrintable(text);
        const QDateTime parsed = QDateTime::fromString(text, Qt::ISODate);
        // Compared as instants, since the text is in local time: 09:05:07+01:00 is 08:05:07 UTC.
        // The string_view makes the test on key compare characters, not addresses.
        EXPECT_EQ(parsed.toSecsSinceEpoch(),
                  QDateTime(QDate(2026, 12, 16), QTime(8, 5, 7), QTimeZone::utc()).toSecsSinceEpoch() +
                      (key == std::string_view("finished") ? 17 : 0));
        // The offset must be that of the machine's own zone on this day, not the +01:00 that was
        // passed in.
        EXPECT_EQ(parsed.offsetFromUtc(), QDateTime(QDate(2026, 12, 16), QTime(8, 5, 7)).offsetFromUtc())
            << "local time";
    }

    const QJsonObject screen = json["screen"].toObject();
    EXPECT_EQ(screen, (QJsonObject{{"name", "DP-1"},
                                   {"manufacturer", "Acme"},
                                   {"model", "View 27"},
                                   {"serial", "SN0042"},
                                   {"width", 2560},
                                   {"height", 1440},
                                   {"refreshHz", 59.951},
                                   {"devicePixelRatio", 1.5},
                                   {"physicalWidthMm", 597},
                                   {"physicalHeightMm", 336},
                                   {"oneToOne", false},
                                   {"bitsPerChannel", 10}}));

    const QJsonArray steps = json["steps"].toArray();
    ASSERT_EQ(steps.size(), 17);
    const auto step = [](const char* test, const char* verdict, int seconds, QJsonArray defects = {}) {
        return QJsonObject{{"test", test}, {"verdict", verdict}, {"seconds", seconds}, {"defects", defects}};
    };
    EXPECT_EQ(steps[0],
              step("black", "pass", 5, {QJsonObject{{"x", 0}, {"y", 0}}, QJsonObject{{"x", 2559}, {"y", 1439}}}));
    // Sums are cut to whole seconds, not rounded: 3.5 gives 3 and 1.2 gives 1.
    EXPECT_EQ(steps[1], step("white", "fail", 3));  // 2 s and then 1.5 s
    EXPECT_EQ(steps[2], step("red", "skipped", 1)); // 1 s, then 0.2 s on passing through
    EXPECT_EQ(steps[3], step("green", "skipped", 7));
    EXPECT_EQ(steps[16], step("testcard", "skipped", 0));
    // Skipped are red and green, though both were shown, and the 13 steps after them: 17 - 1 - 1 =
    // 15.
    EXPECT_EQ(json["summary"], QJsonObject({{"passed", 1}, {"failed", 1}, {"skipped", 15}, {"defects", 2}}));

    // Integers are written as integers, the two rates as numbers.
    const QByteArray text = CheckupJson(ScriptedReport());
    // The white space demanded after the digits rules out 2560.0, a difference that parsing would
    // hide.
    EXPECT_TRUE(QString::fromUtf8(text).contains(QRegularExpression(QStringLiteral("\"width\": 2560\\s"))));
    EXPECT_TRUE(text.contains("\"devicePixelRatio\": 1.5")) << text.constData();
}

// The report keeps what --monitor-info --json says of the monitor beside its own keys: here a
// 6016 x 3384 panel driven at 1920 x 1080.
TEST(CheckupReportTest, TheScreenCarriesTheMonitorsEdidFacts)
{
    // The corpus is found through an environment variable that has to be set for the test run;
    // without it the open below stops the test.
    QFile file(qEnvironmentVariable("CALVORIN_SOURCE_DIR") + "/tests/edid/corpus/apple-xdr-6k");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const EdidResult read =
        ReadEdid({reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
    ASSERT_TRUE(read.info);
    MonitorInfo monitor;
    monitor.name = QStringLiteral("DP-2");
    // The mode in use, not the panel's own: the EDID gives 6016 as the native width, so
    // atNativeMode must come out false.
    monitor.deviceSize = QSize(1920, 1080);
    monitor.refreshRate = 60;
    TakeEdid(monitor, *read.info);

    const QJsonObject screen =
        QJsonDocument::fromJson(CheckupJson(ScriptedReport(IdentityOf(monitor))))["screen"].toObject();
    EXPECT_EQ(screen["name"].toString(), "DP-2");
    EXPECT_EQ(screen["width"].toInt(), 1920);
    EXPECT_EQ(screen["connector"].toString(), "DP-2");
    EXPECT_EQ(screen["model"].toString(), "ProDisplayXDR");
    EXPECT_EQ(screen["atNativeMode"], QJsonValue(false));
    EXPECT_EQ(screen["nativeMode"]["width"].toInt(), 6016);
    // EDID stores chromaticity in steps of 1/1024, so white's y is 337/1024 = 0.32910...; the
    // exact match needs it rounded to four decimals.
    EXPECT_EQ(screen["primaries"]["white"].toArray(), (QJsonArray{0.3125, 0.3291}));
    EXPECT_EQ(screen["checksumsOk"], QJsonValue(true));
    // Sixteen hex digits are eight bytes, the fixed header of an EDID: the raw data is kept beside
    // the facts read from it.
    EXPECT_EQ(screen["edid"].toString().left(16), "00ffffffffffff00");
}

TEST(CheckupReportTest, HostileMonitorTextIsEscapedAndKeptOutOfTheFileName)
{
    ScreenIdentity screen = Screen();
    screen.model = kHostile;
    screen.manufacturer = kHostile;
    screen.serial = kHostile;
    const CheckupReport report = ScriptedReport(screen);

    const QString html = QString::fromUtf8(CheckupHtml(report));
    EXPECT_FALSE(html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    EXPECT_FALSE(html.contains(QStringLiteral("\"x\"")));
    EXPECT_FALSE(html.contains(QChar(1)));
    // Angle brackets, the ampersand and double quotes become entities, while the single quotes
    // stay as they are.
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; 'Q' "
                                             "../../etc/passwd")));

    // The JSON keeps the monitor's text as it came.
    EXPECT_EQ(Json(report)["screen"].toObject()["model"].toString(), kHostile);

    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 59));
    // Each character that is not kept becomes one hyphen and runs are not merged: the four
    // characters between x and the next word give four. The time is cut to the minute, so 05:06:59
    // gives 0506.
    EXPECT_EQ(
        ProposedReportFileName(screen, when),
        QStringLiteral("calvorin-checkup--script-alert--x----script-----Q--------etc-passwd--2026-03-04-0506.html"));
    // The first with text is used: the model, then the name, then the word screen; two spaces
    // count as no text. Letters beyond ASCII and the underscore stay, while the space and the
    // direction mark before evil become a hyphen each.
    const struct {
        QString model, name, expected;
    } names[] = {
        {QStringLiteral("U2720Q"), QStringLiteral("DP-1"),
         QStringLiteral("calvorin-checkup-U2720Q-2026-03-04-0506.html")},
        {QStringLiteral("  "), QStringLiteral("HDMI-A-1"),
         QStringLiteral("calvorin-checkup-HDMI-A-1-2026-03-04-0506.html")},
        {QString(), QString(), QStringLiteral("calvorin-checkup-screen-2026-03-04-0506.html")},
        {QStringLiteral("Größe_1 \u202Eevil"), QString(),
         QStringLiteral("calvorin-checkup-Größe_1--evil-2026-03-04-0506.html")},
    };
    for (const auto& c : names) {
        screen.model = c.model;
        screen.name = c.name;
        EXPECT_EQ(ProposedReportFileName(screen, when), c.expected);
    }
}

TEST(CheckupReportTest, HtmlIsSelfContainedWithTheDefectsOnTheMap)
{
    const QString html = QString::fromUtf8(CheckupHtml(ScriptedReport()));
    EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
    for (const char* outside : {"<script", "<link", "<iframe", "<object", "http:", "https:", "url(", "@import"})
        EXPECT_FALSE(html.contains(QLatin1String(outside), Qt::CaseInsensitive)) << outside;
    // Equal counts mean that no src points anywhere but at an embedded PNG. A page without images
    // passes here and is caught by the match below.
    EXPECT_EQ(html.count(QStringLiteral("src=")), html.count(QStringLiteral("src=\"data:image/png;base64,")));
    EXPECT_TRUE(html.contains(QStringLiteral("1: (0, 0), 2: (2559, 1439)")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"fail\">fail</td>")));

    const QRegularExpression image(QStringLiteral("<img src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\""));
    const auto match = image.match(html);
    ASSERT_TRUE(match.hasMatch());
    QImage map;
    ASSERT_TRUE(map.loadFromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG"));
    ASSERT_EQ(map.size(), QSize(800, 450)); // the screen's shape
    // Each defect's ring is near its place: red where the map is otherwise grey.
    const auto redNear = [&map](QPoint centre) {
        // Searches a square of 17 x 17 pixels. In a grey pixel red equals green, so it cannot meet
        // both thresholds. Both marks lie in corners, so valid() has to skip what falls outside
        // the map.
        for (int y = centre.y() - 8; y <= centre.y() + 8; ++y)
            for (int x = centre.x() - 8; x <= centre.x() + 8; ++x)
                if (map.valid(x, y) && qRed(map.pixel(x, y)) > 200 && qGreen(map.pixel(x, y)) < 120)
                    return true;
        return false;
    };
    EXPECT_TRUE(redNear({0, 0}));
    // 2559 * 800 / 2560 = 799.7 and 1439 * 450 / 1440 = 449.7, so the screen's last pixel falls on
    // the map's last pixel.
    EXPECT_TRUE(redNear({799, 449}));
    EXPECT_FALSE(redNear({400, 225}));
}

// The stem comes back without its ending, whose case does not matter. Another ending, or nothing
// in front of the ending, gives no stem at all.
TEST(CheckupReportTest, ReportStemTakesOnlyTheTwoEndings)
{
    EXPECT_EQ(ReportStem(QStringLiteral("/tmp/r.json")), std::optional(QStringLiteral("/tmp/r")));
    EXPECT_EQ(ReportStem(QStringLiteral("r.HTML")), std::optional(QStringLiteral("r")));
    EXPECT_EQ(ReportStem(QStringLiteral("r.htm")), std::nullopt);
    EXPECT_EQ(ReportStem(QStringLiteral("r.json.txt")), std::nullopt);
    EXPECT_EQ(ReportStem(QStringLiteral(".json")), std::nullopt);
}

// Each test gets an empty directory of its own, removed with the fixture, so that a complete
// listing can be compared exactly.
class CheckupReportFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString Path(const QString& name) const { return dir_.filePath(name); }
    // A file that cannot be opened reads as a marker text, so it is not mistaken for an empty one.
    QByteArray Read(const QString& name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot open>");
    }
    // Hidden entries are included so that a leftover temporary file with a dotted name would show.
    QStringList Entries() const
    {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir dir_;
};

TEST_F(CheckupReportFileTest, WritesBothFilesFromEitherName)
{
    const CheckupReport report = ScriptedReport();
    EXPECT_EQ(WriteCheckupReport(report, Path("one.html")), QString());
    EXPECT_EQ(WriteCheckupReport(report, Path("two.json")), QString());
    EXPECT_EQ(Entries(), (QStringList{"one.html", "one.json", "two.html", "two.json"}));
    EXPECT_EQ(Read("two.json"), CheckupJson(report));
    EXPECT_EQ(Read("one.html"), CheckupHtml(report));
    EXPECT_FALSE(WriteCheckupReport(report, Path("three.txt")).isEmpty());
}

// Makes the page fail in two ways while the JSON alone could be written. The earlier JSON must
// survive both, or the two files would describe different runs.
TEST_F(CheckupReportFileTest, FailedWriteLeavesTheEarlierReportWhole)
{
    CheckupReport earlier = ScriptedReport();
    ASSERT_EQ(WriteCheckupReport(earlier, Path("r.json")), QString());
    const QByteArray json = Read("r.json");
    const QByteArray html = Read("r.html");
    CheckupReport later = ScriptedReport();
    later.platform = QStringLiteral("wayland");
    // The model shows once in the JSON and three times on the page: under the limit below the JSON
    // is written in full and the page is not.
    later.screen.model = QString(20'000, QLatin1Char('M'));
    // The 40,000 byte limit used below must lie between the two sizes; if the rendering changes,
    // the test stops here instead of passing for another reason.
    ASSERT_LT(CheckupJson(later).size(), 40'000);
    ASSERT_GT(CheckupHtml(later).size(), 60'000);

    // A directory where the page should go: the JSON, written first, must not be replaced alone.
    ASSERT_TRUE(QFile::remove(Path("r.html")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("r.html"));
    const QString blocked = WriteCheckupReport(later, Path("r.json"));
    EXPECT_TRUE(blocked.contains(QStringLiteral("r.html"))) << qPrintable(blocked);
    EXPECT_EQ(Read("r.json"), json);
    EXPECT_EQ(Entries(), (QStringList{"r.html", "r.json"}));
    ASSERT_TRUE(QDir(Path("r.html")).removeRecursively());
    {
        QFile restore(Path("r.html"));
        ASSERT_TRUE(restore.open(QIODevice::WriteOnly));
        ASSERT_EQ(restore.write(html), html.size());
    }

    // A full disk: a file size limit stands in for it, also for root.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process; when it is
    // ignored, the write fails with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Only the soft limit is lowered, so it can be raised again without privileges.
    limited.rlim_cur = 40'000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const QString full = WriteCheckupReport(later, Path("r.html"));
    // Restored before anything is checked, because the limit holds for the whole process and would
    // also cut failure output that goes to a file.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(full.isEmpty());
    EXPECT_EQ(Read("r.json"), json);
    EXPECT_EQ(Read("r.html"), html);
    EXPECT_EQ(Entries(), (QStringList{"r.html", "r.json"})) << "no temporary file left behind";
}

// The second file failing to take its place after the first did: the first is put back as it
// was, or removed when it is new, so the two never disagree; when even that fails, the message
// says which file now holds what.
TEST_F(CheckupReportFileTest, SecondFileFailingPutsTheFirstBack)
{
    const CheckupReport earlier = ScriptedReport();
    CheckupReport later = ScriptedReport();
    later.platform = QStringLiteral("wayland");
    ASSERT_NE(CheckupJson(later), CheckupJson(earlier));

    // Commits are counted from 1 (the JSON, then the page, then putting the JSON back); those in
    // failing fail as a full disk would, leaving nothing behind.
    const auto failingCommits = [](std::vector<int> failing) {
        // The count lives in the closure, so each call of failingCommits starts a numbering of its
        // own, from 1 for the first commit.
        return [failing, count = 0](QSaveFile& file) mutable {
            if (std::find(failing.begin(), failing.end(), ++count) == failing.end())
                return file.commit();
            file.cancelWriting();
            return false;
        };
    };

    {
        SCOPED_TRACE("an earlier report, put back");
        ASSERT_EQ(WriteCheckupReport(earlier, Path("a.json")), QString());
        // Commit 1 puts the new JSON in place, commit 2 fails for the page, and commit 3 brings
        // the earlier JSON back.
        const QString error = WriteCheckupReport(later, Path("a.json"), failingCommits({2}));
        EXPECT_TRUE(error.startsWith(Path("a.html") + QStringLiteral(": "))) << qPrintable(error);
        EXPECT_FALSE(error.contains(QStringLiteral("a.json"))) << qPrintable(error);
        EXPECT_EQ(Read("a.json"), CheckupJson(earlier));
        EXPECT_EQ(Read("a.html"), CheckupHtml(earlier));
    }
    {
        SCOPED_TRACE("no earlier report: the new JSON goes again");
        // With nothing to bring back, the JSON is removed. It is committed first even though the
        // page's name is the one passed in.
        const QString error = WriteCheckupReport(later, Path("b.html"), failingCommits({2}));
        EXPECT_TRUE(error.startsWith(Path("b.html") + QStringLiteral(": "))) << qPrintable(error);
        EXPECT_FALSE(QFile::exists(Path("b.json")));
    }
    {
        SCOPED_TRACE("an earlier report that cannot be put back");
        ASSERT_EQ(WriteCheckupReport(earlier, Path("c.json")), QString());
        // The page fails and so does putting the JSON back, which leaves a new JSON beside an old
        // page.
        const QString error = WriteCheckupReport(later, Path("c.json"), failingCommits({2, 3}));
        EXPECT_TRUE(error.startsWith(Path("c.html") + QStringLiteral(": "))) << qPrintable(error);
        EXPECT_TRUE(error.contains(Path("c.json") + QStringLiteral(" holds this report"))) << qPrintable(error);
        EXPECT_EQ(Read("c.json"), CheckupJson(later)) << "the message tells the truth";
        EXPECT_EQ(Read("c.html"), CheckupHtml(earlier));
    }
    EXPECT_EQ(Entries(), (QStringList{"a.html", "a.json", "c.html", "c.json"})) << "no temporary file left behind";
}

} // namespace
