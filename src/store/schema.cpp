/*
 * Compares the record types of a program with the properties recorded in the database's model
 * table, then creates what is missing. applyModel reads the recorded rows into a map, and
 * takeRecorded removes from it whatever each type accounts for. addColumns and addIndexes build
 * the rest, and anything still in the map at the end makes the database be refused. All of it runs
 * in one transaction.
 */
#include "store/schema.h"

#include "store/table.h"

#include <QDir>

#include <map>

namespace vanu {
namespace {

using Role = Field::Role;

// These numbers are stored in the model table and compared on later runs, so changing one makes
// existing databases be refused.
enum class PropertyType { Bool = 1, Long = 6, Double = 8, String = 9, Date = 10, Texts = 30 };

/// A row of the recorded model, without its key.
struct Property {
    // The members stand in the order of model columns 2 to 9, because readRecordedModel fills them
    // by position.
    QString entity;
    qint64 entityUid = 0;
    QString name;
    qint64 uid = 0;
    qint64 type = 0;
    qint64 flags = 0;
    qint64 indexId = 0;
    qint64 indexUid = 0;

    bool operator==(const Property&) const = default;
};

/// By entity id and property id.
using RecordedModel = std::map<std::pair<qint64, qint64>, Property>;

// bool is tested before the integers, because it is an integral type too. Whatever matches no
// branch counts as String.
template <typename T>
constexpr PropertyType propertyTypeOf(const T*)
{
    if constexpr (std::is_same_v<T, bool>)
        return PropertyType::Bool;
    else if constexpr (std::is_integral_v<T>)
        return PropertyType::Long;
    else if constexpr (std::is_same_v<T, double>)
        return PropertyType::Double;
    else if constexpr (std::is_same_v<T, QDateTime>)
        return PropertyType::Date;
    else if constexpr (std::is_same_v<T, QStringList>)
        return PropertyType::Texts;
    else
        return PropertyType::String;
}

// An optional has the type of its content, so making a member optional does not change the
// recorded type.
template <typename T>
constexpr PropertyType propertyTypeOf(const std::optional<T>*)
{
    return propertyTypeOf(static_cast<const T*>(nullptr));
}

PropertyType typeOf(const Field& field)
{
    // Only the static type of the pointer matters; it is never followed.
    return std::visit([](const auto* member) { return propertyTypeOf(member); }, field.kind);
}

// The result is recorded and compared as well. Unique gives 32 + 2048 = 2080, and UniqueReplacing
// adds 32768 for 34848; changing a field's role between these makes existing databases be refused.
int flagsOf(const Field& field)
{
    constexpr int id = 1, assignable = 128, unique = 32, hashed = 2048, replacing = 32768;
    switch (field.role) {
    case Role::StoreId:
        return id;
    case Role::ProgramId:
        return id | assignable;
    case Role::Unique:
        return unique | hashed;
    case Role::UniqueReplacing:
        return unique | hashed | replacing;
    default:
        return 0;
    }
}

Property describe(const Entity& entity, const Field& field)
{
    // One field per entity has its uid given outright; the others derive it, so entity uid 12 and
    // property 5 give 12 ^ 5 = 9. As uids are compared, lastPropertyId must stay on the field it
    // was recorded with.
    return {.entity = entity.name,
            .entityUid = entity.uid,
            .name = field.name,
            .uid = field.property == entity.lastPropertyId ? entity.lastPropertyUid
                                                           : entity.uid ^ field.property,
            .type = static_cast<qint64>(typeOf(field)),
            .flags = flagsOf(field),
            .indexId = field.index.id,
            .indexUid = field.index.uid};
}

std::string columnSql(const Field& field)
{
    const std::string name = quotedName(field.name);
    // AUTOINCREMENT keeps SQLite from giving the id of a deleted row to a new one.
    if (field.isId())
        return name + " INTEGER PRIMARY KEY AUTOINCREMENT";
    const PropertyType type = typeOf(field);
    if (type == PropertyType::String || type == PropertyType::Texts)
        return name + " TEXT";
    return name + (type == PropertyType::Double ? " REAL" : " INTEGER");
}

RecordedModel readRecordedModel(Database& database)
{
    database.execute("CREATE TABLE IF NOT EXISTS model (entityId INTEGER, propertyId INTEGER, "
                     "entity TEXT, entityUid INTEGER, name TEXT, uid INTEGER, type INTEGER, "
                     "flags INTEGER, indexId INTEGER, indexUid INTEGER, "
                     "PRIMARY KEY (entityId, propertyId))");
    RecordedModel recorded;
    for (Statement row = database.prepare("SELECT * FROM model"); row.step();) {
        recorded[{row.integer(0), row.integer(1)}] = {
            row.text(2),    row.integer(3), row.text(4),    row.integer(5),
            row.integer(6), row.integer(7), row.integer(8), row.integer(9)};
    }
    return recorded;
}

void record(Database& database, const Entity& entity, const Field& field)
{
    const Property property = describe(entity, field);
    database
        .prepare("INSERT INTO model VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {entity.id, field.property, property.entity, property.entityUid, property.name,
                  property.uid, property.type, property.flags, property.indexId, property.indexUid})
        .run();
}

[[noreturn]] void refuse(const Database& database, const char* writer, const Property& property)
{
    throw StoreError(QString("The database %1 was written by %2 of this program (%3.%4)")
                         .arg(QDir::toNativeSeparators(database.path()), writer, property.entity,
                              property.name));
}

/// Takes the type's properties out of `recorded`, and gives the fields that were not among them.
std::vector<const Field*> takeRecorded(const Database& database, const RecordType& type,
                                       RecordedModel& recorded)
{
    std::vector<const Field*> missing;
    for (const Field& field : type.fields) {
        if (!field.isStored())
            continue;
        // Extracting rather than looking up is what lets applyModel see the leftovers. An unknown
        // property is new and gets added; a known one must match in every member.
        const auto known = recorded.extract({type.entity.id, field.property});
        if (!known)
            missing.push_back(&field);
        else if (known.mapped() != describe(type.entity, field))
            refuse(database, "an incompatible version", known.mapped());
    }
    return missing;
}

void addColumns(Database& database, const Entity& entity, const std::vector<const Field*>& fields)
{
    const std::string table = quotedName(entity.name);
    // The id is recorded when its table is created, so an id among the missing fields means that
    // there is no table yet. Then all columns go into one CREATE TABLE; otherwise each is added
    // alone, and existing rows hold NULL in it.
    const bool isNewTable = std::ranges::any_of(fields, &Field::isId);
    std::string columns;
    for (const Field* field : fields) {
        record(database, entity, *field);
        if (isNewTable)
            columns += (columns.empty() ? "" : ", ") + columnSql(*field);
        else
            database.execute("ALTER TABLE " + table + " ADD COLUMN " + columnSql(*field));
    }
    if (isNewTable)
        database.execute("CREATE TABLE " + table + " (" + columns + ')');
}

void addIndexes(Database& database, const RecordType& type)
{
    const auto create = [&](const std::string& kind, const std::string& columns,
                            const std::string& condition) {
        // The name is made from the table and the columns, as in "T by a", and an existing index
        // of that name is kept. Changing only the condition would therefore not rebuild it.
        database.execute("CREATE " + kind + " IF NOT EXISTS "
                         + quotedName(type.entity.name + (" by " + columns)) + " ON "
                         + quotedName(type.entity.name) + " (" + columns + ')' + condition);
    };
    for (const char* columns : type.indexes)
        create("INDEX", columns, "");
    for (const Field& field : type.fields) {
        if (field.role == Role::Unique || field.role == Role::UniqueReplacing)
            create("UNIQUE INDEX", field.name, "");
        else if (field.role == Role::SyncFlag)
            create("INDEX", field.name, " WHERE " + quotedName(field.name) + " = 0");
    }
}

} // namespace

void applyModel(Database& database, const StoreModel& model)
{
    database.transaction([&] {
        RecordedModel recorded = readRecordedModel(database);
        for (const RecordType* type : model) {
            addColumns(database, type->entity, takeRecorded(database, *type, recorded));
            addIndexes(database, *type);
        }
        // This test has to wait until every type has taken its share, or properties of later types
        // would look unknown. Throwing inside the transaction also undoes the tables added above.
        if (!recorded.empty())
            refuse(database, "a newer version", recorded.begin()->second);
    });
}

} // namespace vanu
