/*
 * Holds the one shared description of how a PrinterObject maps to numbered properties and outside
 * names, built when it is first asked for. Members take their place through the field list, which
 * also carries the exceptions: a fallback, the sync mark, a text conversion and the revision. A
 * member that is not listed has no part in the description.
 */
#include "model/printer_object.h"

namespace vanu {

const RecordType& PrinterObject::recordType()
{
    using Record = PrinterObject;
    // A property number belongs to its member and not to the place in the list: 46 stands between
    // 17 and 18, and 22, 16 and 15 come near the end. Reordering the lines is therefore no reason
    // to renumber them. The fallback of isSync is 1, while a newly made PrinterObject starts at 0.
    // meta_data names one conversion for reading and another for writing, so a change to either
    // has to consider both. revision has neither a number nor an outside name.
    static const RecordType type{
        .entity = {.name = "PrinterObject",
                   .id = 16,
                   .uid = 5160858306982482738,
                   .lastPropertyId = 47,
                   .lastPropertyUid = 2972896842548983094},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, terminalId, "terminalId"),
                VANU_FIELD(3, userId, "user_id"),
                VANU_FIELD(4, printerName, "printerName"),
                VANU_FIELD(5, printerType, "printerType"),
                VANU_FIELD(6, ipAddress, "ipAddress"),
                VANU_FIELD(7, portNum, "portNum"),
                VANU_FIELD(8, associatedCategory, "associatedCategory"),
                VANU_FIELD(9, header, "header"),
                VANU_FIELD(10, topLogo, "topLogo"),
                VANU_FIELD(11, bottomLogo, "bottomLogo"),
                VANU_FIELD(12, footer, "footer"),
                VANU_FIELD(13, font, "font"),
                VANU_FIELD(14, copies, "copies"),
                VANU_FIELD(17, margintop, "margintop"),
                VANU_FIELD(46, splitPrint, "split_print"),
                VANU_FIELD(18, marginbottom, "marginbottom"),
                VANU_FIELD(19, marginleft, "marginleft"),
                VANU_FIELD(20, marginright, "marginright"),
                VANU_FIELD(21, barCodeVisibility, "barCodeVisibility"),
                VANU_FIELD(23, orderTypeVisibility, "orderTypeVisibility"),
                VANU_FIELD(24, customerDetailsVisibility, "customerDetailsVisibility"),
                VANU_FIELD(25, orderNumberVisibility, "orderNumberVisibility"),
                VANU_FIELD(26, invoiceNumberVisibility, "invoiceNumberVisibility"),
                VANU_FIELD(27, timeVisibility, "timeVisibility"),
                VANU_FIELD(28, openDrawer, "openDrawer"),
                VANU_FIELD(29, createdAt, "created_at"),
                VANU_FIELD(30, updatedAt, "updated_at"),
                VANU_FIELD(31, printerId, "printer_id"),
                VANU_FIELD(32, isDelete, "is_delete"),
                VANU_FIELD(33, relayServer, "relayServer"),
                VANU_FIELD(34, enable, "enable"),
                VANU_FIELD(35, departmentWidth, "department_width"),
                VANU_FIELD(36, departmentHeight, "department_height"),
                VANU_FIELD(37, customerNameWidth, "customer_name_width"),
                VANU_FIELD(38, customerNameHeight, "customer_name_height"),
                VANU_FIELD(39, itemWidth, "item_width"),
                VANU_FIELD(40, itemHeight, "item_height"),
                VANU_FIELD(41, subItemWidth, "sub_item_width"),
                VANU_FIELD(42, subItemHeight, "sub_item_height"),
                VANU_FIELD(43, departmentVisibility, "departmentVisibility"),
                VANU_FIELD(44, isSync, "is_sync").orElse(1).syncFlag(),
                VANU_FIELD(22, beep, "beep"),
                VANU_FIELD(16, relayPort, "relay_port"),
                VANU_FIELD(15, relayIp, "relay_ip"),
                VANU_FIELD(45, printerMech, "printerMech"),
                VANU_FIELD(47, meta_data, "meta_data")
                    .readAs(conversion::encodedText)
                    .writtenAs(conversion::decodedText),
                VANU_FIELD(unnumbered, revision).revision(),
            },
        .indexes = {"printerType"},
    };
    // Callers may keep this reference, as a static local lives until the program ends.
    return type;
}

} // namespace vanu
