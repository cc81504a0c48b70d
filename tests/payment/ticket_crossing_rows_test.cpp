// Money that crossed between two terminals and went wrong on the way, one case each: this till is
// one of the two, and the other's copies and records arrive as its relay or the back office
// brings them. Each ends with what really moved.
#include "data/down_sync_writer.h"
#include "model/copy_rule.h"
#include "payment/payment_fixture.h"
#include "services/customers/account_payment.h"
#include "services/ordering/order_session.h"
#include "services/promotions/promotion_prompts.h"

namespace vanu::test {
namespace {

class TicketCrossingRows : public PaymentFixture {
public:
    struct Row {
        const char* name;
        void (TicketCrossingRows::*run)();
    };

    void aKioskOrderPaidAtTheCounterWhileItsKioskWithdrawsIt();
    void aKioskOrderWithdrawnWhenItsWindowClosedThenChargedLate();
    void anOlderCopyOfARefundedLine();
    void aFullyRefundedTicketWhoseNoteAnotherTillEdits();
    void aLineTakenOffAPartPaidTicket();
    void aLineSplitOffHereWhileTheOtherTillPaysForIt();
    void tablesMergedHereWhileTheOtherTillTakesMoneyOnOne();
    void aCakeMadeCheaperThereWhileTablesAreMergedHere();
    void aTicketVoidedHereWhileTheOtherTillTakesTheCard();
    void aDiscountHereWhileTheOtherTillTakesTheFullTotal();
    void aBackOfficeReplyWhoseRecordsCoverATicket();
    void aDiscountChangedTwiceHereWhileTheOtherTillEditsTheNote();
    void aDiscountChangedThereAfterTheOneHereOnAClockBehind();
    void aVoidedTicketWhoseMoneyIsGivenBack();
    void aLineMovedTwiceHereWhileTheOtherTillPaysForIt();
    void aLateCardOnATicketRefundedInFull();
    void aBurgerSplitOffHereWhileTheOtherTillNotesTheLine();
    void aTicketClosedThereThenPutOnAnAccountHere();
    void aTicketPaidUpThereWithNothingToPayThenPutOnAnAccountHere();
    void aVoidSentUpHereWhileTheOtherTillSendsUpItsCard();
    void aGratuityThereWhileAPaymentHereIsAwaited();
    void aCakeMadeDearerHereAfterACopyFromAClockAhead();
    void aMergedTicketVoidedWhileTheOtherTillTakesMoneyOnIt();
    void everyLineReturnedUnpaidHereWhileTheOtherTillMergesATicketIntoIt();
    void aReturnThereWhoseLineComesBeforeItsRefund();
    void aTicketSettledByItsRecordsOnATillWhoseClockIsBehind();
    void anAccountTicketWhoseLinesWereAllReturnedThereThenPayAllHere();
    void aRefundThereWhileThisTillSettlesTheTicket();
    void aPaidTicketMadeDearerHere();
    void aTicketGivenBackInPartsOnTwoTills();
    void aPartPaymentGivenBackWhileOwingThenThePaidCopyBeforeItsMoney();
    void aLineSplitOffHereWhileTheOtherTillReturnsAUnitOfItUnpaid();
    void aLineSplitOffAndMergedBackThereWhoseCopiesComeInReverse();
    void aLineSplitOffHereWhileTheOtherTillMergesTheTicketAway();
    void aGratuityThereOnATicketSettledAndGivenBackBeyondItsLinesHere();
    void aTicketSettledAndGivenBackBeyondItsLinesThere();
    void aTicketPaidUpThereWithNothingTakenWhoseVoidsComeLast();
    void everyLineReturnedOnBothTillsGivenBackBeyondWhatWasTaken();
    void paidUpHereOwingNothingWhileTheOtherTillEditsIt();
    void everyLineReturnedThereThenSettledBeforeTheReturnsCome();
    void aNoteEditedTwiceHereThenTheFirstCopyComesBack();
    void tablesMergedHereWhileTheLineOfASplitThereIsOnItsWay();
    void tablesMergedHereWhileTheOtherTillMergesTwoOfThem();
    void tablesMergedOnBothTillsThenTheOtherTakesMoneyOnTheTicketThatLeft();
    void aLineSplitOffHereOnAClockSetBackWhileTheOtherTillMergesTheTicket();
    void aLineSplitOffHereOnAClockSetBackThenTheTableMergedIntoIt();
    void aLineSplitOffHereOnAClockSetBackThenTheOtherTillMergesTheTableIntoIt();
    void aTicketMergedHereTwiceWhileTheOtherTillTakesMoneyOnIt();
    /// The cake split off to a ticket of its own on this till, its clock set back ten minutes:
    /// the split ticket seems the older of the table's two. Gives its id.
    QString cakeSplitOffOnAClockSetBack();
    /// The money that the other till took on `from` went where that ticket went, `into`, which
    /// then owes `due`.
    void expectMoneyFollowed(const QString& from, const QString& into, qint64 taken, qint64 due)
    {
        EXPECT_EQ(db.payments().takenCents(from), 0);
        EXPECT_EQ(db.payments().takenCents(into), taken) << "the money went where the ticket went";
        EXPECT_EQ(db.payments().dueCents(into), due);
    }
    void aTicketSettledAndGivenBackBeyondItsLinesThenMergedIntoAnOwingOne();
    void tablesMergedHereWhileTheOtherTillGivesBackOnTheSettledOne();
    void anAccountTicketSettledAndGivenBackBeyondItsLinesHere();
    void aTicketGivenBackBeyondItsLinesTwiceHereWhileTheOtherTillPutsItsShortOnTheAccount();
    void everyLineVoidedAndPaidUpHereWhileTheOtherTillMergesATicketIntoIt();
    void aPartPaidTicketReturnedOnTwoTillsBeyondWhatItTookThenPaidBack();
    void aPaidCopyBeforeItsMoneyThenMoneyTakenAndGivenBackHere();
    void aTicketMergedHereAndIntoAnotherThere(bool moneyFirst);
    void aTicketMergedHereAndIntoAnotherThereItsMoneyFirst()
    {
        aTicketMergedHereAndIntoAnotherThere(true);
    }
    void aTicketMergedHereAndIntoAnotherThereItsLinesFirst()
    {
        aTicketMergedHereAndIntoAnotherThere(false);
    }
    void aTicketMergedHereAndLaterIntoAnotherThere(bool moneyFirst);
    void aTicketMergedHereAndLaterIntoAnotherThereItsMoneyFirst()
    {
        aTicketMergedHereAndLaterIntoAnotherThere(true);
    }
    void aTicketMergedHereAndLaterIntoAnotherThereItsLinesFirst()
    {
        aTicketMergedHereAndLaterIntoAnotherThere(false);
    }

protected:
    /// The ordering screen's questions, which these cases never ask.
    struct UnaskedOrderPrompts : OrderPrompts {
        Task<std::optional<int>> askSize(QString, std::vector<SizesObject>) override
        {
            co_return {};
        }
        Task<std::optional<QString>> askPrice() override { co_return {}; }
        Task<std::optional<QString>> askQuantity(QString, QString) override { co_return {}; }
        Task<std::optional<double>> askWeight() override { co_return {}; }
        Task<std::optional<KitchenNote>> askKitchenNote(QString, KitchenNote) override
        {
            co_return {};
        }
        Task<std::optional<QString>> askPager() override { co_return {}; }
        Task<std::optional<QString>> askVoidReason() override { co_return {}; }
        Task<bool> mayVoid() override { co_return false; }
    } orderPrompts;
    struct UnaskedPromotionPrompts : PromotionPrompts {
        Task<std::optional<int>> choosePromotion(QStringList) override { co_return {}; }
        Task<std::optional<std::vector<qint64>>> chooseRewards(RewardOffer) override
        {
            co_return {};
        }
    } promotionPrompts;

