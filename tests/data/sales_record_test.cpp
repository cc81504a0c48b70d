/*
 * Holds the record types to the JSON that is exchanged with peers. Each case of one table gives
 * the smallest object that is accepted and the full text expected back, after a trip through
 * fromJson, mostly the store, and toJson. The first test runs the whole table and then spoils each
 * required key in turn; the second picks cases by index and lays irregular keys over them. The
 * last two check the invoice form and the arithmetic of prices.
 */
#include "model/terminal_object.h"
#include "support/data_fixture.h"

namespace vanu::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Reads the record back by the id that put() returned, so a field that the store loses shows up
// just like one that the JSON conversion loses.
template <typename T>
Json throughStore(DatabaseController& db, const Json& received)
{
    return toJson(db.box<T>().get(db.box<T>().put(fromJson<T>(received))).value());
}

// One record type with its expected JSON. The table below is used by position in
// IrregularKeysComeBackAsPeersExpect, so a new case belongs at the end, or the indices there have
// to move.
struct RecordCase {
    // The name that an error about a bad key must mention, along with the key.
    const char* type;
    // A plain function pointer, so an instance of throughStore fits, and so does a lambda without
    // captures.
    Json (*roundTrip)(DatabaseController&, const Json&);
    /// Exactly the required keys.
    const char* least;
    // What comes back for the least object: every key in its order, with the defaults filled in.
    // The id of 1 holds because each stored type gets its first row here.
    const char* written;
};

// Whole numbers received for amounts come back as fractions, such as 1 as 1.0, which shows that
// the field is a double. A ticket received without is_sync keeps null, while the other stored
// types that have the key come back with 1.
const RecordCase recordCases[] = {
    {"TicketsObject", throughStore<TicketsObject>,
     R"({"ticket_id":"t","terminal_id":2,"ticket_type":"bar","surcharge":1,"discount":2,
         "gratuity":3,"subtotal":4.5,"paid":5,"create_at":6,"update_at":7,"edited_terminal":8})",
     R"({"id":1,"ticket_id":"t","table_id":null,"guest":null,"user_id":null,"terminal_id":2,
         "customer_id":null,"tag_id":null,"ticket_type":"bar","ticket_status":null,"surcharge":1.0,
         "discount":2.0,"gratuity":3.0,"subtotal":4.5,"paid":5.0,"short_id":"","create_by":null,
         "is_sync":null,"created_at":null,"updated_at":null,"create_at":6,"pay_at":null,
         "pay_by":null,"update_at":7,"trans_id":null,"edited_terminal":8,"discount_reason":null,
         "void_reason":null,"co_ref_note":null,"delivery_time":0,"deliver_type":null,
         "order_state":null,"payment_type":null,"agreed_delivery_time":null,
         "kiosk_buffer_time":null,"pager_no":null,"uber_order":false,
         "marked_as_complete_by_kds":false,"readKds":"null","writeKds":"null",
         "trainingMode":false,"surcharge_changed_at":null,"discount_changed_at":null,
         "gratuity_changed_at":null,"given_back_when_later":null})"},
    {"OrderObject", throughStore<OrderObject>,
     R"({"order_id":"o","ticket_id":"t","user_id":2,"product_id":3,"product_count":4,
         "terminal_id":5,"temp_rate":6,"void_item":0,"create_by":7,"kot_print":1,"paidcount":8,
         "update_at":9,"trans_id":"1773135660000000998","edited_terminal":10,"batch":"007"})",
     R"({"id":1,"order_id":"o","ticket_id":"t","user_id":2,"product_id":3,"tag_id":null,
         "product_count":4.0,"terminal_id":5,"rate_of_discount":0.0,"temp_rate":6.0,
         "modifier":null,"void_item":0,"void_reason":null,"kitchen_note":null,"note_price":0.0,
         "create_by":7,"created_at":null,"updated_at":null,"kot_print":1,"refund":null,
         "refund_reason":null,"size_id":null,"size":null,"paidcount":8,"stock_update":null,
         "stock_reflection":null,"update_at":9,"status":null,"batch_id":null,
         "trans_id":"1773135660000000998","edited_terminal":10,"batch":"007",
         "order_prepared":null,"is_sync":1,"promo_id":null,"combo_id":null,"comboBatchId":null,
         "marked_as_complete_by_kds":null,"trainingMode":false,"moved_at":null,
         "units_changed_at":null,"price_changed_at":null,"units_taken_off":null,
         "count_changed_at":null})"},
    {"OrderModifierObject", throughStore<OrderModifierObject>,
     R"({"ordermodifier_id":"m","order_id":"o","product_id":2,"modifier_id":3,"modifier_count":4,
         "user_id":5,"price":6,"modifier":"Oat"})",
     R"({"id":1,"ordermodifier_id":"m","order_id":"o","product_id":2,"modifier_id":3,
         "modifier_count":4,"user_id":5,"price":6.0,"modifier":"Oat","created_at":null,
         "updated_at":null,"is_sync":1,"trainingMode":false,"createAt":86400000,
         "price_changed_at":null,"shares_taken_off":null})"},
    {"PaymentRecordObject", throughStore<PaymentRecordObject>,
     R"({"record_id":"r","name":"Cash","amount":2,"terminal_id":3,"user_id":4,"credit":1,
         "refund":0,"reason":""})",
     R"({"id":1,"record_id":"r","name":"Cash","amount":2.0,"ticket_id":null,"terminal_id":3,
         "user_id":4,"date":null,"created_at":null,"updated_at":null,"customer_id":null,"credit":1,
         "refund":0,"is_sync":1,"staff_id":null,"reason":"","trainingMode":false,"cash_out":0.0,
         "settled_when_given_back":null,"owed_when_given_back":null,"moved_at":null,
         "maker_seq":null,"taken_when_withdrawn":null})"},
    {"CustomerObject", throughStore<CustomerObject>,
     R"({"customer_id":"c","user_id":2,"terminal_id":3,"tel":"021","name":"Mia","email":"",
         "is_delete":0,"credit":5})",
     R"({"id":1,"customer_id":"c","user_id":2,"terminal_id":3,"tel":"021","name":"Mia",
         "addressLine1":null,"addressLine2":null,"zipCode":null,"email":"","is_delete":0,
         "created_at":null,"updated_at":null,"credit":5.0,"loyality":null,"is_sync":1,
         "customerPromotion":null,"credit_counts":null})"},
    {"AttendanceObject", throughStore<AttendanceObject>,
     R"({"attendanceId":"a","currentDate":"2026-03-10","checkInTime":2,"userId":3,"staffId":4,
         "updateAt":5,"terminal_id":6})",
     R"({"id":1,"attendanceId":"a","currentDate":"2026-03-10","checkInTime":2,"total_break":null,
         "checkOutTime":null,"userId":3,"staffId":4,"updateAt":5,"created_at":null,
         "updated_at":null,"terminal_id":6,"breaks":null,"is_sync":1,"notes":null})"},
    {"TerminalObject",
     [](DatabaseController&, const Json& received) {
         // This type goes through the conversion alone. Its times come back with three digits of a
         // second, whether they came with six or none, and a "Z" is written only for the time that
         // came with one.
         return toJson(fromJson<TerminalObject>(received));
     },
     R"({"id":1,"user_id":2,"name":"Bar","created_at":"2026-01-02T03:04:05.000000Z",
         "updated_at":"2026-01-02 03:04:06"})",
     R"({"id":1,"user_id":2,"name":"Bar","fcm_id":null,"created_at":"2026-01-02T03:04:05.000Z",
         "updated_at":"2026-01-02T03:04:06.000"})"},
};

