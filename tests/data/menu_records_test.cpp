/*
 * Checks that menu and set-up records keep their JSON form through parsing, storing, reading back
 * and writing out again, driven by one data file with a case per record type. A second test covers
 * surcharges and customer promotions, which are read from the side store and must be replaced, not
 * doubled, when the same id arrives again. The first test gives each round trip a database of its
 * own, while the second goes through the down sync of the fixture.
 */
#include "model/category_availability.h"
#include "model/combo_product_mapping_object.h"
#include "model/data_exlusion_object.h"
#include "model/modifier_category_object.h"
#include "model/payment_type_object.h"
#include "model/pro_modi_cat_object.h"
#include "model/product_modifier_direct_mapping_object.h"
#include "model/product_modifier_object.h"
#include "model/size_excluded_modifiers_object.h"
#include "support/data_fixture.h"
#include "support/paths.h"

#include <QFile>

namespace vanu::test {
namespace {

/// For each record type, menu_records.json holds a full form with its keys in the written order
/// ("given"), what reads back differently ("changed"), and the value of each key that may be left
/// out ("defaults").
class MenuRecordsTest : public DataFixture {
protected:
    // Each call opens a new store file, numbered by m_stores, so no record of an earlier round
    // trip can affect the id or content of this one.
    template <typename T>
    Json throughTheStore(const Json& form)
    {
        const QString name = T::recordType().entity.name;
        ObjectStore store(folder.filePath(name + QString::number(++m_stores)), modelOf<T>());
        return toJson(store.box<T>().get(store.box<T>().put(fromJson<T>(form))).value());
    }

    template <typename T>
    void check(const Json& cases)
    {
        SCOPED_TRACE(T::recordType().entity.name);
        const Json& row = cases.at(T::recordType().entity.name);
        const Json& given = row.at("given");
        const Json defaults = row.value("defaults", Json::object());

        // Starting from the given form keeps its key order. The comparison is made on dumped text,
        // so a key written in another place fails as surely as a wrong value.
        Json expected = given;
        expected.update(row.value("changed", Json::object()));
        EXPECT_EQ(throughTheStore<T>(given).dump(), expected.dump());

        // Without the optional keys, the record must come back with their defaults filled in, each
        // at its usual place.
        Json bare = given;
        for (const auto& [key, value] : defaults.items())
            bare.erase(key);
        expected.update(defaults);
        EXPECT_EQ(throughTheStore<T>(bare).dump(), expected.dump());

        // Whatever is left in bare has no default and is therefore required. Leaving it out must
        // throw, and so must a value of the wrong kind: a string is replaced by the number 1,
        // anything else by the string "1".
        for (const auto& [key, value] : bare.items()) {
            Json broken = given;
            broken.erase(key);
            EXPECT_THROW(std::ignore = fromJson<T>(broken), JsonError) << "without " << key;
            broken[key] = value.is_string() ? Json(1) : Json("1");
            EXPECT_THROW(std::ignore = fromJson<T>(broken), JsonError) << "wrong kind of " << key;
        }
    }

    template <typename... Records>
    void checkAll(const Json& cases)
    {
        // The count catches a case in the data that no listed type checks. The reverse, a type
        // without a case, fails at the lookup by name in check.
        EXPECT_EQ(cases.size(), sizeof...(Records));
        (check<Records>(cases), ...);
    }

private:
    int m_stores = 0;
};

TEST_F(MenuRecordsTest, EveryRecordSurvivesTheStoreWithItsKeysOrderAndDefaults)
{
    QFile file(sourcePath("tests/data/menu_records.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    checkAll<ProductObject, CategoryObject, SubCategoryObject, CategoryAvailability,
             ModifiersObject, ModifierCategoryObject, ProductModifierObject, ProModiCatObject,
             ProductModifierDirectMappingObject, SizeExcludedModifiersObject, SizesObject,
             PriceTagObject, ProductPriceTagObject, ProductTagObject, FilesObject, QuickNoteRoot,
             SelfKioskImage, DataExlusionObject, ComboObject, ComboGroupObject,
             ComboGroupProductObject, ComboCategoryGroupingObject, ProductsComboObject,
             ComboProductMappingObject, PromotionsObject, PromotionRulesObject, StaffObject,
             RolesObject, DiscountObject, VoidReasonObject, PaymentTypeObject, TableGroupObject,
             TableModelObject, PrinterObject, SurchargeObject>(parseJson(file.readAll()).value());
}

TEST_F(MenuRecordsTest, SideStoreRulesAreReplacedByTheirBackOfficeId)
{
    const auto list = [](const char* text) { return Json::parse(text); };
    db.downSync().write(listFromJson<SurchargeObject>(list(R"([
        {"id": 3, "label": "Old", "is_automatic": 1, "is_delete": 0},
        {"id": 4, "label": "Sunday", "is_automatic": 1, "is_delete": 0},
        {"id": 5, "label": "By hand", "is_automatic": 0, "is_delete": 0}])")));
    db.downSync().write(listFromJson<SurchargeObject>(
        list(R"([{"id": 3, "label": "New", "is_automatic": 1, "is_delete": 0}])")));
    // Surcharge 3 is found once, under its new label, and comes after 4 because the replacement
    // goes to the end. Surcharge 5 is not automatic and is not listed.
    const std::vector<SurchargeObject> surcharges = db.sideStore().getSurcharges();
    ASSERT_EQ(surcharges.size(), 2u);
    EXPECT_EQ(surcharges[0].label, "Sunday");
    EXPECT_EQ(surcharges[1].label, "New");

    // Rule 7 is switched off by the second write, and the entry without an id never becomes a live
    // rule, which leaves 8 alone.
    db.downSync().write(listFromJson<CustomerPromotions>(list(R"([
        {"id": 7, "enabled": true, "is_delete": false},
        {"id": 8, "enabled": true, "is_delete": false, "rule_set": "1,2", "rule_count": 9},
        {"enabled": true}])")));
    db.downSync().write(listFromJson<CustomerPromotions>(
        list(R"([{"id": 7, "enabled": false, "is_delete": false}])")));
    const std::vector<CustomerPromotions> rules = db.sideStore().getAllLiveCustomerPromotions();
    ASSERT_EQ(rules.size(), 1u);
    // The JSON key "id" is read into idd. Writing the rule out yields an empty object, so it
    // cannot be round-tripped like the records above.
    EXPECT_EQ(rules[0].idd, 8);
    EXPECT_EQ(rules[0].rule_set, "1,2");
    EXPECT_EQ(toJson(rules[0]), Json::object());
}

} // namespace
} // namespace vanu::test
