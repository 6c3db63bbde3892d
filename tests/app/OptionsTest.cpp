// SPDX-License-Identifier: MIT
// The game's options from outside: a mistake, or a recording that cannot
// be made, ends with one line and status 1 before any window opens. The
// play-back's own refusals are tested with the play-back
// (playback/PlayBackProgramTest.cpp).
#include "support/CaseNames.h"
#include "support/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using casenames::PrintTo;

struct BadRecord
{
    const char *name;
    QString (*file)(const QString &dir);
    QString reason;
};

class RecordCannotStart : public ::testing::TestWithParam<BadRecord>
{
};

TEST_P(RecordCannotStart, SaysSoInOneLineAndExitsOne)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("recordings");
    const QString file = GetParam().file(dir.path());
    const ProgramRun run = runProgram(HOPSEL_PROGRAM, {.arguments = {"--record", file}});
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.status, 1);
    QString reason = GetParam().reason;
    reason.replace("DIR", dir.path());
    EXPECT_EQ(run.err, "hopsel: cannot record to " + file + ": " + reason + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RecordCannotStart,
    ::testing::Values(BadRecord{"NoSuchFolder", [](const QString &d) { return d + "/none/a.rec"; },
                                "there is no folder DIR/none"},
                      BadRecord{"AFolder", [](const QString &d) { return d + "/recordings"; }, "it is a folder"}),
    casenames::byName);

TEST(Options, AMistakeIsOneLine)
{
    const ProgramRun both = runProgram(HOPSEL_PROGRAM, {.arguments = {"--record", "a", "--play-back", "b"}});
    EXPECT_EQ(both.status, 1);
    EXPECT_EQ(both.err, "hopsel: --record and --play-back cannot be used together\n");
    const ProgramRun missing = runProgram(HOPSEL_PROGRAM, {.arguments = {"--record"}});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "hopsel: --record needs a file name; see hopsel --help\n");
}

// No display of any kind: a program that got as far as a window would
// say that it cannot open one instead.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    return environment;
}

struct OptionMistake
{
    const char *name;
    QStringList arguments;
    QString line; // after "hopsel: "
};

class OptionRefused : public ::testing::TestWithParam<OptionMistake>
{
};

TEST_P(OptionRefused, InOneLineOfTheGamesOwnBeforeAnyWindow)
{
    const ProgramRun run =
        runProgram(HOPSEL_PROGRAM, {.environment = withoutDisplay(), .arguments = GetParam().arguments});
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "hopsel: " + GetParam().line + "\n");
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Options, OptionRefused,
    ::testing::Values(
        OptionMistake{"EmptyRecord", {"--record", ""}, "the file name after --record is empty"},
        OptionMistake{"EmptyRecordAfterAnEqualsSign", {"--record="}, "the file name after --record is empty"},
        OptionMistake{"EmptyPlayBack", {"--play-back", ""}, "the file name after --play-back is empty"},
        OptionMistake{"RecordAndPlayBack", {"--record", "a.rec", "--play-back", "b.rec"},
                      "--record and --play-back cannot be used together"},
        OptionMistake{"RecordAndAnEmptyPlayBack", {"--play-back", "", "--record", "a.rec"},
                      "--record and --play-back cannot be used together"},
        OptionMistake{"RecordTwice", {"--record", "a.rec", "--record=b.rec"}, "--record is given more than once"},
        OptionMistake{"NoFileName", {"--play-back"}, "--play-back needs a file name; see hopsel --help"},
        OptionMistake{"UnknownOption", {"--recrod", "a.rec"}, "there is no option --recrod; see hopsel --help"},
        OptionMistake{"UnknownWithAValue", {"--recrod=a.rec"}, "there is no option --recrod; see hopsel --help"},
        OptionMistake{"UnknownSingleDash", {"-x"}, "there is no option -x; see hopsel --help"},
        OptionMistake{"ValueForASwitch", {"--version=2"}, "--version takes no value; see hopsel --help"},
        OptionMistake{"QtsOptionWithoutItsValue", {"-platform"}, "-platform needs a value; see hopsel --help"},
        OptionMistake{"AFileWithoutItsOption", {"odd.rec"},
                      "unexpected argument odd.rec: a recording is named after --record or --play-back; see "
                      "hopsel --help"}),
    casenames::byName);

struct Asked
{
    const char *name;
    QStringList arguments;
    const char *out; // a pattern for all of standard output
};

class AskedWithoutADisplay : public ::testing::TestWithParam<Asked>
{
};

TEST_P(AskedWithoutADisplay, AnswersOnStandardOutput)
{
    const ProgramRun run =
        runProgram(HOPSEL_PROGRAM, {.environment = withoutDisplay(), .arguments = GetParam().arguments});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const QRegularExpression pattern(GetParam().out, QRegularExpression::DotMatchesEverythingOption);
    EXPECT_TRUE(pattern.match(run.out).hasMatch()) << run.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Options, AskedWithoutADisplay,
    ::testing::Values(Asked{"Version", {"--version"}, "^hopsel [0-9]+\\.[0-9]+\\.[0-9]+\\n$"},
                      Asked{"VersionShort", {"-v"}, "^hopsel [0-9]+\\.[0-9]+\\.[0-9]+\\n$"},
                      Asked{"VersionAmongQtsOwnOptions", {"-platform", "xcb", "-reverse", "--version"},
                            "^hopsel [0-9]+\\.[0-9]+\\.[0-9]+\\n$"},
                      Asked{"Help", {"--help"}, "^Usage: hopsel .*\\n$"},
                      Asked{"HelpShort", {"-h"}, "^Usage: hopsel .*\\n$"},
                      Asked{"HelpWhateverFollows", {"--help", "--record", ""}, "^Usage: hopsel .*\\n$"}),
    casenames::byName);

