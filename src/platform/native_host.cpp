/*
 * Logs the channel and the method, ignores the arguments and answers with a default `Reply`, whose
 * `answered` is false.
 */
#include "platform/native_host.h"

#include "base/log.h"

namespace vanu {

Task<NativeHost::Reply> NativeHost::invokeMethod(HostMethod method, Json)
{
    qCInfo(logDevices) << method.channel << method.name << "is not available";
    co_return Reply{};
}

} // namespace vanu
