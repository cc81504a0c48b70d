/*
 * Holds a printer record in editable form and turns it back into a `PrinterObject` to store. The
 * constructor sets the values of a new printer and `take` lays a stored record over them; the
 * screen then changes the public fields and the steppers, and `save` copies new logos, builds the
 * `record`, writes it and takes it in again. `m_loaded` decides between insert and update and
 * supplies the id and the stored logo paths. Values that have no public field, such as margins,
 * relay settings and unknown options, are carried through unchanged.
 */
#include "services/printing/printer_form.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/number_text.h"
#include "data/database_controller.h"
#include "store/pref_keys.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace vanu {
namespace {

constexpr int smallestFactor = 1;
constexpr int largestFactor = 8;

// The order of `PrinterSize`.
constexpr QString PrinterObject::* sizeFields[printerSizeCount] = {
    &PrinterObject::font,
    &PrinterObject::customerNameWidth,
    &PrinterObject::customerNameHeight,
    &PrinterObject::departmentWidth,
    &PrinterObject::departmentHeight,
    &PrinterObject::itemWidth,
    &PrinterObject::itemHeight,
    &PrinterObject::subItemWidth,
    &PrinterObject::subItemHeight};

// The enumerator's value is the position in both `m_sizes` and `sizeFields`, so a new size has to
// take the same place in the enum, the table and the constructor's list.
int index(PrinterSize size)
{
    return static_cast<int>(size);
}

qint64 preferredId(const TextPref& key)
{
    return parseInt64(Pref::get(key)).value_or(0);
}

} // namespace

// The sizes stand in the order of `PrinterSize`: font 5, then width and height pairs. Only the
// item width depends on the role, 2 in the kitchen and 1 elsewhere. `isKitchen` may be asked in
// this list because `m_role` is declared, and so set, before `m_sizes`.
PrinterForm::PrinterForm(QString role, const std::optional<PrinterObject>& stored)
    : m_role(std::move(role)), m_sizes{5, 2, 2, 2, 2, isKitchen() ? 2 : 1, 2, 1, 2}
{
    if (!isKitchen()) {
        header = "Restaurant name\naddress 1\naddress 2\nphone number";
        footer = "thank you\nPlease come again";
    }
    if (stored)
        take(*stored);
}

// Runs for a stored record at the start and again after each save. Where a stored value cannot be
// read, some fields fall back to a fixed default and others keep what the form already holds.
void PrinterForm::take(const PrinterObject& stored)
{
    m_loaded = stored;
    enable = stored.enable;
    name = stored.printerName;
    address = stored.ipAddress;
    port = stored.portNum.value_or(QString());
    mech = stored.printerMech.isEmpty() ? QString(printerMechs::ip) : stored.printerMech;
    header = stored.header;
    footer = stored.footer;
    // `record` writes a missing logo as empty text, so empty text is turned back into no logo
    // here. `copiedLogo` would otherwise take it for a file to open.
    topLogo = stored.topLogo && !stored.topLogo->isEmpty() ? stored.topLogo : std::nullopt;
    bottomLogo =
        stored.bottomLogo && !stored.bottomLogo->isEmpty() ? stored.bottomLogo : std::nullopt;
    // A number that is none keeps the value of a new printer, so the screen always opens.
    for (int size = 0; size < printerSizeCount; ++size)
        m_sizes[size] = parseInt(stored.*sizeFields[size]).value_or(m_sizes[size]);
    copies = parseInt(stored.copies).value_or(1);
    m_margins[0] = stored.margintop;
    m_margins[1] = stored.marginbottom;
    m_margins[2] = stored.marginleft;
    m_margins[3] = stored.marginright;
    barCode = stored.barCodeVisibility;
    customerDetails = stored.customerDetailsVisibility;
    orderType = stored.orderTypeVisibility;
    orderNumber = stored.orderNumberVisibility;
    invoiceNumber = stored.invoiceNumberVisibility;
    time = stored.timeVisibility;
    openDrawer = stored.openDrawer;
    beep = stored.beep.value_or(false);
    department = stored.departmentVisibility;
    splitPrint = stored.splitPrint;
    m_relayServer = stored.relayServer;
    m_relayIp = stored.relayIp;
    m_relayPort = stored.relayPort;
    // An empty selection is stored as "[]", which does not decode. The list is then left alone,
    // which on a new form means empty.
    if (auto ids = decodeCategories(stored.associatedCategory.value_or(QString())))
        categories = *std::move(ids);

    const std::optional<Json> meta = parseJson(stored.meta_data);
    if (!meta || !meta->is_object()) {
        qCInfo(logPrinting) << "The printer" << stored.id << "has no options of its own";
        return;
    }
    // The whole object is kept, not just the two options below, so that `record` can write back
    // keys this form knows nothing about.
    m_meta = *meta;
    try {
        // `at` throws when a key is missing and `get` when the type is wrong. What has not been
        // assigned by then keeps its value, and the printer still opens.
        beepCount = m_meta.at("beep_count").get<int>();
        products = m_meta.at("selected_products").get<std::vector<qint64>>();
    } catch (const Json::exception& error) {
        qCInfo(logPrinting) << "The printer" << stored.id << "lacks an option:" << error.what();
    }
}

