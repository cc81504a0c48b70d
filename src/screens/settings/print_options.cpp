// The settings that shape what the printers print.
#include "screens/settings/settings_pages.h"

namespace vanu::settings {

namespace {

std::vector<SettingRow> rows()
{
    return {
        tick("Print Receipt after Payment", "AUTO_PRINT_RECEIPT"),
        tick("Print price in kitchen Printer", "KITCHENPRINTCASH"),
        tick("Print Void Order", "PRINT_VOID_ORDER"),
        tick("Center Align Category Name in group Printing", "CENTER_ALIGN_CATEGORY_NAME"),
        tick("Show Product Short Name in Kitchen Print", "SHORT_NAME_IN_KITCHENPRINT")
            .named("kitchenShortName"),
        tick("Gap After Product in group Printing", "GAP_AFTER_PRODUCT_PRINT_IN_GROUP")
            .named("groupGap"),
        tick("Big order print", "BIG_ORDER_PRINT"),
        tick("Very Big order print", "VERY_BIG_ORDER_PRINT"),
        tick("No Footer Space", "NO_FOOTER_SPACING"),
        tick("Ulta Big order print", "ULTRA_BIG_ORDER_PRINT").named("ultraBig"),
        textRow("Paper Cut Command", "PAPER_CUT_COMMAND", "",
                {.beneath = true, .emptyRemoves = true}),
        textRow("Print Breaker Length", "HR_LENGTH", "", {.beneath = true, .emptyRemoves = true}),
        textRow("Print seperation character", "HR_CHARACHTER", "-", {.beneath = true}),
        tick("Print Order Number", "print_short_id", true),
        tick("Print Contains Chineese", "CONTAINS_CHINEESE").named("chinese"),
        tick("Relay Print To Sub Pos", "RELAY_PRINT_TO_SUB_POS"),
        tick("Category Wise Print in Kitchen", "GROUP_CATEGORY"),
        tick("Subcategory Wise Print in Kitchen", "SUB_CATEGORY_PRINT"),
        tick("Kitchen Print In Category Order", "KITCHEN_PRINT_IN_CATEGORY_ORDER", true),
        tick("Print bill button on unpaid screens", "PRINT_BILL_ON_UNPAID_SCREEN", true)
            .named("printBill"),
        choice("Print letter format", "PRINT_LETTER_FORMAT", "NONE",
               QStringList{"NONE", "ALL_CAPS", "CAMEL_CASE"})
            .searchAs("print letter format"),
        choice("Label print size", "LABEL_PRINT_SIZE", "NONE",
               QStringList{"Large", "Medium", "Small", "NONE"})
            .searchAs("label print size"),
    };
}

} // namespace

PrintOptions::PrintOptions()
    : SettingsPage({.title = "Print Options", .page = Pages::PrintOptions}, rows())
{}

} // namespace vanu::settings
