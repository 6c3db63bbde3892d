// SPDX-License-Identifier: MIT
// The hopsel-replay program itself: script on standard input, state lines
// on standard output, errors on standard error, and its exit status.
#include "app/script/StateLine.h"
#include "support/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// hopsel-replay with `script` on its standard input.
ProgramRun replay(const QByteArray &script, const std::function<void()> &inChild = {})
{
    // Runs the program at HOPSEL_REPLAY_PROGRAM with the script as its standard input. inChild is
    // passed through unchanged, for setup such as fileSizeLimitOf4KB.
    return runProgram(HOPSEL_REPLAY_PROGRAM, {.input = script, .inChild = inChild});
}

TEST(ReplayProgram, PrintsTheStateLineOfAScriptAndExitsZero)
{
    // The comment line and the blank line print nothing and raise no error. Only the state command
    // writes a line, which is parsed back.
    const ProgramRun run = replay("# open the play window\n\nkey menu 13\ntick instant\nstate\n");
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.count('\n'), 1);
    const replay::ParsedState parsed = replay::StateLine::parse(run.out.trimmed().toStdString());
    ASSERT_TRUE(parsed.state) << parsed.error;
    EXPECT_EQ(parsed.state->xPosX, 0);
    EXPECT_EQ(parsed.state->xPosY, 2);
    EXPECT_EQ(parsed.state->caption, " 0");
}

TEST(ReplayProgram, ReportsEachBadLineByNumberAndExitsOne)
{
    const ProgramRun run = replay("state\nwalk 3\nkey menu 40\nkey menu\nstate\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("error: line 2: unknown command 'walk'")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("error: line 4: ")) << run.err.toStdString();
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    const replay::ParsedState parsed = replay::StateLine::parse(lines[1].toStdString());
    ASSERT_TRUE(parsed.state) << parsed.error;
    EXPECT_EQ(parsed.state->xMenuSelect, 1) << "the good lines still ran";
}

TEST(ReplayProgram, QuitEndsTheGameButNotTheScript)
{
    // Three Downs reach Quit and Enter ends the game. Both state commands print "ended", the Up
    // between them is ignored, and ending this way exits with status 0.
    const ProgramRun run = replay("key menu 40\nkey menu 40\nkey menu 40\nkey menu 13\nstate\nkey menu 38\nstate\n");
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "ended\nended\n");
}

TEST(ReplayProgram, AnEmptyScriptIsFine)
{
    const ProgramRun run = replay("");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

// A disk that fills up half way through a picture: the program may write no
// more than 4 KB to any file (the kernel refuses the rest, as on a full
// disk), and a screenshot is larger.
void fileSizeLimitOf4KB()
{
    // Sets both the soft and the hard limit to 4096 bytes. Ignoring SIGXFSZ matters because that
    // signal would otherwise kill the process; with it ignored, the oversized write simply fails
    // and the program has to report it.
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
}

TEST(ReplayProgram, AWriteThatFailsHalfWayIsAnErrorAndLeavesNoFile)
{
    QTemporaryDir tmp;
    const QString shot = tmp.filePath("menu.png");
    const ProgramRun run = replay(("screenshot menu " + shot + "\nstate\n").toUtf8(), fileSizeLimitOf4KB);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith("error: line 1: screenshot: cannot write " + shot + ": ")) << run.err.toStdString();
    // Exactly one line on standard error: the failure is reported once, not once per failed write.
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(QDir(tmp.path()).isEmpty()) << "neither a cut-off picture nor a temporary file is left";
    EXPECT_EQ(run.out.count('\n'), 1) << "the script went on";
}

// backdrop.png from an earlier export holds known bytes. The failed export must leave them byte
// for byte, so an old picture is only replaced once its new one is complete.
TEST(ReplayProgram, AnExportThatFailsHalfWayKeepsTheOldPictures)
{
    QTemporaryDir tmp;
    QFile old(tmp.filePath("backdrop.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the picture of an earlier export");
    old.close();
    const ProgramRun run = replay(("export " + tmp.path() + "\n").toUtf8(), fileSizeLimitOf4KB);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith("error: line 1: export: cannot write ")) << run.err.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the picture of an earlier export");
}

} // namespace
