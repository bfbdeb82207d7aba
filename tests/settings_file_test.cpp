/*
 * Checks that display settings survive the trip to and from the bytes of settings.dat, and what a
 * load or save leaves behind when it fails. Small helpers build the expected bytes by hand, apart
 * from the encoder, so an encoder and decoder that share a mistake are still caught. Loads start
 * from a record with known contents, the defaults or Distinct(), so a field wrongly changed or
 * wrongly left alone shows in the comparison. The fixture switches the current directory, which
 * belongs to the whole process, so its tests can't run side by side in threads.
 */
#include "app/settings/settings_file.h"
#include "app/settings/settings_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }

// Takes ints so that byte values above 0x7F can be listed without a narrowing error; each must lie
// in 0 to 255.
std::string Bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int value : values)
        out += Byte(value);
    return out;
}

// Lowest byte first, whatever the byte order of the machine: 0x101 gives 01 01 00 00.
std::string Int32(std::uint32_t value)
{
    std::string out;
    for (int shift = 0; shift < 32; shift += 8)
        out += Byte((value >> shift) & 0xFF);
    return out;
}

// The one-byte length form holds for texts of up to 254 bytes. A length byte of 0xFF announces a
// longer form, so a longer text needs its prefix spelled out with Bytes.
std::string Short(std::string_view text) { return Byte(static_cast<int>(text.size())) + std::string(text); }

// Two bytes a unit, low byte first, and no length. A character outside the basic plane takes two
// units, which the count in front must include.
std::string Utf16(std::u16string_view text)
{
    std::string out;
    for (char16_t unit : text)
        out += Bytes({unit & 0xFF, unit >> 8});
    return out;
}

// The file the initial values give: 50 bytes.
const std::string kInitialFile = Int32(1) + Short("Calvorin") + Short("\xA9Sollumar") + Short("Calvorin") +
                                 Short("\xA9Sollumar") + Int32(1) + Int32(0);

// A record that differs from the initial one in every stored field, to see what a load changed.
DisplaySettings Distinct()
{
    // The masks and lowColour are not stored, so they keep their initial values here. That lets a
    // test compare the whole record with == after a load.
    DisplaySettings settings;
    settings.pattern = 9;
    settings.text1 = "one";
    settings.text2 = "two";
    settings.defaultText1 = "three";
    settings.defaultText2 = "four";
    settings.textOn = false;
    settings.thickLines = true;
    return settings;
}

// Every test runs in a fresh empty directory of its own, as the current directory, because the
// program reads and writes "settings.dat" there.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp makes the test body be skipped, so no test writes into the
        // directory the program was started from.
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    }
    // Runs before the members are destroyed, so the process has left the temporary directory by
    // the time dir_ removes it.
    void TearDown() override { QDir::setCurrent(previous_); }

    // Returns void because the ASSERT macros need it. A failure here ends this helper and marks
    // the test as failed, but the calling test goes on. Opening with WriteOnly drops any old
    // content.
    static void Write(const QString& path, const std::string& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), qint64(bytes.size()));
    }

    static std::string Read(const QString& path)
    {
        QFile file(path);
        // The marker text makes a missing file show up as a readable mismatch in the caller's
        // comparison, where an empty string could pass for an empty file.
        if (!file.open(QIODevice::ReadOnly))
            return "<cannot open>";
        return file.readAll().toStdString();
    }

    // System is included so that broken links and special files are listed as well.
    static QStringList Entries() { return QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System); }

    QTemporaryDir dir_;
    QString previous_;
};

TEST_F(SettingsFileTest, InitialValuesGiveTheFiftyByteFile)
{
    // 4 for the pattern, 9 + 10 + 9 + 10 for the four texts with their length bytes, and 4 + 4 for
    // the two flags. Other tests cut this string at fixed offsets, so they depend on this sum.
    ASSERT_EQ(kInitialFile.size(), 50u);
    EXPECT_EQ(EncodeSettings(DisplaySettings{}), kInitialFile);

    SaveSettingsFile(DisplaySettings{});
    EXPECT_EQ(Read("settings.dat"), kInitialFile);

    // Starting from different values proves that the load sets each stored field; a record of
    // defaults would look right even if nothing were read.
    DisplaySettings loaded = Distinct();
    EXPECT_TRUE(LoadSettingsFile(loaded));
    EXPECT_EQ(loaded, DisplaySettings{});
}

