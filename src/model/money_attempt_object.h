// One attempt to move money through a device or a service: a row of the payment journal.
#pragma once

#include "model/record.h"

namespace vanu {

/// Where an attempt stands. Each state is written before the step that follows it, so that a
/// restart finds every attempt that may have moved money.
namespace attemptStates {
/// Stored before anything is asked: nothing has gone out yet.
inline constexpr char started[] = "started";
/// The request is about to leave, or has left: money may move.
inline constexpr char sent[] = "sent";
/// The device or service took the money; its record is still to be written.
inline constexpr char taken[] = "taken";
/// Nothing was taken. Final.
inline constexpr char refused[] = "refused";
/// Money may have moved, and nobody knows yet.
inline constexpr char unknown[] = "unknown";
/// Staff said that nothing was paid, while the online service could still take it: it holds up
/// nothing, and is checked in the background until its window closes, when it is refused.
inline constexpr char declined[] = "declined";
/// The payment record is written, in the same transaction as this state. Final.
inline constexpr char recorded[] = "recorded";
} // namespace attemptStates

/// The roads by which money moves. A new road is a new name here, and the same journal.
namespace moneyRoads {
inline constexpr char purchase[] = "purchase";
/// Cash for the customer from their card, with no ticket.
inline constexpr char cashOut[] = "cashOut";
inline constexpr char refund[] = "refund";
/// A gift voucher bought: a record of no ticket, and a voucher still to be made at the back office.
inline constexpr char voucherSale[] = "voucherSale";
/// A voucher that pays a ticket, claimed at the back office.
inline constexpr char voucherClaim[] = "voucherClaim";
/// A customer's payment over several of their tickets, the rest as credit.
inline constexpr char payAll[] = "payAll";
} // namespace moneyRoads

/// What is still owed once an attempt is recorded.
namespace followUps {
/// The voucher that the money paid for is yet to be made.
inline constexpr char voucherOwed[] = "voucherOwed";
inline constexpr char done[] = "done";
} // namespace followUps

struct MoneyAttemptObject {
    qint64 id = 0;
    QString attemptId;
    /// One of `moneyRoads`.
    QString road;
    /// The device or service: a card back end, or the payment name of an online one.
    QString backEnd;
    /// The payment record's name once it is recorded.
    QString paymentName;
    std::optional<QString> ticketId;
    /// Always positive; a refund's record is negative.
    qint64 cents = 0;
    qint64 cashOutCents = 0;
    /// What the device added, once it has said.
    qint64 surchargeCents = 0;
    /// The transaction id or reference that the back end knows the attempt by.
    QString reference;
    /// One of `attemptStates`.
    QString state;
    /// The payment record that the attempt became.
    std::optional<QString> recordId;
    /// Card payments on the ticket, of every terminal, when the attempt started: a back end that
    /// files them under one reference may answer with one of those.
    int earlierCards = 0;
    qint64 terminalId = 0;
    qint64 startedAt = 0;
    qint64 updatedAt = 0;
    /// What the back end or staff said last.
    QString note;
    /// A JSON object for the roads whose money belongs to no ticket or to several: what the
    /// attempt is for, so that it can be recorded and finished after a restart.
    QString detail;
    /// One of `followUps`, or empty. Unlike the state, it may change once the attempt is recorded.
    QString followUp;

    [[nodiscard]] bool isOpen() const;
    [[nodiscard]] double amount() const;
    [[nodiscard]] std::optional<double> cashOut() const;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
