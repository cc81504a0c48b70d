// The body of the discount, surcharge and gratuity dialogs: paired fields, presets and a keypad.
#pragma once

#include "services/promotions/percent_and_amount.h"
#include "ui/dialog.h"

namespace vanu {

namespace ui {
class TextField;
}

class AdjustmentPanel : public QWidget {
public:
    using Field = PercentAndAmount::Field;

    struct Preset {
        QString label;
        Field field = Field::Percent;
        QString text;
        /// Runs once the text is in its field.
        std::function<void()> chosen;
    };

    struct Options {
        PercentAndAmount::Start start;
        QString percentHint;
        QString amountHint;
        bool showsSubtotal = true;
        /// Without it there are only the presets.
        bool allowsTyping = true;
        /// Stands below the two fields.
        QWidget* extraField = nullptr;
        std::vector<Preset> presets;
        /// The alert for an amount that is no number. None when empty.
        QString unreadableAmount;
        /// Gets the percent text, or "0", and what it reads as; only once it is within the bounds
        /// of `start`, which are otherwise shown.
        std::function<void(const QString& text, double percent)> save;
    };

    /// Fills the dialog, and puts a check beside its title.
    static void addTo(ui::Dialog& dialog, Options options);
    [[nodiscard]] static ui::DialogOptions frame(const QString& title, bool withKeypad = true);

protected:
    void showEvent(QShowEvent* event) override;

private:
    explicit AdjustmentPanel(Options options);

    [[nodiscard]] ui::TextField* makeField(Field field, const QString& hint);
    [[nodiscard]] QWidget* makePresets();
    [[nodiscard]] ui::TextField* fieldFor(Field field) const;
    void aimKeypadAt(Field field);
    void press(const QString& key);
    void enter(Field field, const QString& text);
    void save() const;

    Options m_options;
    PercentAndAmount m_values;
    ui::TextField* m_percent;
    ui::TextField* m_amount;
    Field m_keypadTarget = Field::Percent;
};

} // namespace vanu
