/*
 * Checks the kiosk's ordering rules without its screens: how a combo's price is spread over its
 * lines, what totals, coupons and modifier limits come to, how the combo builder moves from group
 * to group, and what may be offered for sale. The fixture's helpers first write products, groups
 * and options to the test database, and comboLines, KioskComboBuilder and SelfkioskController then
 * work on that same database. A builder's groups go straight into comboLines, which is how one
 * test follows picks through to the charged lines. The colour test uses no database and stands
 * outside the fixture.
 */
#include "base/money.h"
#include "model/pro_modi_cat_object.h"
#include "screens/kiosk/kiosk_look.h"
#include "screens/kiosk/kiosk_tiles.h"
#include "services/kiosk/kiosk_combo_builder.h"
#include "services/kiosk/kiosk_order.h"
#include "services/kiosk/kiosk_prefs.h"
#include "services/kiosk/selfkiosk_controller.h"
#include "store/pref_keys.h"
#include "support/data_fixture.h"

namespace vanu::test {
namespace {

class KioskRules : public DataFixture {
protected:
    ProductObject product(qint64 id, const QString& name, double price, int quantity = 1)
    {
        ProductObject made{.id = id, .categoryId = 1, .name = name, .salePrice = price};
        // The row is written before the quantity is set, because the quantity belongs to a
        // customer's pick and not to the stored product.
        db.downSync().write(std::vector{made});
        made.kioskQuantity = quantity;
        return made;
    }

    // Writes one group of combo 5 with an option row for each pair of product id and surcharge. An
    // option's id is the group id times 100 plus the product id, so group 1 with product 11 gives
    // 111. The ids stay distinct while product ids are below 100: product 111 in group 1 would
    // collide with product 11 in group 2, both being 211.
    ComboGroupObject group(qint64 id, int min, int max,
                           const std::vector<std::pair<qint64, double>>& choices)
    {
        const ComboGroupObject made{
            .id = id, .comboId = 5, .min = min, .max = max, .groupName = "G" + QString::number(id)};
        std::vector<ComboGroupProductObject> options;
        for (const auto& [productId, extra] : choices)
            options.push_back({.id = id * 100 + productId,
                               .productId = productId,
                               .groupId = id,
                               .extraPricee = extra});
        db.downSync().write(std::vector{made});
        db.downSync().write(std::move(options));
        return made;
    }

    // Leaves out modifiers, notes and discounts, so it suits lines whose whole price is in
    // tempRate.
    static double sum(const std::vector<OrderModel>& lines)
    {
        double total = 0;
        for (const OrderModel& line : lines)
            total += line.tempRate * line.count;
        return total;
    }

