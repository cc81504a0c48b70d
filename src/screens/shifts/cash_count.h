// What the float and cash-up pages share: the keypad's target, the ten rows of notes and coins,
// and the keys that edit whichever field was tapped last.
#pragma once

#include "services/shifts/cash_up_record.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace vanu {

namespace ui {
class Label;
class TextField;
} // namespace ui

/// The field that the keypad edits, application-wide. It empties itself when its field goes.
namespace keypadTarget {
void set(ui::TextField* field);
[[nodiscard]] ui::TextField* get();
/// Keys without a target do nothing. "Save" is the page's own.
void press(const QString& key);
void clear();
} // namespace keypadTarget

/// A field that only the keypad fills, and which becomes the target when tapped.
[[nodiscard]] ui::TextField* countField(const QString& hint, int textSize = 16);

/// The ten rows: label, "x", the count field and the row's amount.
class DenominationRows : public QWidget {
public:
    DenominationRows(int labelSize, int amountSize, bool withSymbol, std::function<void()> changed);

    [[nodiscard]] Counts counts() const;
    [[nodiscard]] ui::TextField* field(int row) const { return m_fields[row]; }
    void clearCounts();
    void refresh();

private:
    bool m_withSymbol;
    std::array<ui::TextField*, denominationCount> m_fields{};
    std::array<ui::Label*, denominationCount> m_amounts{};
};

} // namespace vanu
