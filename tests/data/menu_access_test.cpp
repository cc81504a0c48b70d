/*
 * Tests the menu, modifier, combo and table lookups against a store filled per test. Nearly every
 * test follows one path: records are written through the down sync, some are then marked excluded,
 * and a lookup is compared by the ids it returns and their order. Filters differ between lookups
 * over the same data, so most tests give each reason for leaving a record out a record of its own,
 * and an id that turns up wrongly points at the rule that broke. The later tests also cover the
 * cached search, which must follow writes and rollbacks, and fetching a record that is not stored.
 */
#include "model/category_availability.h"
#include "model/data_exlusion_object.h"
#include "model/pro_modi_cat_object.h"
#include "model/product_modifier_direct_mapping_object.h"
#include "model/product_modifier_object.h"
#include "model/size_excluded_modifiers_object.h"
#include "support/data_fixture.h"
#include "support/fields_of.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The helpers reduce results to ids or short strings, so that an expectation shows content and
// order in one line and a failure prints something readable.
class MenuAccessTest : public DataFixture {
protected:
    // Writing through the down sync rather than straight into a box makes its own handling of
    // incoming records part of each test. The kiosk hours test depends on that, as every new set
    // of rows there has to displace the one before.
    template <typename T>
    void receive(std::vector<T> records)
    {
        db.downSync().write(std::move(records));
    }

    // An exclusion is a record of its own that names a kind and an id. The excluded record stays
    // stored, so each lookup has to apply the exclusion itself, and some do not.
    void exclude(exclusionKeys kind, qint64 id)
    {
        receive<DataExlusionObject>({{.type = nameOf(kind), .excludedId = id}});
    }

    // Some lookups return products by value and others return pointers to shared ones. The
    // requires test picks the access that compiles, so one helper serves both.
    template <typename List>
    static std::vector<qint64> productIds(const List& products)
    {
        std::vector<qint64> ids;
        for (const auto& product : products) {
            if constexpr (requires { product->id; })
                ids.push_back(product->id);
            else
                ids.push_back(product.id);
        }
        return ids;
    }

    std::vector<qint64> kioskCategories()
    {
        return fieldsOf(db.menu().getKioskCategories(), &CategoryObject::catId);
    }

    /// "group*count: modifier modifier".
    QStringList groupsFor(const ModifierRequest& request)
    {
        QStringList lines;
        for (const ModifierGroup& group : db.modifiers().getModifierGroups(request)) {
            // An absent count prints as 0, so "1*0" stands for a group without a forced count as
            // well as for a count of zero.
            lines << QString("%1*%2:").arg(group.category.id).arg(group.count.value_or(0));
            for (const ModifiersObject& modifier : group.modifier)
                lines.last() += QString(" %1").arg(modifier.id);
        }
        return lines;
    }
};

TEST_F(MenuAccessTest, CategoriesComeByPositionWithoutTheDeletedAndExcluded)
{
    // Category 1 has no position, 2 is deleted, 3 is hidden from the menu, 4 is plain and 5 gets
    // excluded below. Categories 2 and 5 both carry the word Uber, in different case.
    receive<CategoryObject>({{.catId = 1, .hideFromMenu = 0},
                             {.catId = 2, .catName = "Pies UBER", .isDelete = 1, .position = 1},
                             {.catId = 3, .position = 7, .hideFromMenu = menuFlagSet},
                             {.catId = 4, .position = 5, .hideFromMenu = 0},
                             {.catId = 5, .catName = "Uber", .position = 2, .hideFromMenu = 0}});
    receive<SubCategoryObject>({{.subId = 10, .categoryId = 4, .position = 2},
                                {.subId = 11, .categoryId = 4, .position = 1},
                                {.subId = 12, .categoryId = 4}});
    exclude(exclusionKeys::CATEGORY, 5);
    exclude(exclusionKeys::SUB_CATEGORY, 12);

    // Positions 5 and 7 come first and the category without a position comes last. The hidden
    // category 3 is still listed here.
    EXPECT_THAT(fieldsOf(db.menu().getAllCategory(), &CategoryObject::catId), ElementsAre(4, 3, 1));
    // The print list leaves nothing out, neither the deleted 2 nor the excluded 5, and here the
    // category without a position comes first: none, 1, 2, 5, 7.
    EXPECT_THAT(fieldsOf(db.menu().getAllCategoryForPrint(), &CategoryObject::catId),
                ElementsAre(1, 2, 5, 4, 3));
    // Same order as the full list, with the hidden category 3 dropped.
    EXPECT_THAT(kioskCategories(), ElementsAre(4, 1));
    // The name is matched in any case and anywhere in the text. A deleted category still counts,
    // while the excluded 5 does not.
    EXPECT_THAT(db.menu().getUberAndHubsterCategory(), ElementsAre(2));
    EXPECT_THAT(fieldsOf(db.menu().getSubCategory(4), &SubCategoryObject::subId),
                ElementsAre(11, 10));
}

