// Writes a period's tickets, with their order lines, to a text file that support can read.
#pragma once

#include "ui/page.h"

#include <QDate>

namespace vanu {

namespace ui {
class Button;
}

class ExportScreen : public ui::Page {
public:
    ExportScreen();

private:
    [[nodiscard]] Task<> pickDate(QDate* day);
    [[nodiscard]] Task<> exportTickets();
    void showDates();

    QDate m_from;
    QDate m_to;
    ui::Button* m_fromButton;
    ui::Button* m_toButton;
};

} // namespace vanu