TEST_F(SettingsFileTest, RoundTripKeepsTheStoredFieldsAndNotTheMasks)
{
    DisplaySettings saved = Distinct();
    // Bytes above 0x7F, with 0xFF among them, must pass through as text: 0xFF has a special
    // meaning in a length prefix alone.
    saved.text1 = "Testbild \x80\xFF";
    // 300 is past the one-byte form, so the prefix becomes FF 2C 01.
    saved.text2 = std::string(300, 'w');
    saved.defaultText1 = "";
    // The explicit 10 keeps the nul and what follows it. The length prefix decides where a text
    // ends, not a terminator.
    saved.defaultText2 = std::string("nul\0inside", 10);
    // These three fields have no place in the file. They are changed before the save so that the
    // defaults found after the load show they were not carried over.
    saved.redMask = 0;
    saved.blueMask = 0;
    saved.lowColour = true;
    SaveSettingsFile(saved);

    DisplaySettings loaded;
    ASSERT_TRUE(LoadSettingsFile(loaded));
    EXPECT_EQ(loaded.pattern, saved.pattern);
    EXPECT_EQ(loaded.text1, saved.text1);
    EXPECT_EQ(loaded.text2, saved.text2);
    EXPECT_EQ(loaded.defaultText1, saved.defaultText1);
    EXPECT_EQ(loaded.defaultText2, saved.defaultText2);
    EXPECT_EQ(loaded.textOn, saved.textOn);
    EXPECT_EQ(loaded.thickLines, saved.thickLines);
    EXPECT_EQ(loaded.redMask, 255);
    EXPECT_EQ(loaded.blueMask, 255);
    EXPECT_FALSE(loaded.lowColour);
}

TEST_F(SettingsFileTest, LengthPrefixesAtTheirLimits)
{
    // The cases sit on both sides of each change of form. 254 is the last one-byte length. 65533,
    // or 0xFFFD, is the last 16-bit one, because 0xFFFE marks wide text and 0xFFFF announces a
    // 32-bit length.
    const struct {
        std::size_t length;
        std::string prefix;
    } cases[] = {
        {0, Byte(0x00)},
        {254, Byte(0xFE)},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {65533, Bytes({0xFF, 0xFD, 0xFF})},
        {65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        DisplaySettings saved;
        saved.text2 = std::string(c.length, 'x');
        const std::string bytes = EncodeSettings(saved);
        const std::size_t at = 4 + 9; // after pattern and text1
        ASSERT_EQ(bytes.substr(at, c.prefix.size()), c.prefix);
        // The 10 taken off is the default text2, one length byte and nine characters. For length
        // 255 this gives 50 - 10 + 3 + 255 = 298.
        EXPECT_EQ(bytes.size(), kInitialFile.size() - 10 + c.prefix.size() + c.length);

        DisplaySettings loaded = Distinct();
        ASSERT_TRUE(DecodeSettings(bytes, loaded));
        EXPECT_EQ(loaded, saved);
    }
}

TEST_F(SettingsFileTest, ReadsEveryPrefixForm)
{
    const std::string hello = "hello";
    // The reader must accept a longer form than the length needs, though the encoder picks the
    // shortest. In wide text FF FE FF comes first, then a count in any of the three forms,
    // counting 16-bit units and not bytes. Characters become Windows-1252 bytes, such as U+20AC to
    // 0x80; one without a place there becomes a question mark, and a surrogate pair gives a single
    // one.
    const struct {
        const char* name;
        std::string text1;
        std::string expected;
    } cases[] = {
        {"16-bit length below 255", Bytes({0xFF, 5, 0}) + hello, hello},
        {"32-bit length below 65534", Bytes({0xFF, 0xFF, 0xFF}) + Int32(5) + hello, hello},
        {"16-bit empty", Bytes({0xFF, 0, 0}), ""},
        {"wide, short count", Bytes({0xFF, 0xFE, 0xFF, 4}) + Utf16(u"A\u20AC\u00E9\u4E2D"), "A\x80\xE9?"},
        {"wide, 16-bit count", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 2, 0}) + Utf16(u"\u0152z"), "\x8Cz"},
        {"wide, 32-bit count", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF}) + Int32(1) + Utf16(u"\u00A9"), "\xA9"},
        {"wide, lone surrogate", Bytes({0xFF, 0xFE, 0xFF, 2}) + Utf16(u"\xD800q"), "?q"},
        {"wide, character outside the basic plane", Bytes({0xFF, 0xFE, 0xFF, 2}) + Utf16(u"\U0001F600"), "?"},
        {"wide, empty", Bytes({0xFF, 0xFE, 0xFF, 0}), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The plain fields after text1 show that the reader took exactly the right number of
        // bytes: one too many or too few would spoil "b", "d" or the flag.
        const std::string bytes = Int32(1) + c.text1 + Short("b") + Short("c") + Short("d") + Int32(1) + Int32(0);
        DisplaySettings loaded;
        ASSERT_TRUE(DecodeSettings(bytes, loaded));
        EXPECT_EQ(loaded.text1, c.expected);
        EXPECT_EQ(loaded.text2, "b");
        EXPECT_EQ(loaded.defaultText2, "d");
        EXPECT_TRUE(loaded.textOn);
    }
}

