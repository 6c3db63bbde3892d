// SPDX-License-Identifier: MIT
// The door where events enter the game: whatever a handler throws is said
// once, naming the event, and ends the game; nothing runs while a window
// unloads; and a failure inside another handler's event ends the game only
// when that handler is done.
#include "display/controls/PictureBox.h"
#include "display/core/KeyCodes.h"
#include "display/windows/Timer.h"
#include "support/CaseNames.h"
#include "support/CountingSound.h"
#include "support/EventLog.h"
#include "support/HandlerForm.h"
#include "support/KeyPress.h"
#include "support/QtMessageCapture.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using casenames::PrintTo;

[[noreturn]] void breakDown()
{
    throw std::runtime_error("there is no sprite set 7");
}

// A control of the test's own that paints through the door, as the
// layer's surfaces do. Like them it is deleted later: the game may end in
// the middle of its own paint event.
class Canvas : public QWidget
{
public:
    Canvas(display::Form &form, std::function<void()> &paint)
        : QWidget(form.widget())
        , m_form(form)
        , m_paint(paint)
    {
        setGeometry(0, 0, 20, 20);
        show();
    }

protected:
    void paintEvent(QPaintEvent *) noexcept override
    {
        m_form.platform().door().enter(m_form, {"Paint", "Canvas"}, [this] {
            if (m_paint)
                m_paint();
        });
    }

private:
    display::Form &m_form;
    std::function<void()> &m_paint;
};

// An observer that fails as it hears of a key.
struct BrokenKeyLog : EventLog
{
    void keyDown(const display::Form &, const display::PictureBox *, int, int) override { breakDown(); }
};

// A window with the controls events come from (the surface Picture1, the
// timers Instant and OneSec, a canvas) and a second window it may open, on
// a platform whose failure sink keeps what it hears and whose end counts
// how often it comes.
struct Game
{
    explicit Game(bool timersRunBySelf = false)
        : form(platform)
        , other(platform, "Form2")
    {
        platform.timerSwitch().setTimersRunBySelf(timersRunBySelf);
        platform.setObserver(&log);
        platform.setFailureSink([this](const std::string &line) { said.push_back(line); });
        platform.programEnd().setEndHandler([this] { ++ends; });
        form.create = [this] {
            display::PictureBoxSettings settings;
            settings.name = "Picture1";
            settings.width = 20;
            settings.height = 20;
            Picture1 = std::make_unique<display::PictureBox>(form, settings);
            Picture1->setKeyDownHandler([this](int keyCode, int shift) {
                if (surfaceKey)
                    surfaceKey(keyCode, shift);
            });
            Instant = std::make_unique<display::Timer>(form, "Instant", 1, [this] { run(instant); });
            OneSec = std::make_unique<display::Timer>(form, "OneSec", 100, [this] { run(oneSec); });
            canvas = std::make_unique<Canvas>(form, paint);
        };
        form.destroy = [this] {
            Instant.reset();
            OneSec.reset();
            Picture1.reset();
            if (canvas)
                canvas.release()->deleteLater();
        };
    }

