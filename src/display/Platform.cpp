// SPDX-License-Identifier: MIT
#include "Platform.h"

#include "Form.h"

#include <QApplication>
#include <QGuiApplication>
#include <algorithm>

namespace display {

Platform::Platform()
    : m_canRestoreMinimised(!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
{
}

void Platform::beep()
{
    ++m_beeps;
    QApplication::beep();
}

void Platform::endProgram()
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

void Platform::addLoaded(Form *form)
{
    m_loaded.push_back(form);
}

void Platform::removeLoaded(Form *form)
{
    m_loaded.erase(std::remove(m_loaded.begin(), m_loaded.end(), form), m_loaded.end());
}

} // namespace display
