/*
 * Checks the printed layouts without a printer. A prepared ticket and a printer record go into a
 * layout function, and PrintJob::decode turns the resulting printer bytes back into text, styles
 * and runs. Whole printouts are compared with stored text files, while single rules such as
 * rounding, tax, headings, logos and the cut have tests of their own. The tests start from the
 * same lunch ticket and change the parts they need, and preferences set before a layout call steer
 * its result.
 */
#include "model/order_type.h"
#include "sandbox/printers/print_job.h"
#include "services/printing/bill_receipt.h"
#include "services/printing/kitchen_receipt.h"
#include "services/printing/notice_layouts.h"
#include "services/printing/print_prefs.h"
#include "services/printing/printer_commands.h"
#include "support/paths.h"
#include "support/pref_fixture.h"

#include <QImage>

namespace vanu::test {
namespace {

using sandbox::PrintJob;
using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// The price goes into tempRate, the rate for one unit; count stays separate and may be a fraction,
// as in the salad's 1.5.
PreparedLine line(double count, const QString& name, double price, const CategoryObject& category)
{
    return {{.count = count, .tempRate = price, .menu = {.name = name}}, category};
}

/// A dine-in ticket with a combo, modifiers, a note, discounts and a void line.
PreparedTicket lunch()
{
    // Food has the lower position, so kitchen tickets put it ahead of Drinks although the drink is
    // entered first.
    const CategoryObject drinks{.id = 1, .catName = "Drinks", .position = 2};
    const CategoryObject food{.id = 2, .catName = "Food", .position = 1};
    std::vector lines{line(2, "Flat White", 5, drinks), line(1, "Burger", 12, food),
                      line(1, "Fries", 4, food), line(1.5, "Garden salad", 10, food),
                      line(1, "Soup", 9, food)};
    lines[0].size = "Large";
    lines[0].modifiers = {{.quantity = 2, .name = "Oat milk", .price = 0.5}};
    // The two parts share an id and a batch, which is what ties them into one deal. Both carry the
    // price of the whole deal, 12 + 4 = 16, so a layout must not add it up per part.
    for (PreparedLine* part : {&lines[1], &lines[2]}) {
        part->comboId = "7";
        part->comboBatch = "first";
        part->comboName = "Lunch Deal";
        part->comboCombinedPrice = 16;
    }
    lines[3].rateOfDiscount = 20;
    lines[3].kitchenNote = "No onion, please";
    lines[3].notePrice = 1;
    // The void line has a discount too, so that a layout which forgets to leave it out of the sums
    // changes the expected paper.
    lines[4].voidItem = 1;
    lines[4].rateOfDiscount = 50;

    return {.ticket = {.ticketId = "111773",
                       .guest = 3,
                       .ticketType = orderTypes::dining,
                       .ticketStatus = "UNPAID",
                       .surcharge = 5,
                       .discount = 10,
                       .subtotal = 40,
                       .shortId = "#12",
                       .createAt = Clock::nowMs() - 600'000,
                       .discountReason = "Regular",
                       .co_ref_note = "Birthday!",
                       .pagerNo = "17"},
            .lines = lines,
            .tableName = "Table 4",
            .customer =
                CustomerObject{.tel = "021 555", .name = "Ana", .addressLine1 = "1-3 Quay St"},
            .createdBy = "Sam",
            .payments = {{.name = "Cash", .amount = 30}}};
}

class PrintLayouts : public PrefFixture {
protected:
    [[nodiscard]] PrintJob receipt() const
    {
        return PrintJob::decode(BillReceipt::getBillReceipt(printer, order));
    }
    // The layouts of KitchenReceipt share one signature, so a test passes the one it wants and the
    // rest is the same. The default is the plain kitchen ticket.
    [[nodiscard]] PrintJob
    kitchen(decltype(&KitchenReceipt::getKitchenReceipt) layout = KitchenReceipt::getKitchenReceipt,
            bool reprint = false) const
    {
        return PrintJob::decode(layout(printer, order, reprint));
    }

