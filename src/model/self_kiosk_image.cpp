#include "model/self_kiosk_image.h"

namespace vanu {

const RecordType& SelfKioskImage::recordType()
{
    using Record = SelfKioskImage;
    static const RecordType type{
        .entity = {.name = "SelfKioskImage",
                   .id = 35,
                   .uid = 6688692657906533715,
                   .lastPropertyId = 3,
                   .lastPropertyUid = 3304267461964341902},
        .fields =
            {
                VANU_FIELD(1, id, "id").storeId(),
                VANU_FIELD(2, imagePath, "imagePath"),
                VANU_FIELD(3, label, "label"),
            },
    };
    return type;
}

} // namespace vanu
