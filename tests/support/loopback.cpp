#include "support/loopback.h"

#include "protocol/http/http_client.h"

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
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <fstream>
#include <string>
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
    // Of a listening socket, the connections that are waiting to be accepted.
    if (info.tcpi_state == TCP_LISTEN)
        return info.tcpi_unacked > 0;
    // Sent and not yet acknowledged: on loopback, not yet in the other end's buffer. Or received
    // and not yet read.
    int unacknowledged = 0;
    int unread = 0;
    return (ioctl(fd, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged > 0)
           || (ioctl(fd, SIOCINQ, &unread) == 0 && unread > 0);
}

/// Whether another thread of this process is running or waiting to run. Qt reads and parses an
/// HTTP reply on a thread of its own and posts it here only once it is done: until then no byte
/// is in transit and no event is waiting, yet the reply is on its way.
bool anotherThreadRuns()
{
    DIR* const tasks = opendir("/proc/self/task");
    if (!tasks)
        return false;
    const std::string self = std::to_string(gettid());
    bool found = false;
    while (const dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.' || self == entry->d_name)
            continue;
        std::ifstream stat(std::string("/proc/self/task/") + entry->d_name + "/stat");
        std::string line;
        std::getline(stat, line);
        // The state follows the name, which is in parentheses and may hold anything.
        const std::size_t close = line.rfind(')');
        if (close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'R') {
            found = true;
            break;
        }
    }
    closedir(tasks);
    return found;
}
#endif

/// Counts the events that reach any object of this thread: the dispatcher does not count the
/// posted ones it delivers, such as a reply that another thread hands over.
class EventCount : public QObject {
public:
    EventCount() { QCoreApplication::instance()->installEventFilter(this); }
    ~EventCount() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent*) override
    {
        ++count;
        return false;
    }
    int count = 0;
};

bool handleEvents()
{
    const EventCount events;
    const bool busy = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return busy || events.count > 0;
}

bool anotherThreadBusy()
{
#ifdef __linux__
    return anotherThreadRuns();
#else
    return false;
#endif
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
        // Qt's network thread hands a request over in steps, between which it waits on the
        // kernel and nothing shows.
        // What another thread posted, or a socket of ours received, between the last look at
        // the events and the look at the threads shows only at the next look: quiet is a look
        // that finds nothing after one that found everything still.
        if (HttpClient::requestsNotYetSent() == 0 && !socketsInTransit() && !anotherThreadBusy()) {
            if (!handleEvents())
                return handled;
            handled = true;
            continue;
        }
        if (deadline.hasExpired())
            throw std::runtime_error("Bytes between two sockets of this process never arrived");
        // The kernel has them; they land without anything of ours running.
        QThread::yieldCurrentThread();
    }
}

} // namespace vanu::test
