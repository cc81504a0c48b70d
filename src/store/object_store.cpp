/*
 * Opens a database under a model and builds the Table of a record type when it is first asked for.
 */
#include "store/object_store.h"

namespace vanu {

ObjectStore::ObjectStore(const QString& path, StoreModel model)
    : m_database(path), m_model(std::move(model))
{
    applyModel(m_database, m_model);
}

void ObjectStore::clear()
{
    m_database.transaction([&] {
        for (const RecordType* type : m_model)
            Selection(table(*type)).remove();
    });
}

Table& ObjectStore::table(const RecordType& type)
{
    // Boxes keep a reference to the Table, which stays valid as the map grows.
    return m_tables.try_emplace(&type, m_database, type).first->second;
}

} // namespace vanu