    [[nodiscard]] OrderObject line(double unitPrice, const QString& onTicket = {})
    {
        return db.box<OrderObject>()
            .query()
            .equal(&OrderObject::tempRate, unitPrice)
            .equal(&OrderObject::ticketId, onTicket.isEmpty() ? ticketId : onTicket)
            .first()
            .value();
    }
    [[nodiscard]] OrderModel cake() { return db.cartLines().fromStored(line(8.4)); }
    /// The fixture's ticket seated at table 5, and a ticket of these lines sent there a second
    /// later, whose id it gives: a merge of the table keeps the fixture's.
    QString laterTicketAtTable(std::vector<OrderModel> lines)
    {
        db.tickets().updateTicketTicketTypeAndTableIdAndSeatCount(ticketId, {.tableId = 5});
        clock.advance(1s);
        return sendTicket(std::move(lines), {.tableId = 5});
    }
    void relay(const OrderObject& copy) { db.relay().receive(relayTypes::order, toJson(copy)); }
    void relay(const TicketsObject& copy) { db.relay().receive(relayTypes::ticket, toJson(copy)); }
    /// The other till's copy of the ticket, edited a minute after this till's last edit.
    [[nodiscard]] TicketsObject editedThere(TicketsObject copy)
    {
        copy.updateAt = ticket().updateAt + 60'000;
        copy.editedTerminal = 99;
        copy.isSync = 0;
        return copy;
    }
    /// The other till, not told of what this one did, merged `from` into `into`: the line that
    /// it moved comes, stamped at `at`, then the merged ticket's copy.
    void mergedThere(OrderObject moved, const QString& into, const QString& from, qint64 at)
    {
        copyRule::noteMove(moved, into, at);
        moved.updateAt = at;
        relay(moved);
        ticketId = from;
        TicketsObject merged = editedThere(ticket());
        merged.ticketStatus = ticketStatuses::merged;
        relay(merged);
    }
    /// The other till's copies of the ticket's lines, every unit returned, edited a minute after
    /// this till's edit of them.
    void everyLineReturnedThere()
    {
        for (const double price : {12.0, 8.4}) {
            OrderObject returned = line(price);
            returned.refund = returned.productCount;
            returned.updateAt += 60'000;
            returned.editedTerminal = 99;
            relay(returned);
        }
    }
    [[nodiscard]] QString kioskOrder()
    {
        return sendTicket({cartLine("Burger", 12, 2), cartLine("Cake", 8.4)},
                          {.ticketStatus = ticketStatuses::hold, .prefix = kioskTicketPrefix});
    }
    [[nodiscard]] int voidedLines()
    {
        return int(db.box<OrderObject>()
                       .query()
                       .equal(&OrderObject::ticketId, ticketId)
                       .equal(&OrderObject::voidItem, 1)
                       .count());
    }
    void expectPaidInFull()
    {
        EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid);
        EXPECT_EQ(db.payments().dueCents(ticketId), 0);
        EXPECT_EQ(mark(), "");
    }
};

void TicketCrossingRows::aKioskOrderPaidAtTheCounterWhileItsKioskWithdrawsIt()
{
    // At the counter: the cash is taken, then the kiosk's withdrawal comes, lines first.
    ticketId = kioskOrder();
    pay("Cash", "32.40");
    const TicketsObject withdrawn = [&] {
        TicketsObject copy = editedThere(ticket());
        copy.ticketStatus = ticketStatuses::voided;
        copy.voidReason = kioskNotTakenReason;
        copy.paid = 0;
        return copy;
    }();
    for (OrderObject copy : db.lines().getOrdersByTicketId(ticketId)) {
        copy.voidItem = 1;
        copy.voidReason = kioskNotTakenReason;
        copy.updateAt = withdrawn.updateAt;
        relay(copy);
    }
    relay(withdrawn);
    expectPaidInFull();
    EXPECT_EQ(voidedLines(), 0);

    // At the kiosk: the order is withdrawn, then the counter's cash comes.
    ticketId = kioskOrder();
    ASSERT_TRUE(db.tickets().withdrawUnpaidKioskOrder(ticketId));
    ASSERT_EQ(voidedLines(), 2);
    peerPays(32.4);
    expectPaidInFull();
    EXPECT_EQ(voidedLines(), 0);
    EXPECT_EQ(ticket().isSync, 0) << "the order, placed again, goes up and to the others";

    // At the kiosk: the order is withdrawn, then the counter's paid copy comes before its cash.
    ticketId = kioskOrder();
    TicketsObject paidThere = editedThere(ticket());
    ASSERT_TRUE(db.tickets().withdrawUnpaidKioskOrder(ticketId));
    paidThere.updateAt = ticket().updateAt + 60'000;
    paidThere.ticketStatus = ticketStatuses::paid;
    paidThere.paid = 32.4;
    relay(paidThere);
    EXPECT_EQ(voidedLines(), 0) << "the paid copy places the order, lines and all";
    peerPays(32.4);
    expectPaidInFull();
    EXPECT_EQ(voidedLines(), 0);

    // A withdrawn order that nobody paid stays withdrawn, whatever copy comes.
    ticketId = kioskOrder();
    const TicketsObject held = ticket();
    ASSERT_TRUE(db.tickets().withdrawUnpaidKioskOrder(ticketId));
    relay(held);
    EXPECT_TRUE(isKioskWithdrawal(ticket()));
}

void TicketCrossingRows::aKioskOrderWithdrawnWhenItsWindowClosedThenChargedLate()
{
    // The customer left half an hour ago: the order stays withdrawn, and neither kitchen has it.
    const auto expectWithdrawnAndOverpaid = [&] {
        EXPECT_TRUE(isKioskWithdrawal(ticket()));
        EXPECT_TRUE(isUnplacedKioskOrder(ticket()));
        EXPECT_EQ(voidedLines(), 2);
        EXPECT_EQ(db.payments().takenCents(ticketId), 3240);
        EXPECT_EQ(mark(), "Overpaid by $32.40") << "for staff to give back";
    };
    // At the kiosk: its window closed with no word, then its card terminal tells of the charge,
    // which is recorded on the withdrawn order; the next word of the order reckons it again.
    ticketId = kioskOrder();
    ASSERT_TRUE(db.tickets().withdrawUnpaidKioskOrder(ticketId));
    clock.advance(30min);
    db.payments().updateFailedTicketPayment(
        {.ticketId = ticketId, .ticketStatus = ticketStatuses::voided, .amount = 32.4});
    db.payments().receiveRecordsOf(ticketId);
    expectWithdrawnAndOverpaid();

    // At the main terminal, told that the order is voided: the kiosk's record and its copy come,
    // in either order.
    for (const bool recordFirst : {true, false}) {
        SCOPED_TRACE(recordFirst ? "record first" : "copy first");
        ticketId = kioskOrder();
        ASSERT_TRUE(db.tickets().withdrawUnpaidKioskOrder(ticketId));
        PaymentRecordObject charged = PaymentAccess::newRecord(paymentNames::card, 32.4);
        charged.recordId = "kiosk" + ticketId;
        charged.terminalId = 99;
        charged.ticketId = ticketId;
        charged.takenWhenWithdrawn = true;
        TicketsObject kiosks = editedThere(ticket());
        kiosks.paid = 32.4;
        if (recordFirst)
            db.relay().updatePaymentRecordFromLocalSync(charged);
        relay(kiosks);
        if (!recordFirst)
            db.relay().updatePaymentRecordFromLocalSync(charged);
        expectWithdrawnAndOverpaid();
    }
}

void TicketCrossingRows::anOlderCopyOfARefundedLine()
{
    pay("Cash", "32.40");
    const OrderObject beforeRefund = line(8.4);
    clock.advance(1s);
    db.payments().refundTickets(
        {.ticketId = ticketId, .selected = {{cake(), 1}}, .amount = 8.4, .paymentName = "Cash"});
    // A peer that edited the cake before it heard of the refund, or a burst out of order.
    OrderObject edited = beforeRefund;
    edited.kitchenNote = "no candles";
    relay(edited);
    EXPECT_EQ(line(8.4).refund, 1);
    EXPECT_EQ(line(8.4).kitchenNote, std::nullopt) << "the newer stamp keeps its other fields";
    expectPaidInFull();
    EXPECT_EQ(toCents(ticket().paid), 2400);
}

void TicketCrossingRows::aFullyRefundedTicketWhoseNoteAnotherTillEdits()
{
    pay("Cash", "32.40");
    TicketsObject noted = ticket();
    noted.co_ref_note = "table by the window";
    db.payments().refundTickets({.ticketId = ticketId, .amount = 32.4, .paymentName = "Cash"});
    ASSERT_EQ(ticket().ticketStatus, ticketStatuses::refund);
    relay(editedThere(noted));
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::refund);
    EXPECT_EQ(ticket().paid, 0);
    EXPECT_EQ(ticket().co_ref_note, "table by the window");
}

void TicketCrossingRows::aLineTakenOffAPartPaidTicket()
{
    pay("Cash", "24.00");
    ASSERT_EQ(db.payments().dueCents(ticketId), 840);
    // The ordering screen voids a line, or gives it away, as one change of its sent lines.
    OrderSession order({db, printing, events, prompts, orderPrompts, promotionPrompts}, {},
                       ticketId);
    order.actions().discountLine(line(8.4).orderId, "100");
    expectPaidInFull();
    EXPECT_EQ(ticket().isSync, 0) << "the others and the back office hear that it is paid";
}

void TicketCrossingRows::aLineSplitOffHereWhileTheOtherTillPaysForIt()
{
    OrderObject paidThere = line(8.4);
    const QString split = finish(db.tickets().splitBill(ticketId, {{cake(), 1}}));
    // The other till, not told of the split, took 8.40 for the cake on the first ticket; its
    // copy of the line is the newer.
    peerPays(8.4);
    paidThere.paidcount = 1;
    paidThere.updateAt = line(8.4, split).updateAt + 60'000;
    relay(paidThere);
    const OrderObject cake = line(8.4, split);
    EXPECT_EQ(cake.paidcount, 1) << "both edits stand";
    EXPECT_EQ(db.payments().dueCents(ticketId) + db.payments().dueCents(split), 2400);
    // The copy of the split that the other till sends back after its restart changes nothing.
    relay(cake);
    EXPECT_EQ(line(8.4, split).paidcount, 1);
}

void TicketCrossingRows::tablesMergedHereWhileTheOtherTillTakesMoneyOnOne()
{
    db.tickets().updateTicketTicketTypeAndTableIdAndSeatCount(ticketId, {.tableId = 5});
    const QString first = ticketId;
    const QString second = sendTicket({cartLine("Cake", 8.4)}, {.tableId = 5});
    ticketId = second;
    pay("Cash", "5.00");
    const TicketsObject secondThere = ticket();
    const QString target = db.tickets().mergeTable(5).value().ticketId;
    const QString absorbed = target == first ? second : first;
    ASSERT_EQ(db.payments().dueCents(target), 3580);
    // The other till, not told of the merge, refunds the 5.00 and then takes 8.40 on it.
    ticketId = absorbed;
    peerPays(-5);
    peerPays(8.4);
    TicketsObject paid = editedThere(secondThere);
    paid.ticketStatus = ticketStatuses::paid;
    paid.paid = 8.4;
    relay(paid);
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::merged);
    EXPECT_TRUE(records().isEmpty()) << "money that came for it went where it went";
    EXPECT_EQ(db.payments().dueCents(absorbed), 0);
    EXPECT_EQ(db.payments().dueCents(target), 4080 - 840);

    // The other till had merged the table the other way round, not knowing of this merge, and
    // takes money on the ticket that it kept: the money is recorded once, and nothing follows
    // the two merges round and round.
    TicketsObject mergedThere = editedThere(db.tickets().getTicketById(target).value());
    mergedThere.ticketStatus = ticketStatuses::merged;
    for (OrderObject copy : db.lines().getOrdersByTicketId(target)) {
        if (copy.leftTicketId == absorbed)
            continue;
        copy.ticketId = absorbed;
        copy.updateAt = mergedThere.updateAt;
        relay(copy);
    }
    relay(mergedThere);
    ticketId = absorbed;
    peerPays(2);
    EXPECT_EQ(db.payments().takenCents(target) + db.payments().takenCents(absorbed), 840 + 200);
}

void TicketCrossingRows::aCakeMadeCheaperThereWhileTablesAreMergedHere()
{
    db.tickets().updateTicketTicketTypeAndTableIdAndSeatCount(ticketId, {.tableId = 5});
    // The other till makes the cake of the first ticket cheaper, before it hears of the merge.
    OrderObject cheaper = line(8.4);
    cheaper.tempRate = 5;
    cheaper.updateAt += 1;
    cheaper.editedTerminal = 99;
    clock.advance(1s);
    sendTicket({cartLine("Cake", 8.4)}, {.tableId = 5});
    clock.advance(1s);
    ASSERT_EQ(db.tickets().mergeTable(5).value().ticketId, ticketId);
    relay(cheaper);
    EXPECT_EQ(db.payments().dueCents(ticketId), 2400 + 500 + 840) << "the cheaper cake stands";
}

