// SPDX-License-Identifier: MIT
// The display going away: which of Qt's messages say so, the words that
// name the display, and the end itself, as Qt's platform plugins bring it
// about: their warning on the event loop's thread (X11) or on a thread of
// their own (Wayland in Qt 6.4), then the process's end. The ends run in
// processes of their own (death tests).
#include "CaseNames.h"
#include "ProgramObjects.h"
#include "startup/DisplayLoss.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

namespace {
using casenames::PrintTo;

// One case for saysLost: the type and text of a Qt message, and whether it means the display is
// gone.
struct Said
{
    const char *name;
    QtMsgType type;
    const char *message;
    bool lost;
};

class QtSays : public ::testing::TestWithParam<Said>
{
};

// The platform name and the two display variables as the program would read them, with the words
// expected for the player.
struct Named
{
    const char *name;
    const char *platform;
    const char *xDisplay;
    const char *waylandDisplay;
    const char *words;
};

class DisplayNamed : public ::testing::TestWithParam<Named>
{
};

// One case for qtReconnects: Qt's message, the platform, Qt's version, whether reconnecting was
// asked for, and the expected answer.
struct Reconnect
{
    const char *name;
    const char *message;
    const char *platform;
    const char *version;
    bool asked; // QT_WAYLAND_RECONNECT
    bool reconnects;
};

class QtReconnects : public ::testing::TestWithParam<Reconnect>
{
};

// Qt's words when the X connection broke, as its xcb plugin says them
// before it exits.
constexpr const char *X11Broke = "The X11 connection broke (error 1). Did the X11 server die?";

// The program's objects with a DisplayLoss that says what it saved, and
// on which thread.
struct LoopWithDisplayLoss : ProgramObjects<QGuiApplication>
{
    // This is set on the thread that builds the objects, which is the thread the tests then run
    // the loop on.
    std::thread::id loopThread = std::this_thread::get_id();
    // The save writes to standard error, so each death test's pattern shows what was saved and on
    // which thread.
    app::DisplayLoss loss{messages, [this](const std::string &why) {
                              std::fprintf(stderr, "saved: %s, %s\n", why.c_str(),
                                           std::this_thread::get_id() == loopThread ? "on the loop's thread"
                                                                                    : "elsewhere");
                          }};
};

} // namespace

TEST_P(QtSays, ThatTheDisplayWentAwayOrNot)
{
    const Said said = GetParam();
    EXPECT_EQ(app::DisplayLoss::saysLost(said.type, QString::fromUtf8(said.message)), said.lost);
}

// Warnings and fatal messages count, but a debug message does not. The words must begin the
// message: the same words after another text, a different plugin warning, or a reconnect attempt
// mean nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, QtSays,
    ::testing::Values(
        Said{"XcbBeforeItReadsEvents", QtWarningMsg, X11Broke, true},
        Said{"XlibIoErrorHandler", QtWarningMsg, "The X11 connection broke: I/O error (code 1)", true},
        Said{"WaylandBrokenPipe", QtWarningMsg, "The Wayland connection broke. Did the Wayland compositor die?",
             true},
        Said{"WaylandBlockingRead", QtWarningMsg,
             "The Wayland connection broke during blocking read event. Did the Wayland compositor die?", true},
        Said{"WaylandOtherError", QtWarningMsg, "The Wayland connection experienced a fatal error: Protocol error",
             true},
        Said{"WaylandAsAFatalMessage", QtFatalMsg, "The Wayland connection broke. Did the Wayland compositor die?",
             true},
        Said{"ADebugNoteWithTheWords", QtDebugMsg, X11Broke, false},
        Said{"TheWordsInsideAnotherMessage", QtWarningMsg, "a plugin said: The X11 connection broke", false},
        Said{"AnotherWarningOfThePlugin", QtWarningMsg, "This plugin does not support raise()", false},
        Said{"ReconnectAttempt", QtWarningMsg, "Attempting wayland reconnect", false}),
    casenames::byName);

