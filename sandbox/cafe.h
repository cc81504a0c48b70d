// What tests need to know of the built-in café. The files in cafe/ are the source.
#pragma once

#include <QtGlobal>

namespace vanu::sandbox::cafe {

inline constexpr char folder[] = ":/cafe";

inline constexpr char email[] = "practice@example.com";
inline constexpr char password[] = "flatwhite";
/// Accepted from the start, for tests that skip the login.
inline constexpr char token[] = "practice-token-ready";
inline constexpr qint64 accountId = 207;
/// What the back office asks of a kitchen display before it lists the categories.
inline constexpr char kitchenDisplayCode[] = "4417";

/// "Front counter", the main terminal.
inline constexpr qint64 frontCounterId = 11;
/// "Courtyard".
inline constexpr qint64 secondTerminalId = 12;
/// "Kiosk", a self-service kiosk for customers.
inline constexpr qint64 kioskTerminalId = 13;

/// May do everything.
inline constexpr qint64 managerId = 1;
inline constexpr char managerPin[] = "1234";

/// May sell and take payment, but not void, discount or refund.
inline constexpr qint64 cashierId = 2;
inline constexpr char cashierPin[] = "5678";

/// Opens the advanced settings; the café's deployment sets it as `serviceCode`.
inline constexpr char serviceCode[] = "7402";

/// On "Sparkling Water".
inline constexpr char barcode[] = "0400000001012";

} // namespace vanu::sandbox::cafe