void TicketCrossingRows::aTicketVoidedHereWhileTheOtherTillTakesTheCard()
{
    const TicketsObject open = ticket();
    db.tickets().voidTicket(ticketId, "walked out");
    peerPays(32.4, "EFTPOS");
    TicketsObject paid = editedThere(open);
    paid.ticketStatus = ticketStatuses::paid;
    paid.paid = 32.4;
    relay(paid);
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::voided);
    EXPECT_EQ(mark(), "Overpaid by $32.40") << "for staff to give back";
    EXPECT_EQ(voidedLines(), 2);
}

void TicketCrossingRows::aDiscountHereWhileTheOtherTillTakesTheFullTotal()
{
    const TicketsObject open = ticket();
    db.tickets().updateTicketParams(ticketId, {.adjustments = {.discount = 10}});
    peerPays(32.4);
    TicketsObject paid = editedThere(open);
    paid.ticketStatus = ticketStatuses::paid;
    paid.paid = 32.4;
    relay(paid);
    EXPECT_EQ(ticket().discount, 10);
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid);
    EXPECT_EQ(mark(), "Overpaid by $3.24");
}

void TicketCrossingRows::aBackOfficeReplyWhoseRecordsCoverATicket()
{
    TicketsObject sent = ticket();
    sent.ticketId = "from the back office";
    sent.isSync = 1;
    std::vector<OrderObject> lines;
    for (OrderObject copy : db.lines().getOrdersByTicketId(ticketId)) {
        copy.orderId += " there";
        copy.ticketId = sent.ticketId;
        copy.id = 0;
        copy.isSync = 1;
        lines.push_back(copy);
    }
    PaymentRecordObject record = PaymentAccess::newRecord("Cash", 32.4);
    record.recordId = "taken there";
    record.ticketId = sent.ticketId;
    record.isSync = 1;
    db.downSync().storeReply([&] {
        std::ignore = db.downSync().write(std::vector{sent});
        db.downSync().write(lines);
        db.downSync().write(std::vector{record});
    });
    ticketId = sent.ticketId;
    expectPaidInFull();
    EXPECT_EQ(toCents(ticket().paid), 3240);
    EXPECT_EQ(ticket().isSync, 0) << "the back office hears that it is paid";
}

void TicketCrossingRows::aDiscountChangedTwiceHereWhileTheOtherTillEditsTheNote()
{
    TicketsObject noted = ticket();
    db.tickets().updateTicketParams(ticketId, {.adjustments = {.discount = 10}});
    db.tickets().updateTicketParams(ticketId, {.adjustments = {.discount = 20}});
    noted.co_ref_note = "table by the window";
    relay(editedThere(noted));
    EXPECT_EQ(ticket().discount, 20);
    EXPECT_EQ(ticket().co_ref_note, "table by the window");
}

void TicketCrossingRows::aDiscountChangedThereAfterTheOneHereOnAClockBehind()
{
    db.tickets().updateTicketParams(ticketId, {.adjustments = {.discount = 10}});
    // The other till heard of it, and changed it, an hour behind by its clock.
    const TicketsObject heard = ticket();
    TicketsObject changed = heard;
    changed.updateAt -= 3'600'000;
    changed.editedTerminal = 99;
    changed.discount = 15;
    copyRule::noteEdit(heard, changed);
    relay(changed);
    EXPECT_EQ(ticket().discount, 15);
}

void TicketCrossingRows::aVoidedTicketWhoseMoneyIsGivenBack()
{
    db.tickets().voidTicket(ticketId, "walked out");
    peerPays(32.4, "EFTPOS");
    ASSERT_EQ(mark(), "Overpaid by $32.40");
    db.payments().refundTickets({.ticketId = ticketId, .amount = 32.4, .paymentName = "EFTPOS"});
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::voided);
    EXPECT_EQ(mark(), "");
}

void TicketCrossingRows::aLineMovedTwiceHereWhileTheOtherTillPaysForIt()
{
    OrderObject paidThere = line(8.4);
    const QString split = finish(db.tickets().splitBill(ticketId, {{cake(), 1}}));
    const QString again =
        finish(db.tickets().splitBill(split, {{db.cartLines().fromStored(line(8.4, split)), 1}}));
    peerPays(8.4);
    paidThere.paidcount = 1;
    paidThere.updateAt = line(8.4, again).updateAt + 60'000;
    relay(paidThere);
    EXPECT_EQ(line(8.4, again).paidcount, 1) << "both edits stand";
    EXPECT_EQ(db.payments().dueCents(ticketId) + db.payments().dueCents(again), 2400);
}

void TicketCrossingRows::aLateCardOnATicketRefundedInFull()
{
    pay("Cash", "32.40");
    db.payments().refundTickets({.ticketId = ticketId, .amount = 32.4, .paymentName = "Cash"});
    // A card whose outcome was not known, recorded once the terminal tells of it.
    db.payments().updateFailedTicketPayment(
        {.ticketId = ticketId, .ticketStatus = ticketStatuses::paid, .amount = 32.4});
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::refund);
    EXPECT_EQ(toCents(ticket().paid), 3240);
    EXPECT_EQ(mark(), "Overpaid by $32.40") << "for staff to give back";
}

void TicketCrossingRows::aBurgerSplitOffHereWhileTheOtherTillNotesTheLine()
{
    OrderObject notedThere = line(12);
    const QString split =
        finish(db.tickets().splitBill(ticketId, {{db.cartLines().fromStored(line(12)), 1}}));
    // The other till, not told of the split, notes the two burgers; its copy is the newer.
    notedThere.kitchenNote = "no onions";
    notedThere.updateAt = line(12).updateAt + 60'000;
    relay(notedThere);
    EXPECT_EQ(line(12).productCount, 1) << "the burger split off stays off";
    EXPECT_EQ(line(12).kitchenNote, "no onions");
    EXPECT_EQ(db.payments().dueCents(ticketId) + db.payments().dueCents(split), 3240);
}

void TicketCrossingRows::aTicketClosedThereThenPutOnAnAccountHere()
{
    db.customers().addCustomer({.customerId = "c"});
    db.customers().addCreditToCustomer("c", 50, "Cash");
    // The other till's copy, voided or merged there, comes before the account is chosen here.
    for (const QString status : {ticketStatuses::voided, ticketStatuses::merged}) {
        SCOPED_TRACE(status.toStdString());
        ticketId = sendTicket({cartLine("Burger", 12, 2), cartLine("Cake", 8.4)});
        TicketsObject closed = editedThere(ticket());
        closed.ticketStatus = status;
        relay(closed);
        EXPECT_THROW(db.payments().payLater(ticketId, "c"), Error);
        EXPECT_EQ(ticket().ticketStatus, status) << "no till opens it again";
        EXPECT_TRUE(records().isEmpty());
        EXPECT_EQ(db.customers().creditCents(db.customers().getCustomerById("c").value()), 5000);
    }
}

void TicketCrossingRows::aTicketPaidUpThereWithNothingToPayThenPutOnAnAccountHere()
{
    db.customers().addCustomer({.customerId = "c"});
    db.customers().addCreditToCustomer("c", 50, "Cash");
    // The other till voided every line, and its payment screen found nothing left to pay.
    TicketsObject paidUp = editedThere(ticket());
    for (OrderObject copy : db.lines().getOrdersByTicketId(ticketId)) {
        copy.voidItem = 1;
        copy.updateAt = paidUp.updateAt;
        relay(copy);
    }
    paidUp.ticketStatus = ticketStatuses::paid;
    relay(paidUp);
    ASSERT_EQ(ticket().ticketStatus, ticketStatuses::paid);
    EXPECT_EQ(db.payments().payLater(ticketId, "c"), 0);
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid) << "as on the other till";
    EXPECT_EQ(ticket().customerId, "c");
    EXPECT_EQ(db.customers().creditCents(db.customers().getCustomerById("c").value()), 5000);
}

void TicketCrossingRows::aVoidSentUpHereWhileTheOtherTillSendsUpItsCard()
{
    // The back office keeps the copy sent last, which may be the one that lost on the tills.
    const auto sentUp = [&] {
        EXPECT_NE(finish(backOffice.upSync(UpTable::Tickets)), SyncOutcome::Failed);
        return shop.backOffice().find("ticket", "ticket_id", ticketId.toStdString());
    };
    const TicketsObject open = ticket();
    db.tickets().voidTicket(ticketId, "walked out");
    ASSERT_EQ(sentUp()["ticket_status"], "VOID");
    // The other till took the card before it heard of the void, and its copy went up after the
    // void's; its copy comes here before its record.
    TicketsObject paid = editedThere(open);
    paid.ticketStatus = ticketStatuses::paid;
    paid.paid = 32.4;
    shop.backOffice().put("ticket", toJson(paid));
    relay(paid);
    peerPays(32.4, "EFTPOS");
    ASSERT_EQ(ticket().ticketStatus, ticketStatuses::voided);
    EXPECT_EQ(sentUp()["ticket_status"], "VOID") << "the back office ends as the tills do";

    // The same, seen from the till that took the money: its paid copy went up after the void's.
    ticketId = sendTicket({cartLine("Burger", 12, 2), cartLine("Cake", 8.4)});
    TicketsObject voided = editedThere(ticket());
    pay("Cash", "32.40");
    ASSERT_EQ(sentUp()["ticket_status"], "PAID");
    voided.ticketStatus = ticketStatuses::voided;
    voided.voidReason = "walked out";
    relay(voided);
    ASSERT_EQ(ticket().ticketStatus, ticketStatuses::voided);
    EXPECT_EQ(sentUp()["ticket_status"], "VOID") << "the back office ends as the tills do";
}

void TicketCrossingRows::aGratuityThereWhileAPaymentHereIsAwaited()
{
    // A page of the gateway for this ticket is open here, and may never be paid.
    db.journal().start({.road = moneyRoads::purchase,
                        .backEnd = paymentNames::gateway,
                        .paymentName = paymentNames::gateway,
                        .ticketId = ticketId,
                        .cents = 3240});
    const TicketsObject heard = ticket();
    TicketsObject tipped = editedThere(heard);
    tipped.gratuity = 10;
    copyRule::noteEdit(heard, tipped);
    relay(tipped);
    EXPECT_EQ(ticket().gratuity, 10) << "the other till shows it, and keeps it";
    EXPECT_EQ(db.payments().dueCents(ticketId), 3564);
}

