// SPDX-License-Identifier: MIT
// The window life cycle: Load, Resize, Unload, showing again, the end of the
// program, and where key-downs go.
#include "display/controls/PictureBox.h"
#include "display/core/DisplayError.h"
#include "display/core/KeyCodes.h"
#include "display/windows/Timer.h"
#include "support/CaseNames.h"
#include "support/CountingSound.h"
#include "support/HandlerForm.h"
#include "support/KeyPress.h"
#include "support/TestForm.h"

#include <QApplication>
#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QExposeEvent>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

class FormLifeCycle : public ::testing::Test
{
protected:
    FormLifeCycle()
        : form(platform)
    {
        platform.timerSwitch().setTimersRunBySelf(false);
        form.create = [this] {
            ++controlsMade;
            timer = std::make_unique<display::Timer>(form, "Tick", 1, [this] { ++ticks; });
        };
        form.destroy = [this] { timer.reset(); };
    }

    CountingSound sound;

    display::Platform platform{sound};
    TestForm form;
    std::unique_ptr<display::Timer> timer;
    int controlsMade = 0;
    int ticks = 0;
};

} // namespace

TEST_F(FormLifeCycle, ShowLoadsOnceThenShowsAgain)
{
    form.show();
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(form.loads, 1);
    EXPECT_GE(form.resizes, 1) << "the first Resize comes with showing";
    form.setWindowState(display::WindowState::Minimized);
    EXPECT_EQ(form.windowState(), display::WindowState::Minimized);
    form.show();
    EXPECT_EQ(form.loads, 1);
    EXPECT_EQ(controlsMade, 1);
    EXPECT_EQ(form.windowState(), display::WindowState::Normal);
}

TEST_F(FormLifeCycle, ClosingUnloadsAndAShowLoadsAnew)
{
    form.show();
    form.close();
    EXPECT_EQ(form.unloads, 1);
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(timer, nullptr) << "the window's timers go with it";
    form.show();
    EXPECT_EQ(form.loads, 2);
    EXPECT_EQ(controlsMade, 2);
}

TEST_F(FormLifeCycle, TimersRaiseEventsOnlyWhileLoaded)
{
    // This window keeps its timer beyond unloading, so the timer itself
    // must refuse to raise an event for a window that is gone.
    form.destroy = [] {};
    form.show();
    timer->fire();
    EXPECT_EQ(ticks, 1);
    form.close();
    ASSERT_NE(timer, nullptr);
    timer->fire();
    EXPECT_EQ(ticks, 1) << "a timer event arrived after unloading";
    form.show();
    timer->fire();
    EXPECT_EQ(ticks, 2) << "loaded again, its new timer raises events";
}

// On the real clock: once a window is closed, its timer raises no further
// event, while another window's timer of the same interval goes on firing.
TEST(FormTimerClock, NoEventArrivesAfterTheWindowCloses)
{
    CountingSound sound;
    display::Platform platform{sound}; // timers run by themselves
    TestForm closing(platform), witness(platform);
    std::unique_ptr<display::Timer> closingTimer, witnessTimer;
    int closingTicks = 0, witnessTicks = 0;
    closing.create = [&] { closingTimer = std::make_unique<display::Timer>(closing, "Tick", 1, [&] { ++closingTicks; }); };
    closing.destroy = [&] { closingTimer.reset(); };
    witness.create = [&] { witnessTimer = std::make_unique<display::Timer>(witness, "Tick", 1, [&] { ++witnessTicks; }); };
    witness.destroy = [&] { witnessTimer.reset(); };
    // Waits for events, not for a time: the timers' own ticks are the clock.
    auto waitUntil = [](const auto &done) {
        for (int i = 0; i < 100000 && !done(); ++i)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return done();
    };

    closing.show();
    witness.show();
    ASSERT_TRUE(waitUntil([&] { return closingTicks >= 2; })) << "the timers do not run";
    closing.close();
    const int ticksWhenClosed = closingTicks;
    const int witnessWhenClosed = witnessTicks;
    ASSERT_TRUE(waitUntil([&] { return witnessTicks >= witnessWhenClosed + 10; }));
    EXPECT_EQ(closingTicks, ticksWhenClosed);
}