std::optional<std::vector<qint64>> PrinterForm::decodeCategories(const QString& text)
{
    // "[4, 7]" loses its brackets and splits into "4" and " 7". "[]" leaves one empty piece, not
    // zero pieces, which is why it ends in nothing.
    QString bare = text;
    bare.remove('[').remove(']');
    std::vector<qint64> ids;
    for (const QString& piece : bare.split(',')) {
        const std::optional<qint64> id = parseInt64(piece);
        if (!id)
            return std::nullopt;
        ids.push_back(*id);
    }
    return ids;
}

QString PrinterForm::encodeCategories(const std::vector<qint64>& ids)
{
    QStringList pieces;
    for (const qint64 id : ids)
        pieces << QString::number(id);
    return '[' + pieces.join(", ") + ']';
}

QString PrinterForm::usbAddress(const QString& printerName)
{
    // The name is the second of four parts parted by bars, so a printer called "Bar" becomes
    // "null|Bar|null|null".
    return "null|" + printerName + "|null|null";
}

int PrinterForm::size(PrinterSize size) const
{
    return m_sizes[index(size)];
}

// The kitchen layouts print only the factors 1 to 8, so a stepper goes no further.
void PrinterForm::stepSize(PrinterSize size, int step)
{
    // A factor of 8 stays at 8 on a step up and a 1 stays at 1 on a step down. The font has no
    // upper bound and stops at 0.
    int& value = m_sizes[index(size)];
    value = isFactor(size) ? std::clamp(value + step, smallestFactor, largestFactor)
                           : std::max(value + step, 0);
}

void PrinterForm::stepCopies(int step)
{
    copies = std::max(copies + step, 0);
}

void PrinterForm::stepBeepCount(int step)
{
    beepCount = std::max(beepCount + step, 0);
}

// Changes neither the form nor the database. Terminal and user come from the current preferences,
// not from the loaded record.
PrinterObject PrinterForm::record(const std::optional<QString>& top,
                                  const std::optional<QString>& bottom) const
{
    // Starts from the options as loaded and replaces two keys, so the others survive the save.
    Json meta = m_meta;
    meta["beep_count"] = beepCount;
    meta["selected_products"] = products;

    PrinterObject printer;
    // The current time in milliseconds serves as the id of a printer that has not been stored yet.
    printer.id = m_loaded ? m_loaded->id : Clock::nowMs();
    printer.terminalId = preferredId(prefs::terminalId);
    printer.userId = preferredId(prefs::userId);
    printer.printerType = m_role;
    printer.printerName = name;
    printer.ipAddress = address;
    printer.portNum = port;
    printer.printerMech = mech;
    printer.enable = enable;
    printer.associatedCategory = encodeCategories(categories);
    printer.meta_data = jsonText(meta);
    printer.header = header;
    printer.footer = footer;
    printer.topLogo = top.value_or(QString());
    printer.bottomLogo = bottom.value_or(QString());
    for (int size = 0; size < printerSizeCount; ++size)
        printer.*sizeFields[size] = QString::number(m_sizes[size]);
    printer.copies = QString::number(copies);
    printer.margintop = m_margins[0];
    printer.marginbottom = m_margins[1];
    printer.marginleft = m_margins[2];
    printer.marginright = m_margins[3];
    printer.barCodeVisibility = barCode;
    printer.customerDetailsVisibility = customerDetails;
    printer.orderTypeVisibility = orderType;
    printer.orderNumberVisibility = orderNumber;
    printer.invoiceNumberVisibility = invoiceNumber;
    printer.timeVisibility = time;
    printer.openDrawer = openDrawer;
    printer.beep = beep;
    printer.departmentVisibility = department;
    printer.splitPrint = splitPrint;
    printer.relayServer = m_relayServer;
    printer.relayIp = m_relayIp;
    printer.relayPort = m_relayPort;
    // These two are set alike for every save, whatever the loaded record held.
    printer.isDelete = false;
    printer.isSync = 0;
    return printer;
}