void TicketCrossingRows::aCakeMadeDearerHereAfterACopyFromAClockAhead()
{
    // The other till notes the cake by a clock an hour ahead; then the cake is made dearer here,
    // and the other till's copy comes again, as its re-send brings it.
    OrderObject noted = line(8.4);
    noted.kitchenNote = "no candles";
    noted.updateAt += 3'600'000;
    noted.editedTerminal = 99;
    relay(noted);
    db.lines().changePrice(noted.orderId, 9.4);
    relay(noted);
    EXPECT_EQ(db.payments().dueCents(ticketId), 3340);
    EXPECT_EQ(db.box<OrderObject>().findBy(&OrderObject::orderId, noted.orderId)->kitchenNote,
              "no candles");
}

void TicketCrossingRows::aMergedTicketVoidedWhileTheOtherTillTakesMoneyOnIt()
{
    db.tickets().updateTicketTicketTypeAndTableIdAndSeatCount(ticketId, {.tableId = 5});
    const QString first = ticketId;
    const QString second = sendTicket({cartLine("Cake", 8.4)}, {.tableId = 5});
    const QString target = db.tickets().mergeTable(5).value().ticketId;
    ticketId = target == first ? second : first;
    // A void of the ticket that is gone, as the end of the shift may void what it still lists,
    // while the other till, not told of the merge, takes 8.40 on it.
    db.tickets().voidTicket(ticketId, "walked out");
    peerPays(8.4);
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::merged);
    EXPECT_TRUE(records().isEmpty()) << "money that came for it went where it went";
    EXPECT_EQ(db.payments().dueCents(target), 4080 - 840);
}

void TicketCrossingRows::everyLineReturnedUnpaidHereWhileTheOtherTillMergesATicketIntoIt()
{
    db.tickets().updateTicketTicketTypeAndTableIdAndSeatCount(ticketId, {.tableId = 5});
    const QString first = ticketId;
    const QString second = sendTicket({cartLine("Cake", 8.4)}, {.tableId = 5});
    const OrderObject secondCake = line(8.4, second);
    // Nothing was paid, and every line is taken back: no money moved.
    db.payments().refundTickets(
        {.ticketId = first,
         .selected = {{db.cartLines().fromStored(line(12)), 2}, {cake(), 1}},
         .amount = 0,
         .paymentName = "Cash"});
    ASSERT_EQ(db.payments().dueCents(first), 0);
    EXPECT_TRUE(isOpenStatus(ticket().ticketStatus)) << "nothing was given back";
    // The other till, not told of it, merged the table into this ticket and took 5.00 there.
    mergedThere(secondCake, first, second, secondCake.updateAt + 60'000);
    peerPays(5);
    ticketId = first;
    EXPECT_TRUE(isOpenStatus(ticket().ticketStatus));
    EXPECT_EQ(db.payments().takenCents(first), 500);
    EXPECT_EQ(db.payments().dueCents(first), 340) << "the cake that came is owed";
    EXPECT_EQ(mark(), "");
}

void TicketCrossingRows::aReturnThereWhoseLineComesBeforeItsRefund()
{
    pay("Cash", "24.00");
    // The other till returns the cake and gives back 10.00, then takes 5.00: 19.00 kept of the
    // 24.00 that the burgers come to. The cake's copy comes first, then the 5.00, then the refund.
    OrderObject returned = line(8.4);
    returned.refund = 1;
    returned.updateAt += 60'000;
    returned.editedTerminal = 99;
    relay(returned);
    peerPays(5);
    EXPECT_TRUE(isOpenStatus(ticket().ticketStatus)) << "what was given back is on its way";
    peerRefunds(10);
    EXPECT_TRUE(isOpenStatus(ticket().ticketStatus));
    EXPECT_EQ(db.payments().dueCents(ticketId), 500);
    EXPECT_EQ(mark(), "");
}

void TicketCrossingRows::aTicketSettledByItsRecordsOnATillWhoseClockIsBehind()
{
    // The other till's copy, a minute ahead of this till's clock, says that the ticket owes; its
    // money comes, then 5.00 of it is given back there.
    const TicketsObject owingThere = editedThere(ticket());
    relay(owingThere);
    peerPays(32.4);
    peerPays(-5);
    ASSERT_EQ(ticket().ticketStatus, ticketStatuses::paid);
    // The same copy comes again, as a re-send brings it: the settle made here stands.
    relay(owingThere);
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid);
    EXPECT_GT(ticket().updateAt, owingThere.updateAt);
    EXPECT_EQ(db.payments().overRefundedCents(ticketId), 500);
}

void TicketCrossingRows::anAccountTicketWhoseLinesWereAllReturnedThereThenPayAllHere()
{
    db.customers().addCustomer({.customerId = "c"});
    ASSERT_EQ(db.payments().payLater(ticketId, "c"), 0);
    // The other till returns every line; the ticket took no money, so nothing was given back.
    everyLineReturnedThere();
    AccountPayment accounts{db, *payments};
    std::ignore = finish(accounts.payAll("c", {ticket()}, 10, "Cash", {}));
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::later) << "it owes nothing, and took nothing";
    EXPECT_EQ(db.payments().takenCents(ticketId), 0);
    EXPECT_EQ(db.customers().creditCents(db.customers().getCustomerById("c").value()), 1000);
}

void TicketCrossingRows::aRefundThereWhileThisTillSettlesTheTicket()
{
    // The other till took 10.00 and gave back 5.00 of it; this till, not told of the refund,
    // takes the 22.40 that it sees owing, and settles the ticket. Then the refund comes.
    struct Case {
        std::optional<bool> settledThere;
        bool owes;
    };
    // Settled there by money that this till has not heard of, or by a terminal that does not
    // say, as an older version: given back over a settle.
    for (const auto& [settledThere, owes] :
         {Case{false, true}, Case{true, false}, Case{std::nullopt, false}}) {
        SCOPED_TRACE(settledThere ? (*settledThere ? "settled there" : "owing there") : "unsaid");
        ticketId = sendTicket({cartLine("Burger", 12, 2), cartLine("Cake", 8.4)});
        peerPays(10);
        pay("Cash", "22.40");
        ASSERT_EQ(ticket().ticketStatus, ticketStatuses::paid);
        peerRefunds(5, settledThere);
        EXPECT_EQ(isOpenStatus(ticket().ticketStatus), owes);
        EXPECT_EQ(db.payments().dueCents(ticketId), 500);
        EXPECT_EQ(mark(), owes ? "" : "Over-refunded by $5.00");
    }

    // Here: 5.00 of 10.00 given back while the ticket owes. The other till, not told, took the
    // 22.40 that it saw owing; its record comes, then its paid copy.
    ticketId = sendTicket({cartLine("Burger", 12, 2), cartLine("Cake", 8.4)});
    pay("Cash", "10.00");
    TicketsObject paidThere = editedThere(ticket());
    db.payments().refundTickets({.ticketId = ticketId, .amount = 5, .paymentName = "Cash"});
    peerPays(22.4);
    paidThere.ticketStatus = ticketStatuses::paid;
    paidThere.paid = 32.4;
    relay(paidThere);
    EXPECT_TRUE(isOpenStatus(ticket().ticketStatus)) << "5.00 is owed";
    EXPECT_EQ(db.payments().dueCents(ticketId), 500);
    EXPECT_EQ(mark(), "");
}

void TicketCrossingRows::aPaidTicketMadeDearerHere()
{
    // A gratuity given after the payment, or the cake's price put right: this till owes the rest,
    // as the other till does once the copy comes.
    struct Raise {
        const char* what;
        std::function<void()> raise;
        qint64 dueCents;
    };
    const Raise raises[] = {
        {"gratuity",
         [&] { db.tickets().updateTicketParams(ticketId, {.adjustments = {.gratuity = 10}}); },
         324},
        {"price",
         [&] {
             db.lines().changePrice(line(8.4).orderId, 9.4);
             db.tickets().updateTicketPrice(ticketId, 33.4);
         },
         100},
    };
    for (const auto& [what, raise, dueCents] : raises) {
        SCOPED_TRACE(what);
        ticketId = sendTicket({cartLine("Burger", 12, 2), cartLine("Cake", 8.4)});
        pay("Cash", "32.40");
        raise();
        EXPECT_TRUE(isOpenStatus(ticket().ticketStatus));
        EXPECT_EQ(db.payments().dueCents(ticketId), dueCents);
        EXPECT_EQ(mark(), "");
    }
}

void TicketCrossingRows::aTicketGivenBackInPartsOnTwoTills()
{
    // 20.00 given back here, all lines returned; the other till, not told, gives back the rest,
    // or 15.00, over-refunding it by 2.60, which the customer then pays back there.
    struct Case {
        const char* what;
        std::vector<double> there;
    };
    for (const auto& [what, there] :
         {Case{"the rest", {-12.4}}, Case{"over-refunded, then paid back", {-15, 2.6}}}) {
        SCOPED_TRACE(what);
        ticketId = sendTicket({cartLine("Burger", 12, 2), cartLine("Cake", 8.4)});
        pay("Cash", "32.40");
        db.payments().refundTickets({.ticketId = ticketId, .amount = 20, .paymentName = "Cash"});
        ASSERT_EQ(ticket().ticketStatus, ticketStatuses::paid);
        for (const double amount : there)
            peerPays(amount, "Cash", amount < 0 ? 1 : 0,
                     amount < 0 ? std::optional(true) : std::nullopt);
        EXPECT_EQ(ticket().ticketStatus, ticketStatuses::refund) << "all that was paid is back";
        EXPECT_EQ(ticket().paid, 0);
        EXPECT_EQ(mark(), "");
        EXPECT_EQ(ticket().isSync, 0) << "the others and the back office hear of it";
    }
}

