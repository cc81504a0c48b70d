// The entry that signs the whole terminal out of its account.
#pragma once

#include "base/task.h"

namespace vanu {

/// Asks first. Once the terminal is signed out, the application goes to the login.
[[nodiscard]] Task<> confirmAndSignOut();

} // namespace vanu
