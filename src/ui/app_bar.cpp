#include "ui/app_bar.h"

#include "ui/label.h"
#include "ui/navigator.h"

namespace vanu::ui {
namespace {

class SideMenu : public DialogOf<Action> {
public:
    SideMenu(const QString& title, const std::vector<MenuEntry>& entries, Placement edge)
        : WithResult({.title = title, .width = 340, .closeButton = true, .placement = edge})
    {
        QBoxLayout* list = column({}, {.between = 4});
        for (const MenuEntry& entry : entries) {
            if (entry.shown) {
                Button* control =
                    button({.text = entry.text, .icon = entry.icon, .alignStart = true},
                           entry.keepsMenuOpen ? entry.action : choosing(entry.action));
                control->setEnabled(entry.enabled);
                list->addWidget(control);
            }
        }
        list->addStretch();
        addContent(grow(new ScrollArea(list)));
    }

private:
    Action choosing(const Action& action)
    {
        return [this, action] { finish(action); };
    }
};

} // namespace

AppBar::AppBar(const QString& title, const std::vector<Item>& controls, int target)
    : AppBar(std::vector<Item>{backButton(target), space(4), grow(label(title, text::title)),
                               row(controls)},
             target)
{}

AppBar::AppBar(const std::vector<Item>& items, int target) : Panel(row(items), Tone::Surface, 0)
{
    layout()->setContentsMargins(padding, gap, padding, gap);
    setFixedHeight(target + 2 * gap);
}

Button* AppBar::backButton(int target)
{
    Button* made = nullptr;
    if (target == touchSize) {
        made = iconButton(Icon::ArrowBack, "Back", {});
    } else {
        made = new Button(
            {.icon = Icon::ArrowBack, .name = "Back", .height = target, .iconSize = target / 2});
        made->setFixedSize(target, target);
    }
    made->setAction([made] { View::of(made)->back(); });
    return made;
}

Task<> showSideMenu(QString title, std::vector<MenuEntry> entries, Placement edge)
{
    if (const auto chosen = co_await navigator().show<SideMenu>(title, entries, edge))
        co_await (*chosen)();
}

} // namespace vanu::ui