TEST_F(FormLifeCycle, EndingTheProgramRunsNoHandler)
{
    int ends = 0;
    platform.programEnd().setEndHandler([&] { ++ends; });
    form.show();
    platform.programEnd().endProgram();
    EXPECT_TRUE(platform.programEnd().ended());
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(form.unloads, 0);
    EXPECT_EQ(ends, 1);
    form.show();
    EXPECT_FALSE(form.isLoaded()) << "nothing opens after the end";
}

namespace {

// Counts the title changes a window hears of: each is a request to the
// window system, which the play window would otherwise make every tick.
class TitleChanges : public QObject
{
public:
    explicit TitleChanges(QObject &window) { window.installEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowTitleChange)
            ++count;
        return false;
    }
};

} // namespace

TEST_F(FormLifeCycle, SettingTheSameCaptionAgainIsHarmless)
{
    form.show();
    EXPECT_EQ(form.caption(), "Test");
    TitleChanges titles(*form.widget());
    form.setCaption(" .1");
    EXPECT_EQ(titles.count, 1) << "a new caption retitles the window once";
    form.setCaption(" .1");
    EXPECT_EQ(titles.count, 1) << "the same caption again retitled the window";
    EXPECT_EQ(form.caption(), " .1");
    EXPECT_EQ(form.widget()->windowTitle(), QString(" .1"));
    form.setCaption("Test");
    EXPECT_EQ(titles.count, 2) << "the window's first caption, set again later, is a change";
    EXPECT_EQ(form.widget()->windowTitle(), QString("Test"));
}

TEST_F(FormLifeCycle, ClientSizesAreInTwipsAndTheFrameLiesAroundThem)
{
    form.show();
    EXPECT_EQ(form.widget()->geometry().size(), QSize(200, 150));
    EXPECT_FLOAT_EQ(form.scaleWidth(), 200 * 15);
    EXPECT_FLOAT_EQ(form.scaleHeight(), 150 * 15);
    // The layout's size is the client area's: the window system's frame,
    // taken from the window system itself, lies around it and takes
    // nothing from it. Offscreen reports a frame, so a form that sized its
    // outer frame instead shows here.
    const QWindow *window = form.widget()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QMargins margins = window->frameMargins();
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    ASSERT_GT(frame.width(), 0) << "no frame here: the test could not tell the outer size from the client area";
    ASSERT_GT(frame.height(), 0) << "no frame here: the test could not tell the outer size from the client area";
    EXPECT_EQ(window->frameGeometry().size(), QSize(200, 150) + frame);

    const int before = form.resizes;
    form.resizeClientArea(300, 100);
    EXPECT_GT(form.resizes, before);
    EXPECT_EQ(form.widget()->size(), QSize(300, 100));
    EXPECT_FLOAT_EQ(form.scaleWidth(), 300 * 15);
    EXPECT_FLOAT_EQ(form.scaleHeight(), 100 * 15);
    EXPECT_EQ(window->frameGeometry().size(), QSize(300, 100) + frame) << "the frame stays as it was";
}

TEST_F(FormLifeCycle, MovingTheWindowWithoutChangingItsClientAreaRaisesNoResize)
{
    form.show();
    const int before = form.resizes;
    form.widget()->move(form.widget()->pos() + QPoint(30, 20));
    form.setWindowState(display::WindowState::Minimized);
    form.setWindowState(display::WindowState::Normal);
    EXPECT_EQ(form.resizes, before) << "Resize runs when the client area changes size, not when the window moves";
}

TEST_F(FormLifeCycle, KeysGoToTheWindowWhenItHoldsNoFocusableControl)
{
    form.show();
    pressKey(form.widget(), Qt::Key_Down, Qt::ShiftModifier);
    pressKey(form.widget(), Qt::Key_Down, Qt::NoModifier, true);
    ASSERT_EQ(form.keys.size(), 2u) << "auto-repeat counts like any key-down";
    EXPECT_EQ(form.keys[0], std::make_pair(display::Key::Down, display::ShiftMask::Shift));
    EXPECT_EQ(form.keys[1], std::make_pair(display::Key::Down, 0));
}