TEST_F(SettingsFileTest, WideStringIsWrittenBackAsBytes)
{
    // U+03A9 has no Windows-1252 byte, so it turns into a question mark on loading. The save then
    // writes the one-byte form, and the original character is gone for good.
    Write("settings.dat", Int32(2) + Bytes({0xFF, 0xFE, 0xFF, 3}) + Utf16(u"\u00A9\u03A9!") + Short("b") + Short("c") +
                              Short("d") + Int32(0) + Int32(1));
    DisplaySettings loaded;
    ASSERT_TRUE(LoadSettingsFile(loaded));
    EXPECT_EQ(loaded.text1, "\xA9?!");
    SaveSettingsFile(loaded);
    EXPECT_EQ(Read("settings.dat"),
              Int32(2) + Short("\xA9?!") + Short("b") + Short("c") + Short("d") + Int32(0) + Int32(1));
}

TEST_F(SettingsFileTest, FlagsAreOnOnlyForExactlyOneAndAreWrittenBackAsZeroOrOne)
{
    // 0x101 has a lowest byte of 1 and must still read as off, so all four bytes count.
    const struct {
        std::uint32_t stored;
        bool on;
    } cases[] = {{0, false}, {1, true}, {2, false}, {0xFFFFFFFF, false}, {0x101, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // 50 - 8 = 42: everything before the two flags, which end the file.
        const std::string body = kInitialFile.substr(0, 42);
        Write("settings.dat", body + Int32(c.stored) + Int32(c.stored));
        DisplaySettings loaded;
        ASSERT_TRUE(LoadSettingsFile(loaded));
        EXPECT_EQ(loaded.textOn, c.on);
        EXPECT_EQ(loaded.thickLines, c.on);
        SaveSettingsFile(loaded);
        // The bool turns into 0 or 1, so a stored 2 comes back from the save as 0.
        EXPECT_EQ(Read("settings.dat"), body + Int32(c.on) + Int32(c.on));
    }
}

TEST_F(SettingsFileTest, PatternNumbersLoadAsStored)
{
    // Loading does no range check on the pattern: unknown and negative numbers stay in the record
    // and are saved again bit for bit. Code that uses the pattern can't rely on the file for a
    // valid one.
    for (const std::int32_t pattern : {7, 8, 0, 12, -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(pattern);
        Write("settings.dat", Int32(static_cast<std::uint32_t>(pattern)) + kInitialFile.substr(4));
        DisplaySettings loaded;
        ASSERT_TRUE(LoadSettingsFile(loaded));
        EXPECT_EQ(loaded.pattern, pattern);
        SaveSettingsFile(loaded);
        EXPECT_EQ(Read("settings.dat").substr(0, 4), Int32(static_cast<std::uint32_t>(pattern)));
    }
}

TEST_F(SettingsFileTest, ExtraBytesAreIgnoredAndGoneAfterTheNextSave)
{
    Write("settings.dat", Int32(3) + kInitialFile.substr(4) + "trailing junk" + Byte(0xFF));
    // Narrow permissions, set on purpose, so that a replacement file created with the usual ones
    // would be noticed.
    ASSERT_TRUE(QFile::setPermissions("settings.dat", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QFileDevice::Permissions permissions = QFile::permissions("settings.dat");
    DisplaySettings loaded;
    ASSERT_TRUE(LoadSettingsFile(loaded));
    EXPECT_EQ(loaded.pattern, 3);
    EXPECT_EQ(loaded.text2, "\xA9Sollumar");

    SaveSettingsFile(loaded);
    EXPECT_EQ(Read("settings.dat"), Int32(3) + kInitialFile.substr(4));
    // Replacing the file keeps who may read it.
    EXPECT_EQ(QFile::permissions("settings.dat"), permissions);
    // The directory must hold one entry, so no temporary file outlives a successful save.
    EXPECT_EQ(Entries(), QStringList{"settings.dat"});
}

// False from LoadSettingsFile means there was no file to read, and the record stays as the caller
// filled it.
TEST_F(SettingsFileTest, MissingFileIsAFirstRun)
{
    DisplaySettings loaded = Distinct();
    EXPECT_FALSE(LoadSettingsFile(loaded));
    EXPECT_EQ(loaded, Distinct());
}

// A file with every kind of prefix, so a cut lands inside each of them.
std::string FileWithEveryPrefixForm()
{
    // text1 has a 16-bit length, text2 a 32-bit one, defaultText1 is wide and defaultText2 has the
    // one-byte form. That makes 4 + 6 + 9 + 8 + 2 + 8 = 37 bytes.
    return Int32(5) + Bytes({0xFF, 3, 0}) + "abc" + Bytes({0xFF, 0xFF, 0xFF}) + Int32(2) + "de" +
           Bytes({0xFF, 0xFE, 0xFF, 2}) + Utf16(u"fg") + Short("h") + Int32(0) + Int32(1);
}

TEST_F(SettingsFileTest, FileCutAtAnyOffsetLoadsNothing)
{
    const std::string whole = FileWithEveryPrefixForm();
    DisplaySettings full;
    // The uncut file has to decode first; otherwise the failures below could come from a badly
    // built file and prove nothing about the cuts.
    ASSERT_TRUE(DecodeSettings(whole, full));
    EXPECT_EQ(full.text2, "de");
    EXPECT_EQ(full.defaultText1, "fg");

    // Cut 0 is an empty file, which also counts as present. The loop stops one short of the full
    // size, since that would load.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        Write("settings.dat", whole.substr(0, cut));
        DisplaySettings loaded;
        // The file was there, so this is no first run; but nothing of it is taken.
        EXPECT_TRUE(LoadSettingsFile(loaded));
        EXPECT_EQ(loaded, DisplaySettings{});
    }
    // Here the decoder is called directly. It reports the cut with false, while LoadSettingsFile
    // returns true for a damaged file that exists. Both leave the record untouched, so fields must
    // not be filled in one by one before the end is reached.
    for (std::size_t cut = 0; cut < kInitialFile.size(); ++cut) {
        SCOPED_TRACE(cut);
        DisplaySettings loaded = Distinct();
        EXPECT_FALSE(DecodeSettings(kInitialFile.substr(0, cut), loaded));
        EXPECT_EQ(loaded, Distinct());
    }
}

TEST_F(SettingsFileTest, ImpossibleLengthsLoadNothing)
{
    // 14 bytes follow text1: three texts of 2 and two flags of 4. The lengths that are just too
    // long are worked out from this size.
    const std::string rest = Short("b") + Short("c") + Short("d") + Int32(1) + Int32(1);
    const struct {
        const char* name;
        std::string text1;
    } cases[] = {
        {"32-bit length of 4 GiB", Bytes({0xFF, 0xFF, 0xFF}) + Int32(0xFFFFFFFF)},
        {"32-bit length one past the end",
         Bytes({0xFF, 0xFF, 0xFF}) + Int32(static_cast<std::uint32_t>(rest.size() + 1))},
        {"16-bit length past the end", Bytes({0xFF, 0xFD, 0xFF})},
        {"wide count whose byte size overflows 32 bits",
         Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF}) + Int32(0x80000001)},
        {"wide count of 4 G units", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF}) + Int32(0xFFFFFFFF)},
        {"wide count just past the end", Bytes({0xFF, 0xFE, 0xFF}) + Byte(static_cast<int>(rest.size() / 2 + 1))},
    };
    // 0x80000001 units are 0x100000002 bytes, which is 2 when cut to 32 bits and would seem to
    // fit, so the size check must not wrap. The last case asks for 14 / 2 + 1 = 8 units, 16 bytes
    // where 14 are left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("settings.dat", Int32(4) + c.text1 + rest);
        DisplaySettings loaded = Distinct();
        EXPECT_TRUE(LoadSettingsFile(loaded));
        EXPECT_EQ(loaded, Distinct());
    }
}

