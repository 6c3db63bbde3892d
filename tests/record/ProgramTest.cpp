// SPDX-License-Identifier: MIT
// The game's two options from outside: a recording that cannot be made,
// and a play-back of a script that is not a valid recording, each end with
// one line a line wrong and status 1 before any window opens.
#include "CaseNames.h"
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using casenames::PrintTo;

// The file function builds the path to record to inside the temporary folder; in reason, each DIR
// is replaced by that folder's path before the message is compared.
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
    // The recordings folder gives the AFolder case a folder to name as its file. Since it is a
    // folder, it is not counted by the file listing at the end.
    QDir(dir.path()).mkdir("recordings");
    const QString file = GetParam().file(dir.path());
    const ProgramRun run = runProgram(HOPSEL_PROGRAM, {.arguments = {"--record", file}});
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.status, 1);
    QString reason = GetParam().reason;
    reason.replace("DIR", dir.path());
    // The whole complaint is one line on standard error, prefixed by the program's name, and
    // nothing goes to standard output.
    EXPECT_EQ(run.err, "hopsel: cannot record to " + file + ": " + reason + "\n");
    EXPECT_EQ(run.out, "");
    // entryList with QDir::Files lists only files, so an empty list shows that the failed start
    // created no recording file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RecordCannotStart,
    ::testing::Values(BadRecord{"NoSuchFolder", [](const QString &d) { return d + "/none/a.rec"; },
                                "there is no folder DIR/none"},
                      BadRecord{"AFolder", [](const QString &d) { return d + "/recordings"; }, "it is a folder"}),
    casenames::byName);

TEST(PlayBack, OfAScriptThatIsNoRecordingGivesTheReplaysErrors)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/bad.rec";
    // Three of these lines are wrong, so three error lines are expected; the file and the replay's
    // standard input receive the same bytes.
    const QByteArray script = "key menu 13\nhop\ntick instant 115201\nkey play 39 9\nstate\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script);
    file.close();

    // The replay program reads the script from standard input, and its error output is the
    // reference: play-back must refuse the file with exactly the same lines.
    const ProgramRun replay = runProgram(HOPSEL_REPLAY_PROGRAM, {.input = script});
    const ProgramRun playBack = runProgram(HOPSEL_PROGRAM, {.arguments = {"--play-back", path}});
    EXPECT_EQ(playBack.status, 1);
    EXPECT_EQ(playBack.out, "") << "nothing was played";
    EXPECT_EQ(playBack.err, replay.err);
    EXPECT_EQ(playBack.err.count('\n'), 3);
}

TEST(PlayBack, OfAFileThatCannotBeRead)
{
    // The path does not exist, so the message ends with the system's own error text for a missing
    // file.
    const ProgramRun run = runProgram(HOPSEL_PROGRAM, {.arguments = {"--play-back", "/nonexistent/x.rec"}});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "hopsel: cannot read the recording /nonexistent/x.rec: No such file or directory\n");
}

TEST(Options, AMistakeIsOneLine)
{
    // Both options together, and --record with no file name, each give one line on standard error
    // and status 1.
    const ProgramRun both = runProgram(HOPSEL_PROGRAM, {.arguments = {"--record", "a", "--play-back", "b"}});
    EXPECT_EQ(both.status, 1);
    EXPECT_EQ(both.err, "hopsel: --record and --play-back cannot be used together\n");
    const ProgramRun missing = runProgram(HOPSEL_PROGRAM, {.arguments = {"--record"}});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "hopsel: --record needs a file name; see hopsel --help\n");
}

} // namespace