    const ComboObject combo{.comboId = 5, .comboName = "Meal", .comboPrice = 3.0, .isActive = 1};
};

TEST_F(KioskRules, PriceCombosToTheCent)
{
    struct Case {
        const char* what;
        std::vector<std::pair<ProductObject, double>> picks;
        std::optional<ProductObject> upgraded;
        double comboPrice;
        std::vector<double> unitPrices;
        double total;
    };
    const ProductObject fries = product(11, "Fries", 3.0);
    const ProductObject drink = product(12, "Drink", 2.5);
    const ProductObject burger = product(13, "Burger", 8.0);
    const ProductObject free = product(14, "Water", 0);
    // The total is the combo price, plus each unit's surcharge, plus the upgraded product at its
    // own price, spread over the units in proportion to their list prices. The first case comes to
    // 3.0 + 0.5 + 8.0 = 11.50 against list prices of 13.50, so the fries cost 3.0 x 11.5 / 13.5 =
    // 2.5556. Three burgers give 2.0 + 24.0 = 26.00 against 27.00. Where the list prices add up to
    // zero there is no proportion, and 9.00 over four units is 2.25 each.
    const std::vector<Case> cases{
        {"an upgrade", {{fries, 0}, {drink, 0.5}}, burger, 3.0, {2.5556, 2.1296, 6.8148}, 11.50},
        {"two premium sides", {{product(11, "Fries", 3.0, 2), 0.5}}, {}, 3.0, {2.0}, 4.00},
        {"an upgrade of three burgers",
         {{fries, 0}},
         product(13, "Burger", 8.0, 3),
         2.0,
         {2.8889, 7.7037},
         26.00},
        {"picks that cost nothing",
         {{free, 0}, {product(14, "Water", 0, 3), 0}},
         {},
         9.0,
         {2.25, 2.25},
         9.00},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        std::vector<std::pair<qint64, double>> choices;
        ComboGroupCart cart{.comboGroupObject = {}, .picks = {}};
        for (const auto& [pick, extra] : test.picks) {
            choices.emplace_back(pick.id, extra);
            cart.picks.push_back(pick);
        }
        // The ids repeat from case to case with other surcharges: option 111 is written with 0,
        // then 0.5, then 0 again, so the latest write has to count.
        cart.comboGroupObject = group(1, 1, 9, choices);
        ComboObject priced = combo;
        priced.comboPrice = test.comboPrice;
        const std::vector<OrderModel> lines =
            comboLines(db, {.combo = priced, .groups = {cart}, .upgraded = test.upgraded});
        ASSERT_EQ(lines.size(), test.unitPrices.size());
        for (std::size_t index = 0; index < lines.size(); ++index) {
            EXPECT_NEAR(lines[index].tempRate, test.unitPrices[index], 0.0001);
            EXPECT_EQ(lines[index].comboBatch, lines[0].comboBatch);
            EXPECT_EQ(lines[index].comboId, "5");
        }
        // Compared in whole cents, since the unit prices carry fractions of a cent that must still
        // add up to the exact total.
        EXPECT_EQ(toCents(sum(lines)), toCents(test.total));
    }
}

TEST_F(KioskRules, TotalCouponsAndChips)
{
    OrderModel line{.count = 2, .notePrice = 1.0, .rateOfDiscount = 10, .tempRate = 5.0};
    line.modifiers.push_back({.id = 1, .quantity = 2, .name = "Extra", .price = 0.5});
    EXPECT_EQ(amountText(kioskTotal({line})), "11.00");
    // The second argument takes a percentage off the whole: 11.00 less 10 percent is 9.90.
    EXPECT_EQ(amountText(kioskTotal({line}, 10)), "9.90");

    const auto coupon = [](int min, int max, int isDelete = 0, int isKiosk = 1) {
        CouponData made{.isDelete = isDelete, .isKiosk = isKiosk};
        made.rules.minOrderValue = min;
        made.rules.maxOrderValue = max;
        return made;
    };
    // These are judged against an order of 80. A maximum of 0 sets no upper limit, so 20 to 0
    // passes. A maximum of 50 turns the order down when a minimum is set too: 20 to 50 fails, yet
    // 0 to 50 passes. The last two have no limits and fail on their flags.
    const std::vector<std::pair<CouponData, bool>> cases{
        {coupon(0, 50), true},   {coupon(20, 50), false},  {coupon(20, 0), true},
        {coupon(100, 0), false}, {coupon(0, 0, 1), false}, {coupon(0, 0, 0, 0), false},
    };
    for (const auto& [offered, allowed] : cases)
        EXPECT_EQ(eligibleCoupons({offered}, 80).size(), allowed ? 1U : 0U);

    // The text keeps at least one decimal, as in 3.0, and drops the rounding noise that 3 x 1.10
    // leaves in a double.
    const std::vector<std::tuple<int, double, const char*>> chips{
        {3, 1.10, "3.3"}, {2, 1.5, "3.0"}, {3, 1.5, "4.5"}};
    for (const auto& [quantity, price, shown] : chips)
        EXPECT_EQ(chipAmount({.quantity = quantity, .price = price}), shown);
}

TEST_F(KioskRules, KeepModifierGroupsWithinTheirLimits)
{
    // Taps the modifiers in the given order and writes out what stays chosen. The id serves as the
    // name, so 2x1 is one unit of modifier 2.
    const auto taps = [](int max, int allowSame, const std::vector<qint64>& picked) {
        ProductObject burger{.id = 1, .kioskQuantity = 1};
        const ModifierCategoryObject sauces{
            .modicatId = 7, .maxModifier = max, .allowSame = allowSame};
        for (const qint64 id : picked) {
            addMod(burger,
                   {.id = id, .modifiersCategoryId = 7, .modifiersName = QString::number(id)},
                   sauces, sauces);
        }
        QStringList chosen;
        for (const ModifiersObject& modifier : burger.kioskModifiers)
            chosen << modifier.modifiersName + "x" + QString::number(modifier.kioskCount);
        return chosen.join(' ');
    };
    // In a full group a new modifier pushes out the one chosen first.
    EXPECT_EQ(taps(2, 1, {1, 2, 3}), "2x1 3x1");
    // Tapping a chosen modifier again in a full group changes nothing, whichever way allowSame is
    // set.
    EXPECT_EQ(taps(2, 1, {1, 2, 1}), "1x1 2x1");
    EXPECT_EQ(taps(2, 0, {1, 2, 1}), "1x1 2x1");
    // Below the limit a repeated tap raises the count, here even with allowSame at 0.
    EXPECT_EQ(taps(3, 0, {1, 1}), "1x2");
    // A limit of 0 acts like a limit of 1: the second tap replaces the first.
    EXPECT_EQ(taps(0, 1, {1, 2}), "2x1");
}

TEST_F(KioskRules, WalkACombo)
{
    const ProductObject main = product(21, "Main", 10);
    product(22, "Side", 4);
    product(23, "Other side", 4);
    product(24, "Sauce", 1);
    group(1, 1, 2, {{21, 0}});
    group(2, 1, 1, {{22, 0}, {23, 1.5}});
    group(3, 0, 1, {{24, 0}});

    KioskComboBuilder builder(db, combo);
    // A group with one product and nothing to choose fills itself, with its maximum.
    EXPECT_EQ(builder.walk(), KioskComboBuilder::Next::Wait);
    // Positions count from 0 and group ids from 1, so this is G2, the first group with a real
    // choice.
    EXPECT_EQ(builder.current(), 1);
    EXPECT_EQ(builder.groups()[0].units(), 2);
    EXPECT_EQ(builder.heading(1), "Choose Your Choice of 1 G2 options");

    ProductObject side = *db.menu().getFoodById(22);
    EXPECT_EQ(std::get<KioskComboBuilder::Next>(builder.pick(side)),
              KioskComboBuilder::Next::AskOptional);
    // G3 has a single product as G1 does, but its minimum of 0 makes it a question to the
    // customer, so it is not filled by itself.
    EXPECT_EQ(builder.current(), 2);
    // "No" on the last, optional group still runs the final check.
    EXPECT_EQ(builder.skipOptional(), KioskComboBuilder::Next::Validate);
    EXPECT_EQ(builder.current(), 2);
    EXPECT_FALSE(builder.shortfall());

    // Taking units back, down to none.
    ASSERT_TRUE(builder.selectGroup(0));
    // The removal acts on the selected group, and its argument is the position of the pick within
    // that group.
    builder.removeOne(0);
    EXPECT_EQ(builder.groups()[0].units(), 1);
    builder.removeOne(0);
    // This is one removal more than there are units, and it must leave the count at 0.
    builder.removeOne(0);
    EXPECT_EQ(builder.groups()[0].units(), 0);
    // The figure is the group's minimum of 1, not the maximum of 2 that the automatic filling
    // used.
    EXPECT_EQ(builder.heading(0), "Choose Your Choice of 1 G1 options");
    const auto shortfall = builder.shortfall();
    ASSERT_TRUE(shortfall);
    EXPECT_EQ(shortfall->message, "G1 need a minimum of 1 products");
}

TEST_F(KioskRules, EachSetUpOfAComboPickIsTakenBackOnItsOwnWithItsModifiers)
{
    ProductObject burger = product(31, "Burger", 9);
    db.downSync().write(std::vector{ModifierCategoryObject{.modicatId = 8, .maxModifier = 3}});
    db.downSync().write(
        std::vector{ModifiersObject{.id = 81, .modifiersCategoryId = 8, .isDelete = 0},
                    ModifiersObject{.id = 82, .modifiersCategoryId = 8, .isDelete = 0}});
    db.downSync().write(std::vector{ProModiCatObject{.id = 1, .productId = 31, .modfiercatId = 8}});
    group(6, 1, 4, {{31, 0}});
    KioskComboBuilder builder(db, combo);
    // The modifier's count equals the quantity, so one unit's share of it is 1. Both set-ups
    // together make 3 units, which stays below the group's maximum of 4.
    const auto setUp = [&](qint64 modifier, int quantity) {
        ProductObject pick = burger;
        pick.kioskQuantity = quantity;
        pick.kioskModifiers = {
            {.id = modifier, .modifiersCategoryId = 8, .price = 1.5, .kioskCount = quantity}};
        std::ignore = builder.pick(pick);
    };
    setUp(81, 1);
    setUp(82, 2);
    // The same product gives two picks because the modifiers differ; merged, they would no longer
    // tell which units carry 81 and which 82.
    ASSERT_EQ(builder.groups()[0].picks.size(), 2U);

    // One unit of the second set-up goes with its share of the paid modifier; the first stays.
    builder.removeOne(1);
    const auto& picks = builder.groups()[0].picks;
    ASSERT_EQ(picks.size(), 2U);
    EXPECT_EQ(picks[0].kioskQuantity, 1);
    EXPECT_EQ(picks[0].kioskModifiers.at(0).kioskCount, 1);
    EXPECT_EQ(picks[1].kioskQuantity, 1);
    EXPECT_EQ(picks[1].kioskModifiers.at(0).kioskCount, 1);
    builder.removeOne(1);
    ASSERT_EQ(builder.groups()[0].picks.size(), 1U);
    EXPECT_EQ(builder.groups()[0].picks[0].kioskModifiers.at(0).id, 81);

    // What is left is what the lines charge for, and they name the same staff as plain lines.
    Pref::removePref(prefs::staffId.key);
    const std::vector<OrderModel> lines =
        comboLines(db, {.combo = combo, .groups = builder.groups(), .upgraded = {}});
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].modifiers.size(), 1U);
    EXPECT_EQ(lines[0].modifiers[0].id, 81);
    EXPECT_EQ(lines[0].createBy, 1);
    EXPECT_EQ(plainLine(burger).createBy, 1);
}