    /// Compares with a file of tests/printing/expected, so that a change reads as on paper.
    static void expectPaper(const PrintJob& job, const QString& name)
    {
        // With VANU_RECORD_PRINTOUTS set, the file is first overwritten with the present printout,
        // so the comparison below then passes by itself; read the change in the files before
        // keeping it. Without the variable the condition stops early and the file is not touched.
        // It must be closed after writing, since an open QFile cannot be opened again. The text
        // holds no styles, which is why tests check styleOf separately.
        QFile file(sourcePath("tests/printing/expected/" + name + ".txt"));
        if (qEnvironmentVariableIsSet("VANU_RECORD_PRINTOUTS") && file.open(QIODevice::WriteOnly)) {
            file.write(job.text.toUtf8());
            file.close();
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        EXPECT_EQ(job.text.toStdString(), file.readAll().toStdString());
    }

    PrinterObject printer{.header = "Harbour Cafe",
                          .footer = "Thank you",
                          .font = "5",
                          .barCodeVisibility = true,
                          .orderTypeVisibility = true,
                          .customerDetailsVisibility = true,
                          .invoiceNumberVisibility = true,
                          .timeVisibility = true,
                          .itemHeight = "2",
                          .departmentVisibility = true,
                          .meta_data = R"({"beep_count": 3})"};
    PreparedTicket order = lunch();
};

TEST_F(PrintLayouts, Receipt)
{
    const PrintJob job = receipt();
    expectPaper(job, "receipt");
    EXPECT_EQ(job.styleOf("Soup(Canceled)"), "reverse 1x1");
    EXPECT_EQ(job.styleOf("#12"), "centre 1x2");
    // fromHex skips the spaces, which only set the commands apart. The 03 in the first group
    // matches the printer's beep_count, and the end is the feed and cut of an empty cut setting.
    EXPECT_TRUE(
        job.bytes.endsWith(QByteArray::fromHex("1B420309 1B6402 1B6402 0A0A0A0A0A 1D5630")));
}

TEST_F(PrintLayouts, AReceiptPaidToTheCentShowsNothingRemaining)
{
    // The discount is a percentage: 10.10 less 3% is 9.797, which rounds to 9.80. The payments,
    // 9.70 and 0.10, add up to slightly under 9.80 in binary, so a plain comparison of doubles
    // could leave a remainder on paper. The total also takes in the cash paid out: 9.80 + 20 =
    // 29.80.
    order.ticket = {.discount = 3, .subtotal = 10.1};
    order.payments = {{.amount = 9.7}, {.amount = 0.1, .cashOut = 20}};
    EXPECT_THAT(receipt().text.toStdString(),
                AllOf(Not(HasSubstr("Remaining")), HasSubstr("Eftpos Cashout  : $20.00"),
                      ContainsRegex("Total +: +\\$29.80")));
}

TEST_F(PrintLayouts, EveryLayoutTakesTaxAtTheShopsRate)
{
    Pref::setAll({{prefs::variableTax, true}, {prefs::kitchenPrintPrices, true}});
    // Prices include tax, so 15% of 115 is 115 * 15 / 115 = 15.00, and 10% is 115 * 10 / 110 =
    // 10.45. The surcharge is there to show that it does not enter this sum: with it the figures
    // would be higher.
    order.ticket = {.surcharge = 50, .subtotal = 115};
    for (const auto& [rate, tax] : {std::pair{"15", "15.00"}, {"10", "10.45"}, {"0", "0.00"}}) {
        Pref::set(prefs::taxPercent, rate);
        for (const PrintJob& job : {receipt(), kitchen(KitchenReceipt::getKitchenBillReceipt),
                                    kitchen(KitchenReceipt::groupedReceipt)})
            EXPECT_THAT(job.text.toStdString(), ContainsRegex(std::string("GST +: +\\$") + tax));
    }
}

TEST_F(PrintLayouts, TheItemDiscountIsTheSumOfThePrintedDiscounts)
{
    Pref::set(prefs::kitchenPrintPrices, true);
    const CategoryObject food{.id = 2, .catName = "Food"};
    // Half of 17.35 is 8.675, printed as 8.68 on each line. The sum must be 8.68 + 8.68 = 17.36;
    // taking half of 34.70 would give 17.35, and the customer could not add up the paper.
    order.lines = {line(1, "Pie", 17.35, food), line(1, "Tart", 17.35, food)};
    for (PreparedLine& pastry : order.lines)
        pastry.rateOfDiscount = 50;
    order.ticket = {.subtotal = 17.35};
    const std::string printed = receipt().text.toStdString();
    EXPECT_THAT(printed, AllOf(ContainsRegex("Discount +-8.68"),
                               ContainsRegex("Item Discount +: +\\$17.36")));
    EXPECT_THAT(kitchen(KitchenReceipt::getKitchenBillReceipt).text.toStdString(),
                ContainsRegex("Item Discount +: +\\$17.36"));
}

TEST_F(PrintLayouts, KitchenTicket)
{
    // Without this preference the void soup would be missing, and the style check on it would have
    // nothing to find.
    Pref::set(prefs::printVoidOrder, true);
    const PrintJob job = kitchen();
    expectPaper(job, "kitchen");
    EXPECT_EQ(job.styleOf("Soup"), "reverse 2x1");
    EXPECT_EQ(job.styleOf("#12"), "bold centre 3x2");
    EXPECT_EQ(job.styleOf("Oat milk"), "1x1");
}

TEST_F(PrintLayouts, GroupedKitchenTicketKeepsLinesWithoutACategory)
{
    Pref::setAll({{prefs::groupCategory, true},
                  {prefs::categoryRuleCharacter, "="},
                  {prefs::ruleLength, "20"},
                  {prefs::printLetterFormat, "ALL_CAPS"}});
    // Burger loses its category while Fries, the other part of the same deal, keeps it. The line
    // must still be printed.
    order.lines[1].category.reset();
    order.ticket.ticketType = orderTypes::onlinePickup;
    order.ticket.deliveryType = "SCHEDULED";
    // One hour ahead, so that the order counts as scheduled for later.
    order.ticket.deliveryTime = Clock::nowMs() + 3'600'000;
    order.ticket.paymentType = "Card";
    expectPaper(kitchen(KitchenReceipt::getKitchenReceipt, true), "kitchen_grouped_online");
}

TEST_F(PrintLayouts, SubCategoryHeadingsNameOnlyWhatChanged)
{
    Pref::set(prefs::subCategoryPrint, true);
    for (PreparedLine& each : order.lines)
        each.subCategory = {.subName = each.isInCombo() ? "Grill" : "Cold",
                            .position = !each.isInCombo()};

    QStringList headings;
    for (const sandbox::PrintRun& run : kitchen().runs) {
        if (run.text.startsWith("Food") || run.text.startsWith("Drinks"))
            headings << run.text;
    }
    // The drink is Cold as well, but Cold was already the last subheading printed, so Drinks
    // stands without it and keeps the space that follows its name.
    EXPECT_EQ(headings, QStringList({"Food Grill", "Food Cold", "Drinks "}));
}

TEST_F(PrintLayouts, KitchenTicketWithPrices)
{
    expectPaper(kitchen(KitchenReceipt::getKitchenBillReceipt), "kitchen_with_prices");
}

TEST_F(PrintLayouts, SlipsAreOneForEachPrintedLine)
{
    // The right side is built before the assignment, so meta_data is still the fixture's value
    // when it is copied.
    printer = {.header = "Grill", .beep = true, .meta_data = printer.meta_data};
    order.ticket.ticketType = orderTypes::onlineOrderNew;
    order.ticket.deliveryType = "ASAP";
    order.ticket.deliveryTime = Clock::nowMs();
    expectPaper(kitchen(KitchenReceipt::groupedReceipt), "kitchen_slips");

    // What remains is the void soup, and printVoidOrder is not set here. The result must be no
    // bytes at all, not even a feed or a cut, or the printer would push out blank paper. The
    // braces copy the line before the vector drops its old ones.
    order.lines = {order.lines.back()};
    EXPECT_EQ(kitchen(KitchenReceipt::groupedReceipt).bytes, "");
}

TEST_F(PrintLayouts, VoucherAndAccountReceipt)
{
    Voucher voucher{
        .voucherCode = "01234567890", .value = 50, .createdAt = "2026-03-09T01:00:00.000000Z"};
    expectPaper(PrintJob::decode(voucherLayout(printer, voucher, order.customer,
                                               "Valid for a year from the day of issue. Not "
                                               "exchangeable for cash.")),
                "voucher");
    // A code with letters and a dash gets no barcode but must still be readable as text. The
    // customer and the terms are left out as well, so this also covers a voucher without them.
    voucher.voucherCode = "GIFT-1";
    EXPECT_THAT(PrintJob::decode(voucherLayout(printer, voucher, {}, {})).text.toStdString(),
                AllOf(HasSubstr("GIFT-1"), Not(HasSubstr("barcode"))));

    const AccountTransaction payment{
        .record = {.name = "Cash", .amount = 115, .ticketId = "111773", .date = Clock::nowMs()},
        .amountToPay = 20,
        .totalCredits = 100};
    expectPaper(PrintJob::decode(accountReceiptLayout(printer, payment, "Sam")), "account_receipt");
}

TEST_F(PrintLayouts, AnUnreadableLogoIsLeftOut)
{
    printer.topLogo = folder.filePath("missing.png");
    printer.bottomLogo = folder.filePath("logo.png");
    QImage logo(300, 100, QImage::Format_RGB32);
    logo.fill(Qt::black);
    ASSERT_TRUE(logo.save(*printer.bottomLogo));

    // One picture for two logos: the missing top file is passed over and the bottom one still
    // prints.
    EXPECT_EQ(receipt().text.count("[picture"), 1);
    // 300x100 at half size is 150x50. The width comes out as 152 because a row of dots is packed
    // in whole bytes of eight.
    EXPECT_TRUE(receipt().text.contains("[picture 152x50]"));
    EXPECT_TRUE(kitchen(KitchenReceipt::groupedReceipt).text.contains("[picture 152x25]"));
}

TEST_F(PrintLayouts, TheCutFollowsTheSetting)
{
    // An empty setting gives line feeds and the default cut, "1" picks a built-in command, and
    // other text is sent as the command itself: the escape character and i arrive as 1B69. The i
    // is not a hex digit, so it does not run into the escape before it.
    for (const auto& [setting, bytes] : {std::pair{"", "1B6402 0A0A0A0A0A 1D5630"},
                                         {"1", "1B6402 1C2E 1B6D"},
                                         {"\x1Bi", "1B6402 1C2E 1B69"}}) {
        Pref::set(prefs::paperCutCommand, setting);
        // A new generator for each setting, so that bytes() holds just one cut.
        escpos::Generator printout;
        utils::cutCommand(printout);
        EXPECT_EQ(printout.bytes(), QByteArray::fromHex(bytes));
    }
}

} // namespace
} // namespace vanu::test
