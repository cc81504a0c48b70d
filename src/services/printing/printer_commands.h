// The pieces of a printout that follow the shop's settings and the printer's record.
#pragma once

#include "model/customer_object.h"
#include "model/printer_object.h"
#include "protocol/escpos/generator.h"

namespace vanu {

/// The line that dates a receipt or a kitchen order.
[[nodiscard]] QString dateLine(qint64 epochMilliseconds);

/// A generator that takes Chinese when the shop's menu holds any.
[[nodiscard]] escpos::Generator newPrintout(int columnGap = escpos::GeneratorOptions().columnGap);

namespace FontSize {
/// For a printer's `font`: 2 for "7", else 1.
[[nodiscard]] int getSize(const QString& font);
/// For a printer's height and width settings: "1" to "8", and 1 for anything else.
[[nodiscard]] int getKOTSize(const QString& setting);
} // namespace FontSize

[[nodiscard]] escpos::Size fontSize(const PrinterObject& printer);
/// Bold and centred, in the printer's font.
[[nodiscard]] escpos::Style headingStyle(const PrinterObject& printer);
[[nodiscard]] escpos::Size kotSize(const QString& height, const QString& width);

/// Of the length that the shop has chosen.
void printRule(escpos::Generator& printout, QChar character = u'-');

/// The printer's header in its font, and a rule.
void printHeader(escpos::Generator& printout, const PrinterObject& printer);

/// Name, address and telephone number in the printer's font, and a rule.
void printCustomer(escpos::Generator& printout, const PrinterObject& printer,
                   const CustomerObject& customer);

/// 150 dots wide, and in proportion unless a height is given. A file that is no readable picture
/// is left out.
void printLogo(escpos::Generator& printout, const std::optional<QString>& path,
               std::optional<int> height = {});

/// Left out when the id holds characters that Codabar lacks.
void printTicketBarcode(escpos::Generator& printout, const QString& ticketId);

/// As many beeps as the printer's extra options ask for.
void generateBEEP(escpos::Generator& printout, const PrinterObject& printer);

namespace utils {
/// Feeds and cuts, with the command that the shop has chosen.
void cutCommand(escpos::Generator& printout);
} // namespace utils

} // namespace vanu
