// SPDX-License-Identifier: MIT
#pragma once

#include "app/playback/PlayBackClock.h"
#include "app/playback/RecordedEvents.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <istream>
#include <ostream>

namespace replay {

class Driver;


// Shows a checked recording on the real windows at the pace it was
// played: the driver carries out each event when it is due, read from the
// file as it comes. The first event waits until the menu window is on the
// screen and has the keyboard, as a player's first key would.
//
// The player's keys and clicks do nothing meanwhile, and the play window
// cannot be closed by hand; closing the menu window ends the play-back
// (`onEnd`). The play-back stops after line `endLine` (checkRecording()
// finds it), and leaves the windows as the player last saw them.
class PlayBack : public QObject
{
public:
    PlayBack(Driver &driver, std::istream &recording, long endLine, std::ostream &err,
             std::function<void(int status)> onEnd);
    ~PlayBack() override;

    void start();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void checkMenu();
    void begin();
    void runDue();
    void end();
    double now() const;

    Driver &m_driver;
    RecordedEvents m_events;
    PlayBackClock m_clock;
    std::function<void(int)> m_onEnd;
    QTimer m_timer;
    QTimer m_keyboardWait;
    QElapsedTimer m_elapsed;
    bool m_waitingForMenu = false;
    bool m_keyboardWaitOver = false;
    bool m_anyError = false;
    bool m_ended = false;
    bool m_closing = false; // a close of the recording is being carried out
};

} // namespace replay