    ~Game()
    {
        platform.setObserver(nullptr);
        // The windows went with the game; let Qt take them away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void run(const std::function<void()> &handler)
    {
        if (handler)
            handler();
    }

    QWidget *surfaceWidget() const { return form.widget()->focusWidget(); }

    CountingSound sound;

    display::Platform platform{sound};
    EventLog log;
    BrokenKeyLog brokenLog;
    HandlerForm form;
    HandlerForm other;
    std::unique_ptr<display::PictureBox> Picture1;
    std::unique_ptr<display::Timer> Instant, OneSec;
    std::unique_ptr<Canvas> canvas;
    std::function<void(int, int)> surfaceKey;
    std::function<void()> instant, oneSec, paint;
    std::vector<std::string> said;
    int ends = 0;
};

// Waits for the state it checks, with the timers' own ticks as the clock.
bool processEventsUntil(const std::function<bool()> &done)
{
    for (int i = 0; i < 100000 && !done(); ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

struct ThrowingHandler
{
    const char *name;
    bool timersRunBySelf;
    std::function<void(Game &)> provoke; // makes one handler throw and raises its event
    const char *line;                    // what the failure sink hears
};

class EventDoorFailure : public ::testing::TestWithParam<ThrowingHandler>
{
};

const ThrowingHandler throwingHandlers[] = {
    {"KeyDownOfTheWindow", false,
     [](Game &g) {
         g.form.keyDown = [](int, int) { breakDown(); };
         pressKey(g.form.widget(), Qt::Key_Right);
     },
     "the KeyDown event of Form1 failed: there is no sprite set 7"},
    {"KeyDownOfASurface", false,
     [](Game &g) {
         g.surfaceKey = [](int, int) { breakDown(); };
         pressKey(g.surfaceWidget(), Qt::Key_Right);
     },
     "the KeyDown event of Picture1 in Form1 failed: there is no sprite set 7"},
    {"TimerFired", false,
     [](Game &g) {
         g.instant = breakDown;
         g.Instant->fire();
     },
     "the Timer event of Instant in Form1 failed: there is no sprite set 7"},
    {"OtherTimerFired", false,
     [](Game &g) {
         g.oneSec = breakDown;
         g.OneSec->fire();
     },
     "the Timer event of OneSec in Form1 failed: there is no sprite set 7"},
    {"TimerOnItsClock", true,
     [](Game &g) {
         g.oneSec = breakDown;
         ASSERT_TRUE(processEventsUntil([&] { return !g.said.empty(); })) << "OneSec never fired";
     },
     "the Timer event of OneSec in Form1 failed: there is no sprite set 7"},
    {"Resize", false,
     [](Game &g) {
         g.form.resize = breakDown;
         g.form.resizeClientArea(300, 200);
     },
     "the Resize event of Form1 failed: there is no sprite set 7"},
    {"ResizeWhileMinimized", false,
     [](Game &g) {
         g.form.widget()->hide();
         g.form.resize = breakDown;
         g.form.resizeClientArea(300, 200);
     },
     "the Resize event of Form1 failed: there is no sprite set 7"},
    // Loading is no event of its own: show() passes the failure on to its
    // caller, here a key handler, whose event names it.
    {"LoadOfAWindowOpenedByAKey", false,
     [](Game &g) {
         g.other.load = breakDown;
         g.form.keyDown = [&g](int, int) { g.other.show(); };
         pressKey(g.form.widget(), Qt::Key_Return);
         EXPECT_FALSE(g.other.isLoaded());
         EXPECT_EQ(g.other.widget(), nullptr);
     },
     "the KeyDown event of Form1 failed: there is no sprite set 7"},
    {"Unload", false,
     [](Game &g) {
         g.form.unload = breakDown;
         g.form.close();
     },
     "the Unload event of Form1 failed: there is no sprite set 7"},
    {"Paint", false,
     [](Game &g) {
         g.paint = breakDown;
         g.canvas->grab();
     },
     "the Paint event of Canvas in Form1 failed: there is no sprite set 7"},
    {"ObserverOfAKey", false,
     [](Game &g) {
         // The recorder is told inside the door: its failure is the event's.
         g.platform.setObserver(&g.brokenLog);
         pressKey(g.surfaceWidget(), Qt::Key_Left);
     },
     "the KeyDown event of Picture1 in Form1 failed: there is no sprite set 7"},
};

TEST_P(EventDoorFailure, IsSaidOnceAndEndsTheGame)
{
    Game g(GetParam().timersRunBySelf);
    g.form.show();
    ASSERT_TRUE(g.form.isLoaded());

    GetParam().provoke(g);

    EXPECT_EQ(g.said, std::vector<std::string>{GetParam().line});
    EXPECT_TRUE(g.platform.programEnd().ended());
    EXPECT_EQ(g.ends, 1);
    EXPECT_FALSE(g.form.isLoaded()) << "every window goes with the game";
    EXPECT_EQ(g.Picture1, nullptr) << "and its controls with it";
    EXPECT_EQ(g.Instant, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Events, EventDoorFailure, ::testing::ValuesIn(throwingHandlers), casenames::byName);

TEST(EventDoor, WithoutASinkTheLineGoesToTheFailureCategoryAndTheGameEnds)
{
    CountingSound sound;
    display::Platform platform{sound};
    platform.timerSwitch().setTimersRunBySelf(false);
    HandlerForm form(platform);
    std::unique_ptr<display::Timer> timer;
    form.create = [&] { timer = std::make_unique<display::Timer>(form, "Instant", 1, breakDown); };
    form.destroy = [&] { timer.reset(); };
    form.show();
    const QtMessageCapture capture;
    timer->fire();
    const std::vector<std::string> critical = capture.in("hopsel.failure");

    EXPECT_EQ(critical, std::vector<std::string>{"the Timer event of Instant in Form1 failed: there is no sprite set 7"});
    EXPECT_TRUE(platform.programEnd().ended());
}

// Showing a window sends it its first Resize; when that fails inside a key
// handler, the handler still ends with what it made in place, no further
// handler runs, and the game ends right after it.
TEST(EventDoor, AFailureInsideAnotherHandlersEventEndsTheGameWhenThatHandlerIsDone)
{
    Game g;
    HandlerForm &other = g.other;
    other.resize = breakDown;
    int instants = 0;
    g.instant = [&] { ++instants; };
    bool otherLoadedAfterShow = false;
    bool endedInsideTheHandler = true;
    g.form.keyDown = [&](int, int) {
        other.show();
        otherLoadedAfterShow = other.isLoaded();
        g.Instant->fire();
        endedInsideTheHandler = g.platform.programEnd().ended();
    };
    g.form.show();

    pressKey(g.form.widget(), Qt::Key_Return);

    EXPECT_TRUE(otherLoadedAfterShow) << "the window it showed was still there";
    EXPECT_EQ(instants, 0) << "a handler ran after the failure";
    EXPECT_FALSE(endedInsideTheHandler);
    EXPECT_EQ(g.said, std::vector<std::string>{"the Resize event of Form2 failed: there is no sprite set 7"});
    EXPECT_TRUE(g.platform.programEnd().ended());
    EXPECT_EQ(g.ends, 1);
    EXPECT_FALSE(other.isLoaded());
    EXPECT_FALSE(g.form.isLoaded());
}

// While a window unloads no handler of it runs, and the observer hears of
// nothing but the close: a key that arrives then is neither run nor
// recorded.
struct KeyTarget
{
    const char *name;
    bool surface; // the surface Picture1, else the window itself
};

class KeyDuringUnload : public ::testing::TestWithParam<KeyTarget>
{
};

TEST_P(KeyDuringUnload, IsNeitherRunNorRecorded)
{
    Game g;
    std::vector<int> run;
    g.form.keyDown = [&](int keyCode, int) { run.push_back(keyCode); };
    g.surfaceKey = [&](int keyCode, int) { run.push_back(keyCode); };
    g.form.show();
    g.log.lines.clear(); // the first Resize
    QWidget *target = GetParam().surface ? g.surfaceWidget() : g.form.widget();
    g.form.unload = [&] { pressKey(target, Qt::Key_Up); };

    g.form.close();

    EXPECT_TRUE(run.empty()) << "a key handler ran during unload";
    EXPECT_EQ(g.log.lines, std::vector<std::string>{"closed Form1"});
    EXPECT_FALSE(g.form.isLoaded());
    EXPECT_TRUE(g.said.empty());
    EXPECT_FALSE(g.platform.programEnd().ended()) << "closing a window ends nothing";
}

INSTANTIATE_TEST_SUITE_P(Targets, KeyDuringUnload,
                         ::testing::Values(KeyTarget{"Surface", true}, KeyTarget{"Window", false}),
                         casenames::byName);

// The same keys while the window is loaded reach both handler and
// observer, so the test above would see them if the door let them in.
TEST(EventDoor, KeysOfALoadedWindowAreRunAndRecordedInOrder)
{
    Game g;
    std::vector<std::string> run;
    g.form.keyDown = [&](int keyCode, int) { run.push_back("window " + std::to_string(keyCode)); };
    g.surfaceKey = [&](int keyCode, int) { run.push_back("surface " + std::to_string(keyCode)); };
    g.form.show();
    g.log.lines.clear(); // the first Resize
    pressKey(g.surfaceWidget(), Qt::Key_Up);
    pressKey(g.form.widget(), Qt::Key_Down);
    g.Instant->fire();

    EXPECT_EQ(run, (std::vector<std::string>{"surface 38", "window 40"}));
    EXPECT_EQ(g.log.lines,
              (std::vector<std::string>{"key Form1 Picture1 38", "key Form1 40", "timer Form1 Instant"}));
}

} // namespace
