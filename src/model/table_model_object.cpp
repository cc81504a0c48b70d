#include "model/table_model_object.h"

namespace vanu {

const RecordType& TableModelObject::recordType()
{
    using Record = TableModelObject;
    static const RecordType type{
        .entity = {.name = "TableModelObject",
                   .id = 6,
                   .uid = 880293399627237449,
                   .lastPropertyId = 15,
                   .lastPropertyUid = 414847125426190398},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, tableId, "table_id"),
                VANU_FIELD(3, userId, "user_id"),
                VANU_FIELD(4, terminalId, "terminal_id"),
                VANU_FIELD(5, name, "name"),
                VANU_FIELD(6, totalSeatCount, "total_seat_count"),
                VANU_FIELD(7, occupiedSeatCount, "occupied_seat_count"),
                VANU_FIELD(8, occupiedTotalPrice, "occupied_total_price"),
                VANU_FIELD(9, alerttime, "alerttime"),
                VANU_FIELD(10, tablesgroupId, "tablesgroup_id"),
                VANU_FIELD(11, status, "status"),
                VANU_FIELD(12, isDelete, "is_delete"),
                VANU_FIELD(13, createdAt, "created_at"),
                VANU_FIELD(14, updatedAt, "updated_at"),
                VANU_FIELD(15, position, "position"),
            },
        .indexes = {"tablesgroupId"},
    };
    return type;
}

} // namespace vanu
