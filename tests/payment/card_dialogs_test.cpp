/*
 * Runs card payments, wallet codes, gateway pages, refunds and cash-outs with the real dialogs in
 * a window, where the other payment tests use recorded prompts. A test starts a payment as a task,
 * works the dialog while the bank holds the transaction back, and then finishes the task to read
 * its result. What was kept is checked in the payment records and in the journal of open attempts.
 */
#include "payment/payment_fixture.h"
#include "screens/card_payment/window_payment_prompts.h"
#include "support/window_fixture.h"
#include "ui/alert_box.h"

#include <QDesktopServices>

namespace vanu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Takes the addresses that would go to the system's browser.
class Browser : public QObject {
    Q_OBJECT

public:
    // Qt calls the handler by its name, so open() must stay invokable and take a QUrl. The handler
    // is unset again before the object dies.
    Browser() { QDesktopServices::setUrlHandler("http", this, "open"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler("http"); }

    Q_INVOKABLE void open(const QUrl& address) { paths << address.path(); }

    QStringList paths;
};

class CardDialogs : public WindowFixture<PaymentFixture> {
protected:
    CardDialogs() { start(m_prompts); }

    Browser browser;

private:
    WindowPaymentPrompts m_prompts;
};

TEST_F(CardDialogs, TheWaitingDialogCannotBeTappedAwayAndClosesOnlyItself)
{
    bank.script({.held = true});
    auto payment = begin("EFTPOS", "10");
    screen.tapOutside();
    screen.press(Qt::Key_Escape);
    EXPECT_TRUE(screen.has("Please wait while we initiate payment transaction"));
    screen.picture("card-waiting");

    // Lies above the waiting dialog when the payment ends. Closing whatever is on top would take
    // this notice away instead.
    AlertBox::notify("Table 4 calls");
    awaitTransactions(1);
    bank.heal();
    EXPECT_TRUE(finish(std::move(payment)).recorded);
    EXPECT_TRUE(screen.has("Table 4 calls"));
    // The page underneath and the notice. The waiting dialog is gone.
    EXPECT_EQ(window.stack().size(), 2);
}

TEST_F(CardDialogs, WindcavesButtonsReachTheTerminal)
{
    Pref::set(prefs::paymentType, cardBackEnd::windcave);
    bank.script({.held = true});
    auto payment = begin("EFTPOS", "10");
    EXPECT_TRUE(screen.shows("PRESENT CARD"));
    screen.picture("card-terminal-prompt");
    screen.tap("CANCEL");
    EXPECT_FALSE(finish(std::move(payment)).recorded);
    EXPECT_THAT(prompts.shown, ElementsAre("CANCELLED  "));
}

TEST_F(CardDialogs, TheWalletCodeAndTheGatewayPageCanBeLeft)
{
    Pref::set(prefs::walletMerchant, "cafe-wallet");
    bank.script({.held = true});
    auto wallet = begin("CRYPTO", "10");
    // Waits until the dialog has finished loading, so that neither the check nor the picture
    // catches it half done.
    ASSERT_TRUE(waitUntil([&] { return !window.top()->hasRunningTasks(); }));
    EXPECT_FALSE(screen.has("Something went wrong"));
    screen.picture("wallet-code");
    screen.tap("Close");
    finish(std::move(wallet));
    // The customer may still pay the closed code, which holds up its own ticket alone.
    EXPECT_EQ(db.journal().openAttempts().size(), 1U);

    // A fresh ticket, because the first is held up by its open attempt.
    ticketId = sendTicket({cartLine("Soup", 10)});
    bank.script({.held = true});
    auto gateway = begin("Razorpay", "10");
    EXPECT_TRUE(screen.shows("Check browser for payment completion"));
    screen.picture("gateway-page");
    screen.tap("Back");
    finish(std::move(gateway));
    EXPECT_THAT(browser.paths, ElementsAre("/public/razorpay2"));
    EXPECT_THAT(records(), IsEmpty());
    EXPECT_EQ(db.journal().openAttempts().size(), 2U);
}

TEST_F(CardDialogs, FastPartPaymentRefundAndCashOut)
{
    finish(payments->fastPay({.ticketId = ticketId, .paymentName = "Cash", .tendered = 20}));
    // 20.00 paid on a ticket of 32.40 leaves 12.40 owing.
    EXPECT_TRUE(screen.shows("-12.40"));
    screen.picture("balance-to-pay");
    screen.tap("Close");

    db.box<PaymentTypeObject>().putAll({{.id = 1, .name = "Cheque"}});
    prompts.answers = {true};
    auto refund = payments->refund({.ticketId = ticketId, .amount = 12.5});
    EXPECT_TRUE(screen.shows("$12.50"));
    screen.picture("refund-method");
    screen.tap("Others");
    screen.tap("Cheque");
    EXPECT_TRUE(finish(std::move(refund)));
    EXPECT_THAT(records(), ElementsAre("Cash 20.0", "Cheque -12.5"));

    auto cashOut = payments->cashOut();
    screen.tapKeys("20");
    screen.picture("cash-out");
    screen.tap("Ok");
    finish(std::move(cashOut));
    // The cash-out is the one amount that went through the bank, since the payment was cash and
    // the refund a cheque.
    EXPECT_EQ(bank.chargedCents(), 2000);
}

} // namespace
} // namespace vanu::test

#include "card_dialogs_test.moc"
