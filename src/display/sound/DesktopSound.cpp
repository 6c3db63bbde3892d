// SPDX-License-Identifier: MIT
#include "display/sound/DesktopSound.h"

#include "display/sound/Bell.h"

#include <QApplication>
#include <QGuiApplication>

namespace display {

namespace {

bool headless()
{
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

} // namespace

DesktopSound::DesktopSound()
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

DesktopSound::~DesktopSound() = default;

void DesktopSound::beep()
{
    if (m_bell)
        m_bell->ring();
}

} // namespace display
