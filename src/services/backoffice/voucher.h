// Vouchers as the back office returns them. Reading is strict and throws JsonError.
#pragma once

#include "base/json.h"

#include <vector>

namespace vanu {

struct Voucher {
    QString voucherCode;
    double value = 0;
    int claimed = 0;
    QString cusId;
    QString updatedAt;
    QString createdAt;
    qint64 id = 0;

    [[nodiscard]] static Voucher fromJson(const Json& json);
};

struct ListVouchers {
    bool status = false;
    std::vector<Voucher> data;

    [[nodiscard]] static ListVouchers fromJson(const Json& json);
};

/// Links a new voucher to the payment record that paid for it.
struct TransactionId {
    qint64 voucherId = 0;
    QString paymentId;
    QString cusId;
    QString type;
    QString flow;
    QString updatedAt;
    QString createdAt;
    qint64 id = 0;

    [[nodiscard]] static TransactionId fromJson(const Json& json);
};

struct CreateVouchers {
    bool status = false;
    Voucher voucherId;
    TransactionId transactionId;

    [[nodiscard]] static CreateVouchers fromJson(const Json& json);
};

} // namespace vanu