void TicketCrossingRows::aPartPaymentGivenBackWhileOwingThenThePaidCopyBeforeItsMoney()
{
    // 5.00 taken here and given back with the cake while the ticket still owed; the other till
    // took the 24.00 left, and its copy that says paid comes before its record.
    pay("Cash", "5.00");
    db.payments().refundTickets(
        {.ticketId = ticketId, .selected = {{cake(), 1}}, .amount = 5, .paymentName = "Cash"});
    ASSERT_TRUE(isOpenStatus(ticket().ticketStatus));
    TicketsObject paidThere = editedThere(ticket());
    paidThere.ticketStatus = ticketStatuses::paid;
    paidThere.paid = 24;
    relay(paidThere);
    EXPECT_NE(ticket().ticketStatus, ticketStatuses::refund) << "nothing was paid and given back";
    peerPays(24);
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid);
    EXPECT_EQ(db.payments().dueCents(ticketId), 0);
    EXPECT_EQ(mark(), "");
}

void TicketCrossingRows::aLineSplitOffHereWhileTheOtherTillReturnsAUnitOfItUnpaid()
{
    // The burgers split off here; the other till, not told, returned one of them on the first
    // ticket, which had taken nothing: its record of the return, of nothing given back, stays
    // there. The split ticket is then paid what its one burger comes to, on both tills.
    const QString first = ticketId;
    const QString split =
        finish(db.tickets().splitBill(ticketId, {{db.cartLines().fromStored(line(12)), 2}}));
    peerPays(0, "Cash", 1);
    OrderObject returned = line(12, split);
    returned.ticketId = first;
    returned.movedAt.reset();
    returned.refund = 1;
    returned.updateAt += 60'000;
    returned.editedTerminal = 99;
    relay(returned);
    ticketId = split;
    ASSERT_EQ(db.payments().dueCents(split), 1200);
    // Paid here in part, the rest there.
    pay("Cash", "5.00");
    peerPays(7);
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid);
    EXPECT_EQ(mark(), "");
}

void TicketCrossingRows::aLineSplitOffAndMergedBackThereWhoseCopiesComeInReverse()
{
    // The other till split the cake off to a ticket of its own, then merged that one back; the
    // copy of the merge comes first, then that of the split.
    OrderObject split = line(8.4);
    split.updateAt += 60'000;
    split.editedTerminal = 99;
    copyRule::noteMove(split, "split there", split.updateAt);
    OrderObject back = split;
    back.updateAt += 60'000;
    copyRule::noteMove(back, ticketId, back.updateAt);
    relay(back);
    relay(split);
    EXPECT_EQ(db.box<OrderObject>().findBy(&OrderObject::orderId, split.orderId)->ticketId,
              ticketId);
    EXPECT_EQ(db.payments().dueCents(ticketId), 3240);
}

void TicketCrossingRows::aLineSplitOffHereWhileTheOtherTillMergesTheTicketAway()
{
    const QString first = ticketId;
    const QString second = laterTicketAtTable({cartLine("Fries", 5), cartLine("Cake", 8.4)});
    const OrderObject cake = line(8.4, second);
    clock.advance(1s);
    // Here the fries are split off; the other till, not told, took 5.00 on the second ticket and
    // merged it into the first. Its copies come, the record last, as it was before the merge.
    const QString split =
        finish(db.tickets().splitBill(second, {{db.cartLines().fromStored(line(5, second)), 1}}));
    mergedThere(cake, first, second, clock.nowMs() + 60'000);
    peerPays(5);
    EXPECT_EQ(db.payments().takenCents(first), 500) << "the money went where the ticket went";
    EXPECT_EQ(db.payments().takenCents(split), 0);
}

void TicketCrossingRows::aGratuityThereOnATicketSettledAndGivenBackBeyondItsLinesHere()
{
    // Paid here; the other till, not told, gives a 10 % gratuity. Then the burgers come back here
    // and 30.00 is given back, 6.00 beyond what they kept. Then the gratuity's copy comes, stamped
    // later or earlier than this till's, as the two clocks have it: the 0.84 that it puts on the
    // cake is owed, and the 6.00 stays over-refunded.
    for (const qint64 skew : {60'000, -60'000}) {
        SCOPED_TRACE(skew > 0 ? "a clock ahead there" : "a clock behind there");
        ticketId = sendTicket({cartLine("Burger", 12, 2), cartLine("Cake", 8.4)});
        const TicketsObject heard = ticket();
        pay("Cash", "32.40");
        db.payments().refundTickets({.ticketId = ticketId,
                                     .selected = {{db.cartLines().fromStored(line(12)), 2}},
                                     .amount = 30,
                                     .paymentName = "Cash"});
        ASSERT_EQ(mark(), "Over-refunded by $6.00");
        TicketsObject tipped = heard;
        tipped.updateAt = ticket().updateAt + skew;
        tipped.editedTerminal = 99;
        tipped.isSync = 0;
        tipped.gratuity = 10;
        copyRule::noteEdit(heard, tipped);
        relay(tipped);
        EXPECT_TRUE(isOpenStatus(ticket().ticketStatus)) << "the gratuity is owed";
        EXPECT_EQ(db.payments().dueCents(ticketId), 924 - 240);
        EXPECT_EQ(mark(), "Over-refunded by $6.00");
    }
}

void TicketCrossingRows::anAccountTicketSettledAndGivenBackBeyondItsLinesHere()
{
    // The other till put the ticket on the customer's account, their credit paying 20.00. Here
    // the rest is paid, then the cake comes back and 13.40 is given back, 5.00 beyond what it kept.
    // The other till, not told of the refund, answers with its copy, stamped later: the settle
    // stands, as it does when the account crossed it.
    db.customers().addCustomer({.customerId = "c"});
    TicketsObject onAccount = editedThere(ticket());
    onAccount.ticketStatus = ticketStatuses::later;
    onAccount.customerId = "c";
    onAccount.paid = 20;
    onAccount.givenBackWhenLater = 0;
    peerPays(20, paymentNames::customerAccount);
    relay(onAccount);
    ASSERT_EQ(ticket().ticketStatus, ticketStatuses::later);
    pay("Cash", "12.40");
    db.payments().refundTickets(
        {.ticketId = ticketId, .selected = {{cake(), 1}}, .amount = 13.4, .paymentName = "Cash"});
    ASSERT_EQ(mark(), "Over-refunded by $5.00");
    onAccount.updateAt = ticket().updateAt + 1;
    relay(onAccount);
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid);
    EXPECT_EQ(mark(), "Over-refunded by $5.00");
    // Put on the account here, knowing of the refund: staff put the 5.00 to the customer.
    EXPECT_EQ(db.payments().payLater(ticketId, "c"), 0);
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::later);
    EXPECT_EQ(db.payments().dueCents(ticketId), 500);
    onAccount.updateAt = ticket().updateAt + 1;
    relay(onAccount);
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::later) << "a copy that did not know of it";
}

void TicketCrossingRows::
    aTicketGivenBackBeyondItsLinesTwiceHereWhileTheOtherTillPutsItsShortOnTheAccount()
{
    // Paid here; the cake comes back and 10.40 is given back, 2.00 beyond it. The other till,
    // told of that, puts the ticket on the customer's account, whose credit pays the 2.00 at
    // once. Here, not told yet, a burger comes back and 12.50 is given back on the ticket shown
    // paid: 0.50 beyond it, over the settle as the first was, which the account never knew of.
    pay("Cash", "32.40");
    db.payments().refundTickets(
        {.ticketId = ticketId, .selected = {{cake(), 1}}, .amount = 10.4, .paymentName = "Cash"});
    ASSERT_EQ(mark(), "Over-refunded by $2.00");
    TicketsObject paidThere = editedThere(ticket());
    paidThere.customerId = "c";
    paidThere.givenBackWhenLater = 10.4;
    paidThere.paid = 24;
    db.payments().refundTickets({.ticketId = ticketId,
                                 .selected = {{db.cartLines().fromStored(line(12)), 1}},
                                 .amount = 12.5,
                                 .paymentName = "Cash"});
    ASSERT_EQ(ticket().ticketStatus, ticketStatuses::paid);
    ASSERT_EQ(mark(), "Over-refunded by $2.50");
    peerPays(2, paymentNames::customerAccount);
    paidThere.updateAt = ticket().updateAt + 1;
    relay(paidThere);
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid) << "the customer kept 12.00 for 11.50";
    EXPECT_EQ(db.payments().takenCents(ticketId), 1150);
    EXPECT_EQ(mark(), "Over-refunded by $0.50");
}

void TicketCrossingRows::aTicketSettledAndGivenBackBeyondItsLinesThere()
{
    // The other till took 32.40, then took the burgers back and gave back 30.00, 6.00 beyond what
    // they kept, while it had the ticket settled. Here its refund comes first, then the payment,
    // then its paid copy, older than the stamps that the records made here, and last the burgers'
    // returned copy.
    TicketsObject paidThere = ticket();
    paidThere.ticketStatus = ticketStatuses::paid;
    paidThere.paid = 2.4;
    paidThere.editedTerminal = 99;
    OrderObject burgers = line(12);
    burgers.refund = 2;
    burgers.updateAt += 60'000;
    burgers.editedTerminal = 99;
    peerRefunds(30, true, 8.4);
    peerPays(32.4);
    relay(paidThere);
    relay(burgers);
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid);
    EXPECT_EQ(db.payments().dueCents(ticketId), 600);
    EXPECT_EQ(mark(), "Over-refunded by $6.00");
}

void TicketCrossingRows::everyLineReturnedOnBothTillsGivenBackBeyondWhatWasTaken()
{
    // Paid here, and the cake returned here for its 8.40. The other till, not told, took every
    // line back and gave back 30.00, where it had the ticket settled: 6.00 more than the ticket
    // took in all. Its record comes before its returned lines.
    pay("Cash", "32.40");
    clock.advance(1s);
    db.payments().refundTickets(
        {.ticketId = ticketId, .selected = {{cake(), 1}}, .amount = 8.4, .paymentName = "Cash"});
    peerRefunds(30, true, 0);
    everyLineReturnedThere();
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid) << "as both tills had it";
    EXPECT_EQ(mark(), "Over-refunded by $6.00");
}

