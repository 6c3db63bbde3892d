// SPDX-License-Identifier: MIT
#include "display/sound/module/CanberraRinger.h"

#include <canberra.h>

#include <utility>

namespace display {

namespace {

// A connection to the session's sound server, or null when there is none.
// Only the sound server's driver is asked: the others would open a sound
// card behind the server's back and report their failures on stderr.
ca_context *openContext(const RingerSettings &settings)
{
    ca_context *context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS)
        return nullptr;
    const char *id = settings.applicationId.c_str();
    if (ca_context_set_driver(context, "pulse") != CA_SUCCESS
        || ca_context_change_props(context, CA_PROP_APPLICATION_NAME, settings.applicationName.c_str(),
                                   CA_PROP_APPLICATION_ID, id, CA_PROP_APPLICATION_ICON_NAME, id, nullptr)
               != CA_SUCCESS
        || ca_context_open(context) != CA_SUCCESS) {
        ca_context_destroy(context);
        return nullptr;
    }
    return context;
}

bool playBell(ca_context *context, const std::string &theme)
{
    if (!theme.empty()
        && ca_context_change_props(context, CA_PROP_CANBERRA_XDG_THEME_NAME, theme.c_str(), nullptr)
               != CA_SUCCESS)
        return false;
    // The server keeps the sound once it has been sent, so later rings cost
    // it no upload.
    return ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell-window-system",
                           CA_PROP_EVENT_DESCRIPTION, "Bell", CA_PROP_CANBERRA_CACHE_CONTROL,
                           "permanent", nullptr)
           == CA_SUCCESS;
}

} // namespace

void CanberraRinger::ContextCloser::operator()(ca_context *context) const
{
    ca_context_destroy(context);
}

CanberraRinger::CanberraRinger(RingerSettings settings)
    : m_ringerSettings(std::move(settings))
{
}

CanberraRinger::~CanberraRinger() = default;

RingOutcome CanberraRinger::ring()
{
    if (m_eventSounds)
        m_eventSounds->follow();
    else
        m_eventSounds.emplace(m_ringerSettings.currentDesktops);
    if (!m_eventSounds->enabled())
        return RingOutcome::Silenced;
    if (!m_context)
        m_context.reset(openContext(m_ringerSettings));
    if (m_context && playBell(m_context.get(), m_eventSounds->theme()))
        return RingOutcome::Played;
    m_context.reset();
    return RingOutcome::Unheard;
}

} // namespace display
