// A stored line of a ticket, keyed by `orderId`.
#pragma once

#include "model/record.h"

namespace vanu {

struct OrderObject {
    qint64 id = 0;
    int isSync = 0;
    QString orderId;
    QString ticketId;
    qint64 userId = 0;
    qint64 productId = 0;
    double productCount = 0;
    qint64 terminalId = 0;
    /// Percent.
    double rateOfDiscount = 0;
    /// The unit price.
    double tempRate = 0;
    int voidItem = 0;
    std::optional<QString> voidReason;
    std::optional<double> notePrice;
    qint64 createBy = 0;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    /// 0 until the kitchen has printed the line.
    int kotPrint = 0;
    /// Whole units refunded.
    std::optional<int> refund;
    std::optional<qint64> sizeId;
    std::optional<QString> size;
    /// Whole units that part payments have paid.
    int paidcount = 0;
    std::optional<qint64> stockUpdate;
    std::optional<QString> stockReflection;
    qint64 updateAt = 0;
    QString transId;
    qint64 editedTerminal = 0;
    /// Shared by the lines of one send.
    QString batch;
    std::optional<QString> orderPrepared;
    std::optional<QString> kitchenNote;
    std::optional<QString> refundReason;
    std::optional<QString> promoId;
    std::optional<QString> comboId;
    /// Shared by the lines of one combo as it was sold.
    std::optional<QString> comboBatchId;
    std::optional<qint64> tagId;
    std::optional<bool> marked_as_complete_by_kds;
    bool trainingMode = false;
    std::optional<QString> modifier;
    std::optional<QString> status;
    std::optional<QString> batchId;
    /// Kept here alone: the ticket that the line last left, by a move of this terminal or one
    /// that a copy brought. A copy that still names it was made before the move.
    std::optional<QString> leftTicketId;
    /// When the line last moved to another ticket, by any terminal, in a count that only ever
    /// grows from one move to the next whatever the clocks say: the copy with the later move
    /// brings its ticket. None on a line that no stamping terminal has moved.
    std::optional<qint64> movedAt;
    /// When units last left the line for a line of their own, split off to another ticket or
    /// voided, by any terminal, counted as `movedAt` is: the copy with the later change brings
    /// its `productCount`. None on a line whose units no stamping terminal has taken off.
    std::optional<qint64> unitsChangedAt;
    /// The units that each terminal took off the line for lines of their own, as a JSON object
    /// of terminal ids, each only ever growing: of two copies every terminal's take-off stands,
    /// so two made apart both count. None on a copy from a terminal that does not keep them.
    std::optional<QString> unitsTakenOff;
    /// When the line's count was last set on the ordering screen, by any terminal, counted as
    /// `movedAt` is: the copy with the later change brings what was ordered, its count with the
    /// units taken off it.
    std::optional<qint64> countChangedAt;
    /// When the line's unit price or its discount last changed, by any terminal, counted as
    /// `movedAt` is: the copy with the later change brings them. None on a line whose price no
    /// stamping terminal has changed.
    std::optional<qint64> priceChangedAt;
    qint64 revision = 0;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
