#include "payment/payment_fixture.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OnlinePayment : public PaymentFixture {
protected:
    OnlinePayment() { Pref::set(prefs::walletMerchant, "cafe-wallet"); }

    void awaitPage()
    {
        ASSERT_TRUE(waitUntil([&] { return dialogs.openDialogs == 1; }));
    }
};

TEST_F(OnlinePayment, TheGatewayChargesTheCappedAmountInWholeCents)
{
    ticketId = sendTicket({cartLine("Platter", 19.99)});
    bank.script({Script::DropLink});
    EXPECT_TRUE(pay("Razorpay", "50").next);
    EXPECT_THAT(records(), ElementsAre("Razorpay 19.99"));
    EXPECT_EQ(bank.chargedCents(), 1999);
    EXPECT_EQ(closingNotice(), "Balance 0.00");

    const QString page = shop.backOffice().url("/public/razorpay2?page_data=");
    ASSERT_TRUE(dialogs.address.startsWith(page));
    EXPECT_TRUE(QByteArray::fromBase64(dialogs.address.mid(page.size()).toLatin1())
                    .startsWith(R"({"key":"rzp_practice","amount":1999.0,"currency":"INR")"));
    EXPECT_TRUE(finish(HttpClient::send({.url = dialogs.address})).isSuccess());
}

TEST_F(OnlinePayment, AGatewayOrderThatFailsLapsesOrIsLeftRecordsNothing)
{
    pay("Razorpay", "5.51");
    for (const bool left : {true, false}) {
        bank.script({.held = true});
        auto payment = begin("Razorpay", "5");
        awaitPage();
        if (left)
            dialogs.close();
        clock.advance(left ? 0s : 60s);
        EXPECT_TRUE(payment.isReady());
    }
    shop.backOffice().takeDown();
    pay("Razorpay", "5");
    EXPECT_THAT(prompts.shown, ElementsAre("Something went wrong"));
    EXPECT_THAT(records(), IsEmpty());
}

TEST_F(OnlinePayment, TheWalletOutlastsAFailedCheck)
{
    bank.script({Script::DropLink});
    auto payment = begin("CRYPTO", "50");
    EXPECT_TRUE(dialogs.address.contains(R"(chl={"address":"cafe-wallet","amount":"32.4",)"));
    finish(HttpClient::send({.url = dialogs.address}));

    EXPECT_TRUE(finish(std::move(payment)).next);
    EXPECT_THAT(records(), ElementsAre("CRYPTO 32.4"));
    EXPECT_EQ(bank.chargedCents(), 3240);
    EXPECT_THAT(prompts.shown, ElementsAre("Payment Succesfull"));
    EXPECT_TRUE(display.value(1).contains("PAY_IT_NOW_QR_CLOSE"));
}

TEST_F(OnlinePayment, WhatWasTakenIsRecordedEvenWhenTheTicketHasGone)
{
    auto payment = begin("CRYPTO", "5");
    db.box<TicketsObject>().remove(ticket().id);
    finish(HttpClient::send({.url = dialogs.address}));
    finish(std::move(payment));
    EXPECT_EQ(takeCrashReports().size(), 1);
    EXPECT_THAT(records(), ElementsAre("CRYPTO 5.0"));
}

TEST_F(OnlinePayment, AWalletCodeLapsesAndNeedsAMerchant)
{
    auto payment = begin("CRYPTO", "5");
    clock.advance(152s);
    EXPECT_FALSE(payment.isReady());
    clock.advance(1s);
    EXPECT_TRUE(payment.isReady());

    Pref::removePref(prefs::walletMerchant.key);
    pay("CRYPTO", "5");
    EXPECT_THAT(prompts.shown,
                ElementsAre("Payment Failed", "Please Add Pay It Now Merchat Key to Proceed"));
    EXPECT_THAT(records(), IsEmpty());
    EXPECT_EQ(dialogs.openDialogs, 0);
}

} // namespace
} // namespace vanu::test
