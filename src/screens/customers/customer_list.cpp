/*
 * Draws customers as list rows and turns a tap into either a delete or an edit. A mouse release
 * stores its position before the base class handles it; the tap handler then compares that
 * position with the bin's area in the tapped row and awaits one of two handlers. The paint code
 * and deleteArea() work out the bin separately and must agree.
 */
#include "screens/customers/customer_list.h"

#include "ui/painting.h"

#include <QMouseEvent>

namespace vanu {
namespace {

constexpr int binWidth = ui::touchSize;

ui::RowText rowOf(const CustomerObject& customer, bool initials)
{
    ui::RowText row{.title = customer.name,
                    .subtitle = customer.addressLine1.value_or(""),
                    .value = customer.tel,
                    .icon = initials ? ui::Icon::None : ui::Icon::Person};
    // A badge needs a name of at least two UTF-16 units: "Ann" gives "A", while "A" gets neither
    // badge nor icon. A first character stored as a surrogate pair takes both units, since half a
    // pair is no character.
    if (initials && customer.name.size() >= 2)
        row.badge = customer.name.left(customer.name.front().isHighSurrogate() ? 2 : 1);
    return row;
}

} // namespace

CustomerList::CustomerList(Options options)
    : ListOf({.name = options.name,
              .emptyText = options.emptyText,
              .emptyIcon = ui::Icon::People,
              .itemHeight = 64},
             {.describe =
                  [initials = options.initials](const CustomerObject& customer) {
                      return ui::describeRow(rowOf(customer, initials));
                  },
              .paint =
                  [deletes = options.deletes, initials = options.initials](
                      QPainter& painter, const CustomerObject& customer, const ui::Cell& cell) {
                      ui::Cell text = cell;
                      if (deletes)
                          text.area.setRight(cell.area.right() - binWidth);
                      ui::paintRow(painter, rowOf(customer, initials), text);
                      if (deletes) {
                          QRect bin = cell.area;
                          // The same left edge as in deleteArea(): were binWidth 48, a row ending
                          // at 399 would have its bin from 351.
                          bin.setLeft(text.area.right());
                          ui::drawIcon(painter, bin, ui::Icon::Delete, ui::Tone::Danger);
                      }
                  }}),
      m_deletes(options.deletes)
{
    onTap([this](CustomerObject customer, int index) -> Task<> {
        const bool onBin = m_deletes && deleteArea(index).contains(m_released);
        // A handler that was not set is empty, and the tap then does nothing.
        const ui::Handler<CustomerObject>& handler = onBin ? m_delete : m_edit;
        if (handler)
            co_await handler(std::move(customer));
    });
}

QRect CustomerList::deleteArea(int index) const
{
    QRect area = itemArea(index);
    area.setLeft(area.right() - binWidth);
    return area;
}

void CustomerList::mouseReleaseEvent(QMouseEvent* event)
{
    m_released = event->position().toPoint();
    ListOf::mouseReleaseEvent(event);
}

} // namespace vanu
