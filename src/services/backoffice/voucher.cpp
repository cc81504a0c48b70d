/*
 * Turns voucher replies into structs, and a voucher back into JSON. Each fromJson wraps its value
 * in a JsonReader and asks for required fields, so one missing field fails the whole read instead
 * of leaving a default behind. The two reply types build on the smaller ones: a list reads many
 * vouchers, and a creation reply reads one voucher with its transaction.
 */
#include "services/backoffice/voucher.h"

#include "services/backoffice/envelope.h"

namespace vanu {

Voucher Voucher::fromJson(const Json& json)
{
    const JsonReader reader(json, "Voucher");
    return {
        .voucherCode = reader.required<QString>("voucher_code"),
        .value = reader.required<double>("value"),
        .claimed = reader.required<int>("claimed"),
        .cusId = reader.required<QString>("cus_id"),
        .updatedAt = reader.required<QString>("updated_at"),
        .createdAt = reader.required<QString>("created_at"),
        .id = reader.required<qint64>("id"),
    };
}

// Uses the same keys as fromJson, so that the result can be read back. Change a key in both or in
// neither.
Json Voucher::toJson() const
{
    return {{"voucher_code", voucherCode},
            {"value", value},
            {"claimed", claimed},
            {"cus_id", cusId},
            {"updated_at", updatedAt},
            {"created_at", createdAt},
            {"id", id}};
}

ListVouchers ListVouchers::fromJson(const Json& json)
{
    const JsonReader reader(json, "ListVouchers");
    return {
        .status = reader.required<bool>("status"),
        .data = readEach<Voucher>(reader.list("data")),
    };
}

TransactionId TransactionId::fromJson(const Json& json)
{
    const JsonReader reader(json, "TransactionId");
    return {
        .voucherId = reader.required<qint64>("voucher_id"),
        .paymentId = reader.required<QString>("payment_id"),
        .cusId = reader.required<QString>("cus_id"),
        .type = reader.required<QString>("type"),
        .flow = reader.required<QString>("flow"),
        .updatedAt = reader.required<QString>("updated_at"),
        .createdAt = reader.required<QString>("created_at"),
        .id = reader.required<qint64>("id"),
    };
}

CreateVouchers CreateVouchers::fromJson(const Json& json)
{
    const JsonReader reader(json, "CreateVouchers");
    // Despite their names, "voucherId" and "transactionId" hold whole objects here; the plain
    // number is the "voucher_id" inside the transaction.
    return {
        .status = reader.required<bool>("status"),
        .voucherId = Voucher::fromJson(reader.object("voucherId")),
        .transactionId = TransactionId::fromJson(reader.object("transactionId")),
    };
}

} // namespace vanu
