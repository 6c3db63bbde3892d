// SPDX-License-Identifier: MIT
#include "Platform.h"

#include "DesktopSound.h"

#include <QGuiApplication>

namespace display {

namespace {

// Any Qt platform name that starts with "wayland" chooses Hide; every other name, the offscreen
// and minimal ones included, chooses Minimise.
OutOfTheWay outOfTheWayOnThisWindowSystem()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? OutOfTheWay::Hide
                                                                                  : OutOfTheWay::Minimise;
}

} // namespace

// This Platform makes and owns a DesktopSound, and m_sound refers to that one.
Platform::Platform()
    : m_desktopSound(std::make_unique<DesktopSound>())
    , m_sound(*m_desktopSound)
    , m_outOfTheWay(outOfTheWayOnThisWindowSystem())
{
}

// Uses the caller's sound and owns none, and decides Hide or Minimise the same way as the default
// constructor.
Platform::Platform(Sound &sound)
    : Platform(sound, outOfTheWayOnThisWindowSystem())
{
}

Platform::Platform(Sound &sound, OutOfTheWay outOfTheWay)
    : m_sound(sound)
    , m_outOfTheWay(outOfTheWay)
{
}

Platform::~Platform() = default;

} // namespace display
