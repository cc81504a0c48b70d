// The bar across the ordering screen: the search field and the commands for the whole order.
#pragma once

#include "ui/app_bar.h"

namespace vanu {

namespace ui {
class Label;
class TextField;
} // namespace ui
class OrderSession;

class OrderBar : public ui::AppBar {
public:
    struct Actions {
        ui::Action sideMenu;
        ui::Action combos;
        ui::Action voidCart;
    };

    OrderBar(OrderSession& session, const Actions& actions);

    [[nodiscard]] ui::TextField& search() const { return *m_search; }
    void hideBackButton();
    void showComboMode(bool on);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Shows its text only where the bar has room for all of them.
    struct Command {
        ui::Button* button;
        QString text;
    };

    ui::Button* addCommand(ui::ButtonOptions options, ui::Action action);
    void addStaff();
    void fitCommands();

    ui::Button* m_back;
    ui::TextField* m_search;
    ui::Button* m_combos = nullptr;
    std::vector<Command> m_commands;
};

} // namespace vanu
