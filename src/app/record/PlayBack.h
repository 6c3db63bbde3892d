// SPDX-License-Identifier: MIT
#pragma once

#include "Command.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace replay {
class Driver;
}

namespace record {

// One command of a recording and the line it came from.
struct RecordedLine
{
    int number = 0;
    replay::Command command;
};

// Reads a recording whole. Every line that cannot be read gets an error
// line in the words of hopsel-replay ("error: line N: ..."); so does a
// line that writes files (`export`, `screenshot`), which no recording
// holds: a recording from someone else must not write where it likes.
struct Recording
{
    std::vector<RecordedLine> lines;
    std::vector<std::string> errors;

    static Recording read(std::istream &in);
};

// When each command of a recording is due, in ms from the start of the
// play-back: the timer events of a run come on their timer's own grid
// (1/64 s for Instant, 100 ms for OneSec, counted from the start), every
// other command right after the one before it, so the order holds.
class PlayBackClock
{
public:
    explicit PlayBackClock(const std::vector<RecordedLine> &lines);

    bool done() const { return m_index >= m_end; }
    // The command due next (a tick of count 1 for each event of a run).
    const RecordedLine &current() const;
    double due() const;
    void advance();

private:
    const std::vector<RecordedLine> &m_lines;
    std::size_t m_end;       // the play-back stops after the last `state`
    std::size_t m_index = 0;
    int m_doneInRun = 0;     // events of the current tick line already run
    long m_instantEvents = 0;
    long m_oneSecEvents = 0;
    double m_lastDue = 0;
    mutable RecordedLine m_single;
};

// Shows a recording on the real windows at the pace it was played: the
// driver carries out each command when it is due. The player's keys and
// clicks do nothing meanwhile, and the play window cannot be closed by
// hand; closing the menu window ends the play-back (`onEnd`). The
// play-back stops at the recording's closing `state` line, which it
// prints, and leaves the windows as the player last saw them.
class PlayBack : public QObject
{
public:
    PlayBack(replay::Driver &driver, std::vector<RecordedLine> lines, std::function<void(int status)> onEnd);
    ~PlayBack() override;

    void start();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runDue();
    void end();
    double now() const;

    replay::Driver &m_driver;
    std::vector<RecordedLine> m_lines;
    PlayBackClock m_clock;
    std::function<void(int)> m_onEnd;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    bool m_anyError = false;
    bool m_ended = false;
    bool m_closing = false; // a close of the recording is being carried out
};

} // namespace record
