// SPDX-License-Identifier: MIT
#include "display/windows/LoadedWindows.h"

#include <algorithm>

namespace display {

std::vector<Form *> LoadedWindows::windows() const
{
    std::vector<Form *> forms;
    forms.reserve(m_loaded.size());
    for (const Loaded &loaded : m_loaded)
        forms.push_back(loaded.form);
    return forms;
}

void LoadedWindows::discardAll()
{
    // Discarding a window removes it from the list, so work on a copy.
    const std::vector<Loaded> loaded = m_loaded;
    for (const Loaded &window : loaded)
        window.discard();
}

void LoadedWindows::add(Form *form, std::function<void()> discard)
{
    m_loaded.push_back({form, std::move(discard)});
}

void LoadedWindows::remove(const Form *form)
{
    m_loaded.erase(std::remove_if(m_loaded.begin(), m_loaded.end(),
                                  [form](const Loaded &loaded) { return loaded.form == form; }),
                   m_loaded.end());
}

} // namespace display
