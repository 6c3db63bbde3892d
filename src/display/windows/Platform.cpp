// SPDX-License-Identifier: MIT
#include "display/windows/Platform.h"

#include <QGuiApplication>

namespace display {

// Chooses Hide when Qt's platform name starts with "wayland", and Minimize for any other name,
// such as "xcb" or "windows".
OutOfTheWay outOfTheWayOnThisDesktop()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? OutOfTheWay::Hide
                                                                                  : OutOfTheWay::Minimize;
}

Platform::Platform(Sound &sound, OutOfTheWay outOfTheWay)
    : m_sound(sound)
    , m_outOfTheWay(outOfTheWay)
{
}

Platform::~Platform() = default;

} // namespace display
