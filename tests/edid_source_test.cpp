/*
 * Checks two ways of finding a monitor's EDID by connector name: SysfsConnectorEdid reads it from
 * connector folders on disk, and NamedDeviceEdid picks it from a list of devices that carry base64
 * text. BaseBlock makes the byte blocks both are fed, and SysfsFixture writes them into a
 * temporary folder tree whose path is passed in as the root. Both tables hold to one rule: bytes
 * come back only when a single candidate fits, and otherwise the result is empty.
 */
#include "surfaces/monitors/edid_source.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// A base block with the maker's PNP code, the product code and, when given, a display name.
std::vector<std::uint8_t> BaseBlock(const char (&pnp)[4], int productCode, const std::string& name = {})
{
    std::vector<std::uint8_t> edid(128, 0);
    const std::uint8_t header[8] = {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0};
    std::copy(std::begin(header), std::end(header), edid.begin());
    // Three letters are packed at five bits each, with A as 1, and stored high byte first. "QQA"
    // gives 17, 17 and 1, so packed is 0x4621 and the bytes are 0x46 and 0x21.
    const int packed = (pnp[0] - 'A' + 1) << 10 | (pnp[1] - 'A' + 1) << 5 | (pnp[2] - 'A' + 1);
    edid[8] = std::uint8_t(packed >> 8);
    edid[9] = std::uint8_t(packed);
    // Low byte first, the reverse of the PNP code: 0x41A7 is stored as 0xA7, 0x41.
    edid[10] = std::uint8_t(productCode);
    edid[11] = std::uint8_t(productCode >> 8);
    edid[18] = 1;
    edid[19] = 4;
    if (!name.empty()) {
        // The second descriptor, as monitors place it after their detailed timing.
        edid[72 + 3] = 0xFC;
        // The text field is 13 bytes, ended by a newline and padded with spaces. "PANEL ONE 27"
        // has 12 characters, so its newline just fits; a longer name would be cut and lose it.
        std::string text = name + '\n';
        text.resize(13, ' ');
        std::copy(text.begin(), text.end(), edid.begin() + 72 + 5);
    }
    // The last byte brings the sum of all 128 to 0 modulo 256, so it has to be computed after the
    // other bytes are set.
    int sum = 0;
    for (int i = 0; i < 127; ++i)
        sum += edid[i];
    edid[127] = std::uint8_t(-sum);
    return edid;
}