// Gives the path to store. No picked file gives an empty optional, the path already stored comes
// back without a new copy, and any other file is copied into the folder. The variant keeps "no
// logo" apart from "the logo failed".
std::variant<std::optional<QString>, LogoUnreadable>
PrinterForm::copiedLogo(const std::optional<QString>& picked, const std::optional<QString>& stored,
                        const QString& folder) const
{
    if (!picked)
        return std::optional<QString>();
    if (picked == stored)
        return picked;
    QFile source(*picked);
    if (!source.open(QIODevice::ReadOnly))
        return LogoUnreadable{QString("The logo %1 cannot be read: %2")
                                  .arg(QDir::toNativeSeparators(*picked), source.errorString())};
    const QByteArray bytes = source.readAll();
    if (!QDir().mkpath(folder))
        return LogoUnreadable{QString("The folder %1 cannot be made").arg(folder)};
    // A name of its own for every copy, without the characters that some systems refuse.
    const QString stamp = Clock::now().toString("yyyy-MM-dd HH-mm-ss.zzz");
    // Two copies within one millisecond would share a stamp, for instance when both logos are new.
    // The loop then tries " 1", " 2" and so on until a name is free, so no earlier copy is
    // overwritten.
    QString path = QDir(folder).filePath("image_" + stamp + ".jpg");
    for (int extra = 1; QFile::exists(path); ++extra)
        path = QDir(folder).filePath(QString("image_%1 %2.jpg").arg(stamp).arg(extra));
    QFile copy(path);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size())
        return LogoUnreadable{QString("The logo cannot be copied: %1").arg(copy.errorString())};
    return std::optional<QString>(path);
}

// Name and address are demanded only of a printer that has not been stored before. Both logos are
// dealt with ahead of the database, so a logo that fails returns its message with the record still
// unwritten.
FormSaveOutcome PrinterForm::save(DatabaseController& db, const QString& logoFolder)
{
    if (!m_loaded && (name.trimmed().isEmpty() || address.trimmed().isEmpty()))
        return FieldsMissing{};
    const auto storedTop = m_loaded ? m_loaded->topLogo : std::nullopt;
    const auto storedBottom = m_loaded ? m_loaded->bottomLogo : std::nullopt;
    const auto top = copiedLogo(topLogo, storedTop, logoFolder);
    if (const auto* failed = std::get_if<LogoUnreadable>(&top))
        return *failed;
    const auto bottom = copiedLogo(bottomLogo, storedBottom, logoFolder);
    if (const auto* failed = std::get_if<LogoUnreadable>(&bottom))
        return *failed;

    PrinterObject printer =
        record(std::get<std::optional<QString>>(top), std::get<std::optional<QString>>(bottom));
    // A second save updates what the first one stored, so a test and a save leave one printer.
    printer.id = m_loaded ? db.setUp().updatePrinter(printer) : db.setUp().insertPrinter(printer);
    // Taking the record in again sets `m_loaded` and swaps the picked logo paths for those of the
    // copies. The next save therefore updates, and finds no logo to copy. If the record cannot be
    // read back, the one just built stands in.
    take(db.setUp().getPrinterById(printer.id).value_or(printer));
    return FormSaved{};
}

} // namespace vanu
