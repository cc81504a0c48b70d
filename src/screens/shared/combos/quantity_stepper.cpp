/*
 * Shows a count and reports the wish to change it, without changing it itself. A press sends the
 * wanted count to the handler, and the display moves when the holder calls back with the count
 * that applies.
 */
#include "screens/shared/combos/quantity_stepper.h"

#include "ui/button.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace vanu {

QuantityStepper::QuantityStepper(const QString& subject, ui::Handler<int> changed)
    : Panel(nullptr, ui::Tone::Surface, ui::cornerRadius - 2),
      m_label(ui::label({}, ui::text::title, Qt::AlignCenter))
{
    constexpr int most = 999;
    const auto step = [this, changed](ui::Icon icon, const QString& name, int by, ui::Tone tone) {
        ui::Button* button = ui::iconButton(
            icon, name,
            [this, changed, by] {
                // The limit of 999 holds back the plus key alone. Minus needs no lower limit here,
                // because at a count of 1 it asks for 0, which hides the stepper once it is set.
                if (by < 0 || m_count < most)
                    changed.launch(*this, m_count + by);
            },
            ui::ButtonStyle::Inset);
        button->setIconTone(tone);
        return button;
    };
    // Whole keys, so that what can be seen is what takes the tap.
    setLayout(
        ui::row({step(ui::Icon::Remove, "Less " + subject, -1, ui::Tone::Danger), ui::grow(m_label),
                 step(ui::Icon::Add, "More " + subject, 1, ui::Tone::AccentText)},
                {.between = 0}));
    // The expanding width is what makes a tile grid stretch the stepper across its tile.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void QuantityStepper::setCount(int count)
{
    m_count = count;
    m_label->setText(QString::number(count));
    setVisible(count > 0);
}

} // namespace vanu
