/*
 * Products are listed with a visibility and a status switch, and a tap becomes a switch change, a
 * returned product or the label dialog. The controller holds the lists: searching and loading go
 * to it, and its change callback, like the tabs, leads to showList(). After the side menu or the
 * label dialog the products are loaded again. Going back starts a synchronisation and closes the
 * page after a fixed wait.
 */
#include "screens/label_print/label_print_screen.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/label_print/availability_screens.h"
#include "screens/label_print/product_info_dialog.h"
#include "services/backoffice/sync_controller.h"
#include "services/printing/print_controller.h"
#include "ui/app_bar.h"
#include "ui/field.h"
#include "ui/loading.h"
#include "ui/navigator.h"
#include "ui/tabs.h"

namespace vanu {

using namespace ui;

namespace {

// How long back() keeps the page open, whether or not the synchronisation has finished by then.
constexpr Milliseconds statusUpdateTime = 3s;

SwitchRow productRow(const MenuProduct& product)
{
    // The stored flags are turned round, so that on is the normal state: isHidden 1 and
    // is_inactive 0 give "Hidden" off and "Active" on.
    const bool visible = product.isHidden == 0;
    const bool active = product.is_inactive == 0;
    return {product.name,
            {{visible ? "Visible" : "Hidden", visible}, {active ? "Active" : "Inactive", active}}};
}

} // namespace

LabelPrintScreen::LabelPrintScreen(const LabelPrintRoute& route)
    : m_pickProduct(route.pickProduct),
      m_controller(Registry::find<DatabaseController>(), Registry::find<PrintController>())
{
    auto* search = new TextField({.hint = "Search products ...", .icon = Icon::Search});
    search->onEdit([this](const QString& text) { m_controller.search(text); });
    m_tabs = new Tabs({"Active", "Inactive"}, [this](int) { showList(); });
    m_list = new ProductList({.name = "Products", .emptyText = "No products", .itemHeight = 64},
                             switchRowLook<std::shared_ptr<const MenuProduct>>(
                                 [](const auto& product) { return productRow(*product); }));
    m_list->onTap([this](auto product, int index) { return tapped(std::move(product), index); });

    auto* bar = new AppBar(
        {AppBar::backButton(), grow(search),
         button({.icon = Icon::MoreVert, .name = "Menu"}, [this] { return openMenu(); }),
         button({.icon = Icon::Sync, .name = "Sync"}, [this] { return refreshFromBackOffice(); })});
    setLayout(
        column({bar, aligned(m_tabs, Qt::AlignLeft), grow(m_list)}, {.between = gap, .around = 0}));
    // Set before the products are loaded, because the constructor does not call showList() itself
    // and relies on this callback for the first fill.
    m_controller.onChange([this] { showList(); });
    m_controller.loadProducts();
}

void LabelPrintScreen::showList()
{
    m_list->setItems(m_tabs->current() == 0 ? m_controller.products()
                                            : m_controller.inactiveProducts());
}

Task<> LabelPrintScreen::tapped(std::shared_ptr<const MenuProduct> product, int index)
{
    const SwitchRow row = productRow(*product);
    const QRect area({0, 0}, m_list->itemArea(index).size());
    if (const std::optional<int> target = switchAt(row, area, m_list->tapPoint())) {
        // The order comes from productRow(): 0 is visibility, 1 is status.
        if (*target == 0)
            m_controller.setVisible(product->id, !row.switches[0].on);
        else
            m_controller.setActive(product->id, !row.switches[1].on);
        // A tap on a switch ends here and never opens the dialog or picks the product.
        co_return;
    }
    // The list holds MenuProduct, while the page's result and the dialog need a ProductObject, so
    // it is fetched by id. If none is found, the tap does nothing.
    std::optional<ProductObject> whole =
        Registry::find<DatabaseController>().menu().getFoodById(product->id);
    if (!whole)
        co_return;
    if (m_pickProduct) {
        closeWith(*std::move(whole));
        co_return;
    }
    // The dialog keeps a reference to m_controller, so this page has to outlive it. The dialog can
    // change the price, hence the reload afterwards.
    co_await navigator().show<ProductInfoDialog>(*std::move(whole), m_controller);
    m_controller.loadProducts();
}

Task<> LabelPrintScreen::openMenu()
{
    co_await showSideMenu(
        "Menu",
        {{.text = "Category",
          .icon = Icon::Category,
          .action = []() -> Task<> { co_await navigator().show<CategoryListingScreen>(); }},
         {.text = "Modifiers",
          .icon = Icon::Tune,
          .action = []() -> Task<> { co_await navigator().show<ModifierListingScreen>(); }}},
        Placement::RightEdge);
    m_controller.loadProducts();
}

Task<> LabelPrintScreen::refreshFromBackOffice()
{
    // Held in a named variable so that it lives until the synchronisation has returned.
    const Waiting waiting = utils::showLoadingDialog();
    std::ignore = co_await Registry::find<SyncController>().syncRefresh();
}

// The back office hears of the switches before the screen goes, if it can in a moment.
void LabelPrintScreen::back()
{
    launch([this]() -> Task<> {
        const Waiting waiting = utils::showLoadingDialog("Updating Product Status");
        // Launched, not awaited, so a slow back office cannot hold the page longer than
        // statusUpdateTime. It captures nothing of the page and can run on after the page has
        // closed.
        launch([]() -> Task<> {
            std::ignore = co_await Registry::find<SyncController>().syncRefresh();
        });
        co_await delay(statusUpdateTime);
        close();
    });
}

} // namespace vanu
