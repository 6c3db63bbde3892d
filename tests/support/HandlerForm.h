// SPDX-License-Identifier: MIT
#pragma once

#include "display/windows/Form.h"
#include "display/windows/Platform.h"

#include <functional>
#include <string>
#include <utility>

// A window whose handlers are whatever the test makes them: each runs its
// function, when one is set, at the point of the life cycle where the
// game's windows run theirs. So a test can make any handler throw, or
// raise another event from inside one.
class HandlerForm : public display::Form
{
public:
    explicit HandlerForm(display::Platform &platform, const std::string &name = "Form1", int clientWidth = 200,
                         int clientHeight = 150)
        : display::Form(platform, display::FormLayout{.caption = name,
                                                      .clientWidth = clientWidth,
                                                      .clientHeight = clientHeight,
                                                      .name = name})
    {
    }
    HandlerForm(display::Platform &platform, display::FormLayout layout)
        : display::Form(platform, std::move(layout))
    {
    }

    std::function<void()> create;
    std::function<void()> destroy;
    std::function<void()> load;
    std::function<void()> resize;
    std::function<void()> unload;
    std::function<void(int keyCode, int shift)> keyDown;

protected:
    void createControls() override { run(create); }
    void destroyControls() override { run(destroy); }
    void onLoad() override { run(load); }
    void onResize() override { run(resize); }
    void onUnload() override { run(unload); }
    void onKeyDown(int keyCode, int shift) override
    {
        if (keyDown)
            keyDown(keyCode, shift);
    }

private:
    static void run(const std::function<void()> &handler)
    {
        if (handler)
            handler();
    }
};
