/*
 * Gives the table of a record that is stored but has no JSON form, as none of its rows has a key.
 */
#include "model/folded_credit_object.h"

namespace vanu {

const RecordType& FoldedCreditObject::recordType()
{
    using Record = FoldedCreditObject;
    // Putting a `recordId` that is already held removes the older row, so a record folded twice
    // leaves one entry.
    static const RecordType type{
        .entity = {.name = "FoldedCreditObject",
                   .id = 51,
                   .uid = 357140663442219644,
                   .lastPropertyId = 3,
                   .lastPropertyUid = 2059890449479143357},
        .fields =
            {
                VANU_FIELD(1, id).programId(),
                VANU_FIELD(2, recordId).uniqueReplacing({71, 947713088710013540}),
                VANU_FIELD(3, customerId),
            },
        .indexes = {"customerId"},
    };
    return type;
}

} // namespace vanu