using SalesRecordTest = DataFixture;

TEST_F(SalesRecordTest, EachTypeKeepsItsKeysOrderAndDefaultsAndNamesABadKey)
{
    // Must be set before the records are read: a modifier received without createAt takes the
    // current time, and the table expects exactly these 86400000 milliseconds, one day after the
    // epoch.
    clock.setTime(QDateTime::fromMSecsSinceEpoch(86'400'000));
    for (const RecordCase& record : recordCases) {
        const Json least = Json::parse(record.least);
        // Compared as text, because the JSON library holds 1 and 1.0 to be equal and would let a
        // changed number type through. Parsing the expected text first only takes out its line
        // breaks and indentation.
        EXPECT_EQ(record.roundTrip(db, least).dump(), Json::parse(record.written).dump());
        for (const auto& entry : least.items()) {
            // Two bad values for each required key: null, and a value of the wrong type. For
            // ticket_id, a text, that is the number 1; for terminal_id, a number, it is the text
            // "1", which must not be converted quietly.
            for (const Json& bad : {Json(), entry.value().is_string() ? Json(1) : Json("1")}) {
                Json broken = least;
                broken[entry.key()] = bad;
                EXPECT_THAT([&] { (void)record.roundTrip(db, broken); },
                            ThrowsMessage<JsonError>(
                                AllOf(HasSubstr(record.type), HasSubstr(entry.key()))));
            }
        }
    }
}

