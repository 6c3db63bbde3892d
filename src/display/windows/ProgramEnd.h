// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <vector>

namespace display {

class Form;

// The end of the program. Ending it takes every loaded window away at
// once; from then on no handler of any window runs. The end handler (set
// by main) then stops the event loop.
class ProgramEnd
{
public:
    void endProgram();
    bool ended() const { return m_ended; }
    void setEndHandler(std::function<void()> handler) { m_endHandler = std::move(handler); }
    // The windows loaded now, in the order they were loaded.
    const std::vector<Form *> &loaded() const { return m_loaded; }

private:
    // A window says when it is loaded and when it goes.
    friend class Form;
    void addLoaded(Form *form);
    void removeLoaded(Form *form);

    std::vector<Form *> m_loaded;
    std::function<void()> m_endHandler;
    bool m_ended = false;
};

} // namespace display
