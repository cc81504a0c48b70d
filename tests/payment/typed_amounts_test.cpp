/*
 * Drives the payment screen and the customer and table screens with entries that their number
 * fields must refuse, and checks both the wording of the refusal and that the data stays put. One
 * test walks a table of cases, each pairing a closure that opens a field and types into it with
 * the text expected back. A snapshot string taken before the first case is compared after every
 * case, once the payment screen has been reopened. The cases share one ticket and one shop, so
 * each relies on the one before having changed nothing.
 */
#include "payment_screen_fixture.h"
#include "screens/shared/routes.h"

namespace vanu::test {
namespace {

// Id of the customer whose credit goes into the snapshot and whose screens the top-up and voucher
// cases open; the record must exist, as `stored()` dereferences it.
constexpr char mere[] = "111767643200010";

class TypedAmounts : public PaymentScreenFixture {
protected:
    /// What a refused entry must leave as it was: the ticket's money and adjustments, its lines,
    /// the customer's credit, and every payment record.
    [[nodiscard]] QString stored() const
    {
        const TicketsObject now = ticket();
        // A ticket with no guest count reads as 0 here, so a change from unset to 0 would not
        // show.
        QStringList parts{amountText(now.subtotal),  amountText(now.paid),
                          amountText(now.surcharge), amountText(now.gratuity),
                          amountText(now.discount),  QString::number(now.guest.value_or(0))};
        for (const OrderObject& line : db().lines().getOrdersByTicketId(ticketId))
            parts << amountText(line.tempRate) + '/' + amountText(line.rateOfDiscount);
        parts << amountText(db().customers().getCustomerById(mere)->credit);
        // Only the counts are compared: they catch a payment or ticket that a refused entry added,
        // not an edit to another ticket.
        parts << QString::number(db().box<PaymentRecordObject>().all().size())
              << QString::number(db().box<TicketsObject>().all().size());
        return parts.join(' ');
    }
};

// Each field is typed into as staff would, on its keypad or a keyboard, and saved.
TEST_F(TypedAmounts, WhatIsNoValueOfItsFieldIsRefusedByNameAndNothingIsStored)
{
    openTicket();
    ASSERT_TRUE(screen.shows("Total Amount to Pay\n$21.10"));
    const QString before = stored();
    const auto adjustment = [&](const QString& action, const QString& field) {
        // The inner closure outlives this call, so it copies `action` and `field`, which refer to
        // temporaries made from the literals below.
        return [=, this](const QString& typed) {
            screen.tap(action);
            screen.tap(field);
            screen.type(typed);
            screen.tap("Save");
        };
    };
    const auto lineDiscount = [&](const QString& typed) {
        screen.longPress("Long Black");
        screen.tap("Discount");
        screen.tap("Discount:");
        screen.type(typed);
        screen.tap("Save");
    };
    const auto linePrice = [&](const QString& typed) {
        screen.longPress("Long Black");
        screen.tap("Change Price");
        screen.tapKeys(typed);
        screen.tap("Ok");
    };
    const auto shares = [&](const QString& typed) {
        screen.tap("CASH");
        screen.tap("Split");
        screen.fill("Count", typed);
        screen.tap("Done");
    };
    const auto topUp = [&](const QString& typed) {
        navigator().push(CustomerTransactionsRoute{mere});
        screen.tap("Add Credit");
        screen.fill("Amount", typed);
        screen.tap("Cash");
    };
    const auto voucherByCash = [&](const QString& keys) {
        navigator().push(CustomerVouchersRoute{mere});
        screen.tap("Add");
        screen.tap("CASH");
        // Emptied first, so that the keys alone make up the amount and nothing already on the pad
        // runs into them.
        screen.tap("clear");
        screen.tapKeys(keys);
        screen.tap("Ok");
    };
    const auto guests = [&](const QString& typed) {
        navigator().push(TableRoute{});
        screen.tap("Table 1");
        screen.fill("Number of guests", typed);
        screen.tap("Ok");
    };
    const auto gratuity = adjustment("Gratuity", "Gratuity:");
    // Percentage and amount are separate fields with separate limits, yet both refusals say
    // Gratuity: 99999999999 is over 100 % in the one and too large an amount in the other.
    const auto gratuityAmount = adjustment("Gratuity", "Amount:");
    const auto surcharge = adjustment("Surcharge", "Surcharge");
    const auto discount = adjustment("Discount", "Discount:");
    const auto discountAmount = adjustment("Discount", "Amount:");
    const char* const tooLarge = "This amount is too large. A till takes at most 999,999.99.";
    struct Case {
        // `std::function` lets closures of different types stand in one table.
        std::function<void(const QString&)> enter;
        const char* typed;
        QString said;
        /// The refusal as it looks, once for each dialog.
        const char* picture = nullptr;
    };
    // 1e20 is refused for its form, as not a number, while 99999999999 is read as a number and
    // meets the field's upper limit.
    const Case cases[] = {
        {gratuity, "1e20", R"(Gratuity: "1e20" is not a number.)"},
        {gratuity, "99999999999", "Gratuity is at most 100 %."},
        {gratuity, "-5", "Gratuity cannot be below 0."},
        {gratuity, "1,2,3", R"(Gratuity: "1,2,3" is not a number.)"},
        {gratuityAmount, "99999999999", QString("Gratuity: ") + tooLarge, "refused-gratuity"},
        {gratuityAmount, "1,2,3", R"(Gratuity: "1,2,3" is not a number.)"},
        {surcharge, "1e20", R"(Surcharge: "1e20" is not a number.)"},
        {surcharge, "-5", "Surcharge cannot be below 0."},
        {surcharge, "1,2,3", R"(Surcharge: "1,2,3" is not a number.)"},
        {discount, "-5", "Discount cannot be below 0."},
        {discountAmount, "-5", "Discount cannot be below 0."},
        {discount, "1,2,3", R"(Discount: "1,2,3" is not a number.)"},
        {lineDiscount, "-5", "Discount cannot be below 0."},
        {lineDiscount, "1e20", R"(Discount: "1e20" is not a number.)"},
        {linePrice, "99999999999", QString("Price: ") + tooLarge, "refused-price"},
        {shares, "-5", "Split count cannot be below 0."},
        {shares, "1,2,3", R"(Split count: "1,2,3" is not a number.)"},
        {shares, "0", "Split count must be more than 0.", "refused-split-count"},
        {topUp, "1e20", R"(Amount: "1e20" is not a number.)"},
        {topUp, "99999999999", QString("Amount: ") + tooLarge},
        {topUp, "1,2,3", R"(Amount: "1,2,3" is not a number.)"},
        {topUp, "0", "Amount must be more than 0.", "refused-top-up"},
        {topUp, "", "Amount: enter a number."},
        {voucherByCash, "0", "Tendered Amount must be more than 0."},
        {voucherByCash, "99999999999", QString("Tendered Amount: ") + tooLarge},
        {guests, "-5", "Guests cannot be below 0.", "refused-guests"},
        {guests, "99999999999", "Guests is at most 9999."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        c.enter(c.typed);
        EXPECT_TRUE(screen.shows(c.said));
        if (c.picture)
            screen.pictureAtEverySize(c.picture);
        // Comes after the text and picture checks, which need the refusal still on screen, and
        // puts the payment screen back for the next case, whatever route this one pushed.
        navigator().replaceAll(PaymentRoute{.ticketId = ticketId});
        // An assert, since later cases start from this screen and would fail for no reason of
        // their own.
        ASSERT_TRUE(screen.shows("Total Amount to Pay\n$21.10"));
        EXPECT_EQ(stored(), before);
    }
    // Vouchers are not part of `stored()`, so the back office is asked once, after all the cases.
    EXPECT_EQ(shop.backOffice().count("vouchers"), 0u);
}

} // namespace
} // namespace vanu::test
