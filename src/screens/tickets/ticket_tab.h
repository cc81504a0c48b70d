// A list of tickets and the detail of the selected one: side by side, or in portrait by turns.
#pragma once

#include "model/tickets_object.h"
#include "ui/refresher.h"

#include <QWidget>

namespace vanu {

class DatabaseController;
class SelectorScreen;
class TicketCart;

class TicketTab : public QWidget {
public:
    void setPortrait(bool portrait);
    /// False when the back action is not this tab's to take, and should leave the screen.
    [[nodiscard]] virtual bool returnToList();

protected:
    struct Parts {
        /// Above the list; may be null.
        QWidget* filters = nullptr;
        TicketCart* cart;
        /// Against the list's 60.
        int cartShare;
    };

    explicit TicketTab(const QString& emptyText);

    void setParts(const Parts& parts);
    /// Some ticket or line has changed in the store. Called only while the tab shows.
    virtual void storeChanged() = 0;
    void requestReload() { m_refresher.request(); }

    /// Selects the ticket with the id `keep` if it is among them, and otherwise the first.
    void showTickets(std::vector<TicketsObject> tickets, const QString& keep = {});
    void scrollToTop();
    /// Shows this copy of a listed ticket in its row and in the detail.
    void select(const TicketsObject& ticket);
    [[nodiscard]] const std::optional<TicketsObject>& selected() const { return m_selected; }
    [[nodiscard]] const TicketCart& cart() const { return *m_cart; }

    [[nodiscard]] DatabaseController& db() const { return m_db; }

private:
    void ticketClicked(const TicketsObject& ticket);
    void showPanes();

    DatabaseController& m_db;
    SelectorScreen* m_list;
    QWidget* m_listPane = nullptr;
    TicketCart* m_cart = nullptr;
    std::optional<TicketsObject> m_selected;
    bool m_portrait = false;
    bool m_detailAskedFor = false;
    ui::Refresher m_refresher;
};

} // namespace vanu
