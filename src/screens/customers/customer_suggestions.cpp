/*
 * Fills a small list with customers and lays it right below a text field, as a child of the view
 * but outside its layout. A tap hides the list and passes the customer to the handler given at
 * construction. From the first showing on it watches the field's events, and hides when the field
 * loses the focus or changes size.
 */
#include "screens/customers/customer_suggestions.h"

#include "ui/layout.h"

#include <QEvent>

namespace vanu {
namespace {

constexpr int rowHeight = 56;
constexpr int rim = 4;

} // namespace

CustomerSuggestions::CustomerSuggestions(QWidget& view, ui::Handler<CustomerObject> taken)
    : Panel(nullptr, ui::Tone::Line),
      m_list(new ui::ListOf<CustomerObject>(
          {.name = "Suggestions", .itemHeight = rowHeight, .spacing = rim},
          ui::rowLook<CustomerObject>([](const CustomerObject& customer) {
              return ui::RowText{
                  .title = customer.name, .subtitle = customer.tel, .icon = ui::Icon::Person};
          })))
{
    setParent(&view);
    setAttribute(Qt::WA_NoMousePropagation);
    setLayout(ui::column({m_list}));
    layout()->setContentsMargins(rim, rim, rim, 0);
    m_list->setMinimumHeight(rowHeight);
    m_list->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::ClickFocus);
    m_list->onTap([this, taken](const CustomerObject& customer, int) {
        hide();
        return taken(customer);
    });
}

void CustomerSuggestions::showUnder(QWidget& field, std::vector<CustomerObject> customers)
{
    constexpr int mostRows = 4;
    m_list->setItems(std::move(customers));
    m_list->scrollToTop();
    // mapTo() needs an ancestor, so the field must lie inside the view given to the constructor.
    const QPoint corner = field.mapTo(parentWidget(), QPoint(0, field.height() + rim));
    // Each row counts 56 + 4, and the top rim 4 more: three customers give 184, and ten give 244,
    // the height of four rows.
    setGeometry(corner.x(), corner.y(), field.width(),
                std::min(m_list->count(), mostRows) * (rowHeight + rim) + rim);
    // A press on the list must leave the focus in the field, or the list would go from under it.
    setFocusProxy(&field);
    // Qt does not add the same filter twice, so repeated calls for one field do not pile up.
    field.installEventFilter(this);
    setVisible(m_list->count() > 0);
    raise();
}

bool CustomerSuggestions::eventFilter(QObject*, QEvent* event)
{
    // The geometry is set in showUnder() and would no longer fit a resized field.
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::Resize)
        hide();
    return false;
}

} // namespace vanu
