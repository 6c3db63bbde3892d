// SPDX-License-Identifier: MIT
#include "display/pads/PadDevices.h"

#include "display/pads/StickZone.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>

namespace display {

// The SDL functions the pads need, from the library loaded at run time.
// The library stays loaded until the program ends, as a linked one would:
// SDL leaves thread-local data behind whose destructors live in it.
struct PadDevices::Sdl
{
    void *library = nullptr;
    decltype(&SDL_SetHint) setHint = nullptr;
    decltype(&SDL_LogSetOutputFunction) logSetOutputFunction = nullptr;
    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&SDL_PollEvent) pollEvent = nullptr;
    decltype(&SDL_GameControllerOpen) open = nullptr;
    decltype(&SDL_GameControllerClose) close = nullptr;
    decltype(&SDL_GameControllerGetJoystick) joystick = nullptr;
    decltype(&SDL_JoystickInstanceID) instanceId = nullptr;
    decltype(&SDL_GameControllerGetAttached) attached = nullptr;
    decltype(&SDL_GameControllerGetButton) button = nullptr;
    decltype(&SDL_GameControllerGetAxis) axis = nullptr;

    // Every function found; false when one is missing.
    bool load()
    {
        library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        return library != nullptr && find(setHint, "SDL_SetHint")
            && find(logSetOutputFunction, "SDL_LogSetOutputFunction") && find(initSubSystem, "SDL_InitSubSystem")
            && find(quitSubSystem, "SDL_QuitSubSystem") && find(pollEvent, "SDL_PollEvent")
            && find(open, "SDL_GameControllerOpen") && find(close, "SDL_GameControllerClose")
            && find(joystick, "SDL_GameControllerGetJoystick") && find(instanceId, "SDL_JoystickInstanceID")
            && find(attached, "SDL_GameControllerGetAttached") && find(button, "SDL_GameControllerGetButton")
            && find(axis, "SDL_GameControllerGetAxis");
    }

private:
    template<typename Function>
    bool find(Function &function, const char *name)
    {
        function = reinterpret_cast<Function>(dlsym(library, name));
        return function != nullptr;
    }
};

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
    auto sdl = std::make_unique<Sdl>();
    if (!sdl->load())
        return;
    // The program's own signals stay its own: SDL would otherwise turn
    // SIGINT and SIGTERM into a quit event that nobody reads.
    sdl->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl->logSetOutputFunction(dropLogLine, nullptr);
    if (sdl->initSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        m_sdl = std::move(sdl);
}

PadDevices::~PadDevices()
{
    if (!m_sdl)
        return;
    for (Pad &pad : m_pads)
        m_sdl->close(pad.controller);
    m_pads.clear();
    m_sdl->quitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int PadDevices::count() const
{
    return static_cast<int>(m_pads.size());
}

void PadDevices::open(int deviceIndex)
{
    SDL_GameController *controller = m_sdl->open(deviceIndex);
    if (controller == nullptr)
        return;
    const SDL_JoystickID id = m_sdl->instanceId(m_sdl->joystick(controller));
    // A pad already there when SDL starts may be announced twice.
    const bool known = std::any_of(m_pads.begin(), m_pads.end(), [id](const Pad &pad) { return pad.id == id; });
    if (known) {
        m_sdl->close(controller);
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
    m_sdl->close(gone->controller);
    m_pads.erase(gone);
}

PadInputs PadDevices::read()
{
    if (!m_sdl)
        return {};
    // A button pressed and let go again between two reads still counts
    // as held once, as a tap on a key gives one key-down.
    PadInputs inputs;
    SDL_Event event;
    while (m_sdl->pollEvent(&event) != 0) {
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

PadInputs PadDevices::held(Pad &pad) const
{
    PadInputs inputs;
    // A pad that went without its event holds nothing.
    if (m_sdl->attached(pad.controller) != SDL_TRUE)
        return inputs;
    for (const ButtonInput &known : Buttons)
        inputs[padBit(known.input)] = m_sdl->button(pad.controller, known.button) != 0;
    // SDL's y axis grows downwards.
    const int x = pad.x.update(m_sdl->axis(pad.controller, SDL_CONTROLLER_AXIS_LEFTX));
    const int y = pad.y.update(m_sdl->axis(pad.controller, SDL_CONTROLLER_AXIS_LEFTY));
    inputs[padBit(PadInput::StickLeft)] = x < 0;
    inputs[padBit(PadInput::StickRight)] = x > 0;
    inputs[padBit(PadInput::StickUp)] = y < 0;
    inputs[padBit(PadInput::StickDown)] = y > 0;
    return inputs;
}

} // namespace display