TEST_F(MenuAccessTest, TheKioskKeepsToTodaysHours)
{
    // It is Tuesday 09:41, in a zone that was twelve hours ahead of UTC in 1970.
    constexpr int monday = 1, tuesday = 2;
    // Times are written as UTC. With the twelve hour offset, 09:41 here is 21:41 in the rows, and
    // 12:00:00 in a row is local midnight.
    const auto hours = [](int day, const char* start, const char* end, int isActive = 1) {
        return CategoryAvailability{
            .catId = 1, .day = day, .isActive = isActive, .start = start, .end = end};
    };
    // Both ends are exclusive and compared by the minute: an end of 21:41:59 is already closed at
    // 21:41. A span may cross local midnight: 10:00 to 22:00 means 22:00 to 10:00 here, which
    // holds 09:41, while 10:00 to 14:00 means 22:00 to 02:00, which does not. One matching row is
    // enough, and a category with no active row for today is open.
    const struct {
        const char* name;
        std::vector<CategoryAvailability> rows;
        bool isOpen;
    } cases[] = {
        {"inside", {hours(tuesday, "21:40:00", "21:42:00")}, true},
        {"the start minute", {hours(tuesday, "21:41:00", "23:00:00")}, false},
        {"the end minute", {hours(tuesday, "20:00:00", "21:41:59")}, false},
        {"until midnight", {hours(tuesday, "20:00:00", "12:00:00")}, true},
        {"since last night", {hours(tuesday, "10:00:00", "22:00:00")}, true},
        {"outside a night", {hours(tuesday, "10:00:00", "14:00:00")}, false},
        {"one of two",
         {hours(tuesday, "01:00:00", "02:00:00"), hours(tuesday, "21:00:00", "22:00:00")},
         true},
        {"another day", {hours(monday, "01:00:00", "02:00:00")}, true},
        {"not in force", {hours(tuesday, "01:00:00", "02:00:00", 0)}, true},
    };
    receive<CategoryObject>({{.catId = 1, .hideFromMenu = 0}});
    for (const auto& [name, rows, isOpen] : cases) {
        // These rows must replace those of the previous case. If the "inside" row stayed, the next
        // case would find the category open and fail.
        receive(rows);
        EXPECT_EQ(!kioskCategories().empty(), isOpen) << name;
    }
}

TEST_F(MenuAccessTest, AnOrderTypeIsRestrictedOnlyByAListOfWholeNumbers)
{
    Pref::set(prefs::dineInCategories, "[4, 7]");
    EXPECT_THAT(MenuAccess::filteredCategory("dining"), ElementsAre(4, 7));
    EXPECT_THAT(MenuAccess::filteredCategory("PICKUP"), IsEmpty());
    // One bad element rejects the whole list: "[4, 7.0]" yields nothing, not 4. Text that is no
    // list, or does not parse, reads as no restriction instead of raising an error.
    for (const char* text : {"1", "null", "[4, 7.0]", R"([4, "7"])", "[4,"}) {
        Pref::set(prefs::barCategories, text);
        EXPECT_THAT(MenuAccess::filteredCategory("bar"), IsEmpty()) << text;
    }
}

