// The bar across the top of a page, and the menu that opens from the side.
#pragma once

#include "ui/action.h"
#include "ui/dialog.h"
#include "ui/panel.h"

namespace vanu::ui {

class AppBar : public Panel {
public:
    /// A "Back" button, the title, and the controls at the far end.
    explicit AppBar(const QString& title, const std::vector<Item>& controls = {});
    /// Exactly these items.
    explicit AppBar(const std::vector<Item>& items);

    /// Does what Escape does on its page.
    [[nodiscard]] static Button* backButton();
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
