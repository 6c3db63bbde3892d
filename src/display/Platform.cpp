// SPDX-License-Identifier: MIT
#include "Platform.h"

#include "Bell.h"
#include "Form.h"

#include <QApplication>
#include <QGuiApplication>
#include <algorithm>

namespace display {

namespace {

bool headless()
{
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

} // namespace

Platform::Platform()
    : m_canRestoreMinimised(!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
{
    // The sound server plays the bell on every desktop. The window system's
    // bell (X's Bell request; Wayland has none) rings only when the sound
    // server could not: desktops such as GNOME and Xfce on X11 turn that
    // request into this same event sound themselves, so ringing both would
    // sound the bell twice. Where no sound server runs, the X server or the
    // window manager still rings it as it always has.
    if (!headless())
        m_bell = std::make_unique<Bell>([] { QApplication::beep(); });
}

Platform::~Platform() = default;

void Platform::beep()
{
    ++m_beeps;
    if (m_bell)
        m_bell->ring();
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
