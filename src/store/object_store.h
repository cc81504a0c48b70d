// A database whose tables are the record types of a model.
#pragma once

#include "store/box.h"
#include "store/schema.h"

#include <unordered_map>

namespace vanu {

class ObjectStore {
public:
    /// Throws a StoreError, and leaves the file as it is, when it is damaged, locked, or was
    /// written under a newer or a different model.
    ObjectStore(const QString& path, StoreModel model);

    template <DescribedRecord T>
    [[nodiscard]] Box<T> box()
    {
        return Box<T>(table(T::recordType()));
    }

    /// Empties every box, in one transaction.
    void clear();

    [[nodiscard]] Database& database() { return m_database; }

private:
    [[nodiscard]] Table& table(const RecordType& type);

    Database m_database;
    StoreModel m_model;
    std::unordered_map<const RecordType*, Table> m_tables;
};

} // namespace vanu
