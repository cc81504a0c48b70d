/*
 * Puts a page's body, centred and limited in width, into a scroll area over the background
 * picture, with the bar above.
 */
#include "screens/sync/maintenance_page.h"

#include "config/config.h"
#include "ui/app_bar.h"
#include "ui/picture.h"

namespace vanu {

using namespace ui;

void MaintenancePage::compose(const QString& title, QLayout* body,
                              const std::vector<Item>& controls)
{
    constexpr int widestBody = 880;
    // The stretch below keeps a short body at the top instead of spreading it over the height.
    QWidget* centred = group(column({body, stretch()}));
    centred->setMaximumWidth(widestBody);

    auto* backdrop = new Picture(Config::background());
    backdrop->setLayout(column({grow(new ScrollArea(
        row({stretch(), grow(centred, 100), stretch()}, {.between = 0, .around = padding})))}));
    setLayout(column({new AppBar(title, controls), grow(backdrop)}, {.between = 0}));
}

} // namespace vanu