void TicketCrossingRows::paidUpHereOwingNothingWhileTheOtherTillEditsIt()
{
    // Every line returned here from the ticket, which took nothing; the payment screen then found
    // it paid up. The other till, not told, notes it by a clock a minute ahead: its copy owes.
    db.payments().refundTickets(
        {.ticketId = ticketId,
         .selected = {{db.cartLines().fromStored(line(12)), 2}, {cake(), 1}},
         .amount = 0,
         .paymentName = "Cash"});
    db.tickets().updateTicketStatus(ticketId, ticketStatuses::paid);
    TicketsObject noted = editedThere(ticket());
    noted.ticketStatus = ticketStatuses::unpaid;
    noted.co_ref_note = "by the window";
    relay(noted);
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid);
    EXPECT_EQ(ticket().co_ref_note, "by the window");
    // The answer goes back to the other till, later than its copy, so that it takes it.
    EXPECT_GT(ticket().updateAt, noted.updateAt);
    EXPECT_EQ(ticket().isSync, 0);
}

void TicketCrossingRows::aTicketPaidUpThereWithNothingTakenWhoseVoidsComeLast()
{
    // The other till took the cake back from the open ticket, giving nothing back, voided the
    // burgers, and its payment screen found the ticket paid up. Here its paid copy comes first,
    // then the record of the return, and the lines last.
    TicketsObject paidThere = editedThere(ticket());
    paidThere.ticketStatus = ticketStatuses::paid;
    OrderObject cake = line(8.4);
    cake.refund = 1;
    OrderObject burgers = line(12);
    burgers.voidItem = 1;
    for (OrderObject* copy : {&cake, &burgers}) {
        copy->updateAt += 60'000;
        copy->editedTerminal = 99;
    }
    relay(paidThere);
    peerRefunds(0, false);
    relay(cake);
    relay(burgers);
    expectPaidInFull();
}

void TicketCrossingRows::everyLineReturnedThereThenSettledBeforeTheReturnsCome()
{
    // The other till returned every line of the ticket, which took nothing, so that its refund
    // gave back nothing; its payment screen then took it as paid, owing nothing. The record
    // comes first, then the paid copy, then the returned lines.
    peerRefunds(0, false);
    TicketsObject paidThere = editedThere(ticket());
    paidThere.ticketStatus = ticketStatuses::paid;
    relay(paidThere);
    for (const double price : {12.0, 8.4}) {
        OrderObject returned = line(price);
        returned.refund = returned.productCount;
        returned.updateAt = paidThere.updateAt;
        returned.editedTerminal = 99;
        relay(returned);
    }
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid) << "as on the other till";
    EXPECT_EQ(db.payments().dueCents(ticketId), 0);
    EXPECT_EQ(mark(), "");
}

void TicketCrossingRows::aNoteEditedTwiceHereThenTheFirstCopyComesBack()
{
    // Two edits in one moment, or the second after the clock was set back: the copy of the first,
    // delivered after the second, as a relay out of order does, is older.
    for (const Milliseconds setBack : {0min, 60min}) {
        SCOPED_TRACE(setBack.count());
        ticketId = sendTicket({cartLine("Burger", 12, 2), cartLine("Cake", 8.4)});
        db.tickets().edit(ticketId, [](TicketsObject& noted) { noted.co_ref_note = "window"; });
        const TicketsObject first = ticket();
        clock.setTime(QDateTime::fromMSecsSinceEpoch(Clock::nowMs() - setBack.count()));
        db.tickets().edit(ticketId, [](TicketsObject& noted) { noted.co_ref_note = "terrace"; });
        relay(first);
        EXPECT_EQ(ticket().co_ref_note, "terrace");
    }
}

void TicketCrossingRows::tablesMergedHereWhileTheLineOfASplitThereIsOnItsWay()
{
    const QString kept = ticketId;
    ticketId = laterTicketAtTable({cartLine("Burger", 12, 2), cartLine("Cake", 8.4)});
    OrderObject splitOff = line(8.4);
    // The other till split the cake off to a ticket of its own: the ticket comes first.
    TicketsObject split = ticket();
    split.id = 0;
    split.ticketId = "split-there";
    split.createAt = split.updateAt = ticket().updateAt + 60'000;
    split.subtotal = 8.4;
    split.editedTerminal = 99;
    relay(split);
    ASSERT_EQ(db.tickets().mergeTable(5).value().ticketId, kept);
    copyRule::noteMove(splitOff, split.ticketId, split.updateAt);
    splitOff.updateAt = split.updateAt;
    splitOff.editedTerminal = 99;
    relay(splitOff);
    ticketId = split.ticketId;
    EXPECT_TRUE(isOpenStatus(ticket().ticketStatus));
    EXPECT_EQ(db.payments().dueCents(split.ticketId), 840) << "the cake is owed where it went";
    EXPECT_EQ(db.payments().dueCents(kept), 3240 + 2400);
}

void TicketCrossingRows::tablesMergedHereWhileTheOtherTillMergesTwoOfThem()
{
    const QString kept = ticketId;
    const QString second = laterTicketAtTable({cartLine("Tea", 4)});
    clock.advance(1s);
    const QString third = sendTicket({cartLine("Pie", 15.55)}, {.tableId = 5});
    const OrderObject pie = line(15.55, third);
    ASSERT_EQ(db.tickets().mergeTable(5).value().ticketId, kept);
    // The other till, not told, merged the third into the second, on a clock ahead of this one:
    // its move of the pie is the later, and names a ticket that is merged here.
    mergedThere(pie, second, third, pie.updateAt + 3'600'000);
    ticketId = kept;
    EXPECT_EQ(line(15.55, kept).orderId, pie.orderId) << "the pie is on the table's bill";
    EXPECT_TRUE(db.lines().getOrdersByTicketId(second).empty());
    EXPECT_EQ(db.payments().dueCents(kept), 3240 + 400 + 1555);
}

void TicketCrossingRows::tablesMergedOnBothTillsThenTheOtherTakesMoneyOnTheTicketThatLeft()
{
    const QString kept = ticketId;
    const QString second = laterTicketAtTable({cartLine("Tea", 4)});
    const OrderObject tea = line(4, second);
    ASSERT_EQ(db.tickets().mergeTable(5).value().ticketId, kept);
    // The other till merged the table the same way, later, and then took a card on the ticket
    // that left, its copy of the merge not yet here: the card is on the table's bill.
    mergedThere(tea, kept, second, tea.updateAt + 3'600'000);
    peerPays(4, "EFTPOS");
    EXPECT_EQ(db.payments().takenCents(second), 0);
    EXPECT_EQ(db.payments().takenCents(kept), 400);
    EXPECT_EQ(db.payments().dueCents(kept), 3240);
}

void TicketCrossingRows::aLineSplitOffHereOnAClockSetBackWhileTheOtherTillMergesTheTicket()
{
    const QString kept = ticketId;
    const QString second = laterTicketAtTable({cartLine("Pie", 15.55), cartLine("Tea", 4)});
    // This till's clock is set back ten minutes, and the pie split off to a ticket of its own;
    // the other till, not told, merged the table into the first ticket and took a card for the
    // tea on the second, its copy of the merge not yet here.
    clock.setTime(Clock::now().addSecs(-600));
    const QString split = finish(
        db.tickets().splitBill(second, {{db.cartLines().fromStored(line(15.55, second)), 1}}));
    const OrderObject tea = line(4, second);
    mergedThere(tea, kept, second, tea.updateAt + 3'600'000);
    peerPays(4, "EFTPOS");
    EXPECT_EQ(db.payments().takenCents(split), 0) << "the split ticket is no merge's";
    EXPECT_EQ(db.payments().takenCents(kept), 400);
}

QString TicketCrossingRows::cakeSplitOffOnAClockSetBack()
{
    db.tickets().updateTicketTicketTypeAndTableIdAndSeatCount(ticketId, {.tableId = 5});
    clock.setTime(Clock::now().addSecs(-600));
    return finish(db.tickets().splitBill(ticketId, {{cake(), 1}}));
}

void TicketCrossingRows::aLineSplitOffHereOnAClockSetBackThenTheTableMergedIntoIt()
{
    // The table is merged here into the split ticket; the other till, not told of either, takes
    // a card for the burgers on the first.
    const QString first = ticketId;
    const QString split = cakeSplitOffOnAClockSetBack();
    ASSERT_EQ(db.tickets().mergeTable(5).value().ticketId, split);
    peerPays(24, "EFTPOS");
    expectMoneyFollowed(first, split, 2400, 840);
}