TEST_P(DisplayNamed, InWordsAPlayerKnows)
{
    const Named named = GetParam();
    EXPECT_EQ(app::DisplayLoss::displayName(named.platform, named.xDisplay, named.waylandDisplay), named.words);
}

// An unset X display gives no name, and an unset Wayland display is named wayland-0. wayland-egl
// counts as Wayland, and any other platform gets the plain words.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayNamed,
    ::testing::Values(Named{"XDisplay", "xcb", ":1", "wayland-1", "the X display :1"},
                      Named{"XDisplayUnset", "xcb", "", "", "the X display"},
                      Named{"WaylandDisplay", "wayland", ":1", "wayland-1", "the Wayland display wayland-1"},
                      Named{"WaylandWithEgl", "wayland-egl", "", "wayland-2", "the Wayland display wayland-2"},
                      Named{"WaylandDefault", "wayland", "", "", "the Wayland display wayland-0"},
                      Named{"AnotherWindowSystem", "offscreen", ":1", "", "the display"}),
    casenames::byName);

TEST_P(QtReconnects, OnlyAfterABrokenPipeOnWaylandWhenAskedAndAble)
{
    const Reconnect r = GetParam();
    EXPECT_EQ(app::DisplayLoss::qtReconnects(r.message, r.platform, r.version, r.asked), r.reconnects);
}

constexpr const char *WaylandBroke = "The Wayland connection broke. Did the Wayland compositor die?";

INSTANTIATE_TEST_SUITE_P(
    Cases, QtReconnects,
    ::testing::Values(
        Reconnect{"AskedOfQt68", WaylandBroke, "wayland", "6.8.2", true, true},
        Reconnect{"AskedOfQt66", WaylandBroke, "wayland", "6.6.0", true, true},
        Reconnect{"AskedOfQt64", WaylandBroke, "wayland", "6.4.2", true, false},
        Reconnect{"NotAsked", WaylandBroke, "wayland", "6.8.2", false, false},
        Reconnect{"BrokenInABlockingRead",
                  "The Wayland connection broke during blocking read event. Did the Wayland compositor die?",
                  "wayland", "6.8.2", true, false},
        Reconnect{"AnotherErrorOfTheConnection", "The Wayland connection experienced a fatal error: Protocol error",
                  "wayland", "6.8.2", true, false},
        Reconnect{"OnX11", X11Broke, "xcb", "6.8.2", true, false}),
    casenames::byName);

// The expected status is 1, not the 7 passed to exit, and both lines must appear in that order
// before the end.
TEST(DisplayLoss, SaidOnTheLoopsThreadItEndsThereWithStatusOne)
{
    // The threadsafe style starts the child afresh instead of forking a process that already has
    // Qt's threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            LoopWithDisplayLoss loop;
            qWarning("%s", X11Broke);
            std::exit(7); // as Qt's xcb plugin does next
        },
        ::testing::ExitedWithCode(1),
        "^test: the display went away; the game ends\nsaved: the display went away, on the loop's thread\n$");
}

// The warning comes from a thread that ends the process at once with _exit(7). Yet the save is
// expected on the loop's thread and the status is 1, so the loop must be running in exec for the
// end to reach it.
TEST(DisplayLoss, SaidOnAnotherThreadItEndsOnTheLoopsThreadWithStatusOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            LoopWithDisplayLoss loop;
            std::thread reader([] {
                qWarning("The Wayland connection broke. Did the Wayland compositor die?");
                ::_exit(7); // as Qt 6.4's Wayland plugin does next
            });
            QGuiApplication::exec();
        },
        ::testing::ExitedWithCode(1),
        "^test: the display went away; the game ends\nsaved: the display went away, on the loop's thread\n$");
}

// The DisplayLoss is destroyed before the warning arrives, so nothing is saved and standard error
// stays empty.
TEST(DisplayLoss, OnceItIsGoneQtsWordsChangeNothing)
{
    ProgramObjects<QGuiApplication> program;
    {
        const app::DisplayLoss loss(program.messages, [](const std::string &) { std::fprintf(stderr, "saved\n"); });
    }
    testing::internal::CaptureStderr();
    qWarning("%s", X11Broke);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