// A sysfs class folder with one connector folder for each entry; an empty EDID is a connector with
// no monitor on it, whose edid file the kernel leaves empty.
class SysfsFixture {
public:
    // A failed ASSERT returns from this helper only, and the caller carries on. The file closes at
    // the end of the scope, so its bytes are written out before the code under test reads them.
    void Connector(const QString& folder, const std::vector<std::uint8_t>& edid)
    {
        ASSERT_TRUE(QDir(root_.path()).mkpath(folder));
        QFile file(root_.filePath(folder + QStringLiteral("/edid")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(edid.data()), qint64(edid.size()));
    }
    QString Root() const { return root_.path(); }

private:
    // Deleted from disk along with the fixture, so a fixture made inside a loop keeps one case's
    // connectors out of the next.
    QTemporaryDir root_;
};

const auto kFirst = BaseBlock("QQA", 0x41A7, "PANEL ONE 27");
// Without a display name, a model can agree with this block only through its product code.
const auto kSecond = BaseBlock("QQB", 0x0F35);

TEST(SysfsConnectorEdid, FindsTheConnectorAndSinglesOutTheMonitorTheCompositorNames)
{
    struct Connector {
        QString folder;
        std::vector<std::uint8_t> edid;
    };
    struct Case {
        const char* what;
        std::vector<Connector> connectors;
        QString make, model;
        std::vector<std::uint8_t> expected;
    };
    const std::vector<Case> cases = {
        {"one connector of that name", {{"card0-DP-1", kFirst}, {"card0-HDMI-A-1", kSecond}}, "", "", kFirst},
        {"a longer name that starts alike is another connector",
         {{"card0-DP-10", kFirst}, {"card0-DP-1", kSecond}},
         "",
         "",
         kSecond},
        {"a connector with nothing plugged in is passed over",
         {{"card0-DP-1", {}}, {"card1-DP-1", kSecond}},
         "",
         "",
         kSecond},
        {"two cards: the maker's code and display name agree",
         {{"card0-DP-1", kSecond}, {"card1-DP-1", kFirst}},
         "QQA",
         "PANEL ONE 27",
         kFirst},
        {"two cards: the PNP code and product code agree",
         {{"card0-DP-1", kSecond}, {"card1-DP-1", kFirst}},
         "QQB",
         "0x0F35",
         kSecond},
        {"two cards, neither agrees: no guess",
         {{"card0-DP-1", kSecond}, {"card1-DP-1", kFirst}},
         "QQC",
         "OTHER PANEL",
         {}},
        {"two cards, both agree: no guess",
         {{"card0-DP-1", kFirst}, {"card1-DP-1", kFirst}},
         "QQA",
         "PANEL ONE 27",
         {}},
        {"no connector of that name", {{"card0-HDMI-A-1", kFirst}}, "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SysfsFixture sysfs;
        for (const Connector& connector : c.connectors)
            sysfs.Connector(connector.folder, connector.edid);
        EXPECT_EQ(SysfsConnectorEdid(QStringLiteral("DP-1"), c.make, c.model, sysfs.Root()), c.expected);
    }
}

TEST(SysfsConnectorEdid, ReadsAnEdidWithExtensionsWholeAndNothingWithoutAFolder)
{
    SysfsFixture sysfs;
    std::vector<std::uint8_t> longEdid = kFirst;
    // The block grows to 512 bytes while byte 126, the extension count, stays 0. Getting all of
    // them back shows that the file's length decides how much is read.
    longEdid.resize(128 * 4, 0x5A);
    sysfs.Connector(QStringLiteral("card0-DP-1"), longEdid);
    EXPECT_EQ(SysfsConnectorEdid(QStringLiteral("DP-1"), {}, {}, sysfs.Root()), longEdid);
    EXPECT_TRUE(SysfsConnectorEdid(QStringLiteral("DP-1"), {}, {}, sysfs.Root() + QStringLiteral("/absent")).empty());
    EXPECT_TRUE(SysfsConnectorEdid(QString(), {}, {}, sysfs.Root()).empty());
}

TEST(NamedDeviceEdid, DecodesTheBase64OfTheOneDeviceOnThatConnector)
{
    const auto base64 = [](const std::vector<std::uint8_t>& edid) {
        return QByteArray(reinterpret_cast<const char*>(edid.data()), qsizetype(edid.size())).toBase64();
    };
    const std::vector<std::uint8_t> none;
    struct Case {
        const char* what;
        std::vector<OutputDeviceEdid> devices;
        std::vector<std::uint8_t> expected;
    };
    // The name has to match whole and in the same case: neither "DP-10" nor "dp-1" stands in for
    // "DP-1". Bad base64 gives nothing at all, not the part before the first bad character.
    const std::vector<Case> cases = {
        {"the device of that name", {{"HDMI-A-1", base64(kSecond)}, {"DP-1", base64(kFirst)}}, kFirst},
        {"no device of that name", {{"DP-10", base64(kFirst)}, {"dp-1", base64(kFirst)}}, none},
        {"an empty EDID, as virtual outputs send", {{"DP-1", ""}}, none},
        {"text that is not base64", {{"DP-1", "AP///w==*!"}}, none},
        {"two devices of that name: no guess", {{"DP-1", base64(kFirst)}, {"DP-1", base64(kSecond)}}, none},
        {"no devices at all", {}, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NamedDeviceEdid(c.devices, QStringLiteral("DP-1")), c.expected);
    }
    EXPECT_TRUE(NamedDeviceEdid({{"", base64(kFirst)}}, QString()).empty()) << "a nameless screen matches nothing";
}

} // namespace