TEST_F(MenuAccessTest, ProductsAreFoundByGridCodeAndText)
{
    receive<CategoryObject>({{.catId = 1, .hideFromMenu = 0}, {.catId = 2, .hideFromMenu = 0}});
    // Products 1 and 2 share the code A1, but 1 is deleted. Product 4 is hidden, 5 is excluded
    // below, 6 belongs to no category, and 7 is deleted and the sole holder of its code.
    receive<ProductObject>({
        {.id = 1, .categoryId = 1, .name = "Old éclair", .code = "A1", .isDelete = 1},
        {.id = 2,
         .categoryId = 2,
         .subcategoryId = 9,
         .name = "Éclair",
         .code = "A1",
         .isDelete = 0},
        {.id = 3, .categoryId = 1, .name = "100% éclair", .isDelete = 0, .position = 2},
        {.id = 4,
         .categoryId = 1,
         .name = "Secret éclair",
         .shortName = "Hush",
         .isDelete = 0,
         .position = 1,
         .isHidden = 1},
        {.id = 5, .categoryId = 1, .name = "Excluded éclair", .isDelete = 0},
        {.id = 6, .name = "Stray éclair", .isDelete = 0},
        {.id = 7, .code = "GONE", .isDelete = 1},
    });
    exclude(exclusionKeys::PRODUCT, 5);
    MenuAccess& menu = db.menu();

    // Ordered by position, 1 before 2. The hidden product 4 stays in this grid; the deleted 1 and
    // the excluded 5 do not.
    EXPECT_THAT(productIds(menu.getFoodMenuOfCategoryOrSubcategory(1)), ElementsAre(4, 3));
    // When a subcategory is given it alone decides: product 2 is found although its category is 2,
    // not the 1 passed in.
    EXPECT_THAT(productIds(menu.getFoodMenuOfCategoryOrSubcategory(1, 9)), ElementsAre(2));
    // A live product wins over a deleted one with the same code, even though the deleted one has
    // the lower id.
    EXPECT_EQ(menu.findProductByCode("A1").value().id, 2);
    // With no live holder of the code, the deleted product is returned rather than nothing. The
    // code itself must match in case, as the next check shows.
    EXPECT_EQ(menu.findProductByCode("GONE").value().id, 7);
    EXPECT_FALSE(menu.findProductByCode("a1"));

    // Case is ignored for accented letters too. This search takes in the hidden product 4 and
    // product 6, which has no category, and it also looks at short names and codes.
    EXPECT_THAT(productIds(menu.filterProducts("ÉCL")), ElementsAre(2, 3, 4, 6));
    EXPECT_THAT(productIds(menu.filterProducts("hush")), ElementsAre(4));
    EXPECT_THAT(productIds(menu.filterProducts("a1")), ElementsAre(2));
    // The percent sign is searched as a plain character. Were it treated as a wildcard, every live
    // product would match.
    EXPECT_THAT(productIds(menu.filterProducts("%")), ElementsAre(3));
    // This search is narrower than filterProducts: it drops the hidden 4 and the uncategorised 6,
    // and it does not look at codes.
    EXPECT_THAT(productIds(menu.productSearch("éclair")), ElementsAre(3, 2));
    EXPECT_THAT(menu.productSearch("a1"), IsEmpty());
}

