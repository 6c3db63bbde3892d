// SPDX-License-Identifier: MIT
// The bell where no sound can be played. With a sound server the bell is
// heard in the end-to-end test (tests/e2e/sound_test.py); here the session's
// server is missing or never answers, and the bell must neither hold the
// caller nor say a word, and must leave the window system's bell to the
// thread that made it.
#include "display/sound/Bell.h"

#include "display/sound/FakeXfconf.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gio/gio.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Points the sound library at a server socket in a folder of the test's
// own, with GNOME's defaults for event sounds (on).
class BellWithoutServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_STREQ(qgetenv("GSETTINGS_BACKEND").constData(), "memory");
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        qputenv("PULSE_SERVER", ("unix:" + socketPath()).c_str());
    }

    std::string socketPath() const { return m_folder.filePath("native").toStdString(); }

    QTemporaryDir m_folder;
};

// A sound server that takes the connection and never answers.
class SilentServer
{
public:
    explicit SilentServer(const std::string &path)
    {
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        m_listening = m_socket >= 0
                      && ::bind(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
                      && ::listen(m_socket, 4) == 0;
    }
    ~SilentServer()
    {
        for (int socket : {m_client, m_socket})
            if (socket >= 0)
                ::close(socket);
    }
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;

    bool listening() const { return m_listening; }

    // Whether a client has connected; it is kept waiting from then on.
    bool connected()
    {
        if (m_client < 0)
            m_client = ::accept(m_socket, nullptr, nullptr);
        return m_client >= 0;
    }

private:
    int m_socket = -1;
    int m_client = -1;
    bool m_listening = false;
};

} // namespace

TEST_F(BellWithoutServer, RingsTheWindowSystemsBellInsteadAndSaysNothing)
{
    int unheard = 0;
    bool onOwnThread = true;
    testing::internal::CaptureStderr();
    {
        display::Bell bell([&] {
            ++unheard;
            onOwnThread = onOwnThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        });
        bell.ring();
        EXPECT_TRUE(QTest::qWaitFor([&] { return unheard == 1; }, 60000));
        // Once more: the bell tries the server again at every ring.
        bell.ring();
        EXPECT_TRUE(QTest::qWaitFor([&] { return unheard == 2; }, 60000));
    }
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(onOwnThread) << "the window system's bell was rung from the bell's own thread";
    EXPECT_EQ(said, "");
}

TEST_F(BellWithoutServer, ServerThatNeverAnswersHoldsNeitherRingNorEnd)
{
    SilentServer server(socketPath());
    ASSERT_TRUE(server.listening());
    int unheard = 0;
    testing::internal::CaptureStderr();
    {
        display::Bell bell([&] { ++unheard; });
        // Either ring would wait for the server for good if it opened the
        // connection itself; the test would never end.
        bell.ring();
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.connected(); }, 60000));
        bell.ring();
    }
    QCoreApplication::processEvents();
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(unheard, 0) << "the bell gave up on a server that is still connecting";
    EXPECT_EQ(said, "");
}

namespace {

// GNOME's switch for event sounds, as its sound panel writes it.
void setGnomeEventSounds(bool on)
{
    GSettings *settings = g_settings_new("org.gnome.desktop.sound");
    g_settings_set_boolean(settings, "event-sounds", on);
    g_object_unref(settings);
}

// Rings until the bell has given up on the missing server once more than
// `before` times: only a bell that plays calls `unheard`.
bool ringUntilUnheard(display::Bell &bell, const int &unheard, int before)
{
    return QTest::qWaitFor(
        [&] {
            bell.ring();
            return unheard > before;
        },
        60000);
}

} // namespace

// The desktop switches event sounds on while the game runs: the bell
// follows at once, however often it rings, without asking the desktop
// again at each ring.
TEST_F(BellWithoutServer, FollowsXfcesSwitchWithoutAskingAtEveryRing)
{
    qputenv("XDG_CURRENT_DESKTOP", "XFCE");
    const PrivateSessionBus bus;
    FakeXfconf xfconf(bus.address(), {{FakeXfconf::Enabled, g_variant_new_boolean(FALSE)}});
    ASSERT_TRUE(xfconf.serving());
    int unheard = 0;
    {
        display::Bell bell([&] { ++unheard; });
        bell.ring();
        ASSERT_TRUE(QTest::qWaitFor([&] { return xfconf.reads() == 2; }, 60000)) << "the first ring reads the setting";

        xfconf.set(FakeXfconf::Enabled, g_variant_new_boolean(TRUE));
        EXPECT_TRUE(ringUntilUnheard(bell, unheard, 0)) << "the bell did not follow the switch";
        EXPECT_TRUE(ringUntilUnheard(bell, unheard, unheard));
    }
    EXPECT_EQ(xfconf.reads(), 2) << "the bell asked xfconf again instead of following it";
}

TEST_F(BellWithoutServer, FollowsGnomesSwitch)
{
    setGnomeEventSounds(false);
    int unheard = 0;
    {
        display::Bell bell([&] { ++unheard; });
        bell.ring();
        setGnomeEventSounds(true);
        EXPECT_TRUE(ringUntilUnheard(bell, unheard, 0)) << "the bell did not follow the switch";
    }
    setGnomeEventSounds(true);
}

// A bell that ends as it rings calls nothing afterwards: the call that was
// on its way goes with it.
TEST_F(BellWithoutServer, CallsNothingOnceItIsGone)
{
    auto unheard = std::make_shared<int>(0);
    for (int round = 0; round < 20; ++round) {
        display::Bell bell([unheard] { ++*unheard; });
        bell.ring();
    }
    // The calls still queued are the ones that must not come.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(*unheard, 0);
}
