/*
 * Reads and writes the set-up records through the main database. Most reads start from `live`,
 * which leaves out deleted records, while a lookup straight from a box also sees those. Printer
 * changes all end in a put with `isSync` at 0, which marks them to be sent up, and a deletion is
 * one of these changes. Kiosk images carry no such marks: they are stored and removed outright.
 */
#include "data/set_up_access.h"

#include "data/live.h"
#include "model/ticket_status.h"

#include <algorithm>

namespace vanu {
namespace {

Query<TableModelObject> tablesOn(DatabaseController& db, qint64 groupId)
{
    return live<TableModelObject>(db).equal(&TableModelObject::tablesgroupId, groupId);
}

} // namespace

std::vector<TableDataModel> SetUpAccess::getTableDataModelByGroup(qint64 groupId)
{
    std::vector<TableDataModel> tiles;
    for (TableModelObject& table : tablesOn(m_db, groupId).find())
        tiles.push_back({.table = std::move(table)});

    // One query takes the open tickets of every group, in place of one query for each table.
    for (TicketsObject& ticket : m_db.box<TicketsObject>()
                                     .query()
                                     .oneOf(&TicketsObject::ticketStatus, openStatuses())
                                     .find()) {
        const auto tile = std::ranges::find_if(tiles, [&](const TableDataModel& candidate) {
            return candidate.table.id == ticket.tableId;
        });
        // A ticket whose table is not among the tiles, such as one on another floor, is left out.
        if (tile != tiles.end())
            tile->tickets.push_back(std::move(ticket));
    }
    return tiles;
}

std::vector<TableModelObject> SetUpAccess::getAllTablesByGroupId(qint64 groupId)
{
    return tablesOn(m_db, groupId).orderBy(&TableModelObject::name).find();
}

std::vector<TableModelObject> SetUpAccess::getAllTables()
{
    return live<TableModelObject>(m_db).find();
}

std::vector<TableGroupObject> SetUpAccess::getAllTableGroups()
{
    return live<TableGroupObject>(m_db).find();
}

std::optional<TableModelObject> SetUpAccess::getTableById(std::optional<qint64> tableId)
{
    // Read from the box and not through `live`, so that a deleted table is still found. No id
    // gives no table.
    return tableId ? m_db.box<TableModelObject>().get(*tableId) : std::nullopt;
}

std::vector<PrinterObject> SetUpAccess::getAllPrinters()
{
    return live<PrinterObject>(m_db).find();
}

std::vector<PrinterObject> SetUpAccess::loadPrinterByType(const QString& printerType)
{
    return live<PrinterObject>(m_db).equal(&PrinterObject::printerType, printerType).find();
}

std::optional<PrinterObject> SetUpAccess::getPrinterByType()
{
    return live<PrinterObject>(m_db)
        .equal(&PrinterObject::printerType, printerTypes::order)
        .first();
}

std::optional<PrinterObject> SetUpAccess::getPrinterById(std::optional<qint64> printerId)
{
    return live<PrinterObject>(m_db).equal(&PrinterObject::id, printerId).first();
}

qint64 SetUpAccess::insertPrinter(PrinterObject printer)
{
    const Box<PrinterObject> printers = m_db.box<PrinterObject>();
    // Zero asks the store for a new id, so a printer passed in with an id cannot overwrite the one
    // stored under it.
    printer.id = 0;
    printer.isSync = 0;
    // Both puts and the removal stand or fall together, so no printer is left behind under the low
    // id.
    return m_db.transaction([&] {
        // The store counts on from the highest id it has ever held, so only the first printer
        // made here has to be moved into the range.
        if (printers.put(printer) < firstLocalPrinterId) {
            // `put` has written the new id into `printer`. If that was 12, row 12 is removed and
            // the printer stored again as 1'000'000'000; the next one gets 1'000'000'001 and skips
            // this step.
            printers.remove(std::exchange(printer.id, firstLocalPrinterId));
            printers.put(printer);
        }
        return printer.id;
    });
}

qint64 SetUpAccess::updatePrinter(PrinterObject printer)
{
    if (printer.id == 0)
        return insertPrinter(std::move(printer));
    printer.isSync = 0;
    return m_db.box<PrinterObject>().put(printer);
}

void SetUpAccess::deletePrinter(qint64 printerId)
{
    if (std::optional<PrinterObject> printer = m_db.box<PrinterObject>().get(printerId)) {
        // The row stays, marked as deleted, so that the deletion can be sent up too. An unknown id
        // changes nothing.
        printer->isDelete = true;
        updatePrinter(*std::move(printer));
    }
}

std::vector<DiscountObject> SetUpAccess::getDiscounts()
{
    return live<DiscountObject>(m_db).find();
}

std::vector<VoidReasonObject> SetUpAccess::getVoidReasons()
{
    return live<VoidReasonObject>(m_db).find();
}

std::vector<QuickNoteRoot> SetUpAccess::getQuickNote()
{
    return live<QuickNoteRoot>(m_db).find();
}

std::optional<FilesObject> SetUpAccess::getFilesObjectById(qint64 fileId)
{
    return live<FilesObject>(m_db).equal(&FilesObject::id, fileId).first();
}

std::vector<SelfKioskImage> SetUpAccess::getSelfKioskImages()
{
    return m_db.box<SelfKioskImage>().all();
}

qint64 SetUpAccess::insertSelfKioskImage(const SelfKioskImage& image)
{
    return m_db.box<SelfKioskImage>().put(image);
}

qint64 SetUpAccess::updateSelfKiosk(const SelfKioskImage& image)
{
    // A put under an id that is not stored would add the row, and so bring back a removed image.
    if (!m_db.box<SelfKioskImage>().get(image.id))
        throw StoreError("The kiosk image is no longer stored");
    return m_db.box<SelfKioskImage>().put(image);
}

void SetUpAccess::deleteSelfKioskImage(qint64 imageId)
{
    m_db.box<SelfKioskImage>().remove(imageId);
}

} // namespace vanu
