// The page that asks for a pager number, under the label that the shop has given it.
#pragma once

#include "ui/page.h"

namespace vanu {

namespace ui {
class TextField;
}

/// Gives the text as typed, which is never empty.
class PagerDialogPopUp : public ui::PageOf<QString> {
public:
    /// `target` is the least side of what is tapped: larger on a kiosk, for customers.
    explicit PagerDialogPopUp(int target = 64);

private:
    void submit();

    QString m_label;
    ui::TextField* m_field;
};

} // namespace vanu
