// The events of the relay between terminals that carry no record; see `relayTypes` for the others.
#pragma once

namespace vanu::relayEvents {

inline constexpr char print[] = "PRINT_DATA";
inline constexpr char ping[] = "PING_BACK_ME";
inline constexpr char pingReply[] = "PING_BACK_ME_REPLY";
inline constexpr char acknowledge[] = "ACKNOWLEDGE";
inline constexpr char awake[] = "NOW_I_AM_AWAKE";
/// A terminal that is about to give money back on a ticket asks every peer to leave it alone.
inline constexpr char holdTicket[] = "HOLD_TICKET";
inline constexpr char holdTicketReply[] = "HOLD_TICKET_REPLY";
inline constexpr char releaseTicket[] = "RELEASE_TICKET";

} // namespace vanu::relayEvents
