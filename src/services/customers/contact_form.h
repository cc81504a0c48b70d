// Whether a typed e-mail address or phone number has the form of one.
#pragma once

#include <QString>

namespace vanu {

[[nodiscard]] bool isEmailAddress(const QString& text);

/// Six to fifteen digits, with an optional "+" in front and the usual separators between.
[[nodiscard]] bool isPhoneNumber(const QString& text);

} // namespace vanu
