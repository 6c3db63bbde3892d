// SPDX-License-Identifier: MIT
#include "display/sound/BellRinger.h"

#include <dlfcn.h>

namespace display {

std::unique_ptr<BellRinger> loadBellRinger(const RingerSettings &settings)
{
    // The module beside the program is tried first; the bare file name then lets dlopen search the
    // library path.
    void *module = dlopen(HOPSEL_SOUND_MODULE_BESIDE_PROGRAM, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr)
        module = dlopen(SoundModuleFile, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr)
        return nullptr;
    const auto make = reinterpret_cast<MakeBellRinger>(dlsym(module, MakeBellRingerSymbol));
    if (make == nullptr)
        return nullptr;
    // The caller owns the ringer, and the module is never closed, since GLib leaves code behind in
    // it.
    return std::unique_ptr<BellRinger>(make(settings));
}

} // namespace display
