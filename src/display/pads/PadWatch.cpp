// SPDX-License-Identifier: MIT
#include "display/pads/PadWatch.h"

#include <QSocketNotifier>

#include <linux/netlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace display {

namespace {

// udev's group on the uevent socket: it tells of a device once it has made
// it ready. The kernel's own group tells before the device's node may be
// opened.
constexpr unsigned UdevGroup = 2;

// Larger than any event udev sends; a longer one is cut, which does not
// matter, since none is read.
constexpr std::size_t EventBytes = 8192;

} // namespace

PadWatch::PadWatch(std::function<void()> changed)
    : m_changed(std::move(changed))
{
    m_socket = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_KOBJECT_UEVENT);
    if (m_socket < 0)
        return;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = UdevGroup;
    if (::bind(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) < 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { takeEvents(); });
}

PadWatch::~PadWatch()
{
    m_notifier.reset();
    if (m_socket >= 0)
        ::close(m_socket);
}

void PadWatch::takeEvents()
{
    // The socket does not block: every event waiting is taken, so the
    // notifier is quiet again until the next one.
    char event[EventBytes];
    while (::recv(m_socket, event, sizeof event, 0) >= 0) {
    }
    m_changed();
}

} // namespace display
