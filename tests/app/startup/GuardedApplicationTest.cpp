// SPDX-License-Identifier: MIT
// Where an exception that leaves a handler is caught. The game's handlers
// fail at the door where their events enter the game, before any Qt frame
// sees the exception: one line on the platform's failure sink, and the run
// ends with status 1. The application's guard is the last resort for
// everything else: it too says one line naming the event and ends the run.
#include "app/startup/GuardedApplication.h"
#include "display/controls/PictureBox.h"
#include "display/windows/Platform.h"
#include "display/windows/Timer.h"
#include "support/CaseNames.h"
#include "support/CountingSound.h"
#include "support/HandlerForm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define HOPSEL_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOPSEL_LEAK_CHECKS 1
#endif
#endif
#ifdef HOPSEL_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using casenames::PrintTo;

// Qt's widget library is built without exception support: an exception
// thrown through its frames skips their clean-up and leaks a few bytes
// (the widget's QPointer count). The program ends right after, so that is
// harmless. The count is made the first time anything watches the widget,
// which depends on Qt's version: while the key goes through, or already
// when the title is set (its accessibility object). So the leak checker
// looks away from the widget's creation to the end of the throw.
struct LeaksIgnored
{
#ifdef HOPSEL_LEAK_CHECKS
    LeaksIgnored() { __lsan_disable(); }
    ~LeaksIgnored() { __lsan_enable(); }
#else
    LeaksIgnored() {}
    ~LeaksIgnored() {}
#endif
};

class ThrowingWidget : public QWidget
{
protected:
    void keyPressEvent(QKeyEvent *) override { throw std::runtime_error("there is no sprite set 70000"); }
};

struct Guarded : ::testing::Test
{
    int argc = 1;
    char name[8] = "hopsel";
    char *argv[2] = {name, nullptr};
    app::GuardedApplication app{argc, argv};
    std::vector<std::string> failures;

    void SetUp() override
    {
        app.setFailureHandler([this](const std::string &line) { failures.push_back(line); });
    }
};

TEST_F(Guarded, AKeyHandlerThatThrowsIsReportedOnceByEventAndError)
{
    const LeaksIgnored whileTheWidgetThrowsThroughQt;
    ThrowingWidget widget;
    widget.setObjectName("Picture1");
    widget.setWindowTitle("Form1");
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    EXPECT_FALSE(QCoreApplication::sendEvent(&widget, &key));
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &again);

    ASSERT_EQ(failures.size(), 1u) << "only the first error is the cause";
    EXPECT_EQ(failures[0], "the KeyPress event of a QWidget named Picture1 in the window \"Form1\" failed: "
                           "there is no sprite set 70000");
    EXPECT_TRUE(app.failed());
}

TEST_F(Guarded, ATimerHandlerThatThrowsEndsTheEventLoopWithTheHandlersStatus)
{
    app.setFailureHandler([this](const std::string &line) {
        failures.push_back(line);
        QCoreApplication::exit(3);
    });
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [] { throw std::bad_alloc(); });
    timer.start(1);

    EXPECT_EQ(QCoreApplication::exec(), 3);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].rfind("the Timer event of a QTimer failed: ", 0), 0u) << failures[0];
    EXPECT_NE(failures[0].find("bad_alloc"), std::string::npos) << failures[0];
}

TEST_F(Guarded, WithoutAHandlerTheEventLoopEndsWithStatusOne)
{
    app.setFailureHandler({});
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [] { throw 42; });
    timer.start(1);
    testing::internal::CaptureStderr();
    const int status = QCoreApplication::exec();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err, "hopsel: the Timer event of a QTimer failed: an unknown exception\n");
}

// The game as the program wires it: the platform's failure sink says the
// line once, and the end of the game ends the event loop with status 1.
// No leak is looked away from here: an exception thrown through Qt's
// frames would leak, and the checked build would fail the test.
struct GameInLoop
{
    GameInLoop()
        : form(platform)
    {
        platform.setFailureSink([this](const std::string &line) {
            if (!std::exchange(failed, true))
                said.push_back(line);
        });
        platform.programEnd().setEndHandler([this] { QCoreApplication::exit(failed ? 1 : 0); });
        form.create = [this] {
            display::PictureBoxSettings settings;
            settings.name = "Picture1";
            settings.width = 20;
            settings.height = 20;
            Picture1 = std::make_unique<display::PictureBox>(form, settings);
            Picture1->setKeyDownHandler([](int, int) { breakDown(); });
            Instant = std::make_unique<display::Timer>(form, "Instant", 1, [this] {
                if (instantFails)
                    breakDown();
            });
        };
        form.destroy = [this] {
            Instant.reset();
            Picture1.reset();
        };
    }

    ~GameInLoop()
    {
        // The window went with the game; let Qt take it away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    [[noreturn]] static void breakDown() { throw std::runtime_error("there is no sprite set 7"); }

    CountingSound sound;

    display::Platform platform{sound};
    HandlerForm form;
    std::unique_ptr<display::PictureBox> Picture1;
    std::unique_ptr<display::Timer> Instant;
    bool instantFails = false;
    bool failed = false;
    std::vector<std::string> said;
};

struct EventFromTheLoop
{
    const char *name;
    std::function<void(GameInLoop &)> arrange; // after the window is shown, before the loop runs
    const char *line;
};

struct GameFailure : Guarded, ::testing::WithParamInterface<EventFromTheLoop>
{
};

TEST_P(GameFailure, IsCaughtAtTheDoorAndEndsTheLoopWithStatusOne)
{
    GameInLoop game;
    game.form.show();
    ASSERT_TRUE(game.form.isLoaded());
    GetParam().arrange(game);

    EXPECT_EQ(QCoreApplication::exec(), 1);
    EXPECT_EQ(game.said, std::vector<std::string>{GetParam().line});
    EXPECT_TRUE(failures.empty()) << "it reached the guard: " << failures[0];
    EXPECT_FALSE(app.failed());
    EXPECT_FALSE(game.form.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    Events, GameFailure,
    ::testing::Values(
        EventFromTheLoop{"TimerOnItsClock", [](GameInLoop &game) { game.instantFails = true; },
                         "the Timer event of Instant in Form1 failed: there is no sprite set 7"},
        EventFromTheLoop{"KeyOnASurface",
                         [](GameInLoop &game) {
                             QCoreApplication::postEvent(game.form.widget()->focusWidget(),
                                                         new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
                         },
                         "the KeyDown event of Picture1 in Form1 failed: there is no sprite set 7"},
        EventFromTheLoop{"CloseOfTheWindow",
                         [](GameInLoop &game) {
                             game.form.unload = GameInLoop::breakDown;
                             QCoreApplication::postEvent(game.form.widget(), new QCloseEvent);
                         },
                         "the Unload event of Form1 failed: there is no sprite set 7"},
        EventFromTheLoop{"ResizeByTheDesktop",
                         [](GameInLoop &game) {
                             game.form.resize = GameInLoop::breakDown;
                             QTimer::singleShot(0, game.form.widget(), [&game] { game.form.widget()->resize(300, 200); });
                         },
                         "the Resize event of Form1 failed: there is no sprite set 7"}),
    casenames::byName);

TEST_F(Guarded, EventsThatDoNotThrowPassThrough)
{
    QWidget widget;
    QEvent show(QEvent::Show);
    EXPECT_TRUE(QCoreApplication::sendEvent(&widget, &show));
    EXPECT_TRUE(failures.empty());
    EXPECT_FALSE(app.failed());
}

} // namespace
