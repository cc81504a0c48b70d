// The till's cart lines as the customer display reads them from the event server, and the sums the
// display shows. The display decodes only what it shows or checks; a line it cannot read drops the
// whole cart message, so that it never shows a cart that is half right.
#pragma once

#include "base/json.h"

#include <optional>
#include <vector>

namespace vanu::customer_display {

struct Modifier {
    std::optional<qint64> id;
    /// For the whole line, already.
    qint64 quantity = 0;
    QString name;
    double price = 0;

    [[nodiscard]] static Modifier fromJson(const Json& json);
};

/// The line's product.
struct Menu {
    std::optional<qint64> id;
    std::optional<qint64> categoryId;
    /// The shop's account.
    std::optional<qint64> userId;
    QString name;
    double salePrice = 0;
    QString photo;

    [[nodiscard]] static Menu fromJson(const Json& json);
};

/// One cart line.
struct TicketObject {
    std::optional<QString> id;
    double count = 0;
    /// 0 normal, 1 voided with its reason shown, anything else struck through.
    qint64 voidItem = 0;
    QString voidReason;
    std::optional<QString> kitchenNote;
    double notePrice = 0;
    double rateOfDiscount = 0;
    double tempRate = 0;
    Menu menu;
    std::optional<QString> size;
    qint64 paidcount = 0;
    QString comboName;
    /// Empty for a line of no combo.
    QString comboBatchId;
    std::vector<Modifier> modifiers;
    double comboCombinedPrice = 0;

    [[nodiscard]] bool isInCombo() const { return !comboBatchId.isEmpty(); }
    /// Throws JsonError.
    [[nodiscard]] static TicketObject fromJson(const Json& json);
};

/// Unit price times count, less the percent discount, plus the note and the modifiers.
[[nodiscard]] double lineAmount(const TicketObject& line);
/// Of the lines that are not void.
[[nodiscard]] double getTotalSum(const std::vector<TicketObject>& cart);
/// "2" or "0.250".
[[nodiscard]] QString countText(double count);
[[nodiscard]] QString money(double amount);
/// Whether the line starts a combo: its batch differs from the nearest earlier line's batch.
[[nodiscard]] bool startsCombo(const std::vector<TicketObject>& cart, std::size_t index);

} // namespace vanu::customer_display