// Where a minimised window cannot be restored (Wayland), Minimized
// hides the window instead; either way it stays loaded and comes back.
class FormOutOfTheWay : public ::testing::TestWithParam<display::OutOfTheWay>
{
};

TEST_P(FormOutOfTheWay, MinimizedTakesTheWindowAwayAndNormalBringsItBack)
{
    const bool canRestore = GetParam() == display::OutOfTheWay::Minimize;
    CountingSound sound;
    display::Platform platform(sound, GetParam());
    platform.timerSwitch().setTimersRunBySelf(false);
    TestForm form(platform);
    form.show();

    form.setWindowState(display::WindowState::Minimized);
    EXPECT_EQ(form.windowState(), display::WindowState::Minimized);
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(form.unloads, 0);
    if (canRestore)
        EXPECT_TRUE(form.widget()->isMinimized());
    else
        EXPECT_FALSE(form.widget()->isVisible()) << "hidden where a minimise could not be undone";

    form.setWindowState(display::WindowState::Normal);
    EXPECT_EQ(form.windowState(), display::WindowState::Normal);
    EXPECT_TRUE(form.widget()->isVisible());
    EXPECT_FALSE(form.widget()->isMinimized());

    form.setWindowState(display::WindowState::Minimized);
    form.show();
    EXPECT_EQ(form.windowState(), display::WindowState::Normal) << "showing a loaded window brings it back";
    EXPECT_TRUE(form.widget()->isVisible());
    EXPECT_EQ(form.loads, 1);
}

namespace {

// The pixels the window holds for the screen; null when it holds none.
QImage heldPixels(const display::Form &form)
{
    QBackingStore *store = form.widget()->backingStore();
    const auto *pixels = store ? dynamic_cast<const QImage *>(store->paintDevice()) : nullptr;
    return pixels ? pixels->copy() : QImage();
}

// Delivers what is posted (a repaint among it) until `done`; a repaint
// that never comes leaves it false.
bool deliverPostedUntil(const std::function<bool()> &done)
{
    for (int i = 0; i < 1000 && !done(); ++i)
        QCoreApplication::processEvents();
    return done();
}

} // namespace

// A window out of the way shows nothing, so it holds no pixels for the
// screen; shown again, by the game or by the desktop, it paints all of
// them afresh.
TEST_P(FormOutOfTheWay, AWindowOutOfTheWayHoldsNoPixelsAndPaintsThemAllWhenShownAgain)
{
    CountingSound sound;
    display::Platform platform(sound, GetParam());
    platform.timerSwitch().setTimersRunBySelf(false);
    TestForm form(platform);
    std::unique_ptr<display::PictureBox> red;
    form.create = [&] {
        red = std::make_unique<display::PictureBox>(
            form, display::PictureBoxSettings{.left = 10, .top = 10, .width = 20, .height = 20, .backColor = Qt::red});
    };
    form.destroy = [&] { red.reset(); };
    const auto paintedWhole = [&] {
        const QImage held = heldPixels(form);
        return held.size() == form.widget()->size() && held.pixel(15, 15) == qRgb(255, 0, 0);
    };
    form.show();
    ASSERT_TRUE(deliverPostedUntil(paintedWhole)) << "the window was never painted";

    form.setWindowState(display::WindowState::Minimized);
    deliverPostedUntil([] { return false; });
    EXPECT_TRUE(heldPixels(form).isNull()) << "out of the way, the window still holds its pixels";
    form.setWindowState(display::WindowState::Normal);
    EXPECT_TRUE(deliverPostedUntil(paintedWhole)) << "brought back by the game, the window was not painted whole";

    if (GetParam() == display::OutOfTheWay::Minimize) {
        // The desktop brings a minimised window back by showing it.
        form.setWindowState(display::WindowState::Minimized);
        ASSERT_TRUE(heldPixels(form).isNull());
        QExposeEvent shown(QRegion(QRect(QPoint(0, 0), form.widget()->size())));
        QCoreApplication::sendEvent(form.widget()->windowHandle(), &shown);
        EXPECT_TRUE(deliverPostedUntil(paintedWhole)) << "shown by the desktop, the window was not painted whole";
    }
}

