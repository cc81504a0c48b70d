/*
 * Makes the copy of a product that no longer asks how many or how heavy, and describes which
 * members of ProductObject are mapped as record fields. The kiosk members are absent from the
 * field list, so a kiosk choice lives only in the object in memory.
 */
#include "model/product_object.h"

namespace vanu {

ProductObject ProductObject::withoutQuantityQuestions() const
{
    ProductObject copy = *this;
    copy.askqty = 0;
    copy.weight = 0;
    copy.kioskQuantity = 0;
    copy.kioskModifiers.clear();
    copy.kioskSize.reset();
    return copy;
}

const RecordType& ProductObject::recordType()
{
    using Record = ProductObject;
    // Numbers do not follow the order of the list: shortName has 33, the highest, yet stands after
    // name.
    static const RecordType type{
        .entity = {.name = "ProductObject",
                   .id = 1,
                   .uid = 4323698182313266596,
                   .lastPropertyId = 33,
                   .lastPropertyUid = 3184313890373264354},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, categoryId, "category_id"),
                VANU_FIELD(3, subcategoryId, "subcategory_id"),
                VANU_FIELD(4, userId, "user_id"),
                VANU_FIELD(5, name, "name"),
                VANU_FIELD(33, shortName, "short_name"),
                VANU_FIELD(6, description, "description"),
                VANU_FIELD(7, salePrice, "sale_price"),
                VANU_FIELD(8, photo, "photo"),
                VANU_FIELD(9, color, "color"),
                VANU_FIELD(10, vatId, "vat_id"),
                VANU_FIELD(11, code, "code"),
                VANU_FIELD(29, tags, "tags"),
                VANU_FIELD(30, banner, "banner"),
                VANU_FIELD(28, show_only, "show_only"),
                VANU_FIELD(12, askprice, "askprice"),
                VANU_FIELD(13, askqty, "askqty"),
                VANU_FIELD(14, kitchennote, "kitchennote"),
                VANU_FIELD(15, weight, "weight"),
                VANU_FIELD(16, discountable, "discountable"),
                VANU_FIELD(17, cost, "cost"),
                VANU_FIELD(18, isDelete, "is_delete"),
                VANU_FIELD(19, createdAt, "created_at"),
                VANU_FIELD(20, updatedAt, "updated_at"),
                VANU_FIELD(21, isInventory, "is_inventory"),
                VANU_FIELD(24, position, "position").orElse(0),
                VANU_FIELD(25, is_inactive, "is_inactive").orElse(0),
                VANU_FIELD(31, isHidden, "is_hidden").orElse(0),
                VANU_FIELD(26, is_sync, "is_sync").orElse(1).syncFlag(),
                VANU_FIELD(32, inactive_reason, "inactive_reason").orElse(""),
                VANU_FIELD(unnumbered, revision).revision(),
            },
        .indexes = {"code"},
    };
    return type;
}

} // namespace vanu
