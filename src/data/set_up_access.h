// Tables, printers and the other set-up records. Lists hold live records only.
#pragma once

#include "model/discount_object.h"
#include "model/files_object.h"
#include "model/printer_object.h"
#include "model/quick_note_root.h"
#include "model/self_kiosk_image.h"
#include "model/table_data_model.h"
#include "model/table_group_object.h"
#include "model/void_reason_object.h"

namespace vanu {

class DatabaseController;

class SetUpAccess {
public:
    /// Printers made here count from this id, far from those that the back office gives.
    static constexpr qint64 firstLocalPrinterId = 1'000'000'000;

    explicit SetUpAccess(DatabaseController& db) : m_db(db) {}

    /// The floor's tables by id, each with its open tickets.
    [[nodiscard]] std::vector<TableDataModel> getTableDataModelByGroup(qint64 groupId);
    /// By name.
    [[nodiscard]] std::vector<TableModelObject> getAllTablesByGroupId(qint64 groupId);
    [[nodiscard]] std::vector<TableModelObject> getAllTables();
    [[nodiscard]] std::vector<TableGroupObject> getAllTableGroups();
    /// Also when deleted.
    [[nodiscard]] std::optional<TableModelObject> getTableById(std::optional<qint64> tableId);

    [[nodiscard]] std::vector<PrinterObject> getAllPrinters();
    /// By one of `printerTypes`.
    [[nodiscard]] std::vector<PrinterObject> loadPrinterByType(const QString& printerType);
    /// The first order printer.
    [[nodiscard]] std::optional<PrinterObject> getPrinterByType();
    [[nodiscard]] std::optional<PrinterObject> getPrinterById(std::optional<qint64> printerId);
    // Each of these three changes is sent up.
    /// Stores it under a new id, which it gives.
    qint64 insertPrinter(PrinterObject printer);
    qint64 updatePrinter(PrinterObject printer);
    void deletePrinter(qint64 printerId);

    [[nodiscard]] std::vector<DiscountObject> getDiscounts();
    [[nodiscard]] std::vector<VoidReasonObject> getVoidReasons();
    [[nodiscard]] std::vector<QuickNoteRoot> getQuickNote();
    [[nodiscard]] std::optional<FilesObject> getFilesObjectById(qint64 fileId);

    [[nodiscard]] std::vector<SelfKioskImage> getSelfKioskImages();
    qint64 insertSelfKioskImage(const SelfKioskImage& image);
    /// Throws a StoreError when the image is not stored.
    qint64 updateSelfKiosk(const SelfKioskImage& image);
    void deleteSelfKioskImage(qint64 imageId);

private:
    DatabaseController& m_db;
};

} // namespace vanu
