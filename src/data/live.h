// The condition that nearly every read of menu and set-up records starts with.
#pragma once

#include "data/database_controller.h"

namespace vanu {

/// The records that have not been deleted.
template <DescribedRecord T>
[[nodiscard]] Query<T> live(DatabaseController& db)
{
    return db.box<T>().query().equal(&T::isDelete, 0);
}

} // namespace vanu
