// A list of customers, whose rows may end in a delete button.
#pragma once

#include "model/customer_object.h"
#include "ui/list_view.h"

namespace vanu {

class CustomerList : public ui::ListOf<CustomerObject> {
public:
    struct Options {
        QString name = "Customers";
        QString emptyText = "No customers";
        /// A red bin at each row's end.
        bool deletes = false;
        /// The first letter of the name in a circle, where the name has more than one.
        bool initials = false;
    };

    explicit CustomerList(Options options);

    /// A tap on the bin deletes; any other tap edits.
    void onDelete(ui::Handler<CustomerObject> handler) { m_delete = std::move(handler); }
    void onEdit(ui::Handler<CustomerObject> handler) { m_edit = std::move(handler); }

    /// Where the bin of that row is, in the coordinates of `viewport()`.
    [[nodiscard]] QRect deleteArea(int index) const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_deletes;
    QPoint m_released;
    ui::Handler<CustomerObject> m_delete;
    ui::Handler<CustomerObject> m_edit;
};

} // namespace vanu
