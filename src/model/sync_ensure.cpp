#include "model/sync_ensure.h"

namespace vanu {

const RecordType& SyncEnsure::recordType()
{
    using Record = SyncEnsure;
    static const RecordType type{
        .entity = {.name = "SyncEnsure", .id = 7318587079480381185},
        .fields =
            {
                VANU_FIELD(unnumbered, id).storeId(),
                VANU_FIELD(0, attemptCount),
                VANU_FIELD(1, done),
                VANU_FIELD(2, ips),
                VANU_FIELD(3, type),
                VANU_FIELD(4, typeId),
            },
        .indexes = {"typeId"},
    };
    return type;
}

const RecordType& PendingDelivery::recordType()
{
    using Record = PendingDelivery;
    static const RecordType type{
        .entity = {.name = "PendingDelivery",
                   .id = 52,
                   .uid = 5210934781264409823,
                   .lastPropertyId = 4,
                   .lastPropertyUid = 6170542981367302217},
        .fields =
            {
                VANU_FIELD(1, id).storeId(),
                VANU_FIELD(2, type),
                VANU_FIELD(3, typeId),
                VANU_FIELD(4, unplacedToo),
            },
    };
    return type;
}

} // namespace vanu
