/*
 * Turns the till's JSON cart into lines and works out the amounts and texts shown for them.
 * TicketObject::fromJson reads a line together with its product and modifiers, and an unreadable
 * part fails the whole line. Several fields the display can do without fall back to zero or empty
 * text. getTotalSum adds up lineAmount over the cart, and startsCombo tells where a combo begins.
 */
#include "services/customer_display/display_line.h"

#include <cmath>

namespace vanu::customer_display {
namespace {

/// Null, missing or the empty text count as 0.
double numberOrZero(const JsonReader& reader, std::string_view key)
{
    const Json& value = reader[key];
    if (value.is_string() && value.get<std::string>().empty())
        return 0;
    return reader.optional<double>(key).value_or(0);
}

QString anyText(const Json& value)
{
    return value.is_null() ? QString() : textOf(value);
}

} // namespace

Modifier Modifier::fromJson(const Json& json)
{
    const JsonReader reader(json, "display modifier");
    return {.id = reader.optional<qint64>("id"),
            .quantity = reader.optional<qint64>("quantity").value_or(0),
            .name = reader.optional<QString>("name").value_or(QString()),
            .price = reader.required<double>("price")};
}

Menu Menu::fromJson(const Json& json)
{
    const JsonReader reader(json, "display product");
    return {.id = reader.optional<qint64>("id"),
            .categoryId = reader.optional<qint64>("category_id"),
            .userId = reader.optional<qint64>("user_id"),
            .name = reader.optional<QString>("name").value_or(QString()),
            .salePrice = reader.required<double>("sale_price"),
            .photo = reader.optional<QString>("photo").value_or(QString())};
}

TicketObject TicketObject::fromJson(const Json& json)
{
    const JsonReader reader(json, "display line");
    TicketObject line{.id = reader.optional<QString>("id"),
                      .count = reader.required<double>("count"),
                      .voidItem = reader.required<qint64>("voidItem"),
                      .voidReason = anyText(reader["voidReason"]),
                      .kitchenNote = reader.optional<QString>("kitchenNote"),
                      .notePrice = reader.optional<double>("notePrice").value_or(0),
                      // The till writes null for a line that was never discounted.
                      .rateOfDiscount = reader.optional<double>("rateOfDiscount").value_or(0),
                      .tempRate = reader.required<double>("tempRate"),
                      .menu = Menu::fromJson(reader.object("menu")),
                      .size = reader.optional<QString>("size"),
                      .paidcount = reader.optional<qint64>("paidcount").value_or(0),
                      .comboName = reader.optional<QString>("combo_name").value_or(QString()),
                      .comboBatchId =
                          reader.optional<QString>("combo_batch_id").value_or(QString()),
                      .comboCombinedPrice = numberOrZero(reader, "combo_combined_price")};
    // The value_or(0) above treats null and missing alike, and this check tells them apart: null
    // passes as no discount, a missing key is an error.
    if (!json.contains("rateOfDiscount"))
        reader.fail("rateOfDiscount", "is missing");
    for (const Json& modifier : reader.list("modifiers"))
        line.modifiers.push_back(Modifier::fromJson(modifier));
    return line;
}

double lineAmount(const TicketObject& line)
{
    // The discount touches only the rate times the count. For 2 at 10.00 with 10 percent off, a
    // note at 1.00 and a modifier of 0.50 with quantity 2, the amount is 20 - 2 + 1 + 1 = 20.
    const double gross = line.tempRate * line.count;
    double amount = gross - line.rateOfDiscount * gross / 100 + line.notePrice;
    for (const Modifier& modifier : line.modifiers)
        amount += modifier.price * static_cast<double>(modifier.quantity);
    return amount;
}

double getTotalSum(const std::vector<TicketObject>& cart)
{
    double sum = 0;
    for (const TicketObject& line : cart) {
        // Any value other than 0 leaves out the line together with its note and modifiers.
        if (line.voidItem == 0)
            sum += lineAmount(line);
    }
    return sum;
}

QString countText(double count)
{
    // A whole count shows no decimals and any other shows three, so 1.5 becomes "1.500".
    return count == std::trunc(count) ? QString::number(count, 'f', 0)
                                      : QString::number(count, 'f', 3);
}

QString money(double amount)
{
    return QString::number(amount, 'f', 2);
}

bool startsCombo(const std::vector<TicketObject>& cart, std::size_t index)
{
    const QString& batch = cart[index].comboBatchId;
    if (batch.isEmpty())
        return false;
    // Lines of no combo are stepped over, so in batches A, none, A the last line continues A. In
    // A, B, A it starts a combo again, as only the nearest batch is compared. The test runs before
    // the decrement, so index 0 skips the loop and counts as a start.
    for (std::size_t earlier = index; earlier-- > 0;) {
        if (!cart[earlier].comboBatchId.isEmpty())
            return cart[earlier].comboBatchId != batch;
    }
    return true;
}

} // namespace vanu::customer_display
