// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

// A pad inside the test's own process: SDL's virtual joystick, laid out as
// the kernel's driver for Xbox pads lays one out (6 axes, 11 buttons and
// the d-pad as a hat). SDL gives a virtual joystick a layout of its own
// that has no d-pad on a hat, so the pad brings the mapping SDL's database
// has for that driver's pads, as a player's own mapping would; or none,
// for a test that gives the mapping another way. It presses what SDL binds
// to a controller's A, d-pad or stick.
class VirtualPad
{
public:
    // SDL's database line for the kernel's Xbox pads, without its name.
    static constexpr const char *XboxLayout =
        "a:b0,b:b1,back:b6,dpdown:h0.4,dpleft:h0.8,dpright:h0.2,dpup:h0.1,guide:b8,"
        "leftshoulder:b4,leftstick:b9,lefttrigger:a2,leftx:a0,lefty:a1,rightshoulder:b5,"
        "rightstick:b10,righttrigger:a5,rightx:a3,righty:a4,start:b7,x:b2,y:b3";

    explicit VirtualPad(const char *name = "Virtual pad", bool withXboxMapping = true)
    {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 6;
        desc.nbuttons = 11;
        desc.nhats = 1;
        desc.vendor_id = 0x045e; // an Xbox 360 pad
        desc.product_id = 0x028e;
        desc.name = name;
        m_device = SDL_JoystickAttachVirtualEx(&desc);
        if (m_device < 0)
            throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
        m_instance = SDL_JoystickGetDeviceInstanceID(m_device);
        if (withXboxMapping)
            SDL_GameControllerAddMapping((guid() + "," + name + "," + XboxLayout).c_str());
        m_joystick = SDL_JoystickOpen(m_device);
        m_controller = SDL_GameControllerOpen(m_device);
        if (m_joystick == nullptr || m_controller == nullptr)
            throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
    }

    ~VirtualPad()
    {
        unplug();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    VirtualPad(const VirtualPad &) = delete;
    VirtualPad &operator=(const VirtualPad &) = delete;

    void button(SDL_GameControllerButton which, bool down)
    {
        const SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForButton(m_controller, which);
        switch (bind.bindType) {
        case SDL_CONTROLLER_BINDTYPE_BUTTON:
            SDL_JoystickSetVirtualButton(m_joystick, bind.value.button, down ? 1 : 0);
            break;
        case SDL_CONTROLLER_BINDTYPE_HAT:
            m_hat = static_cast<Uint8>(down ? (m_hat | bind.value.hat.hat_mask) : (m_hat & ~bind.value.hat.hat_mask));
            SDL_JoystickSetVirtualHat(m_joystick, bind.value.hat.hat, m_hat);
            break;
        default:
            throw std::runtime_error("this SDL binds no button or hat to the controller's button "
                                     + std::to_string(static_cast<int>(which)));
        }
    }

    void axis(SDL_GameControllerAxis which, Sint16 value)
    {
        const SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForAxis(m_controller, which);
        if (bind.bindType != SDL_CONTROLLER_BINDTYPE_AXIS)
            throw std::runtime_error("this SDL binds no axis to the controller's axis "
                                     + std::to_string(static_cast<int>(which)));
        SDL_JoystickSetVirtualAxis(m_joystick, bind.value.axis, value);
    }

    // The joystick's GUID as a mapping names it.
    std::string guid() const
    {
        char text[33];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(indexOf(m_instance)), text, sizeof text);
        return text;
    }

    // A joystick button by its number, whatever a mapping makes of it.
    void rawButton(int index, bool down) { SDL_JoystickSetVirtualButton(m_joystick, index, down ? 1 : 0); }

    // Pulled out, whatever it holds.
    void unplug()
    {
        if (m_controller != nullptr)
            SDL_GameControllerClose(m_controller);
        if (m_joystick != nullptr)
            SDL_JoystickClose(m_joystick);
        m_controller = nullptr;
        m_joystick = nullptr;
        if (m_device >= 0)
            SDL_JoystickDetachVirtual(indexOf(m_instance));
        m_device = -1;
    }

private:
    static int indexOf(SDL_JoystickID instance)
    {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == instance)
                return i;
        }
        return -1;
    }

    int m_device = -1;
    SDL_JoystickID m_instance = -1;
    SDL_Joystick *m_joystick = nullptr;
    SDL_GameController *m_controller = nullptr;
    Uint8 m_hat = SDL_HAT_CENTERED;
};
