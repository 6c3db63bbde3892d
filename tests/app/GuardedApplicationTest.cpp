// SPDX-License-Identifier: MIT
// The guard where Qt's events enter the game: an exception that leaves a
// handler is caught, said in one line naming the event, and ends the run.
#include "startup/GuardedApplication.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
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

TEST_F(Guarded, EventsThatDoNotThrowPassThrough)
{
    QWidget widget;
    QEvent show(QEvent::Show);
    EXPECT_TRUE(QCoreApplication::sendEvent(&widget, &show));
    EXPECT_TRUE(failures.empty());
    EXPECT_FALSE(app.failed());
}

} // namespace
