// The hopsel-replay program itself: script on standard input, state lines
// on standard output, errors on standard error, and its exit status.
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// status stays -1 when the program did not exit normally, for example after a crash.
struct ProgramRun
{
    int status = -1;
    QString out;
    QString err;
};

// Closing the write channel gives the program end of input. Without it the program would wait for
// more script until the timeout.
ProgramRun runProgram(const QByteArray &script)
{
    QProcess process;
    process.start(HOPSEL_REPLAY_PROGRAM, QStringList());
    EXPECT_TRUE(process.waitForStarted());
    process.write(script);
    process.closeWriteChannel();
    // Waits up to 60 seconds.
    EXPECT_TRUE(process.waitForFinished(60000));
    ProgramRun run;
    // A crash maps to -1, which no test expects.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

TEST(ReplayProgram, PrintsTheStateLineOfAScriptAndExitsZero)
{
    // The comment and the blank line print nothing, so the single state command gives the only
    // output line.
    const ProgramRun run = runProgram("# open the play window\n\nkey menu 13\ntick instant\nstate\n");
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("xPosX=0 xPosY=2 ")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("caption=[ 0]")) << run.out.toStdString();
    EXPECT_EQ(run.out.count('\n'), 1);
}

TEST(ReplayProgram, ReportsEachBadLineByNumberAndExitsOne)
{
    const ProgramRun run = runProgram("state\nwalk 3\nkey menu 40\nkey menu\nstate\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("error: line 2: unknown command 'walk'")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("error: line 4: ")) << run.err.toStdString();
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].contains(" xMenuSelect=1 ")) << "the good lines still ran";
}

TEST(ReplayProgram, QuitEndsTheGameButNotTheScript)
{
    // Three down keys take the selection to 3, and key 13 ends the game there. Every later state
    // prints "ended", and the status stays 0.
    const ProgramRun run = runProgram("key menu 40\nkey menu 40\nkey menu 40\nkey menu 13\nstate\nkey menu 38\nstate\n");
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "ended\nended\n");
}

TEST(ReplayProgram, AnEmptyScriptIsFine)
{
    // With no input, nothing is printed and the status is 0.
    const ProgramRun run = runProgram("");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

} // namespace
