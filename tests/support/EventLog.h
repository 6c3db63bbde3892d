// SPDX-License-Identifier: MIT
#pragma once

#include "display/controls/PictureBox.h"
#include "display/windows/EventObserver.h"
#include "display/windows/Form.h"
#include "display/windows/Timer.h"

#include <string>
#include <vector>

// An observer that writes down each event it is told of, one short line
// each ("key Form1 Picture1 37", "timer Form1 Instant", "resize Form1
// 300x200", "click Form1 pBar", "closed Form1", "painted Form1
// Picture1"), in the order it heard them.
class EventLog : public display::EventObserver
{
public:
    std::vector<std::string> lines;

    void keyDown(const display::Form &form, const display::PictureBox *control, int keyCode, int) override
    {
        lines.push_back("key " + form.name() + (control ? " " + control->name() : "") + " "
                        + std::to_string(keyCode));
    }
    void timerEvent(const display::Form &form, const display::Timer &timer) override
    {
        lines.push_back("timer " + form.name() + " " + timer.name());
    }
    void resized(const display::Form &form, QSize clientSize) override
    {
        lines.push_back("resize " + form.name() + " " + std::to_string(clientSize.width()) + "x"
                        + std::to_string(clientSize.height()));
    }
    void focusClicked(const display::Form &form, const display::PictureBox &control) override
    {
        lines.push_back("click " + form.name() + " " + control.name());
    }
    void closed(const display::Form &form) override { lines.push_back("closed " + form.name()); }
    void painted(const display::Form &form, const display::PictureBox &control) override
    {
        lines.push_back("painted " + form.name() + " " + control.name());
    }
};
