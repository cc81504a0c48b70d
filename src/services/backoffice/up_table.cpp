#include "services/backoffice/up_table.h"

#include "config/constants.h"
#include "data/database_controller.h"
#include "model/attendance_object.h"
#include "model/category_object.h"
#include "model/customer_object.h"
#include "model/drawer_object.h"
#include "model/modifiers_object.h"
#include "model/order_modifier_object.h"
#include "model/payment_record_object.h"
#include "model/printer_object.h"
#include "model/product_object.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace vanu {
namespace {

template <AcknowledgedByTransId Record>
bool completeBatch(DatabaseController& db, const std::vector<Record>& sent, const Json& reply)
{
    const Json& transIds = member(reply, "trans_ids");
    db.upSync().completeByTransIds<Record>(transIds);

    QSet<QString> accepted;
    for (const Json& id : transIds)
        accepted << textOf(id);
    return std::ranges::all_of(
        sent, [&](const Record& record) { return accepted.contains(textOf(record.transId)); });
}

template <typename Record>
bool completeBatch(DatabaseController& db, const std::vector<Record>& sent, const Json&)
{
    db.upSync().complete(sent);
    return true;
}

/// The batch of `records`. Once the back office has answered it, `afterwards`, when given, runs
/// with the records sent.
template <typename Record>
UpBatch batchOf(DatabaseController& db, std::vector<Record> records,
                void (*afterwards)(DatabaseController&, const std::vector<Record>&) = nullptr)
{
    Json list = toJson(records);
    return {std::move(list), [&db, sent = std::move(records), afterwards](const Json& reply) {
                // What follows the marks, such as telling the peers, commits with them.
                return db.transaction([&] {
                    const bool whole = completeBatch(db, sent, reply);
                    if (afterwards)
                        afterwards(db, sent);
                    return whole;
                });
            }};
}

template <typename Record>
constexpr UpTableRow row(UpTable table, RestPath path)
{
    return {
        .table = table,
        .path = path,
        .collectUnsynced =
            [](DatabaseController& db) { return batchOf(db, db.upSync().unsynced<Record>()); },
        .countUnsynced = [](DatabaseController& db) { return db.upSync().countUnsynced<Record>(); },
    };
}

/// A customer whose credit counts a record of this terminal that has not gone up yet waits for
/// it: the back office takes the credit it is sent as counting only the records it has. Once it
/// has taken them, it holds the credits sent.
constexpr UpTableRow customerRow()
{
    UpTableRow customers = row<CustomerObject>(UpTable::Customers, Constants::CUSTOMER_UP_SYNC);
    customers.collectUnsynced = [](DatabaseController& db) {
        std::vector<CustomerObject> ready = db.upSync().unsynced<CustomerObject>();
        std::erase_if(ready, [&](const CustomerObject& customer) {
            return db.customers().hasCreditToSendUp(customer.customerId);
        });
        db.customers().noteCreditTried(ready);
        return batchOf<CustomerObject>(
            db, std::move(ready),
            [](DatabaseController& db, const std::vector<CustomerObject>& sent) {
                db.customers().noteCreditSentUp(sent);
            });
    };
    return customers;
}

/// The peers take a credit record of this terminal to be missing at the back office, and hold back
/// its customer, until they hear that it has gone up.
constexpr UpTableRow paymentRecordRow()
{
    UpTableRow records =
        row<PaymentRecordObject>(UpTable::PaymentRecords, Constants::PAYMENTRECORD_API);
    records.collectUnsynced = [](DatabaseController& db) {
        return batchOf<PaymentRecordObject>(
            db, db.upSync().unsynced<PaymentRecordObject>(),
            [](DatabaseController& db, const std::vector<PaymentRecordObject>& sent) {
                db.customers().tellPeersSentUp(sent);
            });
    };
    return records;
}

constexpr std::array rows{
    row<TicketsObject>(UpTable::Tickets, Constants::TICKET_UP_SYNC),
    row<OrderObject>(UpTable::Orders, Constants::ORDER_UP_SYNC),
    row<OrderModifierObject>(UpTable::OrderModifiers, Constants::ORDERMODIFIER_UP_SYNC),
    customerRow(),
    paymentRecordRow(),
    row<PrinterObject>(UpTable::Printers, Constants::PRINTER_SYNC),
    row<DrawerObject>(UpTable::Drawers, Constants::DRAWER_UP_SYNC),
    row<AttendanceObject>(UpTable::Attendance, Constants::ATTENDANCE_API),
    row<ProductObject>(UpTable::Products, Constants::PRODUCT_UP_SYNC),
    row<CategoryObject>(UpTable::Categories, Constants::CATEGORY_UP_SYNC),
    row<ModifiersObject>(UpTable::Modifiers, Constants::MODIFIERS_UP_SYNC),
};

} // namespace

std::span<const UpTableRow> upTables()
{
    return rows;
}

const UpTableRow& rowOf(UpTable table)
{
    return *std::ranges::find(rows, table, &UpTableRow::table);
}

qint64 countUnsynced(DatabaseController& db)
{
    qint64 count = 0;
    for (const UpTableRow& table : rows)
        count += table.countUnsynced(db);
    return count;
}

UpBatch batchOfOne(DatabaseController& db, const TicketsObject& ticket)
{
    return batchOf(db, std::vector{ticket});
}

UpBatch batchOfOne(DatabaseController& db, const OrderObject& line)
{
    return batchOf(db, std::vector{line});
}

} // namespace vanu
