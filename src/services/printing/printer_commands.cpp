/*
 * Appends ready-made pieces of a printout, from header and logo to barcode and cut, to a generator
 * that the caller owns. `newPrintout` makes that generator, the functions that take one add to it
 * in the order they are called, and nothing here sends the bytes. Text sizes come from the
 * `PrinterObject`, while the rule length and the cut command are read from `Pref` at each call, so
 * a changed setting counts from the next piece on. Scaled logos stay in a cache for as long as the
 * program runs.
 */
#include "services/printing/printer_commands.h"

#include "base/date_text.h"
#include "base/json.h"
#include "base/log.h"
#include "base/number_text.h"
#include "services/printing/print_prefs.h"
#include "store/identity.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <map>

namespace vanu {
namespace {

constexpr int logoDots = 150;
constexpr int longestRule = 1000;

QImage readLogo(const QString& path, std::optional<int> height)
{
    QImageReader reader(path);
    // The format is read from the content, not the file name: `PrinterForm` names every logo copy
    // ".jpg", whatever the picture really is.
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        qCWarning(logPrinting) << "Cannot print the logo" << path << reader.errorString();
        return {};
    }
    // With a height, a 300 by 300 picture and a height of 60 become 150 by 60, squeezed; without
    // one it becomes 150 by 150.
    return height
               ? picture.scaled(logoDots, *height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
               : picture.scaledToWidth(logoDots, Qt::SmoothTransformation);
}

/// Decoding a large picture takes longer than a tap may, so each is read once until it changes.
const QImage& cachedLogo(const QString& path, std::optional<int> height)
{
    struct Logo {
        QDateTime modified;
        QImage picture;
    };
    static std::map<std::pair<QString, std::optional<int>>, Logo> logos;

    // The height is part of the key, so one file can be cached at several sizes. A file that could
    // not be read leaves a null picture here, which makes the next print try it again.
    Logo& logo = logos[{path, height}];
    if (const QDateTime modified = QFileInfo(path).lastModified();
        logo.picture.isNull() || modified != logo.modified)
        logo = {modified, readLogo(path, height)};
    return logo.picture;
}

} // namespace

QString dateLine(qint64 epochMilliseconds)
{
    return "Date " + dateText(epochMilliseconds, "dd MMM, yyyy hh:mm a");
}

escpos::Generator newPrintout(int columnGap)
{
    return escpos::Generator({.columnGap = columnGap, .chinese = UiUtil::containsChinese()});
}

int FontSize::getSize(const QString& font)
{
    return font == "7" ? 2 : 1;
}

int FontSize::getKOTSize(const QString& setting)
{
    // The length is checked as well because text compares character by character: "12" lies
    // between "1" and "8", yet has to give 1.
    return setting.size() == 1 && setting >= "1" && setting <= "8" ? setting.toInt() : 1;
}

escpos::Size fontSize(const PrinterObject& printer)
{
    const int size = FontSize::getSize(printer.font);
    return {size, size};
}

escpos::Style headingStyle(const PrinterObject& printer)
{
    return {.bold = true, .align = escpos::Align::Centre, .size = fontSize(printer)};
}

escpos::Size kotSize(const QString& height, const QString& width)
{
    return {FontSize::getKOTSize(height), FontSize::getKOTSize(width)};
}

void printRule(escpos::Generator& printout, QChar character)
{
    const std::optional<int> length = parseInt(Pref::get(prefs::ruleLength));
    // An empty optional compares below 0, so a setting that is no number fails the first test. It
    // then leaves the length to the generator, as -1 or 1001 does, while 0 and 1000 are still
    // passed on.
    printout.rule(character, length >= 0 && length <= longestRule ? length : std::nullopt);
}

void printHeader(escpos::Generator& printout, const PrinterObject& printer)
{
    printout.text(printer.header, headingStyle(printer));
    printRule(printout);
}

void printCustomer(escpos::Generator& printout, const PrinterObject& printer,
                   const CustomerObject& customer)
{
    const std::optional<QString> lines[] = {customer.name, customer.addressLine1,
                                            customer.addressLine2, customer.tel};
    for (const std::optional<QString>& line : lines) {
        if (line)
            printout.text(*line, headingStyle(printer));
    }
    printRule(printout);
}

void printLogo(escpos::Generator& printout, const std::optional<QString>& path,
               std::optional<int> height)
{
    if (path && !path->isEmpty())
        printout.image(cachedLogo(*path, height));
}

void printTicketBarcode(escpos::Generator& printout, const QString& ticketId)
{
    printout.centre();
    if (!printout.barcode(escpos::Symbology::Codabar, ticketId, {.width = 80, .height = 5}))
        qCDebug(logPrinting) << "No barcode can hold the ticket id" << ticketId;
}

void generateBEEP(escpos::Generator& printout, const PrinterObject& printer)
{
    // Options that do not parse, or that lack the count, come out as 0 beeps instead of stopping
    // the printout.
    const Json extras = parseJson(printer.meta_data).value_or(Json());
    printout.beep(valueAs<int>(member(extras, "beep_count")).value_or(0));
}

void utils::cutCommand(escpos::Generator& printout)
{
    printout.feed(2);
    const QString command = Pref::get(prefs::paperCutCommand);
    // A setting of "1" is shorthand for the two bytes ESC and "m". Any other text goes to the
    // printer as it stands, one Latin-1 byte per character.
    if (command.isEmpty())
        printout.cut();
    else
        printout.rawBytes(command == "1" ? "\x1Bm" : command.toLatin1());
}

} // namespace vanu
