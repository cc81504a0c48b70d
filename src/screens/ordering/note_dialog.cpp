/*
 * Collects a note as typed text, with ready-made notes as keys that append to it, and finishes
 * with the trimmed text and the charge in m_price. The constructor builds the content and buttons,
 * and opened() then gives the text the focus. Later changes to the charge go through setPrice(),
 * which keeps the button's caption in step with the amount.
 */
#include "screens/ordering/note_dialog.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "platform/touch_keyboard.h"
#include "screens/shared/amount_dialogs.h"
#include "services/ordering/item_entry.h"
#include "ui/field.h"
#include "ui/navigator.h"
#include "ui/panel.h"

#include <QGridLayout>

namespace vanu {

using namespace ui;

NoteDialog::NoteDialog(const NoteRequest& request)
    : WithResult({.title = request.title, .width = 600, .closeButton = true}),
      m_text(new TextArea("Note", request.start.text))
{
    m_text->moveCursor(QTextCursor::End);
    addContent(m_text);
    addContent(grow(presets()));
    addButton({.text = "Clear"}, [this] {
        m_text->clear();
        setPrice(0);
    });
    if (request.priced)
        m_priceButton = addButton({.name = "Note price"}, [this] { return askPrice(); });
    addButton({.text = "Save", .style = ButtonStyle::Primary},
              [this] { finish({m_text->toPlainText().trimmed(), m_price}); });
    // Comes after the button is made, since this call gives it its first caption. Without a priced
    // request the button stays null and only the amount is kept.
    setPrice(request.start.price);
}

void NoteDialog::opened()
{
    m_text->setFocus();
    UiUtil::bringWindowsKeyboard();
}

QWidget* NoteDialog::presets()
{
    constexpr int columns = 3;
    const auto notes = Registry::find<DatabaseController>().setUp().getQuickNote();
    if (notes.empty())
        return nullptr;
    auto* grid = new QGridLayout;
    grid->setContentsMargins({});
    grid->setSpacing(gap);
    for (int index = 0; const QuickNoteRoot& note : notes) {
        // Copied into the key's handler, because the notes themselves are gone once this method
        // returns.
        const QString preset = note.note.value_or("");
        Button* key = button({.text = preset}, [this, preset] { append(preset); });
        key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // Fills row by row: index 4 lands in row 1, column 1.
        grid->addWidget(key, index / columns, index % columns);
        ++index;
    }
    return new ScrollArea(grid);
}

void NoteDialog::append(const QString& preset)
{
    const QString before = m_text->toPlainText().trimmed();
    // "No ice" followed by the preset "Lemon" becomes "No ice, Lemon". Replacing the text sends
    // the cursor to the start, so it is moved back to the end.
    m_text->setPlainText(before.isEmpty() ? preset : before + ", " + preset);
    m_text->moveCursor(QTextCursor::End);
}

Task<> NoteDialog::askPrice()
{
    // Dismissing the dialog keeps the present charge, while an entry that gives no value sets it
    // to 0.
    if (const auto typed = co_await navigator().show<ChangePriceDialog>())
        setPrice(readEntry(*typed, entryFields::price).value.value_or(0));
}

void NoteDialog::setPrice(double price)
{
    m_price = price;
    if (m_priceButton)
        m_priceButton->setText(price > 0 ? "Charge " + moneyText(price) : "Add a charge");
}

} // namespace vanu
