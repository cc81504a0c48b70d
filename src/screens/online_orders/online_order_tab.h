// "Pending Online Orders": the back office's orders of one status within a range of days, as
// rows beside the accept pane of the chosen one.
#pragma once

#include "model/tickets_object.h"
#include "ui/page.h"

class QBoxLayout;

namespace vanu {

namespace ui {
class Button;
class Label;
class TextField;
template <typename T>
class ListOf;
} // namespace ui

class OnlineOrderTab : public ui::Page {
public:
    OnlineOrderTab();

protected:
    void opened() override;

private:
    [[nodiscard]] QWidget* statusRow();
    [[nodiscard]] ui::TextField* dateField(const QString& hint, bool start);
    [[nodiscard]] QWidget* clearButton(ui::TextField* field, const QString& hint);
    [[nodiscard]] Task<> loadData();
    void choose(const QString& status);
    void ticketClicked(const TicketsObject& ticket);
    void showTickets();

    QString m_status;
    std::vector<TicketsObject> m_tickets;
    std::optional<QString> m_selected;
    int m_lastLoad = 0;
    std::vector<std::pair<QString, ui::Button*>> m_statusButtons;
    ui::TextField* m_from;
    ui::TextField* m_to;
    QWidget* m_range;
    ui::ListOf<TicketsObject>* m_list;
    ui::Label* m_empty;
    QBoxLayout* m_paneHolder;
};

} // namespace vanu
