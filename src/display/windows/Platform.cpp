// SPDX-License-Identifier: MIT
#include "Platform.h"

#include "AccessibleSource.h"
#include "DesktopSound.h"

#include <QGuiApplication>

namespace display {

OutOfTheWay outOfTheWayOnThisDesktop()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? OutOfTheWay::Hide
                                                                                  : OutOfTheWay::Minimize;
}

Platform::Platform()
    : m_desktopSound(std::make_unique<DesktopSound>())
    , m_sound(*m_desktopSound)
    , m_outOfTheWay(outOfTheWayOnThisDesktop())
{
    AccessibleSource::installFactory();
}

Platform::Platform(Sound &sound, OutOfTheWay outOfTheWay)
    : m_sound(sound)
    , m_outOfTheWay(outOfTheWay)
{
    AccessibleSource::installFactory();
}

Platform::~Platform() = default;

} // namespace display
