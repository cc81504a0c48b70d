// Asks for a note, typed or put together from the shop's ready-made ones.
#pragma once

#include "services/ordering/order_prompts.h"
#include "ui/dialog.h"

namespace vanu {

namespace ui {
class TextArea;
}

struct NoteRequest {
    QString title;
    KitchenNote start;
    /// A line's note may carry a charge; a ticket's may not.
    bool priced = false;
};

class NoteDialog : public ui::DialogOf<KitchenNote> {
public:
    explicit NoteDialog(const NoteRequest& request);

private:
    void opened() override;
    [[nodiscard]] QWidget* presets();
    void append(const QString& preset);
    [[nodiscard]] Task<> askPrice();
    void setPrice(double price);

    ui::TextArea* m_text;
    ui::Button* m_priceButton = nullptr;
    double m_price = 0;
};

} // namespace vanu
