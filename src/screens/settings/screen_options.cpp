// The settings that shape the ordering screen.
#include "base/number_text.h"
#include "screens/settings/settings_pages.h"

namespace vanu::settings {

namespace {

// Refuses text that is no number as well as 0, negative values and infinity: "70" passes, "0" and
// "-5" do not. An empty field is refused too unless it parses as a number.
bool isPositiveNumber(const QString& text)
{
    const std::optional<double> number = parseDouble(text);
    return number && std::isfinite(*number) && *number > 0;
}

// The refusal is worded to follow "enter", as refusalOf() puts it there. As the hint is given, the
// field shows it inside and has no separate caption.
SettingRow height(const QString& hint, const QString& key, const QString& shown)
{
    return textRow(hint, key, shown,
                   {.hint = hint, .accepts = isPositiveNumber, .refusal = "a number above 0"});
}

// The second argument of each row is the key its value is stored under. Spelling a key differently
// cuts the setting off from what is already stored, so the row falls back to its default.
std::vector<SettingRow> rows()
{
    const StepperOptions columns{.lowest = 2, .highest = 10, .hideAtBound = true};
    // A text size stops at one step, since the screens that read it draw text of that size.
    const StepperOptions textSize{.lowest = 1};
    // The category button height moves in steps of 5 from a lowest value of 5: 100 goes to 95,
    // while at 5 the next value would be 0 and is refused.
    return {
        tick("Merge Same Order", "MERGE_ORDER"),
        tick("Modifier Auto Popup", "AUTO_MODIFIER"),
        tick("Auto PriceTag Popup", "AUTO_PRICE_TAG_POPUP"),
        tick("Void reason", "VOID_REASON_MANDATORY"),
        tick("Grid Style Category", "GRIDSTYLECATEGORY", true),
        tick("Disable table cover", "DISABLE_TABLE_COVER", true),
        tick("Fast Cash", "FAST_CASH"),
        tick("Two Line Subcategory", "SUB_CATEGORY_TWO_LINE"),
        stepper("Product columns", "PRODUCT_COLUMNS", "5", columns),
        stepper("Modifier columns", "MODIFIER_COLUMNS", "5", columns),
        stepper("Product Name", "PRODUCT_NAME", "16", textSize),
        stepper("Category Name", "CATEGORY_NAME", "16", textSize),
        stepper("Combo Name", "COMBO_NAME", "16", textSize),
        tick("Combo Visibility", "COMBO_VISIBILITY"),
        tick("Unified Cart Page", "NewProductView").named("unifiedCart"),
        tick("Show Promo Check Option", "SHOW_PROMO_CHECK"),
        tick("Show Images in product", "SHOW_IMAGES"),
        tick("Show product short name", "SHOW_PRODUCT_SHORT_NAME"),
        tick("Show online order dialog", "SHOW_ELAPSED_ONLINE_ORDER_DIALOG", true),
        tick("Enlarged Subcategory", "ENLARDED_SUB_CATEGORY"),
        tick("Hide All Option From Subcategory", "HIDE_SUBCATEGORY_ALL")
            .named("hideSubcategoryAll"),
        height("Enlarged Subcategory single line height", "ENLARDED_SUB_CATEGORY_SINGLE_HEIGHT",
               "70"),
        height("Enlarged Subcategory double line height", "ENLARDED_SUB_CATEGORY_DOUBLE_HEIGHT",
               "100"),
        stepper("Category Button Height", "CATEGORY_BUTTON_HEIGHT", "100",
                {.step = 5, .lowest = 5}),
        tick("Online order pending alert", "ONLINE_ORDER_PEDING_ALERT"),
    };
}

} // namespace

// The rows are built once, with the page. They carry keys and defaults, not current values, which
// the row views read each time they are drawn.
ScreenOptions::ScreenOptions()
    : SettingsPage({.title = "Order / Screen Options", .page = Pages::ScreenOptions}, rows())
{}

} // namespace vanu::settings
