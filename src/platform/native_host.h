// The method channels of the host program that terminals with built-in devices run.
#pragma once

#include "base/json.h"
#include "base/task.h"
#include "platform/replaceable.h"

namespace vanu {

struct HostMethod {
    const char* channel;
    const char* name;
};

namespace hostMethods {
inline constexpr char scaleChannel[] = "com.tamberlix.dev/scale";
inline constexpr HostMethod getWeight{scaleChannel, "GET_WEIGHT"};
inline constexpr HostMethod tare{scaleChannel, "TARE"};
inline constexpr HostMethod restartScale{scaleChannel, "RESTART_SCALE"};
inline constexpr HostMethod print{scaleChannel, "PRINT"};
} // namespace hostMethods

/// This build has no host, so every method answers that it is not available.
class NativeHost : public Replaceable<NativeHost> {
public:
    struct Reply {
        /// False when there is no host, or it failed.
        bool answered = false;
        Json value;
    };

    virtual ~NativeHost() = default;

    /// Whether a host program runs beside this one, so that its devices can be offered.
    [[nodiscard]] virtual bool isPresent() const { return false; }
    [[nodiscard]] virtual Task<Reply> invokeMethod(HostMethod method, Json arguments = {});
};

} // namespace vanu
