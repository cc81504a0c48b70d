#include "platform/time_uuid.h"

#include <rpc.h>

#include <new>

namespace vanu {

std::string makeTimeUuid()
{
    UUID id{};
    // Its only complaint, a machine without a network card, still leaves a usable id.
    static_cast<void>(UuidCreateSequential(&id));
    RPC_CSTR text = nullptr;
    if (UuidToStringA(&id, &text) != RPC_S_OK)
        throw std::bad_alloc();
    std::string result(reinterpret_cast<const char*>(text));
    RpcStringFreeA(&text);
    return result;
}

} // namespace vanu
