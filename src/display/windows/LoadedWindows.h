// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <vector>

namespace display {

class Form;

// The game's windows loaded now, in the order they were loaded. A window
// says when it is loaded, with how it is taken away at the program's end,
// and when it goes.
class LoadedWindows
{
public:
    // The windows loaded now, in the order they were loaded.
    std::vector<Form *> windows() const;
    // Takes every loaded window away at once; no handler runs.
    void discardAll();

private:
    friend class Form;
    void add(Form *form, std::function<void()> discard);
    void remove(const Form *form);

    struct Loaded
    {
        Form *form;
        std::function<void()> discard;
    };
    std::vector<Loaded> m_loaded;
};

} // namespace display
