#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int exitCode;
    QByteArray output;
    QByteArray errors;
};

// Runs the real program in an empty directory, where a settings file would show if it were
// written.
ProgramRun RunProgram(const QTemporaryDir& directory, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(directory.path());
    // Without a runtime directory Qt says so on stderr, which is not the program's to report.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("CALVORIN_PROGRAM"), arguments);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

TEST(CommandLine, HelpAndVersionAnswerOnTheTerminalAndTouchNoSettings)
{
    QTemporaryDir directory;
    const ProgramRun help = RunProgram(directory, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.output.startsWith("usage: calvorin")) << help.output.toStdString();
    const ProgramRun version = RunProgram(directory, {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "calvorin 1.0.0.1\n");
    EXPECT_TRUE(QDir(directory.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(CommandLine, AnythingElseIsRefusedInOneLineWithStatus2)
{
    QTemporaryDir directory;
    for (const QStringList& arguments : {QStringList{"--bogus"}, QStringList{"-x"}, QStringList{"picture.dat"},
                                         QStringList{"-platform", "offscreen", "--nonesuch"}}) {
        const ProgramRun run = RunProgram(directory, arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.errors.startsWith("calvorin: ")) << run.errors.toStdString();
        EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();
    }
    EXPECT_TRUE(QDir(directory.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

}  // namespace