TEST_F(KioskRules, ACombosSwitchedOffProductsAreSoldOutAndItsHiddenOnesAbsent)
{
    // The terminal's switch writes 1, the back office 2: any value but 0 is switched off.
    for (const auto& [id, inactive] : {std::pair{41, 0}, {42, 1}, {43, 2}, {44, 3}}) {
        ProductObject made = product(id, "P" + QString::number(id), 4);
        made.is_inactive = inactive;
        // The helper has already stored this product without the flag, so the changed copy must be
        // written again to count.
        db.downSync().write(std::vector{made});
    }
    ProductObject hidden = product(45, "P45", 4);
    hidden.isHidden = 1;
    db.downSync().write(std::vector{hidden});
    group(4, 1, 1, {{41, 0}, {42, 0}, {43, 0.5}, {44, 0}, {45, 0}});

    const KioskComboBuilder builder(db, combo);
    const auto options = builder.optionsOf(0);
    // Product 45 is hidden and drops out, while the three switched-off ones stay in the list.
    ASSERT_EQ(options.size(), 4U);
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(options[index].product.id, 41 + index);
        EXPECT_EQ(options[index].soldOut, index > 0) << index;
    }
    // A sold-out option keeps its surcharge.
    EXPECT_EQ(options[2].extraPrice, 0.5);
}

