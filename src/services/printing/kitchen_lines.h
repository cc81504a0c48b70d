// The order lines of a kitchen printout, in each of the forms that the layouts give them.
#pragma once

#include "model/printer_object.h"
#include "protocol/escpos/generator.h"
#include "services/printing/prepared_ticket.h"

namespace vanu {

[[nodiscard]] escpos::Size itemSize(const PrinterObject& printer);
[[nodiscard]] escpos::Size subItemSize(const PrinterObject& printer);

namespace Utils {
/// A product's name in the letter format that the shop has chosen.
[[nodiscard]] QString printFormat(const QString& text);
} // namespace Utils

class KitchenLines {
public:
    KitchenLines(escpos::Generator& printout, const PrinterObject& printer)
        : m_printout(printout), m_item(itemSize(printer)), m_subItem(subItemSize(printer))
    {}

    /// A void line is printed only if the shop wants it.
    [[nodiscard]] static bool isPrinted(const OrderModel& line);

    /// Under category headings. Lines of no known category come last, without one.
    void grouped(std::vector<PreparedLine> lines) const;
    /// With combos set off by rules.
    void listed(std::vector<PreparedLine> lines) const;
    void priced(const std::vector<PreparedLine>& lines) const;
    /// The one line of a slip.
    void single(const PreparedLine& line, bool withAmount) const;

private:
    struct Row {
        QString quantity;
        QString name;
        QString amount;
        int amountWidth = 1;
    };

    struct Details {
        bool size = true;
        bool comboName = false;
        bool modifierPrices = false;
        bool gap = true;
    };

    void categoryHeading(const CategoryObject& category) const;
    void subCategoryHeading(const PreparedLine& line, const PreparedLine* previous) const;
    void row(const PreparedLine& line, const Row& row) const;
    void details(const PreparedLine& line, Details shown) const;
    void subItem(const QString& text) const;

    escpos::Generator& m_printout;
    escpos::Size m_item;
    escpos::Size m_subItem;
};

} // namespace vanu
