// SPDX-License-Identifier: MIT
// Without a window system the game says in one line what is wrong and what
// to do, and ends with status 1: no abort, no core dump, no advice to
// reinstall. And the scripted driver keeps Qt's own notes off standard
// error unless asked.
#include "AssetPaths.h"
#include "support/CaseNames.h"
#include "support/ProgramRun.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An X display number no server listens on.
QString freeDisplay()
{
    for (int n = 99; n < 200; ++n) {
        if (!QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(n)) && !QFileInfo::exists(QString("/tmp/.X%1-lock").arg(n)))
            return QString(":%1").arg(n);
    }
    return ":199";
}

struct NoWindowCase
{
    const char *name;
    const char *display;       // nullptr: unset; "free": a display nobody serves
    const char *qpaPlatform;   // nullptr: unset
    const char *expectedLine;  // the start of the line after "hopsel: cannot open a window: "
    const char *alsoSays = ""; // further on in the line
    const char *wayland = nullptr; // WAYLAND_DISPLAY; nullptr: unset
};

const NoWindowCase noWindowCases[] = {
    {"NoDisplayAtAll", nullptr, nullptr, "no display (DISPLAY and WAYLAND_DISPLAY are unset)"},
    {"NoServerOnTheDisplay", "free", nullptr, "no X server answers on display "},
    // The window systems there are come from the plugins this Qt has:
    // offscreen is one wherever the tests run.
    {"UnknownPlatform", ":0", "nonsense",
     "no window system called \"nonsense\" (QT_QPA_PLATFORM=nonsense); unset QT_QPA_PLATFORM or set it to one of ",
     "offscreen"},
    {"NoneOfTheListedPlatforms", ":0", "nonsense;alsonot:arg",
     "no window system called \"nonsense\" (QT_QPA_PLATFORM=nonsense;alsonot:arg); unset QT_QPA_PLATFORM", "xcb"},
    {"XWithoutDisplay", nullptr, "xcb", "no X display (DISPLAY is unset); start it from a desktop session"},
    {"XOnAFreeDisplay", "free", "xcb", "no X server answers on display "},
    {"WaylandWithoutCompositor", nullptr, "wayland",
     "no Wayland compositor answers (WAYLAND_DISPLAY=hopsel-nobody-listens); start one", "", "hopsel-nobody-listens"},
};

class NoWindowSystem : public ::testing::TestWithParam<NoWindowCase>
{
};

TEST_P(NoWindowSystem, SaysWhatIsWrongInOneLineAndExitsOne)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(name);
    QString display;
    if (GetParam().display)
        display = QString(GetParam().display) == "free" ? freeDisplay() : GetParam().display;
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    if (GetParam().qpaPlatform)
        environment.insert("QT_QPA_PLATFORM", GetParam().qpaPlatform);
    if (GetParam().wayland)
        environment.insert("WAYLAND_DISPLAY", GetParam().wayland);
    // A runtime folder of its own, where no compositor listens.
    const QTemporaryDir runtime;
    environment.insert("XDG_RUNTIME_DIR", runtime.path());

    const ProgramRun run = runProgram(HOPSEL_PROGRAM, {.environment = environment});

    EXPECT_FALSE(run.crashed) << "no abort: " << run.err.toStdString();
    EXPECT_EQ(run.status, 1);
    const QString start = QString("hopsel: cannot open a window: ") + GetParam().expectedLine;
    EXPECT_TRUE(run.err.startsWith(start)) << run.err.toStdString();
    EXPECT_TRUE(run.err.mid(start.size()).contains(GetParam().alsoSays)) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << "one line: " << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith('\n'));
    EXPECT_FALSE(run.err.contains("einstall")) << run.err.toStdString();
    if (QString(GetParam().display) == "free") {
        EXPECT_TRUE(run.err.contains(display)) << "names the display";
    }
}

INSTANTIATE_TEST_SUITE_P(StartUp, NoWindowSystem, ::testing::ValuesIn(noWindowCases),
                         casenames::byName);

QProcessEnvironment withoutRuntimeFolder()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    environment.remove("HOPSEL_QT_MESSAGES");
    return environment;
}

// Closing the play window makes Qt's offscreen platform note that it cannot
// raise the menu, and a missing runtime folder makes Qt note where it goes
// (in Qt 6.4 and 6.8; the words are Qt's).
const QByteArray noisyScript = "key menu 13\nclose play\nkey menu 13\nclose play\nstate\n";

TEST(ReplayErrorStream, CarriesNothingButErrorLinesByDefault)
{
    const ProgramRun run = runProgram(HOPSEL_REPLAY_PROGRAM, {.input = noisyScript, .environment = withoutRuntimeFolder()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
}

TEST(ReplayErrorStream, CarriesQtsOwnNotesWhenAskedFor)
{
    QProcessEnvironment environment = withoutRuntimeFolder();
    environment.insert("HOPSEL_QT_MESSAGES", "1");
    const ProgramRun run = runProgram(HOPSEL_REPLAY_PROGRAM, {.input = noisyScript, .environment = environment});
    EXPECT_EQ(run.status, 0);
    // Which notes Qt gives here, and in which words, changes between its
    // versions; that they come through, and that none is taken for one of
    // ours, does not.
    EXPECT_FALSE(run.err.isEmpty()) << "Qt's notes are let through";
    EXPECT_FALSE(run.err.contains("error:")) << run.err.toStdString();
}

TEST(ReplayErrorStream, APictureThatCannotBeDecodedIsAnErrorLineOfItsCommand)
{
    QProcessEnvironment environment = withoutRuntimeFolder();
    // The play window's background is larger than Qt may decode in 1 MB.
    environment.insert("QT_IMAGEIO_MAXALLOC", "1");
    const ProgramRun run = runProgram(HOPSEL_REPLAY_PROGRAM, {.input = "state\nkey menu 13\nstate\n", .environment = environment});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith(QString("error: line 2: cannot load picture %1: ").arg(assets::PlayBackground)))
        << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
}

} // namespace