INSTANTIATE_TEST_SUITE_P(Platforms, FormOutOfTheWay,
                         ::testing::Values(display::OutOfTheWay::Minimize, display::OutOfTheWay::Hide),
                         [](const ::testing::TestParamInfo<display::OutOfTheWay> &param) {
                             return std::string(param.param == display::OutOfTheWay::Minimize ? "Minimize" : "Hide");
                         });

namespace {

// A small picture surface on `form`, as the focus and show tests use.
std::unique_ptr<display::PictureBox> smallPictureBox(display::Form &form)
{
    display::PictureBoxSettings settings;
    settings.width = 10;
    settings.height = 10;
    return std::make_unique<display::PictureBox>(form, settings);
}

} // namespace

TEST(FormFocus, TheFirstFocusableControlHasTheFocusAndKeepsKeysFromTheWindow)
{
    CountingSound sound;
    display::Platform platform{sound};
    TestForm form(platform);
    std::unique_ptr<display::PictureBox> first, second;
    std::vector<int> firstKeys;
    form.create = [&] {
        first = smallPictureBox(form);
        second = smallPictureBox(form);
        first->setKeyDownHandler([&](int code, int) { firstKeys.push_back(code); });
    };
    form.destroy = [&] {
        second.reset();
        first.reset();
    };
    form.show();
    ASSERT_TRUE(first->hasFocus());
    pressKey(form.widget()->focusWidget(), Qt::Key_Left);
    EXPECT_EQ(firstKeys, std::vector<int>{display::Key::Left});

    // A surface without a handler takes the key and nothing happens.
    second->setFocus();
    ASSERT_TRUE(second->hasFocus());
    pressKey(form.widget()->focusWidget(), Qt::Key_Left);
    EXPECT_EQ(firstKeys.size(), 1u);
    EXPECT_TRUE(form.keys.empty()) << "the window does not preview keys";
}

namespace {

// Notes, for each control shown, whether its window was on screen by then.
class ShowWatch : public QObject
{
public:
    std::vector<bool> windowShownFirst;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            const QWindow *window = static_cast<QWidget *>(watched)->window()->windowHandle();
            windowShownFirst.push_back(window && window->isVisible());
        }
        return false;
    }
};

} // namespace

TEST(FormShow, TheWindowIsOnScreenBeforeItsControlsAndAHiddenControlStaysHidden)
{
    // A control's first show speaks to the accessibility bus, which may
    // take a while to answer: the window must not wait for it.
    CountingSound sound;
    display::Platform platform{sound};
    TestForm form(platform);
    std::unique_ptr<display::PictureBox> shown, hidden;
    ShowWatch watch;
    form.create = [&] {
        shown = smallPictureBox(form);
        hidden = smallPictureBox(form);
        for (QWidget *control : form.widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            control->installEventFilter(&watch);
        form.widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).back()->hide();
    };
    form.destroy = [&] {
        hidden.reset();
        shown.reset();
    };
    form.show();
    const QList<QWidget *> controls = form.widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(controls.size(), 2);
    EXPECT_TRUE(controls.front()->isVisible());
    EXPECT_FALSE(controls.back()->isVisible()) << "hidden before the window opened, it stays hidden";
    EXPECT_EQ(watch.windowShownFirst, std::vector<bool>{true});
    EXPECT_TRUE(shown->hasFocus()) << "the first control still takes the focus";
}

// Loading is all or nothing: whichever step fails (the icon, the controls,
// the Load handler), the window is left unloaded with nothing of it made,
// the error goes to whoever showed it, and the next show() starts afresh.
namespace {

using casenames::PrintTo;

enum class BrokenStep { Icon, Controls, LoadHandler };

struct LoadFailure
{
    const char *name;
    BrokenStep step;
    const char *error; // how the error begins
};

class FormLoad : public ::testing::TestWithParam<LoadFailure>
{
protected:
    FormLoad()
        : form(platform, layout())
    {
        platform.timerSwitch().setTimersRunBySelf(false);
        form.create = [this] {
            ++controlsMade;
            display::PictureBoxSettings settings;
            settings.width = 10;
            settings.height = 10;
            surface = std::make_unique<display::PictureBox>(form, settings);
            timer = std::make_unique<display::Timer>(form, "Tick", 1, [this] { ++ticks; });
            if (broken && GetParam().step == BrokenStep::Controls)
                throw std::runtime_error("no room for the controls");
        };
        form.destroy = [this] {
            ++controlsTakenAway;
            timer.reset();
            surface.reset();
        };
        form.load = [this] {
            if (broken && GetParam().step == BrokenStep::LoadHandler)
                throw std::runtime_error("the Load handler gave up");
            ++loads;
        };
        form.resize = [this] { ++resizes; };
        if (GetParam().step != BrokenStep::Icon)
            writeIcon();
    }

