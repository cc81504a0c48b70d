// The payment screen of the real application, over a ticket in the practice shop.
#pragma once

#include "base/money.h"
#include "screens/shared/routes.h"
#include "support/app_fixture.h"
#include "ui/navigator.h"

namespace vanu::test {

class PaymentScreenFixture : public AppFixture {
protected:
    /// Opens the till and the payment screen for 2 Long Black, an Orange Juice and a Croissant,
    /// which come to 21.10.
    void openTicket(NewTicket draft = {}, const char* pin = sandbox::cafe::managerPin)
    {
        openTill(pin);
        for (const auto& [productId, count] : {std::pair{102, 2.0}, {201, 1.0}, {602, 1.0}}) {
            const ProductObject product = db().menu().getFoodById(productId).value();
            draft.orders.push_back(
                {.count = count, .tempRate = product.salePrice, .menu = product});
        }
        draft.subtotal = subtotalOf(draft.orders);
        draft.ticketType = orderTypes::dining;
        draft.ticketStatus = ticketStatuses::hold;
        draft.tableId = 4;
        draft.guest = 3;
        draft.terminalId = sandbox::cafe::frontCounterId;
        ticketId = finish(db().tickets().createTicket(draft)).value();
        navigator().push(PaymentRoute{.ticketId = ticketId});
    }

    /// Pays on the keypad; without keys, the amount that it offers.
    void pay(const QString& way, const QString& keys = {})
    {
        screen.tap(way);
        screen.tapKeys(keys, "Amount keypad");
        screen.tap("Ok");
    }

    /// Waits for that many, and then expects no more.
    void expectDrawerKicks(int count)
    {
        EXPECT_TRUE(runUntil([&] { return shop.cashDrawer().drawerKicks() >= count; }));
        EXPECT_EQ(shop.cashDrawer().drawerKicks(), count);
    }

    template <typename Printer>
    [[nodiscard]] static QString firstPrintout(Printer& printer)
    {
        return runUntil([&] { return !printer.printouts().isEmpty(); })
                   ? printer.printouts().first()
                   : QString();
    }

    [[nodiscard]] TicketsObject ticket() const
    {
        return db().tickets().getTicketById(ticketId).value();
    }
    /// As "Cash 21.10".
    [[nodiscard]] QStringList records() const
    {
        QStringList texts;
        for (const PaymentRecordObject& record : db().payments().getPaymentRecordByTicket(ticketId))
            texts << record.name + ' ' + amountText(record.amount);
        return texts;
    }
    [[nodiscard]] static bool isOnFloor()
    {
        return navigator().currentRouteName() == TableRoute::name;
    }

    QString ticketId;
};

} // namespace vanu::test
