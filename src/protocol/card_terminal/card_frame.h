// The frames of the TCP card terminal: "V2", a big-endian length, ASCII fields and a check byte.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vanu {

enum class CardCommand {
    Purchase,
    PurchaseWithCashOut,
    CashOut,
    Refund,
    Status,
    Settlement,
    Logon
};

struct CardRequest {
    CardCommand command = CardCommand::Status;
    QString transactionId;
    qint64 amountCents = 0;
    qint64 cashOutCents = 0;
};

namespace PaymentUtil {
/// The frame of a request, with only those amounts that its command takes.
[[nodiscard]] QByteArray makeTransactionRequest(const CardRequest& request);
} // namespace PaymentUtil

/// Cuts the bytes of a connection into payloads, however the network split or joined the frames.
class CardFrameReader {
public:
    void append(const QByteArray& bytes) { m_pending += bytes; }

    /// Nothing until a whole frame has come. Noise before a frame is dropped.
    [[nodiscard]] std::optional<QByteArray> takePayload();

private:
    QByteArray m_pending;
};

/// The second field of a reply: the transaction that it is about.
[[nodiscard]] QByteArray transactionIdOf(const QByteArray& payload);

/// The fourth field of a reply, if it has one.
[[nodiscard]] std::optional<QByteArray> responseCodeOf(const QByteArray& payload);

} // namespace vanu
