/*
 * Describes the loyalty rule to the record layer as data that is only taken in: every field is
 * marked notWritten, the id included. The description is built once and shared.
 */
#include "model/customer_promotions.h"

namespace vanu {

const RecordType& CustomerPromotions::recordType()
{
    using Record = CustomerPromotions;
    // Field numbers do not follow the order of the struct's members, so reordering either list
    // must leave each number with its field.
    static const RecordType type{
        .entity = {.name = "CustomerPromotions", .id = -1080395082554084270},
        .fields =
            {
                VANU_FIELD(unnumbered, idd, "id").programId().orElse(0).notWritten(),
                VANU_FIELD(5, rule_set, "rule_set").notWritten(),
                VANU_FIELD(4, rule_count, "rule_count").notWritten(),
                VANU_FIELD(3, result_set, "result_set").notWritten(),
                VANU_FIELD(2, result_count, "result_count").notWritten(),
                VANU_FIELD(0, enabled, "enabled").notWritten(),
                VANU_FIELD(1, is_delete, "is_delete").notWritten(),
            },
    };
    return type;
}

} // namespace vanu
