// The stored customers that match a field's text, in a list that drops down from that field.
#pragma once

#include "model/customer_object.h"
#include "ui/list_view.h"
#include "ui/panel.h"

namespace vanu {

/// Lies over its page or dialog, and goes when the field loses the focus.
class CustomerSuggestions : public ui::Panel {
public:
    CustomerSuggestions(QWidget& view, ui::Handler<CustomerObject> taken);

    /// An empty list hides it.
    void showUnder(QWidget& field, std::vector<CustomerObject> customers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::ListOf<CustomerObject>* m_list;
};

} // namespace vanu