TEST_F(MenuAccessTest, TheMenuHoldsEachTextOnceAndTheStoreTheWholeProduct)
{
    receive<ProductObject>({
        {.id = 1,
         .name = "Tea",
         .shortName = "Tea",
         .color = "#AA0000",
         .vatId = "GST",
         .isDelete = 0},
        {.id = 2, .name = "Iced tea", .shortName = "Iced", .color = "#AA0000", .isDelete = 0},
    });
    const SharedProducts menu = db.menu().loadAllProducts();
    ASSERT_EQ(menu.size(), 2U);
    // Equal text would not satisfy this: the name and the short name must be one shared copy. The
    // colour check below asks the same across two products.
    EXPECT_TRUE(menu[0]->shortName->isSharedWith(menu[0]->name));
    EXPECT_EQ(*menu[1]->shortName, "Iced");
    EXPECT_TRUE(menu[0]->color->isSharedWith(*menu[1]->color));
    EXPECT_THAT(productIds(db.menu().filterProducts("tea")), ElementsAre(1, 2));
    EXPECT_THAT(productIds(db.menu().filterProducts("iced")), ElementsAre(2));

    // The whole products come back in the order asked for, here 2 and then 1, not in id order. So
    // whole[1] is the tea, with the vatId it was received with.
    const std::vector<ProductObject> whole = db.menu().wholeProducts({menu[1], menu[0]});
    ASSERT_EQ(whole.size(), 2U);
    EXPECT_EQ(whole[0].id, 2);
    EXPECT_EQ(whole[1].vatId, "GST");
}

TEST_F(MenuAccessTest, TheSearchFollowsEveryChangeOfTheStore)
{
    // Asked again after each change, so that a result remembered from an earlier call would show
    // up as a wrong list.
    const auto found = [&] { return productIds(db.menu().filterProducts("tea")); };
    receive<ProductObject>({{.id = 1, .name = "Tea", .isDelete = 0}});
    EXPECT_THAT(found(), ElementsAre(1));
    db.menu().setProduct({.id = 2, .name = "Iced tea", .isDelete = 0});
    EXPECT_THAT(found(), ElementsAre(1, 2));
    exclude(exclusionKeys::PRODUCT, 1);
    EXPECT_THAT(found(), ElementsAre(2));

    // The search must see product 3 while the transaction is still open and lose it on rollback. A
    // cache refreshed only by writes would keep offering a product that was never committed.
    const auto addAndFail = [&] {
        db.menu().setProduct({.id = 3, .name = "Mint tea", .isDelete = 0});
        EXPECT_THAT(found(), ElementsAre(2, 3));
        throw Error("undone");
    };
    EXPECT_THROW(db.transaction(addAndFail), Error);
    EXPECT_THAT(found(), ElementsAre(2));
    // Emptying the store goes round the menu's own setters, and the search has to notice that as
    // well.
    db.store().clear();
    EXPECT_THAT(found(), IsEmpty());
}

TEST_F(MenuAccessTest, SizesAreHiddenByTheirExactLowerCaseName)
{
    receive<SizesObject>({{.id = 1, .productId = 1, .sizeName = "Large"},
                          {.id = 2, .productId = 1, .sizeName = "Small"},
                          {.id = 3, .productId = 1, .sizeName = "Gone", .is_delete = 1}});
    // The blank after the comma counts as part of the second name, so " small" does not match
    // "small" and size 2 stays. "Large" is compared in lower case and hidden; size 3 is left out
    // as deleted.
    Pref::set(prefs::sizesToHide, "large, small");
    EXPECT_THAT(fieldsOf(db.menu().getSizeByProduct(1), &SizesObject::id), ElementsAre(2));
}

