/*
 * Checks the rules for e-mail addresses and phone numbers, and then the customer forms that staff
 * fill in. A form is pushed or shown, filled, refused where something is lacking, and at last
 * finished. Adding a customer yields an id, picking one yields the customer, and an update yields
 * no result, so the tests read the store to see what was kept. The address search talks to a
 * places service that a test can take down.
 */
#include "promotions/cafe_fixture.h"
#include "screens/shared/routes.h"
#include "screens/tickets/customer_data_fetch.h"
#include "services/customers/contact_form.h"

namespace vanu::test {
namespace {

constexpr char mere[] = "111767643200010";

TEST(ContactForms, AreRecognised)
{
    for (const char* good : {"a.b@shop.co.nz", "\"a b\"@X-1.COM", "a@[10.0.0.1]"})
        EXPECT_TRUE(isEmailAddress(good)) << good;
    // An address must match from end to end, so a leading space or a trailing newline spoils it. A
    // bare IP address fails where the bracketed one above passes, and the last part of a domain
    // needs more than one letter.
    for (const char* bad : {"", "a@b.c", " a@b.nz", "a@b.nz\n", "a..b@c.nz", "a@10.0.0.1", "a@nz"})
        EXPECT_FALSE(isEmailAddress(bad)) << bad;
    for (const char* good : {"0215550101", "+64 21 555-0101", "(04) 555 0101"})
        EXPECT_TRUE(isPhoneNumber(good)) << good;
    // Spaces are allowed between digits but do not count as digits, and a plus sign may stand only
    // at the front.
    for (const char* bad : {"12345", "021 CALL ME", "021+5550101", "      "})
        EXPECT_FALSE(isPhoneNumber(bad)) << bad;
}

class CustomerForms : public CafeFixture {
protected:
    void expectRefusal(const QString& button, const QString& message)
    {
        screen.tap(button);
        EXPECT_TRUE(screen.shows(message));
        // The message has to be closed before the next step can use the form again.
        screen.tap("Close");
    }
};

TEST_F(CustomerForms, AddsACustomerWithANewNumberAndALookedUpAddress)
{
    auto added = navigator().push(AddCustomerRoute{.startName = "Ana Reid"});
    screen.fill("Phone", "call me");
    expectRefusal("Add", "Enter a valid Phone no");
    // Spaces in a number are accepted, as the last attempt shows, but a number that another
    // customer has is refused.
    screen.fill("Phone", "0215550101");
    expectRefusal("Add", "Already a customer with this number");
    screen.fill("Phone", "021 555 0199");

    screen.tap("Address");
    screen.type("marine");
    ASSERT_TRUE(screen.shows("52 Marine Parade"));
    screen.picture("place-search");
    // Picking a suggestion also fills in the postcode. The country is left out of the stored
    // address, which ends in a full stop.
    screen.tap("52 Marine Parade, Seaview, New Zealand");
    ASSERT_TRUE(screen.shows("6011"));
    EXPECT_EQ(shop.places().requests().front().value("components"), "country:nz");
    screen.pictureAtEverySize("customer-page");
    screen.tap("Add");

    const CustomerObject stored =
        db().customers().getCustomerById(finish(std::move(added))).value();
    EXPECT_TRUE(stored.customerId.startsWith("11"));
    EXPECT_EQ(stored.name, "Ana Reid");
    EXPECT_EQ(stored.addressLine1, "52 Marine Parade, Seaview.");
    EXPECT_EQ(stored.zipCode, "6011");
}

TEST_F(CustomerForms, PicksASuggestedCustomerWithTheMandatoryFieldsEvenOffline)
{
    // The keys begin with the order type, so these demands apply to the "delivery" route below.
    Pref::setPrefBool("delivery_CUSTOMER_INFO_MANDATORYName", true);
    Pref::setPrefBool("delivery_CUSTOMER_INFO_MANDATORYAddress", true);
    shop.places().takeDown();
    auto picked = navigator().push(PickCustomerRoute{.orderType = "delivery"});
    expectRefusal("Proceed", "Please select customer Name to forward");
    screen.fill("Name", "E");
    // Suggestions go by the name, ignoring case: "E" finds Sione.
    EXPECT_FALSE(screen.has("Priya Nair")) << "Only her e-mail address has that letter";
    screen.picture("customer-suggestions");
    screen.tap("Sione Taufa");
    expectRefusal("Proceed", "Please add Customer Address forward");

    screen.tap("Address");
    screen.type("7 Ki");
    // With the search down, typing must neither block the form nor lose text. The address is typed
    // in two parts to show that the first survives the failed lookup.
    ASSERT_TRUE(screen.shows("Proceed"));
    screen.type("wi Lane");
    screen.pictureAtEverySize("customer-dialog");
    screen.tap("Address");
    screen.tap("Proceed");
    const CustomerObject customer = finish(std::move(picked)).value();
    EXPECT_EQ(customer.tel, "0215550104");
    EXPECT_EQ(customer.addressLine1, "7 Kiwi Lane");
    // Picking a customer, even with an address added, must not store a second one.
    EXPECT_EQ(db().customers().getAllCustomer().size(), 4);
}

TEST_F(CustomerForms, AnUpdateKeepsCreditAddedMeanwhile)
{
    auto edited = navigator().push(AddCustomerRoute{.customerId = mere});
    screen.fill("Notes", "Side door");
    // The credit arrives while the form is open. Writing back the customer as first loaded would
    // undo it, whereas 50 + 25 = 75 has to remain. The notes are kept in addressLine2.
    db().customers().addCreditToCustomer(mere, 25, "Cash");
    screen.tap("Update");
    EXPECT_FALSE(finish(std::move(edited)));

    const CustomerObject stored = db().customers().getCustomerById(mere).value();
    EXPECT_EQ(stored.name, "Mere Walker");
    EXPECT_EQ(stored.addressLine2, "Side door");
    EXPECT_EQ(stored.credit, 75);
}

TEST_F(CustomerForms, AnInvoiceNeedsANameAndAnAddress)
{
    auto details = navigator().show<CustomerDataFetch>();
    // Both fields are faulted at once. The name later comes back with its spaces, so it is not
    // trimmed.
    screen.tap("Share");
    EXPECT_TRUE(screen.shows("Enter Customer Name"));
    EXPECT_TRUE(screen.shows("Enter Valid email"));
    screen.picture("customer-details");
    screen.fill("Customer Name", " Ana ");
    screen.fill("Customer Email", "ana@example.com");
    screen.tap("Share");
    EXPECT_EQ(finish(std::move(details)).value().name, " Ana ");
}

} // namespace
} // namespace vanu::test
