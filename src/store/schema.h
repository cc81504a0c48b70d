// Brings a database's tables in line with a model, which is recorded in the database itself.
#pragma once

#include "model/record.h"
#include "store/database.h"

namespace vanu {

using StoreModel = std::vector<const RecordType*>;

template <DescribedRecord... Records>
[[nodiscard]] StoreModel modelOf()
{
    return {&Records::recordType()...};
}

/// Adds the tables, columns and indexes that are missing. Throws a StoreError, and changes
/// nothing, when the database knows a property that the model lacks or describes differently.
void applyModel(Database& database, const StoreModel& model);

} // namespace vanu