void TicketCrossingRows::aLineSplitOffHereOnAClockSetBackThenTheOtherTillMergesTheTableIntoIt()
{
    // The other till, told of the split, merges the table into the ticket that seems the older,
    // and takes a card for the burgers on the first before its merge comes.
    const QString first = ticketId;
    const QString split = cakeSplitOffOnAClockSetBack();
    peerPays(24, "EFTPOS");
    const OrderObject burgers = line(12, first);
    mergedThere(burgers, split, first, burgers.updateAt + 60'000);
    expectMoneyFollowed(first, split, 2400, 840);
}

void TicketCrossingRows::aTicketMergedHereTwiceWhileTheOtherTillTakesMoneyOnIt()
{
    // The table's second ticket, a pie, is merged here into the first; the cake is split off on a
    // clock set back, and the table merged again, into the split ticket. The other till, told of
    // none of it, takes a card for the pie.
    const QString first = ticketId;
    const QString second = laterTicketAtTable({cartLine("Pie", 15.55)});
    ASSERT_EQ(db.tickets().mergeTable(5).value().ticketId, first);
    const QString split = cakeSplitOffOnAClockSetBack();
    ASSERT_EQ(db.tickets().mergeTable(5).value().ticketId, split);
    ticketId = second;
    peerPays(15.55, "EFTPOS");
    expectMoneyFollowed(second, split, 1555, 3240);
}

void TicketCrossingRows::aTicketSettledAndGivenBackBeyondItsLinesThenMergedIntoAnOwingOne()
{
    // The second ticket of table 5 is paid here, its cake comes back and 10.00 is given back, 1.60
    // beyond it; the other till, not told, merges the table's tickets into the first, which owes
    // all of its own.
    const QString kept = ticketId;
    const QString second = laterTicketAtTable({cartLine("Burger", 12, 2), cartLine("Cake", 8.4)});
    ticketId = second;
    const OrderObject burgers = line(12, second);
    const OrderObject cakeThere = line(8.4, second);
    pay("Cash", "32.40");
    db.payments().refundTickets(
        {.ticketId = ticketId, .selected = {{cake(), 1}}, .amount = 10, .paymentName = "Cash"});
    ASSERT_EQ(mark(), "Over-refunded by $1.60");
    const qint64 at = ticket().updateAt + 60'000;
    OrderObject moved = burgers;
    copyRule::noteMove(moved, kept, at);
    relay(moved);
    mergedThere(cakeThere, kept, second, at);
    ASSERT_EQ(ticket().ticketStatus, ticketStatuses::merged);
    ticketId = kept;
    EXPECT_EQ(db.payments().dueCents(kept), 3240 + 2400 - 2240);
    EXPECT_EQ(db.payments().overRefundedCents(kept), 0) << "the table owes, and owes it all";
    EXPECT_TRUE(isOpenStatus(ticket().ticketStatus));
}

void TicketCrossingRows::tablesMergedHereWhileTheOtherTillGivesBackOnTheSettledOne()
{
    // The table's second ticket, a cake, 5.00 paid on it; the table is merged here. The other
    // till, not told, takes 10.00 more on it and gives back 9.00 where it had the cake settled:
    // 6.00 is left there of 8.40.
    const QString kept = ticketId;
    const QString second = laterTicketAtTable({cartLine("Cake", 8.4)});
    ticketId = second;
    pay("Cash", "5.00");
    ASSERT_EQ(db.tickets().mergeTable(5).value().ticketId, kept);
    peerPays(10);
    peerRefunds(9, true, 8.4);
    EXPECT_TRUE(records().isEmpty()) << "the money went where the ticket went";
    ticketId = kept;
    EXPECT_EQ(db.payments().takenCents(kept), 600);
    EXPECT_EQ(db.payments().dueCents(kept), 3240 + 840 - 600);
    EXPECT_EQ(db.payments().overRefundedCents(kept), 0) << "the table owes, and owes it all";
    EXPECT_TRUE(isOpenStatus(ticket().ticketStatus));
}

void TicketCrossingRows::everyLineVoidedAndPaidUpHereWhileTheOtherTillMergesATicketIntoIt()
{
    db.tickets().updateTicketTicketTypeAndTableIdAndSeatCount(ticketId, {.tableId = 5});
    const QString first = ticketId;
    const QString second = sendTicket({cartLine("Cake", 8.4)}, {.tableId = 5});
    const OrderObject secondCake = line(8.4, second);
    // Every line voided here, and nothing taken: the payment screen found the ticket paid up.
    ticketId = first;
    for (const double price : {12.0, 8.4})
        db.lines().voidOrder(line(price).orderId, "");
    db.tickets().updateTicketStatus(first, ticketStatuses::paid);
    // The other till, not told of it, merged the table into this ticket.
    mergedThere(secondCake, first, second, secondCake.updateAt + 60'000);
    ticketId = first;
    EXPECT_TRUE(isOpenStatus(ticket().ticketStatus)) << "no one has paid for the cake that came";
    EXPECT_EQ(db.payments().dueCents(first), 840);
    EXPECT_EQ(ticket().isSync, 0) << "the other till hears that it owes";
}

void TicketCrossingRows::aPartPaidTicketReturnedOnTwoTillsBeyondWhatItTookThenPaidBack()
{
    // 20.00 of 32.40 paid, never settled; every line returned here for 15.00. The other till, not
    // told, gives back 12.00 more, where the ticket owed: 7.00 more than it took, which the
    // customer pays back there.
    pay("Cash", "20.00");
    db.payments().refundTickets(
        {.ticketId = ticketId,
         .selected = {{db.cartLines().fromStored(line(12)), 2}, {cake(), 1}},
         .amount = 15,
         .paymentName = "Cash"});
    peerRefunds(12, false);
    ASSERT_EQ(mark(), "Over-refunded by $7.00");
    peerPays(7);
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::refund) << "all that was paid is back";
    EXPECT_EQ(ticket().paid, 0);
    EXPECT_EQ(mark(), "");
    EXPECT_EQ(ticket().isSync, 0) << "the others and the back office hear of it";
}

void TicketCrossingRows::aPaidCopyBeforeItsMoneyThenMoneyTakenAndGivenBackHere()
{
    // The other till took the 32.40, and its copy that says paid comes before its record. Here
    // 0.57 more is taken, and 0.56 of it given back with no lines chosen: the money here is less
    // than the lines come to, so they stay owed, and the customer keeps what they bought.
    TicketsObject paidThere = editedThere(ticket());
    paidThere.ticketStatus = ticketStatuses::paid;
    paidThere.paid = 32.4;
    relay(paidThere);
    ASSERT_EQ(ticket().ticketStatus, ticketStatuses::paid);
    db.payments().updateTicketPayment({.ticketId = ticketId,
                                       .ticketStatus = ticketStatuses::paid,
                                       .subtotal = 32.4,
                                       .amount = 0.57,
                                       .name = paymentNames::cash});
    db.payments().refundTickets({.ticketId = ticketId, .amount = 0.56, .paymentName = "Cash"});
    EXPECT_EQ(db.box<OrderObject>()
                  .query()
                  .equal(&OrderObject::ticketId, ticketId)
                  .greater(&OrderObject::refund, 0)
                  .count(),
              0)
        << "no line was given back";
    peerPays(32.4);
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid);
    EXPECT_EQ(mark(), "Overpaid by $0.01");
}

void TicketCrossingRows::aTicketMergedHereAndIntoAnotherThere(bool moneyFirst)
{
    // The other till took 7.07 on the table's second ticket. Here the table is merged into the
    // first; there, not told, the first had been settled and the second was merged into a third
    // ticket that a clock set back made seem the older, earlier by the clocks than the merge here.
    // The soup stays here, the later move, and its money stays with it, whichever comes first.
    const QString kept = ticketId;
    const QString second = laterTicketAtTable({cartLine("Soup", 9)});
    ticketId = second;
    peerPays(7.07);
    ticketId = kept;
    const OrderObject soupThere = line(9, second);
    ASSERT_EQ(db.tickets().mergeTable(5).value().ticketId, kept);
    const OrderObject soup = line(9, kept);
    TicketsObject third = editedThere(storedTicket(second));
    third.id = 0;
    third.ticketId = second + "-there";
    third.ticketStatus = ticketStatuses::unpaid;
    third.createAt = storedTicket(kept).createAt;
    third.subtotal = 0;
    third.paid = 0;
    relay(third);
    const qint64 movedThere = soup.movedAt.value() - 30'000;
    PaymentRecordObject moved = db.payments().getPaymentRecordByTicket(kept).at(0);
    moved.id = 0;
    moved.ticketId = third.ticketId;
    moved.movedAt = movedThere;
    moved.isSync = 0;
    if (moneyFirst)
        db.relay().updatePaymentRecordFromLocalSync(moved);
    mergedThere(soupThere, third.ticketId, second, movedThere);
    if (!moneyFirst)
        db.relay().updatePaymentRecordFromLocalSync(moved);
    ticketId = kept;
    EXPECT_EQ(db.lines().getOrderByIdOrder(soup.orderId).value().ticketId, kept)
        << "the later move stands";
    expectMoneyFollowed(third.ticketId, kept, 707, 3240 + 900 - 707);
}