TEST(Help, NamesEveryOptionAndSendsNoPlayerToADevelopersTool)
{
    const ProgramRun run = runProgram(HOPSEL_PROGRAM, {.environment = withoutDisplay(), .arguments = {"--help"}});
    ASSERT_EQ(run.status, 0);
    for (const char *option : {"--record FILE", "--play-back FILE", "-h, --help", "-v, --version"})
        EXPECT_TRUE(run.out.contains(option)) << option << " is missing from\n" << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QFileInfo(HOPSEL_PROGRAM).absolutePath())) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("hopsel-replay")) << run.out.toStdString();
}

// What would keep the recording from its end, found by the real program
// before any window. A child that cannot set the scene up ends with this.
constexpr int CannotSetUp = 77;

struct Unreplaceable
{
    const char *name;
    QString (*prepare)(const QString &dir); // sets the scene up in a fresh folder; the FILE to record to
    void (*inChild)(const char *dir); // runs in the child before the program, given the folder
    QString reason;
};

class RecordRefused : public ::testing::TestWithParam<Unreplaceable>
{
};

TEST_P(RecordRefused, BeforeAnyWindowWithTheRealReason)
{
    QTemporaryDir dir;
    const QByteArray folder = dir.path().toLocal8Bit();
    const QString file = GetParam().prepare(dir.path());
    ProgramStart start{.arguments = {"--record", file}};
    if (GetParam().inChild) {
        // Made before the fork: the child only makes system calls.
        const auto inChild = GetParam().inChild;
        start.inChild = [inChild, folder] { inChild(folder.constData()); };
    }
    const ProgramRun run = runProgram(HOPSEL_PROGRAM, start);
    if (run.status == CannotSetUp)
        GTEST_SKIP() << "this user cannot set the scene up in a child: " << run.err.toStdString();
    EXPECT_EQ(run.status, 1);
    QString reason = GetParam().reason;
    reason.replace("DIR", dir.path());
    EXPECT_EQ(run.err, "hopsel: cannot record to " + file + ": " + reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Places, RecordRefused,
    ::testing::Values(
        Unreplaceable{"AFolderThatTakesNoFiles", [](const QString &) { return QString("/proc/version"); }, nullptr,
                      "the folder /proc takes no new files"},
        // A mount of its own, read-only, over the folder, seen by the child alone.
        Unreplaceable{"AReadOnlyFileSystem", [](const QString &d) { return d + "/a.rec"; },
                      [](const char *dir) {
                          if (::unshare(CLONE_NEWNS) != 0
                              || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                              || ::mount("hopsel-test", dir, "tmpfs", MS_RDONLY, nullptr) != 0)
                              ::_exit(CannotSetUp);
                      },
                      "the folder DIR is on a read-only file system"},
        // root's file in a sticky folder, which the game, as another user,
        // may write in but not replace the file.
        Unreplaceable{"AnotherUsersFileInAStickyFolder",
                      [](const QString &d) {
                          QFile old(d + "/a.rec");
                          if (old.open(QIODevice::WriteOnly))
                              old.write("old\n");
                          ::chmod(QFile::encodeName(d).constData(), 01777);
                          return d + "/a.rec";
                      },
                      [](const char *) {
                          if (::geteuid() != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                              ::_exit(CannotSetUp);
                          // A clone in a folder closed to other users (root's
                          // home is 0700) keeps the program out of their reach.
                          if (::access(HOPSEL_PROGRAM, X_OK) != 0) {
                              static constexpr char why[] =
                                  "user 65534 cannot reach the program: a folder above it is closed to other users";
                              [[maybe_unused]] const ssize_t said = ::write(STDERR_FILENO, why, sizeof why - 1);
                              ::_exit(CannotSetUp);
                          }
                      },
                      "it belongs to another user, and in the folder DIR only a file's owner may replace it"},
        // A file bound over the one asked for, seen by the child alone.
        Unreplaceable{"AFileMountedOn",
                      [](const QString &d) {
                          for (const QString &name : {"a.rec", "b.rec"}) {
                              QFile file(d + "/" + name);
                              if (file.open(QIODevice::WriteOnly))
                                  file.write("old\n");
                          }
                          return d + "/a.rec";
                      },
                      [](const char *dir) {
                          char from[4096];
                          char onto[4096];
                          std::snprintf(from, sizeof from, "%s/b.rec", dir);
                          std::snprintf(onto, sizeof onto, "%s/a.rec", dir);
                          if (::unshare(CLONE_NEWNS) != 0
                              || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                              || ::mount(from, onto, nullptr, MS_BIND, nullptr) != 0)
                              ::_exit(CannotSetUp);
                      },
                      "something is mounted on it, so it cannot be replaced"}),
    casenames::byName);

// QProcess passes text, so the shell makes the bytes: a file name that is
// not UTF-8 would be read as another name, and is refused.
TEST(Options, AFileNameThatIsNoUtf8IsRefused)
{
    QTemporaryDir dir;
    const ProgramRun run =
        runProgram("/bin/sh", {.environment = withoutDisplay(),
                               .arguments = {"-c", R"(exec "$0" --record "$1/$(printf '\377').rec")", HOPSEL_PROGRAM,
                                             dir.path()}});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "hopsel: argument 2 is not UTF-8 text, so it cannot name a file\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

} // namespace