TEST(KioskColours, ComeFromTheShopsConfiguration)
{
    using kiosk::containerBackground;
    using kiosk::textColour;
    const QColor grey(0x22, 0x22, 0x22);
    // Before the back office has answered, and after an answer without data.
    EXPECT_EQ(textColour(Json::object()), std::nullopt);
    // The second argument chooses the fallback, grey for true and white for false; a readable
    // colour from the shop overrides both.
    EXPECT_EQ(containerBackground(Json::object(), true), grey);
    EXPECT_EQ(containerBackground(Json::object(), false), QColor(Qt::white));
    EXPECT_EQ(textColour(Json()), std::nullopt);
    EXPECT_EQ(containerBackground(Json(), true), std::nullopt);

    // Hex digits are read with or without the leading #.
    const Json shop{{"kiosk_font", "F2B126"}, {"container_background_color", "#2b2b2b"}};
    EXPECT_EQ(textColour(shop), QColor(0xF2, 0xB1, 0x26));
    EXPECT_EQ(containerBackground(shop, false), QColor(0x2B, 0x2B, 0x2B));
    // A number or a colour name counts as no setting, although QColor itself knows the name blue.
    const Json unreadable{{"kiosk_font", 12}, {"container_background_color", "blue"}};
    EXPECT_EQ(textColour(unreadable), std::nullopt);
    EXPECT_EQ(containerBackground(unreadable, true), grey);
}