void TicketCrossingRows::aTicketMergedHereAndLaterIntoAnotherThere(bool moneyFirst)
{
    // The first ticket at the table settled here; the other till took 7.07 on the third. Here
    // the table's open tickets are merged into the second; there, not told, the third was merged
    // into the first, later by the clocks. The soup goes there, the later move, and so does its
    // money, whichever comes first.
    const QString settled = ticketId;
    pay("Cash", "32.40");
    db.tickets().updateTicketTicketTypeAndTableIdAndSeatCount(settled, {.tableId = 5});
    clock.advance(1s);
    const QString kept = sendTicket({cartLine("Tea", 4)}, {.tableId = 5});
    clock.advance(1s);
    const QString third = sendTicket({cartLine("Soup", 9)}, {.tableId = 5});
    ticketId = third;
    peerPays(7.07);
    const OrderObject soupThere = line(9, third);
    ASSERT_EQ(db.tickets().mergeTable(5).value().ticketId, kept);
    const qint64 mergedHere = line(9, kept).movedAt.value();
    const qint64 keptEdited = storedTicket(kept).updateAt;
    PaymentRecordObject moved = db.payments().getPaymentRecordByTicket(kept).at(0);
    moved.id = 0;
    moved.ticketId = settled;
    moved.movedAt = mergedHere + 30'000;
    moved.isSync = 0;
    if (moneyFirst)
        db.relay().updatePaymentRecordFromLocalSync(moved);
    mergedThere(soupThere, settled, third, mergedHere + 30'000);
    if (!moneyFirst)
        db.relay().updatePaymentRecordFromLocalSync(moved);
    EXPECT_EQ(db.lines().getOrderByIdOrder(soupThere.orderId).value().ticketId, settled)
        << "the later move stands";
    expectMoneyFollowed(kept, settled, 3240 + 707, 900 - 707);
    EXPECT_GT(storedTicket(kept).updateAt, keptEdited)
        << "the other till, which never had the money there, hears that it holds it no more";
}

class TicketCrossingRowsTable : public TicketCrossingRows,
                                public testing::WithParamInterface<TicketCrossingRows::Row> {};

TEST_P(TicketCrossingRowsTable, EndsWithWhatReallyMoved)
{
    (this->*GetParam().run)();
}

const TicketCrossingRows::Row rows[] = {
    {"AKioskOrderWithdrawnWhenItsWindowClosedThenChargedLate",
     &TicketCrossingRows::aKioskOrderWithdrawnWhenItsWindowClosedThenChargedLate},
    {"AKioskOrderPaidAtTheCounterWhileItsKioskWithdrawsIt",
     &TicketCrossingRows::aKioskOrderPaidAtTheCounterWhileItsKioskWithdrawsIt},
    {"AnOlderCopyOfARefundedLine", &TicketCrossingRows::anOlderCopyOfARefundedLine},
    {"AFullyRefundedTicketWhoseNoteAnotherTillEdits",
     &TicketCrossingRows::aFullyRefundedTicketWhoseNoteAnotherTillEdits},
    {"ALineTakenOffAPartPaidTicket", &TicketCrossingRows::aLineTakenOffAPartPaidTicket},
    {"ALineSplitOffHereWhileTheOtherTillPaysForIt",
     &TicketCrossingRows::aLineSplitOffHereWhileTheOtherTillPaysForIt},
    {"TablesMergedHereWhileTheOtherTillTakesMoneyOnOne",
     &TicketCrossingRows::tablesMergedHereWhileTheOtherTillTakesMoneyOnOne},
    {"ACakeMadeCheaperThereWhileTablesAreMergedHere",
     &TicketCrossingRows::aCakeMadeCheaperThereWhileTablesAreMergedHere},
    {"ATicketVoidedHereWhileTheOtherTillTakesTheCard",
     &TicketCrossingRows::aTicketVoidedHereWhileTheOtherTillTakesTheCard},
    {"ADiscountHereWhileTheOtherTillTakesTheFullTotal",
     &TicketCrossingRows::aDiscountHereWhileTheOtherTillTakesTheFullTotal},
    {"ABackOfficeReplyWhoseRecordsCoverATicket",
     &TicketCrossingRows::aBackOfficeReplyWhoseRecordsCoverATicket},
    {"ADiscountChangedTwiceHereWhileTheOtherTillEditsTheNote",
     &TicketCrossingRows::aDiscountChangedTwiceHereWhileTheOtherTillEditsTheNote},
    {"ADiscountChangedThereAfterTheOneHereOnAClockBehind",
     &TicketCrossingRows::aDiscountChangedThereAfterTheOneHereOnAClockBehind},
    {"AVoidedTicketWhoseMoneyIsGivenBack", &TicketCrossingRows::aVoidedTicketWhoseMoneyIsGivenBack},
    {"ALineMovedTwiceHereWhileTheOtherTillPaysForIt",
     &TicketCrossingRows::aLineMovedTwiceHereWhileTheOtherTillPaysForIt},
    {"ALateCardOnATicketRefundedInFull", &TicketCrossingRows::aLateCardOnATicketRefundedInFull},
    {"ABurgerSplitOffHereWhileTheOtherTillNotesTheLine",
     &TicketCrossingRows::aBurgerSplitOffHereWhileTheOtherTillNotesTheLine},
    {"ATicketClosedThereThenPutOnAnAccountHere",
     &TicketCrossingRows::aTicketClosedThereThenPutOnAnAccountHere},
    {"ATicketPaidUpThereWithNothingToPayThenPutOnAnAccountHere",
     &TicketCrossingRows::aTicketPaidUpThereWithNothingToPayThenPutOnAnAccountHere},
    {"AVoidSentUpHereWhileTheOtherTillSendsUpItsCard",
     &TicketCrossingRows::aVoidSentUpHereWhileTheOtherTillSendsUpItsCard},
    {"AGratuityThereWhileAPaymentHereIsAwaited",
     &TicketCrossingRows::aGratuityThereWhileAPaymentHereIsAwaited},
    {"ACakeMadeDearerHereAfterACopyFromAClockAhead",
     &TicketCrossingRows::aCakeMadeDearerHereAfterACopyFromAClockAhead},
    {"AMergedTicketVoidedWhileTheOtherTillTakesMoneyOnIt",
     &TicketCrossingRows::aMergedTicketVoidedWhileTheOtherTillTakesMoneyOnIt},
    {"EveryLineReturnedUnpaidHereWhileTheOtherTillMergesATicketIntoIt",
     &TicketCrossingRows::everyLineReturnedUnpaidHereWhileTheOtherTillMergesATicketIntoIt},
    {"AReturnThereWhoseLineComesBeforeItsRefund",
     &TicketCrossingRows::aReturnThereWhoseLineComesBeforeItsRefund},
    {"ATicketSettledByItsRecordsOnATillWhoseClockIsBehind",
     &TicketCrossingRows::aTicketSettledByItsRecordsOnATillWhoseClockIsBehind},
    {"AnAccountTicketWhoseLinesWereAllReturnedThereThenPayAllHere",
     &TicketCrossingRows::anAccountTicketWhoseLinesWereAllReturnedThereThenPayAllHere},
    {"ARefundThereWhileThisTillSettlesTheTicket",
     &TicketCrossingRows::aRefundThereWhileThisTillSettlesTheTicket},
    {"APaidTicketMadeDearerHere", &TicketCrossingRows::aPaidTicketMadeDearerHere},
    {"ATicketGivenBackInPartsOnTwoTills", &TicketCrossingRows::aTicketGivenBackInPartsOnTwoTills},
    {"ALineSplitOffHereWhileTheOtherTillReturnsAUnitOfItUnpaid",
     &TicketCrossingRows::aLineSplitOffHereWhileTheOtherTillReturnsAUnitOfItUnpaid},
    {"APartPaymentGivenBackWhileOwingThenThePaidCopyBeforeItsMoney",
     &TicketCrossingRows::aPartPaymentGivenBackWhileOwingThenThePaidCopyBeforeItsMoney},
    {"ALineSplitOffAndMergedBackThereWhoseCopiesComeInReverse",
     &TicketCrossingRows::aLineSplitOffAndMergedBackThereWhoseCopiesComeInReverse},
    {"ALineSplitOffHereWhileTheOtherTillMergesTheTicketAway",
     &TicketCrossingRows::aLineSplitOffHereWhileTheOtherTillMergesTheTicketAway},
    {"AGratuityThereOnATicketSettledAndGivenBackBeyondItsLinesHere",
     &TicketCrossingRows::aGratuityThereOnATicketSettledAndGivenBackBeyondItsLinesHere},
    {"ATicketSettledAndGivenBackBeyondItsLinesThere",
     &TicketCrossingRows::aTicketSettledAndGivenBackBeyondItsLinesThere},
    {"ATicketPaidUpThereWithNothingTakenWhoseVoidsComeLast",
     &TicketCrossingRows::aTicketPaidUpThereWithNothingTakenWhoseVoidsComeLast},
    {"EveryLineReturnedOnBothTillsGivenBackBeyondWhatWasTaken",
     &TicketCrossingRows::everyLineReturnedOnBothTillsGivenBackBeyondWhatWasTaken},
    {"PaidUpHereOwingNothingWhileTheOtherTillEditsIt",
     &TicketCrossingRows::paidUpHereOwingNothingWhileTheOtherTillEditsIt},
    {"EveryLineReturnedThereThenSettledBeforeTheReturnsCome",
     &TicketCrossingRows::everyLineReturnedThereThenSettledBeforeTheReturnsCome},
    {"ANoteEditedTwiceHereThenTheFirstCopyComesBack",
     &TicketCrossingRows::aNoteEditedTwiceHereThenTheFirstCopyComesBack},
    {"TablesMergedHereWhileTheLineOfASplitThereIsOnItsWay",
     &TicketCrossingRows::tablesMergedHereWhileTheLineOfASplitThereIsOnItsWay},
    {"TablesMergedOnBothTillsThenTheOtherTakesMoneyOnTheTicketThatLeft",
     &TicketCrossingRows::tablesMergedOnBothTillsThenTheOtherTakesMoneyOnTheTicketThatLeft},
    {"ALineSplitOffHereOnAClockSetBackWhileTheOtherTillMergesTheTicket",
     &TicketCrossingRows::aLineSplitOffHereOnAClockSetBackWhileTheOtherTillMergesTheTicket},
    {"TablesMergedHereWhileTheOtherTillMergesTwoOfThem",
     &TicketCrossingRows::tablesMergedHereWhileTheOtherTillMergesTwoOfThem},
    {"ATicketSettledAndGivenBackBeyondItsLinesThenMergedIntoAnOwingOne",
     &TicketCrossingRows::aTicketSettledAndGivenBackBeyondItsLinesThenMergedIntoAnOwingOne},
    {"ALineSplitOffHereOnAClockSetBackThenTheTableMergedIntoIt",
     &TicketCrossingRows::aLineSplitOffHereOnAClockSetBackThenTheTableMergedIntoIt},
    {"ALineSplitOffHereOnAClockSetBackThenTheOtherTillMergesTheTableIntoIt",
     &TicketCrossingRows::aLineSplitOffHereOnAClockSetBackThenTheOtherTillMergesTheTableIntoIt},
    {"ATicketMergedHereTwiceWhileTheOtherTillTakesMoneyOnIt",
     &TicketCrossingRows::aTicketMergedHereTwiceWhileTheOtherTillTakesMoneyOnIt},
    {"TablesMergedHereWhileTheOtherTillGivesBackOnTheSettledOne",
     &TicketCrossingRows::tablesMergedHereWhileTheOtherTillGivesBackOnTheSettledOne},
    {"AnAccountTicketSettledAndGivenBackBeyondItsLinesHere",
     &TicketCrossingRows::anAccountTicketSettledAndGivenBackBeyondItsLinesHere},
    {"ATicketGivenBackBeyondItsLinesTwiceHereWhileTheOtherTillPutsItsShortOnTheAccount",
     &TicketCrossingRows::
         aTicketGivenBackBeyondItsLinesTwiceHereWhileTheOtherTillPutsItsShortOnTheAccount},
    {"EveryLineVoidedAndPaidUpHereWhileTheOtherTillMergesATicketIntoIt",
     &TicketCrossingRows::everyLineVoidedAndPaidUpHereWhileTheOtherTillMergesATicketIntoIt},
    {"APartPaidTicketReturnedOnTwoTillsBeyondWhatItTookThenPaidBack",
     &TicketCrossingRows::aPartPaidTicketReturnedOnTwoTillsBeyondWhatItTookThenPaidBack},
    {"APaidCopyBeforeItsMoneyThenMoneyTakenAndGivenBackHere",
     &TicketCrossingRows::aPaidCopyBeforeItsMoneyThenMoneyTakenAndGivenBackHere},
    {"ATicketMergedHereAndIntoAnotherThereItsMoneyFirst",
     &TicketCrossingRows::aTicketMergedHereAndIntoAnotherThereItsMoneyFirst},
    {"ATicketMergedHereAndIntoAnotherThereItsLinesFirst",
     &TicketCrossingRows::aTicketMergedHereAndIntoAnotherThereItsLinesFirst},
    {"ATicketMergedHereAndLaterIntoAnotherThereItsMoneyFirst",
     &TicketCrossingRows::aTicketMergedHereAndLaterIntoAnotherThereItsMoneyFirst},
    {"ATicketMergedHereAndLaterIntoAnotherThereItsLinesFirst",
     &TicketCrossingRows::aTicketMergedHereAndLaterIntoAnotherThereItsLinesFirst},
};

INSTANTIATE_TEST_SUITE_P(Rows, TicketCrossingRowsTable, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanu::test
