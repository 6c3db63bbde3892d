// SPDX-License-Identifier: MIT
#include "PadDevices.h"

#include "StickZone.h"

#include <SDL.h>

#include <algorithm>

namespace display {

struct PadDevices::Pad
{
    SDL_GameController *controller;
    SDL_JoystickID id;
    StickZone x = {};
    StickZone y = {};
};

namespace {

// SDL's log would otherwise tell the terminal about devices it could not
// open; the game stays as quiet with a pad as without one.
void dropLogLine(void *, int, SDL_LogPriority, const char *)
{
}

struct ButtonInput
{
    SDL_GameControllerButton button;
    PadInput input;
};

constexpr ButtonInput Buttons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadInput::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadInput::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadInput::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadInput::DpadRight},
    {SDL_CONTROLLER_BUTTON_A, PadInput::A},
    {SDL_CONTROLLER_BUTTON_B, PadInput::B},
    {SDL_CONTROLLER_BUTTON_START, PadInput::Start},
    {SDL_CONTROLLER_BUTTON_BACK, PadInput::Back},
};

PadInputs inputOf(int button)
{
    PadInputs inputs;
    for (const ButtonInput &known : Buttons) {
        if (known.button == button)
            inputs[padBit(known.input)] = true;
    }
    return inputs;
}

} // namespace

PadDevices::PadDevices()
{
    // The program's own signals stay its own: SDL would otherwise turn
    // SIGINT and SIGTERM into a quit event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_LogSetOutputFunction(dropLogLine, nullptr);
    m_started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

PadDevices::~PadDevices()
{
    for (Pad &pad : m_pads)
        SDL_GameControllerClose(pad.controller);
    m_pads.clear();
    if (m_started)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int PadDevices::count() const
{
    return static_cast<int>(m_pads.size());
}

void PadDevices::open(int deviceIndex)
{
    SDL_GameController *controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr)
        return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // A pad already there when SDL starts may be announced twice.
    const bool known = std::any_of(m_pads.begin(), m_pads.end(), [id](const Pad &pad) { return pad.id == id; });
    if (known) {
        SDL_GameControllerClose(controller);
        return;
    }
    m_pads.push_back(Pad{controller, id});
}

void PadDevices::close(int instanceId)
{
    const auto gone =
        std::find_if(m_pads.begin(), m_pads.end(), [instanceId](const Pad &pad) { return pad.id == instanceId; });
    if (gone == m_pads.end())
        return;
    SDL_GameControllerClose(gone->controller);
    m_pads.erase(gone);
}

PadInputs PadDevices::read()
{
    if (!m_started)
        return {};
    // A button pressed and let go again between two reads still counts
    // as held once, as a tap on a key gives one key-down.
    PadInputs inputs;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_CONTROLLERDEVICEADDED)
            open(event.cdevice.which);
        else if (event.type == SDL_CONTROLLERDEVICEREMOVED)
            close(event.cdevice.which);
        else if (event.type == SDL_CONTROLLERBUTTONDOWN)
            inputs |= inputOf(event.cbutton.button);
    }
    for (Pad &pad : m_pads)
        inputs |= held(pad);
    return inputs;
}

PadInputs PadDevices::held(Pad &pad)
{
    PadInputs inputs;
    // A pad that went without its event holds nothing.
    if (SDL_GameControllerGetAttached(pad.controller) != SDL_TRUE)
        return inputs;
    for (const ButtonInput &known : Buttons)
        inputs[padBit(known.input)] = SDL_GameControllerGetButton(pad.controller, known.button) != 0;
    // SDL's y axis grows downwards.
    const int x = pad.x.update(SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTX));
    const int y = pad.y.update(SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTY));
    inputs[padBit(PadInput::StickLeft)] = x < 0;
    inputs[padBit(PadInput::StickRight)] = x > 0;
    inputs[padBit(PadInput::StickUp)] = y < 0;
    inputs[padBit(PadInput::StickDown)] = y > 0;
    return inputs;
}

} // namespace display