// A file size limit stands in for a full disk: writing past it fails with EFBIG, also for root,
// whom permissions would not stop.
bool SaveUnderSizeLimit(const DisplaySettings& settings, rlim_t limit)
{
    rlimit previous{};
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default SIGXFSZ ends the process. Once it is ignored, the write returns an error that the
    // save can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Lowering the soft limit alone lets an ordinary user raise it again afterwards. The limit
    // holds for each file the process writes, so it must be restored before the test goes on.
    limited.rlim_cur = limit;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool written = SaveSettingsFile(settings, QStringLiteral("settings.dat"));
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    return written;
}

TEST_F(SettingsFileTest, FailedWriteLeavesTheOldFileWhole)
{
    Write("settings.dat", kInitialFile);
    DisplaySettings bigger;
    // The encoded record takes 5044 bytes, so with a limit of 1000 the write fails partway and not
    // at the first byte.
    bigger.text1 = std::string(5000, 'n');

    EXPECT_FALSE(SaveUnderSizeLimit(bigger, 1000));
    EXPECT_EQ(Read("settings.dat"), kInitialFile);
    EXPECT_EQ(Entries(), QStringList{"settings.dat"}); // no temporary file left behind
}

// A second hard link must go on naming the settings: the file is rewritten where it lies, also
// when reached through a symbolic link, and a longer old file is cut to the new length.
TEST_F(SettingsFileTest, HardLinkedFileIsRewrittenInPlace)
{
    for (const char* name : {"settings.dat", "alias.dat"}) {
        SCOPED_TRACE(name);
        // Clears what the previous round left: link() fails when its target name exists, and a
        // save through alias.dat must start from fresh links.
        QDir().remove("settings.dat");
        QDir().remove("other.dat");
        QDir().remove("alias.dat");
        Write("settings.dat", kInitialFile + "extra bytes");
        ASSERT_EQ(::link("settings.dat", "other.dat"), 0);
        ASSERT_TRUE(QFile::link("settings.dat", "alias.dat"));
        DisplaySettings changed;
        changed.pattern = 9;
        EXPECT_TRUE(SaveSettingsFile(changed, QString::fromLatin1(name)));
        const std::string expected = Int32(9) + kInitialFile.substr(4);
        EXPECT_EQ(Read("settings.dat"), expected);
        // If the save had put a new file under the first name, other.dat would still show the old
        // bytes.
        EXPECT_EQ(Read("other.dat"), expected);
        EXPECT_TRUE(QFileInfo("alias.dat").isSymLink());
    }
}

