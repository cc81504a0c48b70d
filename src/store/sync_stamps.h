// The preferences that tell from which moment each table is next asked of the back office.
#pragma once

namespace vanu {

/// Sets every stamp to "0", which asks for everything.
void resetDownSyncStamps();

} // namespace vanu
