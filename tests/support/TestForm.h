// SPDX-License-Identifier: MIT
#pragma once

#include "display/windows/Form.h"
#include "display/windows/Platform.h"

#include <functional>

// A bare window for tests of controls: it builds the controls a test asks
// for when it loads and records its handlers' calls.
class TestForm : public display::Form
{
public:
    explicit TestForm(display::Platform &platform, int clientWidth = 200, int clientHeight = 150)
        : display::Form(platform, display::FormLayout{"Test", clientWidth, clientHeight, false, {}})
    {
    }

    std::function<void()> create;
    std::function<void()> destroy;
    int loads = 0;
    int resizes = 0;
    int unloads = 0;
    std::vector<std::pair<int, int>> keys;

protected:
    void createControls() override
    {
        if (create)
            create();
    }
    void destroyControls() override
    {
        if (destroy)
            destroy();
    }
    void onLoad() override { ++loads; }
    void onResize() override { ++resizes; }
    void onUnload() override { ++unloads; }
    void onKeyDown(int keyCode, int shift) override { keys.emplace_back(keyCode, shift); }
};