TEST_F(SalesRecordTest, IrregularKeysComeBackAsPeersExpect)
{
    // The record is an index into recordCases, and written is the JSON text of the one key looked
    // at. An empty writeKds stays empty and does not become the "null" of an absent one. For the
    // kitchen mark the number 1 counts as true but the text "1" as false, and comboBatch goes
    // before comboBatchId if both are there.
    const struct {
        int record;
        const char* received;
        const char* key;
        const char* written;
    } cases[] = {
        {0, R"({"writeKds":"3,5"})", "writeKds", R"("3,5")"},
        {0, R"({"writeKds":""})", "writeKds", R"("")"},
        {0, R"({"marked_as_complete_by_kds":1})", "marked_as_complete_by_kds", "true"},
        {0, R"({"marked_as_complete_by_kds":"1"})", "marked_as_complete_by_kds", "false"},
        {1, R"({"order_id":"1","comboBatchId":"b"})", "comboBatchId", R"("b")"},
        {1, R"({"order_id":"2","comboBatch":"a","comboBatchId":"b"})", "comboBatchId", R"("a")"},
        {1, R"({"order_id":"3","id":42})", "id", "3"},
        {3, R"({"id":42})", "id", "42"},
        {5, R"({"breaks":[{"type":"paid"}]})", "breaks", R"([{"type":"paid"}])"},
    };
    // The cases share one store. The three order lines have order ids of their own, so the last of
    // them is the third row and gets id 3 in place of the 42 received, whereas a payment keeps its
    // 42.
    for (const auto& irregular : cases) {
        const RecordCase& record = recordCases[irregular.record];
        Json received = Json::parse(record.least);
        // Adds the irregular keys to the least object, or replaces the ones it has.
        received.update(Json::parse(irregular.received));
        EXPECT_EQ(record.roundTrip(db, received)[irregular.key].dump(), irregular.written)
            << irregular.received;
    }
    // A day made here starts with an empty list, unlike one received without breaks, which is
    // written back with null.
    EXPECT_EQ(toJson(AttendanceObject{})["breaks"], Json::array());
    // The date of 5 is left out of the JSON, and the time key stays 0.
    EXPECT_EQ(toJson(DrawerObject{.drawerId = "d", .date = 5}).dump(),
              R"({"id":0,"drawer_id":"d","terminal_id":0,"time":0,"user_id":0,"created_at":null,)"
              R"("updated_at":null,"staff_id":0,"is_sync":0})");
}

TEST_F(SalesRecordTest, TheInvoiceFormCarriesTheCartLines)
{
    OrderModel line = cartLine("Latte", 5);
    line.comboId = "12";
    line.modifiers = {{.id = 3, .quantity = 2, .name = "Oat", .price = 0.5}};
    const Json form =
        db.cartLines().toJsonN({.writeKds = {"3"}, .orders = {cartLine("Tea", 4), line}});

    // The count catches a key added or dropped in the middle, which the comparison of the ending
    // below would not see.
    EXPECT_EQ(form.size(), 46U);
    EXPECT_THAT(form.dump(),
                testing::EndsWith(R"(}],"readKds":[],"writeKds":["3"],"customer_name":null})"));
    // A line without a combo has an empty combo_name, while the next one, with a comboId but no
    // name, has null. Peers can tell the two apart.
    EXPECT_EQ(form["orders"][0]["combo_name"], "");
    EXPECT_THAT(
        form["orders"][1].dump(),
        testing::EndsWith(R"("tag":"","price_tag_name":"","promoId":null,"combo_id":"12",)"
                          R"("combo_name":null,"combo_batch_id":"","combo_combined_price":"",)"
                          R"("modifiers":[{"id":3,"quantity":2,"name":"Oat","price":0.5}]})"));
}

TEST(Pricing, ModifiersAndTheNotePriceCountOncePerLine)
{
    const OrderModel line{.count = 2,
                          .notePrice = 1,
                          .rateOfDiscount = 10,
                          .tempRate = 5,
                          .modifiers = {{.quantity = 2, .price = 0.5}}};
    // Each unit adds its full tempRate of 5 and the rest of the line adds 1 once: 2 × 5 + 1 = 11
    // for the whole line, 1 × 5 + 1 = 6 when one unit is asked for.
    EXPECT_DOUBLE_EQ(lineAmount(line), 11);
    EXPECT_DOUBLE_EQ(lineAmount(line, 1), 6);

    // The second line is void, so its 9 stays out of the sum as long as the ticket itself is not
    // void.
    const std::vector<OrderModel> lines{line, {.count = 1, .voidItem = 1, .tempRate = 9}};
    TicketsObject ticket{.surcharge = 10, .discount = 20, .gratuity = 5};
    // The three rates are percentages of the same sum, not of each other's results: 11 + 1.1 - 2.2
    // + 0.55 = 10.45.
    EXPECT_DOUBLE_EQ(utils::ticketPrice(ticket, lines), 10.45);
    ticket.ticketStatus = ticketStatuses::voided;
    // A voided ticket counts its void lines too, so that it still shows what it was worth: 11 + 9
    // = 20, and 95 percent of that is 19.
    EXPECT_DOUBLE_EQ(utils::ticketPrice(ticket, lines), 19);
}

} // namespace
} // namespace vanu::test
