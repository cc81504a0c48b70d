// What the printer set-up screen edits: one printer record of one role, its encodings, and its
// save.
#pragma once

#include "base/json.h"
#include "model/printer_object.h"

#include <optional>
#include <variant>
#include <vector>

namespace vanu {

class DatabaseController;

/// The nine sizes of a printer's tickets. The eight widths and heights are factors from 1 to 8.
enum class PrinterSize {
    Font,
    CustomerWidth,
    CustomerHeight,
    DepartmentWidth,
    DepartmentHeight,
    ItemWidth,
    ItemHeight,
    SubItemWidth,
    SubItemHeight,
};
inline constexpr int printerSizeCount = 9;

struct FormSaved {};
struct FieldsMissing {};
struct LogoUnreadable {
    QString message;
};
using FormSaveOutcome = std::variant<FormSaved, FieldsMissing, LogoUnreadable>;

class PrinterForm {
public:
    /// A new printer of the role, or the record when there is one.
    PrinterForm(QString role, const std::optional<PrinterObject>& stored);

    /// The "[4, 7]" of `associatedCategory`. Nothing when a piece is no number, "[]" included.
    [[nodiscard]] static std::optional<std::vector<qint64>> decodeCategories(const QString& text);
    [[nodiscard]] static QString encodeCategories(const std::vector<qint64>& ids);
    /// The address of a USB printer, by its name.
    [[nodiscard]] static QString usbAddress(const QString& printerName);

    [[nodiscard]] const QString& role() const { return m_role; }
    [[nodiscard]] bool isKitchen() const { return m_role == printerTypes::kitchen; }
    /// The record as stored, with its id; none until a new printer's first save.
    [[nodiscard]] const std::optional<PrinterObject>& loaded() const { return m_loaded; }

    [[nodiscard]] int size(PrinterSize size) const;
    /// By one step, within the size's bounds.
    void stepSize(PrinterSize size, int step);
    [[nodiscard]] static bool isFactor(PrinterSize size) { return size != PrinterSize::Font; }

    void stepCopies(int step);
    void stepBeepCount(int step);

    /// Stores the record: a new printer once, and from then on the record that it became. Logos
    /// picked since the last save are copied into the folder.
    [[nodiscard]] FormSaveOutcome save(DatabaseController& db, const QString& logoFolder);

    /// What a save writes, with the logos at these paths.
    [[nodiscard]] PrinterObject record(const std::optional<QString>& topLogo,
                                       const std::optional<QString>& bottomLogo) const;

    // The values on the screen.
    bool enable = true;
    QString name;
    QString address;
    QString port;
    QString mech = printerMechs::ip;
    std::vector<qint64> categories;
    std::vector<qint64> products;
    QString header;
    QString footer;
    /// A picked file, or the stored copy.
    std::optional<QString> topLogo;
    std::optional<QString> bottomLogo;
    int copies = 1;
    int beepCount = 0;
    bool barCode = false;
    bool customerDetails = true;
    bool orderType = true;
    bool orderNumber = true;
    bool invoiceNumber = true;
    bool time = true;
    bool openDrawer = false;
    bool beep = false;
    bool department = true;
    bool splitPrint = false;

private:
    void take(const PrinterObject& stored);
    /// Nothing when the file cannot be read or the copy cannot be written.
    [[nodiscard]] std::variant<std::optional<QString>, LogoUnreadable>
    copiedLogo(const std::optional<QString>& picked, const std::optional<QString>& stored,
               const QString& folder) const;

    QString m_role;
    std::optional<PrinterObject> m_loaded;
    int m_sizes[printerSizeCount];
    Json m_meta = Json::object();
    QString m_margins[4] = {"4", "10", "4", "4"};
    bool m_relayServer = false;
    std::optional<QString> m_relayIp;
    std::optional<QString> m_relayPort;
};

} // namespace vanu
