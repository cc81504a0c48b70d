// The events of the relay between terminals that carry no record; see `relayTypes` for the others.
#pragma once

namespace vanu::relayEvents {

inline constexpr char print[] = "PRINT_DATA";
inline constexpr char ping[] = "PING_BACK_ME";
inline constexpr char pingReply[] = "PING_BACK_ME_REPLY";
inline constexpr char acknowledge[] = "ACKNOWLEDGE";
inline constexpr char awake[] = "NOW_I_AM_AWAKE";

} // namespace vanu::relayEvents
