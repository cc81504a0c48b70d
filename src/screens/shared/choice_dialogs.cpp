/*
 * Both dialogs keep a working copy of the chosen ids, change it with each tap and redraw their
 * entries from it. What is on screen is therefore derived from the ids and holds no state of its
 * own. The result is handed over on confirmation; cancelling closes without one.
 */
#include "screens/shared/choice_dialogs.h"

#include "ui/panel.h"
#include "ui/setting_rows.h"

#include <QGridLayout>

namespace vanu {

using namespace ui;

namespace {

bool holds(const Ids& ids, qint64 id)
{
    return std::ranges::find(ids, id) != ids.end();
}

// Switching on appends the id, which keeps the order of picking, and does not look whether it is
// there already. Switching off removes the first match and does nothing if there is none.
void toggle(Ids& ids, qint64 id, bool on)
{
    if (on)
        ids.push_back(id);
    else if (const auto found = std::ranges::find(ids, id); found != ids.end())
        ids.erase(found);
}

} // namespace

QString joinedIds(const Ids& ids)
{
    QStringList texts;
    for (const qint64 id : ids)
        texts << QString::number(id);
    // The ids 3 and 12 give "3,12"; an empty list gives an empty string.
    return texts.join(',');
}

MultiSelectDialog::MultiSelectDialog(std::vector<Selectable> items, Ids initialSelection)
    : WithResult({.title = "Select Categories", .width = 440, .height = 560}),
      m_items(std::move(items)),
      m_selected(std::move(initialSelection)),
      m_list(column({}, {.between = 0}))
{
    // The stretch below the list keeps a few rows together at the top of the area.
    addContent(grow(new ScrollArea(column({m_list, stretch()}, {.between = 0}))));
    addButton({.text = "CANCEL", .style = ButtonStyle::Flat}, [this] { close(); });
    addButton({.text = "OK", .style = ButtonStyle::Primary}, [this] { finish(m_selected); });
    showItems();
}

void MultiSelectDialog::showItems()
{
    clear(*m_list);
    for (const Selectable& item : m_items) {
        append(*m_list,
               new TickRow(item.name, holds(m_selected, item.id), [this, id = item.id](bool on) {
                   toggle(m_selected, id, on);
                   showItems();
               }));
    }
}

TerminalSelection::TerminalSelection(Ids excluded, std::vector<Selectable> terminals)
    : WithResult({.title = "Choose an terminals to exclude", .width = 560}),
      m_terminals(std::move(terminals)),
      m_selected(std::move(excluded)),
      m_chips(new QGridLayout)
{
    m_chips->setSpacing(gap);
    addContent(m_chips);
    Button* ok =
        button({.text = "Ok", .style = ButtonStyle::Primary}, [this] { finish(m_selected); });
    addContent(aligned(withWidth(160, ok), Qt::AlignHCenter));
    showChips();
}

void TerminalSelection::showChips()
{
    // Taking an item out of the layout deletes neither the item nor its widget, so both are dealt
    // with here. The widget goes by deleteLater because this may run inside the tap handler of
    // that very chip.
    while (QLayoutItem* item = m_chips->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    constexpr int columns = 3;
    int index = 0;
    for (const Selectable& terminal : m_terminals) {
        Button* chip =
            button({.text = terminal.name, .style = ButtonStyle::Chip}, [this, id = terminal.id] {
                toggle(m_selected, id, !holds(m_selected, id));
                showChips();
            });
        chip->setSelected(holds(m_selected, terminal.id));
        // Fills row by row: with three columns, index 4 lands in row 1, column 1, both counted
        // from 0.
        m_chips->addWidget(chip, index / columns, index % columns);
        ++index;
    }
}

} // namespace vanu