TEST_F(MenuAccessTest, ModifierGroupsAreAssembledFromAllThreeMappings)
{
    receive<ModifierCategoryObject>({{.id = 1, .modicatId = 1, .position = 5},
                                     {.id = 2, .modicatId = 2, .position = 1, .hideOnline = 1},
                                     {.id = 3, .modicatId = 3, .isDelete = 1}});
    // Positions are text but sort as numbers: "9" goes before "10", and "x", which is no number,
    // goes ahead of both. Modifier 14 is deleted and 15 excluded, so neither may appear in a
    // group.
    receive<ModifiersObject>({
        {.id = 11, .modifiersCategoryId = 1, .isDelete = 0, .position = "10"},
        {.id = 12, .modifiersCategoryId = 1, .isDelete = 0, .position = "9", .hideOnline = 1},
        {.id = 13, .modifiersCategoryId = 1, .isDelete = 0, .position = "x"},
        {.id = 14, .modifiersCategoryId = 1, .isDelete = 1},
        {.id = 15, .modifiersCategoryId = 1, .isDelete = 0},
        {.id = 21, .modifiersCategoryId = 2, .isDelete = 0},
    });
    exclude(exclusionKeys::MODIFIERS, 15);
    receive<ProModiCatObject>(
        {{.productId = 7, .modfiercatId = 1}, {.productId = 7, .modfiercatId = 3}});
    // The productId of these records is matched against the categoryId of the request, which is 4
    // below, not against product 7.
    receive<ProductModifierObject>(
        {{.productId = 4, .modifierscategoriesId = 1, .forcedCount = 2},
         {.productId = 4, .modifierscategoriesId = 2, .forcedCount = 3}});
    // Just the last row can yield a choice. The first two name a deleted and an unknown modifier
    // category, and the next two name a deleted and an excluded modifier.
    receive<ProductModifierDirectMappingObject>({{.productId = 7, .modfierId = 11, .modCatId = 3},
                                                 {.productId = 7, .modfierId = 11, .modCatId = 99},
                                                 {.productId = 7, .modfierId = 14, .modCatId = 2},
                                                 {.productId = 7, .modfierId = 15, .modCatId = 2},
                                                 {.productId = 7, .modfierId = 12, .modCatId = 2}});
    receive<SizeExcludedModifiersObject>({{.sizeId = 8, .modfierId = 12}});

    // Group 1 is mapped both by the category with count 2 and by the product without a count; it
    // appears once, and the product's mapping wins. Group 2 appears twice, because directly mapped
    // modifiers form a group of their own beside the category's.
    EXPECT_THAT(groupsFor({.categoryId = 4, .productId = 7}),
                ElementsAre("2*3: 21", "1*0: 13 12 11", "2*0: 12"));
    // The kiosk drops what is hidden online, namely the category's group 2 and modifier 12 within
    // group 1. The directly mapped 12 stays.
    EXPECT_THAT(groupsFor({.categoryId = 4, .productId = 7, .forKiosk = true}),
                ElementsAre("1*0: 13 11", "2*0: 12"));
    // Size 8 rules out modifier 12 everywhere. The direct group is left with no modifier and so
    // disappears instead of showing up empty. Without a categoryId, the category's mappings play
    // no part.
    EXPECT_THAT(groupsFor({.productId = 7, .sizeId = 8}), ElementsAre("1*0: 13 11"));
}

TEST_F(MenuAccessTest, ASwitchedOffComboIsNeverOfferedOnTheKiosk)
{
    // Combo 2 is the one without isActive, and combo 4 is active but excluded below.
    receive<ComboObject>({{.comboId = 1, .comboName = "Lunch", .combo_cat_id = 5, .isActive = 1},
                          {.comboId = 2, .comboName = "Late lunch", .combo_cat_id = 5},
                          {.comboId = 3, .comboName = "Brunch", .isActive = 1},
                          {.comboId = 4, .comboName = "Lunch box", .isActive = 1}});
    exclude(exclusionKeys::COMBOS, 4);
    const auto found = [&](const ComboFilter& filter) {
        return fieldsOf(db.offers().getComboCoreFilteredWithCategory(filter),
                        &ComboObject::comboId);
    };
    // Text of blanks alone filters nothing. The inactive combo 2 is listed as long as isHidden is
    // not set.
    EXPECT_THAT(found({.text = "  "}), ElementsAre(1, 2, 3));
    EXPECT_THAT(found({.text = "LUNCH"}), ElementsAre(1, 2));
    // With isHidden set, the inactive combo 2 drops out, whether the search is by text or, as
    // below, by category.
    EXPECT_THAT(found({.text = "LUNCH", .isHidden = true}), ElementsAre(1));
    EXPECT_THAT(found({.categoryId = 5, .isHidden = true}), ElementsAre(1));
    // Looking up one combo by id ignores exclusions, so combo 4 is still found. An id that is not
    // a number finds nothing.
    EXPECT_TRUE(db.offers().comboCoreSingle("4"));
    EXPECT_FALSE(db.offers().comboCoreSingle("null"));
}

