#include "protocol/card_terminal/card_frame.h"

#include <QByteArrayList>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <numeric>

namespace vanu {
namespace {

constexpr char marker[] = "V2";
constexpr qsizetype markerSize = 2;
constexpr qsizetype headerSize = 4;

struct CommandLayout {
    CardCommand command;
    const char* code;
    bool hasAmount;
    bool hasCashOut;
};

constexpr CommandLayout layouts[] = {
    {CardCommand::Purchase, "PR", true, false},
    {CardCommand::PurchaseWithCashOut, "PC", true, true},
    {CardCommand::CashOut, "CO", false, true},
    {CardCommand::Refund, "RF", true, false},
    {CardCommand::Status, "RS?", false, false},
    {CardCommand::Settlement, "SC", false, false},
    {CardCommand::Logon, "LO", false, false},
};

QByteArray payloadOf(const CardRequest& request)
{
    const auto& layout = *std::ranges::find(layouts, request.command, &CommandLayout::command);
    QByteArrayList fields{layout.code, request.transactionId.trimmed().toLatin1(), "0"};
    if (layout.hasAmount)
        fields << QByteArray::number(request.amountCents);
    if (layout.hasCashOut)
        fields << QByteArray::number(request.cashOutCents);
    return fields.join(',');
}

} // namespace

QByteArray PaymentUtil::makeTransactionRequest(const CardRequest& request)
{
    const QByteArray payload = payloadOf(request);
    QByteArray header = QByteArray(marker).leftJustified(headerSize);
    qToBigEndian(static_cast<quint16>(payload.size()), header.data() + markerSize);
    const char check = std::accumulate(payload.begin(), payload.end(), '\0', std::bit_xor<>());
    return header + payload + check;
}

std::optional<QByteArray> CardFrameReader::takePayload()
{
    const qsizetype start = m_pending.indexOf(marker);
    if (start < 0) {
        // The last byte may be the first half of a marker.
        m_pending = m_pending.right(1);
        return std::nullopt;
    }
    m_pending.remove(0, start);
    if (m_pending.size() < headerSize)
        return std::nullopt;
    const qsizetype length = qFromBigEndian<quint16>(m_pending.constData() + markerSize);
    const qsizetype frameSize = headerSize + length + 1;
    if (m_pending.size() < frameSize)
        return std::nullopt;
    QByteArray payload = m_pending.mid(headerSize, length);
    m_pending.remove(0, frameSize);
    return payload;
}

QByteArray transactionIdOf(const QByteArray& payload)
{
    return payload.split(',').value(1);
}

std::optional<QByteArray> responseCodeOf(const QByteArray& payload)
{
    constexpr qsizetype codeField = 3;
    const QByteArrayList fields = payload.split(',');
    return fields.size() > codeField ? std::optional(fields[codeField]) : std::nullopt;
}

} // namespace vanu
