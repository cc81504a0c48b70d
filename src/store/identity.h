// Who and what this terminal is, as its preferences tell.
#pragma once

#include <QtGlobal>

#include <vector>

namespace vanu {

namespace CheckUser {
/// The account is signed in and the terminal registered.
[[nodiscard]] bool checkUser();
} // namespace CheckUser

namespace UiUtil {
/// The account's id, 0 before login. Throws Error when the stored one is no number.
[[nodiscard]] qint64 getUser();
[[nodiscard]] bool trainingMode();
[[nodiscard]] bool isLocalSyncEnabled();
[[nodiscard]] bool containsChinese();
[[nodiscard]] std::vector<qint64> getExcludedTerminals();
} // namespace UiUtil

namespace utils {
/// 0 before registration, and 1 when the stored id is no number.
[[nodiscard]] qint64 getCurrentTerminal();
[[nodiscard]] qint64 getMainTerminal();
[[nodiscard]] bool isThisMainTerminal();
/// Who unlocked the terminal last; 0 when nobody has.
[[nodiscard]] qint64 getCurrentStaff();
[[nodiscard]] int getSubPosPort();
/// The terminals that a cash-up leaves out. Whatever is no number, even nothing, counts as 0.
[[nodiscard]] std::vector<qint64> getSkippingTerminals();
} // namespace utils

} // namespace vanu