TEST_F(KioskRules, SuggestOnlyWhatIsOnSale)
{
    SelfkioskController kiosk(db);
    ProductObject juice = product(31, "Juice", 6);
    product(32, "Cake", 7);
    ProductObject sold = product(33, "Muffin", 5);
    sold.is_inactive = 1;
    ProductObject hidden = product(34, "Slice", 5);
    hidden.isHidden = 2;
    db.downSync().write(std::vector{sold, hidden});
    for (const qint64 id : {32, 31, 33, 34})
        kiosk.addSuggestedProducts({.id = id});
    kiosk.addSuggestedProducts(juice);
    // Adding the juice twice leaves one entry. Switched-off and hidden products are stored as
    // well, and are left out when the suggestions are read.
    EXPECT_EQ(Pref::get(prefs::kioskSelectedProducts), ",32,31,33,34");

    // The juice is already in the cart, 33 is switched off and 34 is hidden, which leaves the
    // cake.
    const std::vector<OrderModel> offered =
        kiosk.getFilteredSuggestedItems({OrderModel{.count = 1, .menu = juice}});
    ASSERT_EQ(offered.size(), 1U);
    EXPECT_EQ(offered[0].menu.name, "Cake");
    EXPECT_EQ(offered[0].count, 1);
    EXPECT_EQ(offered[0].tempRate, 7);

    kiosk.deleteSuggestedProducts("99");
    // A word, a gap between commas and an id without a product are passed over, which leaves 32.
    Pref::set(prefs::kioskSelectedProducts, "32,word,,99");
    ASSERT_EQ(kiosk.getAllSuggestedProducts().size(), 1U);
}

TEST_F(KioskRules, ACategoryTileIsAsHighAsTheShopSaysButNeverBelowAFingertip)
{
    // 64 is both the lower limit and the fallback for text that is no number. Spaces around a
    // number are ignored, and 80.5 rounds up to 81.
    for (const auto& [stored, height] : std::vector<std::pair<QString, int>>{
             {"60", 64}, {"40", 64}, {" 70 ", 70}, {"80.5", 81}, {"tall", 64}, {"", 64}}) {
        Pref::set(prefs::kioskCategoryHeight, stored);
        EXPECT_EQ(categoryTileHeight(), height) << stored.toStdString();
    }
    // In the staff's mode the toggle takes the tile's start, and the rest of it selects.
    EXPECT_TRUE(isOnCategoryToggle({30, 20}));
    EXPECT_FALSE(isOnCategoryToggle({120, 20}));
}

} // namespace
} // namespace vanu::test