// Writing in place overwrites the only copy of the data, so a failed save has more to lose here
// than with a replaced file. Both names must still give the old 50 bytes.
TEST_F(SettingsFileTest, HardLinkedFileKeepsItsOldBytesWhenTheDiskIsFull)
{
    Write("settings.dat", kInitialFile);
    ASSERT_EQ(::link("settings.dat", "other.dat"), 0);
    DisplaySettings bigger;
    bigger.text1 = std::string(5000, 'n');

    EXPECT_FALSE(SaveUnderSizeLimit(bigger, 1000));
    EXPECT_EQ(Read("settings.dat"), kInitialFile);
    EXPECT_EQ(Read("other.dat"), kInitialFile);
}

TEST_F(SettingsFileTest, DirectoryOfThatNameIsAFirstRunAndIsNotWritten)
{
    // A directory can exist under the name but can't be read as settings, so the load reports a
    // first run and not a damaged file.
    ASSERT_TRUE(QDir().mkdir("settings.dat"));
    DisplaySettings loaded = Distinct();
    EXPECT_FALSE(LoadSettingsFile(loaded));
    EXPECT_EQ(loaded, Distinct());

    EXPECT_FALSE(SaveSettingsFile(DisplaySettings{}, QStringLiteral("settings.dat")));
    // The form without a path must also cope with the directory; the checks below cover both
    // calls.
    SaveSettingsFile(DisplaySettings{});
    EXPECT_TRUE(QFileInfo("settings.dat").isDir());
    EXPECT_TRUE(QDir("settings.dat").isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System));
    EXPECT_EQ(Entries(), QStringList{"settings.dat"});
}

