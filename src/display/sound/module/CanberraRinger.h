// SPDX-License-Identifier: MIT
#pragma once

#include "display/sound/BellRinger.h"
#include "display/sound/module/EventSoundSetting.h"

#include <memory>
#include <optional>

struct ca_context;

namespace display {

// The bell's sound through libcanberra: its sound theme's
// "bell-window-system" event sound, with the theme's fallbacks down to the
// freedesktop theme's bell, as desktop programs play event sounds. The
// desktop's setting (EventSoundSetting) is read at the first ring and
// followed from then on; the connection to the sound server is opened at
// the first ring that may sound, and dropped when it could not play, so
// the next ring finds a server that has come back or started since.
class CanberraRinger : public BellRinger
{
public:
    explicit CanberraRinger(RingerSettings settings);
    ~CanberraRinger() override;
    CanberraRinger(const CanberraRinger &) = delete;
    CanberraRinger &operator=(const CanberraRinger &) = delete;

    RingOutcome ring() override;

private:
    struct ContextCloser
    {
        void operator()(ca_context *context) const;
    };

    RingerSettings m_ringerSettings;
    std::optional<EventSoundSetting> m_eventSounds;
    std::unique_ptr<ca_context, ContextCloser> m_context;
};

} // namespace display
