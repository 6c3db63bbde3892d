// SPDX-License-Identifier: MIT
#include "PadWatch.h"

#include <QSocketNotifier>

#include <dlfcn.h>
#include <libudev.h>

namespace display {

// The libudev functions the watch needs, from the library loaded at run
// time. The library stays loaded until the program ends, as a linked one
// would; SDL loads the same library once a pad is there.
struct PadWatch::Udev
{
    void *library = nullptr;
    decltype(&udev_new) newUdev = nullptr;
    decltype(&udev_unref) unrefUdev = nullptr;
    decltype(&udev_monitor_new_from_netlink) newMonitor = nullptr;
    decltype(&udev_monitor_filter_add_match_subsystem_devtype) matchSubsystem = nullptr;
    decltype(&udev_monitor_enable_receiving) enableReceiving = nullptr;
    decltype(&udev_monitor_get_fd) monitorFd = nullptr;
    decltype(&udev_monitor_receive_device) receiveDevice = nullptr;
    decltype(&udev_monitor_unref) unrefMonitor = nullptr;
    decltype(&udev_device_unref) unrefDevice = nullptr;

    udev *context = nullptr;
    udev_monitor *monitor = nullptr;

    ~Udev()
    {
        if (monitor != nullptr)
            unrefMonitor(monitor);
        if (context != nullptr)
            unrefUdev(context);
    }

    // The monitor of the input devices, receiving; false when any step fails.
    bool start()
    {
        if (!load())
            return false;
        context = newUdev();
        if (context == nullptr)
            return false;
        // "udev": the events after udev has made the device ready, not
        // the kernel's own, which come before its node may be opened.
        monitor = newMonitor(context, "udev");
        return monitor != nullptr && matchSubsystem(monitor, "input", nullptr) >= 0
            && enableReceiving(monitor) >= 0 && monitorFd(monitor) >= 0;
    }

private:
    bool load()
    {
        library = dlopen("libudev.so.1", RTLD_NOW | RTLD_LOCAL);
        return library != nullptr && find(newUdev, "udev_new") && find(unrefUdev, "udev_unref")
            && find(newMonitor, "udev_monitor_new_from_netlink")
            && find(matchSubsystem, "udev_monitor_filter_add_match_subsystem_devtype")
            && find(enableReceiving, "udev_monitor_enable_receiving") && find(monitorFd, "udev_monitor_get_fd")
            && find(receiveDevice, "udev_monitor_receive_device") && find(unrefMonitor, "udev_monitor_unref")
            && find(unrefDevice, "udev_device_unref");
    }

    template<typename Function>
    bool find(Function &function, const char *name)
    {
        function = reinterpret_cast<Function>(dlsym(library, name));
        return function != nullptr;
    }
};

PadWatch::PadWatch(std::function<void()> changed)
    : m_changed(std::move(changed))
{
    auto udev = std::make_unique<Udev>();
    if (!udev->start())
        return;
    m_udev = std::move(udev);
    m_notifier = std::make_unique<QSocketNotifier>(m_udev->monitorFd(m_udev->monitor), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { takeEvents(); });
}

PadWatch::~PadWatch() = default;

void PadWatch::takeEvents()
{
    // The monitor's socket does not block: every event waiting is taken,
    // so the notifier is quiet again until the next one.
    while (udev_device *device = m_udev->receiveDevice(m_udev->monitor))
        m_udev->unrefDevice(device);
    m_changed();
}

} // namespace display