TEST_F(SettingsFileTest, SymbolicLinkIsWrittenThroughAndStaysALink)
{
    ASSERT_TRUE(QDir().mkdir("kept"));
    Write("kept/real.dat", kInitialFile);
    ASSERT_TRUE(QFile::link("kept/real.dat", "middle.dat"));
    // The chain has two links, so resolving just the first would replace middle.dat with a plain
    // file.
    ASSERT_TRUE(QFile::link("middle.dat", "settings.dat")); // a link to a link

    DisplaySettings loaded;
    ASSERT_TRUE(LoadSettingsFile(loaded));
    EXPECT_EQ(loaded, DisplaySettings{});

    loaded.pattern = 11;
    SaveSettingsFile(loaded);
    EXPECT_TRUE(QFileInfo("settings.dat").isSymLink());
    EXPECT_TRUE(QFileInfo("middle.dat").isSymLink());
    EXPECT_EQ(Read("kept/real.dat"), Int32(11) + kInitialFile.substr(4));
    // Looks beside the real file, where a temporary file for the replacement could have been left.
    EXPECT_EQ(QDir("kept").entryList(QDir::Files), QStringList{"real.dat"});
}

TEST_F(SettingsFileTest, LinkToADirectoryIsAFirstRun)
{
    ASSERT_TRUE(QDir().mkdir("elsewhere"));
    ASSERT_TRUE(QFile::link("elsewhere", "settings.dat"));
    DisplaySettings loaded = Distinct();
    EXPECT_FALSE(LoadSettingsFile(loaded));
    EXPECT_EQ(loaded, Distinct());
}

// Every input kept for the fuzzer, its seeds and any crash it ever found, goes through the reader
// here too, so each stays a regression case under the sanitizers. Whatever loads must come back
// unchanged through a save and a load.
TEST(SettingsFormat, FuzzCorpusDecodesSafely)
{
    const QByteArray sourceDir = qgetenv("CALVORIN_SOURCE_DIR");
    // Without the variable the test fails instead of passing with nothing checked.
    ASSERT_FALSE(sourceDir.isEmpty());
    const QDir corpus(QString::fromLocal8Bit(sourceDir) + "/tests/fuzz/corpus");
    const QStringList names = corpus.entryList(QDir::Files);
    ASSERT_GE(names.size(), 5);
    int loadedCount = 0;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string bytes = file.readAll().toStdString();
        DisplaySettings loaded = Distinct();
        if (!DecodeSettings(bytes, loaded)) {
            // A refused input must leave the record exactly as it was, as with the cut files
            // above.
            EXPECT_EQ(loaded, Distinct());
            continue;
        }
        ++loadedCount;
        DisplaySettings again = Distinct();
        // Records are compared, not bytes: wide text, long prefixes, odd flag values and trailing
        // bytes are written back in another form.
        ASSERT_TRUE(DecodeSettings(EncodeSettings(loaded), again));
        EXPECT_EQ(again, loaded);
    }
    // Both outcomes must occur, so the corpus can't shrink to inputs that are all accepted or all
    // refused.
    EXPECT_GT(loadedCount, 0);
    EXPECT_LT(loadedCount, names.size());
}

} // namespace
