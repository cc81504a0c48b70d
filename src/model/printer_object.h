// A printer of this terminal: its role, how it is reached and how its tickets are laid out.
#pragma once

#include "model/record.h"

namespace vanu {

/// What a printer is for.
namespace printerTypes {
inline constexpr char receipt[] = "PRINTER_RECEIPT";
inline constexpr char kitchen[] = "PRINTER_KITCHEN";
inline constexpr char order[] = "PRINTER_ORDER";
inline constexpr char pickup[] = "PRINTER_PICKUP";
inline constexpr char label[] = "PRINTER_LABEL";
} // namespace printerTypes

/// How a printer is reached.
namespace printerMechs {
inline constexpr char ip[] = "IP";
inline constexpr char usb[] = "USB";
inline constexpr char bluetooth[] = "BLUETOOTH";
inline constexpr char brother[] = "BROTHER";
inline constexpr char builtIn[] = "SUSMI_PRINTER";
inline constexpr char windowsNetwork[] = "WINDOWS_NETWORK";
inline constexpr char viaMainTerminal[] = "PRINT_VIA_MAIN_POS";
inline constexpr char windowsUsb[] = "WINDOWS_USB";
} // namespace printerMechs

struct PrinterObject {
    qint64 id = 0;
    qint64 terminalId = 0;
    qint64 userId = 0;
    QString printerName;
    /// One of `printerTypes`.
    QString printerType;
    /// Or the description of a device on a local port.
    QString ipAddress;
    std::optional<QString> portNum;
    /// The categories of its kitchen tickets, as "[4, 7]". Empty or "[]" means all.
    std::optional<QString> associatedCategory;
    QString header;
    std::optional<QString> topLogo;
    std::optional<QString> bottomLogo;
    QString footer;
    QString font;
    QString copies;
    QString margintop;
    /// One kitchen ticket for each line.
    bool splitPrint = false;
    QString marginbottom;
    QString marginleft;
    QString marginright;
    bool barCodeVisibility = false;
    bool orderTypeVisibility = false;
    bool customerDetailsVisibility = false;
    bool orderNumberVisibility = false;
    bool invoiceNumberVisibility = false;
    bool timeVisibility = false;
    bool openDrawer = false;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<qint64> printerId;
    bool isDelete = false;
    bool relayServer = false;
    bool enable = false;
    /// A character factor from "1" to "8", like the other widths and heights.
    QString departmentWidth;
    QString departmentHeight;
    QString customerNameWidth;
    QString customerNameHeight;
    QString itemWidth;
    QString itemHeight;
    QString subItemWidth;
    QString subItemHeight;
    bool departmentVisibility = false;
    int isSync = 0;
    std::optional<bool> beep;
    std::optional<QString> relayPort;
    std::optional<QString> relayIp;
    /// One of `printerMechs`.
    QString printerMech;
    /// JSON text with further options: "beep_count" and "selected_products".
    QString meta_data;
    qint64 revision = 0;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
