// The staff permission gate: lets an action through, or asks for a PIN that may do it.
#pragma once

#include "base/task.h"

#include <QString>

#include <optional>

namespace vanu {

namespace permissions {
inline constexpr char settings[] = "Settings";
inline constexpr char customer[] = "Customer";
inline constexpr char openDrawer[] = "Open Drawer";
inline constexpr char terminalReport[] = "Terminal Report";
inline constexpr char discount[] = "Discount";
inline constexpr char voidOrder[] = "Void Order";
inline constexpr char gratuity[] = "Gratuity";
inline constexpr char surcharge[] = "Surcharge";
inline constexpr char changePrice[] = "Change Price";
inline constexpr char refund[] = "Refund";
} // namespace permissions

struct GateRequest {
    /// Empty when any staff member will do.
    QString permission;
    /// Whether the gate is shut at all; the preference "AUTO_LOGOUT" when absent.
    std::optional<bool> force;
    /// Always asks, and whoever answers becomes the current staff member.
    bool signOut = false;
};

namespace UiUtil {
[[nodiscard]] Task<bool> validateLockScreenPin(GateRequest request = {});
}

} // namespace vanu