TEST_F(MenuAccessTest, AComboChoiceGoesWithItsProductButStaysWithoutOne)
{
    // Product 1 is deleted, product 2 is hidden, and product 3 has no record at all.
    receive<ProductObject>({{.id = 1, .isDelete = 1}, {.id = 2, .isDelete = 0, .isHidden = 1}});
    receive<ComboGroupProductObject>({{.productId = 1, .groupId = 5},
                                      {.productId = 2, .groupId = 5},
                                      {.productId = 3, .groupId = 5}});
    constexpr auto product = &ComboGroupProductObject::productId;
    // A choice is dropped for what its product record says, not for lacking one: 3 stays in both
    // lists, while the hidden 2 leaves just the second.
    EXPECT_THAT(fieldsOf(db.offers().groupProductCategoryObjects(5), product), ElementsAre(2, 3));
    EXPECT_THAT(fieldsOf(db.offers().groupProductCategoryObjectsExcludeHidden(5), product),
                ElementsAre(3));
}

TEST_F(MenuAccessTest, AMissingRecordIsFetchedOnceAndAMissIsNotRemembered)
{
    // Knows product 1 and any modifier, and counts each request, so the total shows which answers
    // were kept.
    struct BackOffice : RecordFetcher {
        int requests = 0;

        Task<std::optional<ProductObject>> singleProduct(qint64 id) override
        {
            ++requests;
            co_return id == 1 ? std::optional(ProductObject{.id = id}) : std::nullopt;
        }
        Task<std::optional<ModifiersObject>> singleModifier(qint64 id) override
        {
            ++requests;
            co_return std::optional(ModifiersObject{.id = id});
        }
    } backOffice;
    db.setRecordFetcher(&backOffice);

    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(finish(db.menu().getOrFetchProduct(1)));
        EXPECT_FALSE(finish(db.menu().getOrFetchProduct(2)));
        EXPECT_TRUE(finish(db.modifiers().getModifierObject(3)));
    }
    // Product 1 and modifier 3 cost one request each, as the second round finds them stored.
    // Product 2 is asked for in both rounds, since a miss leaves nothing behind: 1 + 2 + 1 = 4.
    EXPECT_EQ(backOffice.requests, 4);
}

TEST_F(MenuAccessTest, AFloorListsItsTablesByIdWithTheirOpenTickets)
{
    receive<TableModelObject>({{.id = 7, .name = "A", .tablesgroupId = 1},
                               {.id = 3, .name = "B", .tablesgroupId = 1},
                               {.id = 5, .tablesgroupId = 1, .isDelete = 1}});
    // Table 7 has a held and an unpaid ticket, both of which count as open. The paid one on table
    // 3 does not, and the one on table 5 goes with its deleted table.
    db.box<TicketsObject>().putAll({{.ticketId = "held", .tableId = 7, .ticketStatus = "HOLD"},
                                    {.ticketId = "paid", .tableId = 3, .ticketStatus = "PAID"},
                                    {.ticketId = "lost", .tableId = 5, .ticketStatus = "UNPAID"},
                                    {.ticketId = "open", .tableId = 7, .ticketStatus = "UNPAID"}});
    // Sorted by id, so tiles[0] is table 3 and tiles[1] is table 7.
    const std::vector<TableDataModel> tiles = db.setUp().getTableDataModelByGroup(1);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_THAT(tiles[0].tickets, IsEmpty());
    EXPECT_THAT(fieldsOf(tiles[1].tickets, &TicketsObject::ticketId), ElementsAre("held", "open"));
    // The plain table list is not sorted by id: 7, named A, comes before 3, named B.
    EXPECT_THAT(fieldsOf(db.setUp().getAllTablesByGroupId(1), &TableModelObject::id),
                ElementsAre(7, 3));
}

} // namespace
} // namespace vanu::test
