/*
 * Keeps the table of settings that can be found by name, and decides which entries match a query
 * and which rows show for a chosen title. `searchCondition` filters the table by a part of the
 * title; the title of the chosen entry then travels on as plain text, and `rowMatches` compares
 * that text with a row's label and, for a row with an id, with the table again. The only shared
 * state is the table, built on the first call of `globalSearchList` and constant afterwards, so
 * the calls need no order. A title is therefore a key as well as a caption.
 */
#include "screens/settings/search_entries.h"

#include <array>

namespace vanu::settings {

// Uses the enumerator's value as an index, so `names` has to list the pages in the order in which
// `Pages` declares them. `Pages::ScreenOptions` is the fifth enumerator with the value 4, and
// `names.at(4)` makes it "Pages.ScreenOptions".
QString textOf(Pages page)
{
    // The array takes its length from this list, and nothing at compile time compares it with the
    // enum. A page inserted in the middle of `Pages` needs its name at the same place here, or the
    // pages after it get a neighbour's name.
    static const std::array names{"Hardware",      "Departments",  "Basic",  "Advanced",
                                  "ScreenOptions", "PrintOptions", "Payment"};
    // `at` checks the index, so a page without a name throws `std::out_of_range` instead of
    // reading past the end. The left side has to be a QString, because two plain C strings cannot
    // be joined with `+`.
    return QString("Pages.") + names.at(static_cast<std::size_t>(page));
}

// An entry lists title, subtitle, page, row id and `noRow`; what it leaves out stays an empty id
// and false, which is why the entries with `true` at the end write `{}` for the id. Titles are not
// unique: "Print Receipt After Payment" stands once for `PrintOptions` and once for `Payment`, so
// only title and page together tell those two apart. Titles can also share a row, as "Enable
// Online Orders" and "Export" do with "onlineOrdering". A row id here has to equal the id given to
// the row itself, letter case included.
const std::vector<SearchModel>& globalSearchList()
{
    // In their own order and spelling. Where a title is not part of its row's label, the entry
    // names the row; two entries mean no row at all.
    static const std::vector<SearchModel> entries{
        {"Self Kiosk", "Self Kiosk Settings", Pages::Advanced},
        {"Kitchen Display", "Kitchen Display On/Off", Pages::Advanced},
        {"Unified product screen", "Unified product screen", Pages::ScreenOptions, "unifiedCart"},
        {"Logout", "Logout", Pages::Advanced},
        {"Inbuilt Customer Display", "Inbuilt customer Display On/Off", Pages::Advanced, {}, true},
        {"Enable Scale", "Enable Scale", Pages::Advanced},
        {"Stay On Order", "Stay On Order On/Off", Pages::Advanced},
        {"Table Booking Visibility", "Table Booking Visibility On/Off", Pages::Advanced},
        {"Enable Online Order", "Enable Online Order On/Off", Pages::Advanced},
        {"Online Order Status Control", "Online Order Status Control On/Off", Pages::Advanced},
        {"Time Sheet", "Time Sheet On/Off", Pages::Advanced},
        {"Make This Main Terminal", "Make This Main Terminal", Pages::Advanced},
        {"Variable Tax", "Variable Tax On/Off", Pages::Advanced},
        {"Local Sync", "Local Sync On/Off", Pages::Advanced},
        {"Allow Void In Paid Ticket", "Allow Void In Paid Ticket On/Off", Pages::Advanced},
        {"Enable Shift", "Enable Shift", Pages::Advanced},
        {"Sizes To Hide", "Sizes To Hide", Pages::Advanced},
        {"Sync Interval", "Sync Interval", Pages::Advanced},
        {"Enable Online Orders", "Enable Online Orders", Pages::Advanced, "onlineOrdering"},
        {"Export", "Export", Pages::Advanced, "onlineOrdering"},
        {"Sync", "Sync", Pages::Advanced},
        {"Force Sync", " Force Sync", Pages::Advanced},
        {"Clear Database", "Clear Database", Pages::Advanced},
        {"Reinit Token", "Reinit Tocken", Pages::Advanced},
        {"Void All Unpaid Tickets", "Void All Unpaid Tickets", Pages::Advanced},
        {"Terminal Flavor", "Terminal Flavor", Pages::Advanced},
        {"Receipt Printer", "Receipt Printer Settings", Pages::Hardware},
        {"Kitchen Printer", "Kitchen Printer Settings", Pages::Hardware},
        {"Order Printer", "Order Printer Settings", Pages::Hardware},
        {"Pickup Printer", "Pickup Printer Settings", Pages::Hardware},
        {"Label Printer", "Label Printer Settings", Pages::Hardware},
        {"Drawer", "Drawer Settings", Pages::Hardware},
        {"Imin Customer Display", "Imin Customer Display", Pages::Hardware, "iminDisplay"},
        {"Imin Cash Machine Integration",
         "Imin Cash Machine Integration",
         Pages::Hardware,
         {},
         true},
        {"Customer Display", "Customer Display", Pages::Hardware},
        {"Printer Relay", "Printer Relay Settings", Pages::Hardware},
        {"Master Relay", "Master Relay Settings", Pages::Hardware},
        {"KDS Type", "KDS Type", Pages::Hardware},
        {"Digital Scale", "Digital Scale On/Off", Pages::Hardware},
        {"Digital Scale Port", "Digital Scale Port", Pages::Hardware},
        {"Digital Scale Model", "Digital Scale Model", Pages::Hardware},
        {"Digital Scale Rate", "Digital Scale Rate", Pages::Hardware},
        {"Digital Scale Timeout", "Digital Scale Timeout", Pages::Hardware},
        {"Init String", "Init String", Pages::Hardware},
        {"Factor", "Factor", Pages::Hardware},
        {"Stop Bits", "Stop Bits", Pages::Hardware},
        {"Bits", "Bits", Pages::Hardware},
        {"Parity", "Parity", Pages::Hardware},
        {"Enable Bar", "Enable Bar", Pages::Departments},
        {"Enable Delivery", "Enable Delivery", Pages::Departments},
        {"Enable Takeout", "Enable Takeout", Pages::Departments},
        {"Enable Tables", "Enable Tables", Pages::Departments},
        {"Enable Pickup", "Enable Pickup", Pages::Departments},
        {"Secondary Table Selection", "Secondary Table Selection", Pages::Departments},
        {"Hide Dine In From Home Screen", "Hide Dine In From Home Screen", Pages::Departments},
        {"Auto Pick Tables", "Auto Pick Tables", Pages::Departments},
        {"Table Columns", "Table Columns", Pages::Departments},
        {"Merge Same Order", "Merge Same Order On/Off", Pages::ScreenOptions},
        {"Modifier Auto Popup", "Modifier Auto Popup", Pages::ScreenOptions},
        {"Void Reason", "Void Reason", Pages::ScreenOptions},
        {"Grid Style Category", "Grid Style Category", Pages::ScreenOptions},
        {"Disable Table Cover", "Disable Table Cover", Pages::ScreenOptions},
        {"Fast Cash", "Fast Cash", Pages::ScreenOptions},
        {"Two Line Subcategory", "Two Line Subcategory", Pages::ScreenOptions},
        {"Product Columns", "Product Columns", Pages::ScreenOptions},
        {"Modifier Columns", "Modifier Columns", Pages::ScreenOptions},
        {"Product Name", "Product Name", Pages::ScreenOptions},
        {"Category Name", "Category Name", Pages::ScreenOptions},
        {"Combo Name", "Combo Name", Pages::ScreenOptions},
        {"Combo Visibility", "Combo Visibility", Pages::ScreenOptions},
        {"Show Promo Check Option", "Show Promo Check Option", Pages::ScreenOptions},
        {"Show Product Short Name in Kitchen Print", "Show Product Short Name in Kitchen Print",
         Pages::PrintOptions, "kitchenShortName"},
        {"Show product short name", "Show product short name", Pages::ScreenOptions},
        {"Show Images in Product", "Show Images in Product", Pages::ScreenOptions},
        {"Show Online Order Dialog", "Show Online Order Dialog", Pages::ScreenOptions},
        {"Enlarged Subcategory", "Enlarged Subcategory", Pages::ScreenOptions},
        {"Hide All Options From Subcategory", "Hide All Options From Subcategory",
         Pages::ScreenOptions, "hideSubcategoryAll"},
        {"Enlarged Subcategory Single Line Height", "Enlarged Subcategory Single Line Height",
         Pages::ScreenOptions},
        {"Enlarged Subcategory Double Line Height", "Enlarged Subcategory Double Line Height",
         Pages::ScreenOptions},
        {"Category Button Height", "Category Button Height", Pages::ScreenOptions},
        {"Auto Logout", "Auto Logout", Pages::Basic},
        {"Auto Logout After Specified Duration", "Auto Logout After Specified Duration",
         Pages::Basic},
        {"Promo Excluded Size", "Promo Excluded Size", Pages::Basic},
        {"Auto Logout Duration", "Auto Logout Duration", Pages::Basic},
        {"Dark Theme", "Dark Theme", Pages::Basic},
        {"Training Mode", "Training Mode", Pages::Basic},
        {"Display Pos Name", "Display Pos Name", Pages::Basic},
        {"Modifier Validation", "Modifier Validation", Pages::Basic},
        {"Show User Logout Button On Order Screen", "Show User Logout Button On Order Screen",
         Pages::Basic},
        {"Tax", "Tax", Pages::Basic},
        {"Terminal Short Code", "Terminal Short Code", Pages::Basic},
        {"Discount To Be Shown In Combo", "Discount To Be Shown In Combo", Pages::Basic},
        {"Prevent Manual Discount", "Prevent Manual Discount", Pages::Basic},
        {"Central Short Id", "Central Short Id", Pages::Basic},
        {"Bar Mode", "Bar Mode", Pages::Basic},
        {"Can Process Zero Price Order Or Item", "Can Process Zero Price Order Or Item",
         Pages::Basic},
        {"Force Responsive", "Force Responsive", Pages::Basic},
        {"Enable Pager", "Enable Pager", Pages::Basic},
        {"Disable Customer Search On Add Customer", "Disable Customer Search On Add Customer",
         Pages::Basic},
        {"Clear All KDS Orders", "Clear All KDS Orders", Pages::Basic},
        {"Enable CAS Barcode Mode", "Enable CAS Barcode Mode", Pages::Basic},
        {"Modifier Force Selection", "Modifier Force Selection", Pages::Basic},
        {"Turn off promo auto apply", "Turn off promo auto apply", Pages::Basic},
        {"Customer Mandatory Option", "Customer Mandatory Option", Pages::Basic},
        {"Select Terminals To Skip Cashup", "Select Terminals To Skip Cashup", Pages::Basic,
         "cashUpSkip"},
        {"Kiosk Category Height", "Kiosk Category Height", Pages::Basic},
        {"Hide Modifiers in Kiosk Under Customise Button",
         "Hide Modifiers in Kiosk Under Customise Button", Pages::Basic},
        {"Kiosk Buffer Time", "Kiosk Buffer Time", Pages::Basic},
        {"Kiosk Buffer Label", "Kiosk Buffer Label", Pages::Basic},
        {"Disclaimer Heading", "Disclaimer Heading", Pages::Basic},
        {"Disclaimer Body", "Disclaimer Body", Pages::Basic},
        {"Print Receipt After Payment", "Print Receipt After Payment", Pages::PrintOptions},
        {"Print Price In Kitchen Printer", "Print Price In Kitchen Printer", Pages::PrintOptions},
        {"Print Void Order", "Print Void Order", Pages::PrintOptions},
        {"Center Align Category Name In Group Printing",
         "Center Align Category Name In Group Printing", Pages::PrintOptions},
        {"Group After Product In Group Printing", "Group After Product In Group Printing",
         Pages::PrintOptions, "groupGap"},
        {"Big Order Print", "Big Order Print", Pages::PrintOptions},
        {"Very Big Order Print", "Very Big Order Print", Pages::PrintOptions},
        {"No Footer Space", "No Footer Space", Pages::PrintOptions},
        {"Ultra Big Order Print", "Ultra Big Order Print", Pages::PrintOptions, "ultraBig"},
        {"Paper Cut Command", "Paper Cut Command", Pages::PrintOptions},
        {"Print Breaker Length", "Print Breaker Length", Pages::PrintOptions},
        {"Print Seperation Character", "Print Seperation Character", Pages::PrintOptions},
        {"Print Order Number", "Print Order Number", Pages::PrintOptions},
        {"Print Contain Chineese", "Print Contain Chineese", Pages::PrintOptions, "chinese"},
        {"Relay Print To Sub POS", "Relay Print To Sub POS", Pages::PrintOptions},
        {"Category Wise Print in Kitchen", "Category Wise Print in Kitchen", Pages::PrintOptions},
        {"Kitchen Print In Category Order", "Kitchen Print In Category Order", Pages::PrintOptions},
        {"Print Bill Button On Paid", "Print Bill Button On Paid", Pages::PrintOptions,
         "printBill"},
        {"Print Letter Format", "Print Letter Format", Pages::PrintOptions},
        {"Label Print Size", "Label Print Size", Pages::PrintOptions},
        {"Surcharge Enable (Windcave only)", "Surcharge Enable (Windcave only)", Pages::Payment,
         "surcharge"},
        {"EFT POS Payment Receipt", "EFT POS Payment Receipt", Pages::Payment},
        {"Cash Drawer Open on EFT POS", "Cash Drawer Open on EFT POS", Pages::Payment},
        {"Pay At Counter On Kiosk", "Pay At Counter On Kiosk", Pages::Payment},
        {"Pay Later Visibility", "Pay Later Visibility", Pages::Payment},
        {"Cash-in/Cash-out", "Cash-in/Cash-out", Pages::Payment},
        {"Print Receipt After Payment", "Print Receipt After Payment", Pages::Payment},
        {"Smart Pay", "Smart Pay", Pages::Payment},
        {"Payment Status In Kitchen Print", "Payment Status In Kitchen Print", Pages::Payment},
        {"Alert On Declined Payments", "Alert On Declined Payments", Pages::Payment},
        {"Cash Out From Windcave", "Cash Out From Windcave", Pages::Payment},
        {"Enable Confirmation Alert On Fast Cash", "Enable Confirmation Alert On Fast Cash",
         Pages::Payment},
        {"Payment Type", "Payment Type", Pages::Payment},
        {"Enable Pay It Now", "Enable Pay It Now", Pages::Payment},
    };
    // The table is a local static, so the reference stays good after the return and until the
    // program's static objects are destroyed. Its first construction is thread-safe by the
    // language, and `const` keeps callers from changing entries that the others read.
    return entries;
}

// Goes through the whole table and keeps its order, without any ranking: "tax" gives "Variable
// Tax" of the advanced page first and then "Tax" of the basic page. An empty query is contained in
// every title and so returns the full table.
std::vector<SearchModel> searchCondition(const QString& query)
{
    // Holds copies, so a caller may keep, move or change the result without touching the table.
    // QString shares its data between copies until one is changed, which keeps this cheap on each
    // edit of the query.
    std::vector<SearchModel> found;
    for (const SearchModel& entry : globalSearchList()) {
        // Only the title is searched. "On/Off" finds nothing, since those words stand in subtitles
        // alone. Spaces count as typed: " tax" with a leading space still finds "Variable Tax" but
        // no longer "Tax".
        if (entry.title.contains(query, Qt::CaseInsensitive))
            found.push_back(entry);
    }
    return found;
}

// Tries the cheap answers first, the empty text and the label, and turns to the table only for a
// row that has an id. The label test accepts a part of the label, while the table test wants a
// whole title, so typing a fragment of such a title does not bring the row up through its id.
bool rowMatches(Pages page, const QString& searchLabel, const QString& rowId, const QString& text)
{
    // The empty text lets every row through. `openEntry` relies on this for entries marked
    // `noRow`: it passes on an empty text, and the page shows unfiltered.
    if (text.isEmpty() || searchLabel.contains(text, Qt::CaseInsensitive))
        return true;
    // This has to come before the loop. Many entries have an empty `rowId`, which would equal the
    // empty id of a row that has none: with the text "Tax" on the basic page, each row there
    // without an id would then match the "Tax" entry.
    if (rowId.isEmpty())
        return false;
    // The loop runs on past entries that fail, because several can carry the same id. For the row
    // "onlineOrdering" and the text "Export", the entry "Enable Online Orders" fails on its title
    // and the next one matches.
    for (const SearchModel& entry : globalSearchList()) {
        // All three have to agree. The page keeps an equal id on another page from matching, and
        // the title is compared as a whole because the search hands it over whole. On the print
        // options page, "Print Contain Chineese" brings up the row with the id "chinese", whatever
        // that row's label says.
        if (entry.page == page && entry.rowId == rowId
            && entry.title.compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    // Reached by a row with an id when neither its label contains the text nor an entry of this
    // page ties that id to it; the row then hides.
    return false;
}

} // namespace vanu::settings
