#include "support/loopback.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <stdexcept>

#ifdef __linux__
#include <dirent.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <charconv>
#include <cstring>
#endif

namespace vanu::test {
namespace {

#ifdef __linux__
bool isInTransit(int fd)
{
    struct stat status{};
    if (fstat(fd, &status) != 0 || !S_ISSOCK(status.st_mode))
        return false;
    int type = 0;
    socklen_t length = sizeof type;
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM)
        return false;
    tcp_info info{};
    length = sizeof info;
    if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0)
        return false;
    if (info.tcpi_state == TCP_SYN_SENT || info.tcpi_state == TCP_SYN_RECV)
        return true;
    if (info.tcpi_state == TCP_LISTEN)
        return false;
    // Sent and not yet acknowledged: on loopback, not yet in the other end's buffer.
    int unacknowledged = 0;
    return ioctl(fd, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged > 0;
}
#endif

bool handleEvents()
{
    const bool busy = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return busy;
}

} // namespace

bool socketsInTransit()
{
#ifdef __linux__
    DIR* const fds = opendir("/proc/self/fd");
    if (!fds)
        return false;
    bool found = false;
    while (const dirent* entry = readdir(fds)) {
        int fd = -1;
        const char* name = entry->d_name;
        const auto [end, error] = std::from_chars(name, name + std::strlen(name), fd);
        if (error == std::errc() && *end == '\0' && fd != dirfd(fds) && isInTransit(fd)) {
            found = true;
            break;
        }
    }
    closedir(fds);
    return found;
#else
    return false;
#endif
}

bool settleSockets()
{
    const QDeadlineTimer deadline(std::chrono::seconds(60));
    bool handled = false;
    for (;;) {
        if (handleEvents()) {
            handled = true;
            continue;
        }
        if (!socketsInTransit())
            return handled;
        if (deadline.hasExpired())
            throw std::runtime_error("Bytes between two sockets of this process never arrived");
        // The kernel has them; they land without anything of ours running.
        QThread::yieldCurrentThread();
    }
}

} // namespace vanu::test
