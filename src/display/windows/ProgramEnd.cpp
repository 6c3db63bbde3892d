// SPDX-License-Identifier: MIT
#include "ProgramEnd.h"

#include "Form.h"

#include <algorithm>

namespace display {

void ProgramEnd::endProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    // Discarding a window removes it from the list, so work on a copy.
    const std::vector<Form *> loaded = m_loaded;
    for (Form *form : loaded)
        form->discard();
    if (m_endHandler)
        m_endHandler();
}

void ProgramEnd::addLoaded(Form *form)
{
    m_loaded.push_back(form);
}

void ProgramEnd::removeLoaded(Form *form)
{
    m_loaded.erase(std::remove(m_loaded.begin(), m_loaded.end(), form), m_loaded.end());
}

} // namespace display
