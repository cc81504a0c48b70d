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
    [[nodiscard]] Json toJson() const;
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

/// What became of a request to make a voucher. It may be repeated with the same code and payment.
struct VoucherCreation {
    enum class Outcome {
        Created,
        /// The back office answered, and made no voucher.
        Refused,
        /// No answer that can be read: a voucher may or may not have been made.
        NoReply,
    };

    Outcome outcome = Outcome::NoReply;
    /// Set when created.
    std::optional<CreateVouchers> reply;
};

} // namespace vanu
