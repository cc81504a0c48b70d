// The dialogs that pick several entries of a list, by ticks or by chips: categories for a printer
// or an order type, terminals to skip.
#pragma once

#include "ui/dialog.h"

#include <vector>

namespace vanu {

struct Selectable {
    qint64 id = 0;
    QString name;
};

using Ids = std::vector<qint64>;

/// Gives the ticked ids in the order they were ticked, those given first; nothing unless "OK".
/// A given id that no entry has stays in the result.
class MultiSelectDialog : public ui::DialogOf<Ids> {
public:
    MultiSelectDialog(std::vector<Selectable> items, Ids initialSelection);

private:
    void showItems();

    std::vector<Selectable> m_items;
    Ids m_selected;
    QBoxLayout* m_list;
};

/// The terminals to exclude, as chips. Gives the chosen ids on "Ok"; nothing when dismissed.
class TerminalSelection : public ui::DialogOf<Ids> {
public:
    TerminalSelection(Ids excluded, std::vector<Selectable> terminals);

private:
    void showChips();

    std::vector<Selectable> m_terminals;
    Ids m_selected;
    QGridLayout* m_chips;
};

/// Ids joined by "," without blanks.
[[nodiscard]] QString joinedIds(const Ids& ids);

} // namespace vanu
