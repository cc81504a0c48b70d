// The stored printers of one role, with the way to add, edit and delete them.
#pragma once

#include "model/printer_object.h"
#include "screens/shared/routes.h"
#include "ui/layout.h"
#include "ui/page.h"

namespace vanu::settings {

class PrinterListing : public ui::Page {
public:
    explicit PrinterListing(const PrinterListingRoute& route);

private:
    void loadData();
    [[nodiscard]] Task<> addPrinter();
    [[nodiscard]] Task<> deletePrinter(PrinterObject printer);

    QString m_role;
    /// A shop has a handful of printers, each a row of real buttons.
    QBoxLayout* m_rows;
};

} // namespace vanu::settings
