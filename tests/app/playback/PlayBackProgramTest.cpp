// SPDX-License-Identifier: MIT
// `hopsel --play-back` from outside, with recordings from strangers: files
// that are no recording are refused in one line before any window opens,
// a broken one shows a few short, harmless error lines, and a long one
// costs no more memory than a short one.
#include "support/CaseNames.h"
#include "support/ProgramRun.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

// The process environment, handed unchanged to the child that posix_spawn starts in
// peakMemoryOfPlayBack.
extern char **environ;

namespace {

using casenames::PrintTo;

// The open is checked with EXPECT, not ASSERT, so a failed open is recorded as a failure but the
// path is still returned and the test goes on.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.path() + "/" + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

ProgramRun playBack(const QString &path)
{
    return runProgram(HOPSEL_PROGRAM, {.arguments = {"--play-back", path}});
}

// One input the program must refuse. file makes it in the fresh folder and returns its path, which
// may lie outside that folder, as /dev/zero does.
struct NoRecording
{
    const char *name;
    QString (*file)(const QTemporaryDir &dir);
    const char *said; // after "hopsel: ", FILE standing for the path
};

class PlayBackRefuses : public ::testing::TestWithParam<NoRecording>
{
};

TEST_P(PlayBackRefuses, InOneLineBeforeAnyWindowOpens)
{
    // Root reads the file despite its permission bits, so only this one case cannot be refused and
    // is skipped.
    if (geteuid() == 0 && std::string(GetParam().name) == "NoPermission")
        GTEST_SKIP() << "root reads any file";
    QTemporaryDir dir;
    const QString path = GetParam().file(dir);
    const ProgramRun run = playBack(path);
    // A refusal exits with status 1, prints nothing on standard output and exactly one error line,
    // with FILE replaced by the real path, e.g. "hopsel: cannot read the recording
    // /tmp/x/empty.rec: it is empty\n".
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "hopsel: " + QString(GetParam().said).replace("FILE", path) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlayBackRefuses,
    ::testing::Values(
        NoRecording{"AFolder", [](const QTemporaryDir &d) { return d.path(); },
                    "cannot read the recording FILE: it is a folder"},
        NoRecording{"AnEmptyFile", [](const QTemporaryDir &d) { return writeFile(d, "empty.rec", ""); },
                    "cannot read the recording FILE: it is empty"},
        NoRecording{"OnlyComments",
                    [](const QTemporaryDir &d) { return writeFile(d, "words.rec", "# hopsel 0.1.0 recording\n\n# x\n"); },
                    "cannot play back FILE: it holds no command of a recording"},
        NoRecording{"ADevice", [](const QTemporaryDir &) { return QString("/dev/zero"); },
                    "cannot read the recording FILE: it is not a plain file"},
        NoRecording{"NoPermission",
                    [](const QTemporaryDir &d) {
                        const QString path = writeFile(d, "locked.rec", "state\n");
                        // Leaving only the owner's write bit makes opening the file for reading
                        // fail with "Permission denied".
                        QFile::setPermissions(path, QFileDevice::WriteOwner);
                        return path;
                    },
                    "cannot read the recording FILE: Permission denied"}),
    casenames::byName);

// Flags any C0 control character except newline (tab and ESC 0x1b count), DEL 0x7f and the C1
// range 0x80 to 0x9f, which a terminal could act on.
bool hasControlBytes(const QString &text)
{
    for (const QChar c : text) {
        if ((c.unicode() < 0x20 && c != '\n') || (c.unicode() >= 0x7f && c.unicode() < 0xa0))
            return true;
    }
    return false;
}

struct Broken
{
    const char *name;
    QByteArray (*content)();
    int lines;             // error lines shown
    const char *lastLine;  // the last of them, when it matters
};

class BrokenRecording : public ::testing::TestWithParam<Broken>
{
};

TEST_P(BrokenRecording, GetsAFewShortHarmlessLines)
{
    QTemporaryDir dir;
    const ProgramRun run = playBack(writeFile(dir, "broken.rec", GetParam().content()));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // Counting newlines counts the error lines, since each line ends with one. The failure message
    // shows at most the first 2000 characters.
    EXPECT_EQ(run.err.count('\n'), GetParam().lines) << run.err.left(2000).toStdString();
    EXPECT_FALSE(hasControlBytes(run.err)) << "raw control bytes reach the terminal";
    // Converting to UTF-8 and back must give the same text, so the error output holds only
    // characters that UTF-8 carries unchanged.
    EXPECT_EQ(QString::fromUtf8(run.err.toUtf8()), run.err);
    // Splitting also yields the empty piece after the final newline, which passes trivially.
    for (const QString &line : run.err.split('\n'))
        EXPECT_LT(line.size(), 300) << line.left(300).toStdString();
    // A null lastLine means only the line count is checked, as for random bytes.
    if (GetParam().lastLine) {
        EXPECT_TRUE(run.err.endsWith(QString(GetParam().lastLine) + "\n")) << run.err.right(300).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenRecording,
    ::testing::Values(
        Broken{"EscapeSequences", [] { return QByteArray("key menu 13\n\x1b]0;owned\x07\x1b[2J\nstate\n"); }, 1,
               "error: line 2: unknown command '\\x1b]0;owned\\x07\\x1b[2J'"},
        Broken{"RandomBytes",
               [] {
                   // Three MiB of random bytes from the fixed seed 17, so every run sees the same
                   // file. Eleven lines are expected: ten errors and a summary, as in the
                   // half-million case.
                   QByteArray bytes(3 * 1024 * 1024, '\0');
                   QRandomGenerator random(17);
                   for (char &byte : bytes)
                       byte = static_cast<char>(random.bounded(256));
                   return bytes;
               },
               11, nullptr},
        Broken{"OneHugeLine", [] { return QByteArray(8 * 1024 * 1024, 'x') + "\nstate\n"; }, 1,
               "error: line 1: the line is 8388608 bytes long; no line of a script is longer than 4200"},
        Broken{"HalfAMillionUnknownCommands", [] { return QByteArray("hop\n").repeated(500000); }, 11,
               "500000 errors in all; the first 10 are shown above"},
        Broken{"ACommandOfANewerGame",
               [] { return QByteArray("# hopsel 9.0.0 recording, started 2031-01-01T00:00:00Z\nwarp 9\nstate\n"); }, 1,
               "error: line 2: unknown command 'warp'; the recording was made by hopsel 9.0.0, newer than this "
               HOPSEL_VERSION}),
    casenames::byName);

// The replay program reads its script from standard input and shows one line for every bad line,
// 2000 here. The message names only 'hop', the word before the space.
TEST(Replay, KeepsOneLineForEveryBadLineAndShowsNoByteRaw)
{
    const ProgramRun run =
        runProgram(HOPSEL_REPLAY_PROGRAM, {.input = QByteArray("hop \x1b[2J\n").repeated(2000) + "state\n"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.count('\n'), 2000);
    EXPECT_FALSE(hasControlBytes(run.err));
    EXPECT_TRUE(run.err.startsWith("error: line 1: unknown command 'hop'\n"));
}

// The peak memory of `hopsel --play-back path` run to its end, in KiB.
long peakMemoryOfPlayBack(const QString &path)
{
    // Spawned directly rather than through runProgram, so that wait4 can report the child's
    // resource use.
    const std::string program = HOPSEL_PROGRAM;
    const std::string file = path.toStdString();
    std::vector<char *> argv = {const_cast<char *>(program.c_str()), const_cast<char *>("--play-back"),
                                const_cast<char *>(file.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and error go to /dev/null, so nothing has to read the child's output and
    // none of it reaches the test's terminal.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0);
    int status = 0;
    rusage usage{};
    // wait4 blocks until the child ends and fills usage. On Linux, ru_maxrss is the child's peak
    // resident size in KiB.
    EXPECT_EQ(wait4(child, &status, 0, &usage), child);
    EXPECT_TRUE(WIFEXITED(status));
    return usage.ru_maxrss;
}

TEST(PlayBack, OfAScriptThatIsNoRecordingGivesTheReplaysErrors)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/bad.rec";
    // The same script given as a file to --play-back must produce exactly the error lines the
    // replay program prints for it on standard input: three here.
    const QByteArray script = "key menu 13\nhop\ntick instant 115201\nkey play 39 9\nstate\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script);
    file.close();

    const ProgramRun replay = runProgram(HOPSEL_REPLAY_PROGRAM, {.input = script});
    const ProgramRun playBack = runProgram(HOPSEL_PROGRAM, {.arguments = {"--play-back", path}});
    EXPECT_EQ(playBack.status, 1);
    EXPECT_EQ(playBack.out, "") << "nothing was played";
    EXPECT_EQ(playBack.err, replay.err);
    EXPECT_EQ(playBack.err.count('\n'), 3);
}

TEST(PlayBack, OfAFileThatCannotBeRead)
{
    const ProgramRun run = runProgram(HOPSEL_PROGRAM, {.arguments = {"--play-back", "/nonexistent/x.rec"}});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "hopsel: cannot read the recording /nonexistent/x.rec: No such file or directory\n");
}

TEST(PlayBack, ReadsALongRecordingInTheMemoryOfAShortOne)
{
    // Valid key and tick lines, then one that is not: the whole file is
    // read and refused before any window opens, as a player's would be.
    QTemporaryDir dir;
    // session is 51 bytes (12 + 15 + 12 + 12). The large file repeats it 20971520 / 51 = 411206
    // times, about 20 MB, before the final line.
    const QByteArray session = "key menu 40\ntick instant 3\nkey play 39\ntick onesec\n";
    const QByteArray end = "warp\n";
    const QString small = writeFile(dir, "small.rec", session + end);
    const QString large = writeFile(dir, "large.rec", session.repeated(20 * 1024 * 1024 / session.size()) + end);
    const long smallPeak = peakMemoryOfPlayBack(small);
    const long largePeak = peakMemoryOfPlayBack(large);
    // The larger file may raise the peak by less than 5 × 1024 KiB, 5 MiB, even though it is about
    // 350 000 times the size of the small one.
    EXPECT_LT(largePeak - smallPeak, 5 * 1024) << "KiB: " << smallPeak << " for 60 bytes, " << largePeak
                                               << " for 20 MB";
}

} // namespace
