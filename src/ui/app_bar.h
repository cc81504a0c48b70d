// The bar across the top of a page, and the menu that opens from the side.
#pragma once

#include "ui/action.h"
#include "ui/dialog.h"
#include "ui/panel.h"

namespace vanu::ui {

class AppBar : public Panel {
public:
    /// A "Back" button, the title, and the controls at the far end. `target` is the side of the
    /// back button, larger where customers tap at arm's length.
    explicit AppBar(const QString& title, const std::vector<Item>& controls = {},
                    int target = touchSize);
    /// Exactly these items.
    explicit AppBar(const std::vector<Item>& items, int target = touchSize);

    /// Does what Escape does on its page.
    [[nodiscard]] static Button* backButton(int target = touchSize);
};

struct MenuEntry {
    QString text;
    Icon icon = Icon::None;
    Action action;
    bool shown = true;
    /// Runs over the open menu instead.
    bool keepsMenuOpen = false;
    bool enabled = true;
};

/// Opens the side menu and, once it has closed, runs the chosen entry as part of this task.
[[nodiscard]] Task<> showSideMenu(QString title, std::vector<MenuEntry> entries,
                                  Placement edge = Placement::LeftEdge);

} // namespace vanu::ui