    display::FormLayout layout() const
    {
        return {.caption = "Form1", .clientWidth = 200, .clientHeight = 150, .iconResources = {iconPath()}, .name = "Form1"};
    }
    std::string iconPath() const { return dir.filePath("icon.bmp").toStdString(); }
    void writeIcon() const
    {
        QImage icon(16, 16, QImage::Format_RGB32);
        icon.fill(Qt::red);
        ASSERT_TRUE(icon.save(QString::fromStdString(iconPath()), "BMP"));
    }
    void mend()
    {
        broken = false;
        if (GetParam().step == BrokenStep::Icon)
            writeIcon();
    }

    // The error show() passed on; empty when it loaded.
    std::string showError()
    {
        try {
            form.show();
        } catch (const std::exception &error) {
            return error.what();
        }
        return {};
    }

    QTemporaryDir dir;
    CountingSound sound;
    display::Platform platform{sound};
    HandlerForm form;
    std::unique_ptr<display::PictureBox> surface;
    std::unique_ptr<display::Timer> timer;
    bool broken = true;
    int controlsMade = 0, controlsTakenAway = 0, loads = 0, resizes = 0, ticks = 0;
};

} // namespace

TEST_P(FormLoad, AFailedStepLeavesNothingAndTheNextShowStartsAfresh)
{
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
        const std::string error = showError();
        EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << "attempt " << attempt << ": " << error;
        EXPECT_FALSE(form.isLoaded());
        EXPECT_EQ(form.widget(), nullptr);
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore) << "a window was left behind";
        EXPECT_EQ(surface, nullptr) << "a control was left behind";
        EXPECT_EQ(timer, nullptr);
        EXPECT_EQ(controlsTakenAway, controlsMade) << "what was made is taken away again";
        EXPECT_EQ(loads, 0);
    }
    if (GetParam().step == BrokenStep::Icon) {
        EXPECT_EQ(controlsMade, 0) << "the icon is decoded before anything is made";
    }

    mend();
    EXPECT_EQ(showError(), "");
    ASSERT_TRUE(form.isLoaded());
    EXPECT_TRUE(form.widget()->isVisible());
    EXPECT_FALSE(form.widget()->windowIcon().isNull());
    EXPECT_EQ(loads, 1);
    EXPECT_GE(resizes, 1) << "the first Resize comes with showing";
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->hasFocus());
    timer->fire();
    EXPECT_EQ(ticks, 1);

    // Loaded once, it unloads once when the program ends.
    const int takenAwayBefore = controlsTakenAway;
    platform.programEnd().endProgram();
    EXPECT_EQ(controlsTakenAway, takenAwayBefore + 1);
    EXPECT_FALSE(form.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FormLoad,
    ::testing::Values(LoadFailure{"BrokenIcon", BrokenStep::Icon, "cannot load picture "},
                      LoadFailure{"ThrowingCreateControls", BrokenStep::Controls, "no room for the controls"},
                      LoadFailure{"ThrowingLoadHandler", BrokenStep::LoadHandler, "the Load handler gave up"}),
    casenames::byName);

// A window that failed to load is in no list of the program's: the
// program's end after it has gone touches nothing of it.
TEST(FormLoadFailure, LeavesTheProgramsWindowsAsTheyWere)
{
    CountingSound sound;
    display::Platform platform{sound};
    {
        HandlerForm form(platform);
        form.load = [] { throw std::runtime_error("the Load handler gave up"); };
        EXPECT_THROW(form.show(), std::runtime_error);
    }
    int ends = 0;
    platform.programEnd().setEndHandler([&] { ++ends; });
    platform.programEnd().endProgram();
    EXPECT_EQ(ends, 1);
}
