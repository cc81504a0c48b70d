/*
 * Switches one space between products, line options and combos, and ties it to the category list,
 * the search field and the cart. showArea is where m_area changes, and the ways out that staff
 * choose ask mayLeaveOptions first, so that required modifiers can hold them on the line. Text in
 * the field goes through search to the browser's matches, and submitting it looks for an exact
 * code. Products tapped or scanned meet in add, which may open the options for the new line.
 */
#include "screens/ordering/menu_panel.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "data/database_helper.h"
#include "screens/ordering/category_list.h"
#include "screens/ordering/line_options_panel.h"
#include "screens/ordering/menu_browser.h"
#include "screens/ordering/order_commands.h"
#include "screens/shared/combos/combo_area.h"
#include "services/ordering/modifier_choice.h"
#include "services/ordering/order_session.h"
#include "services/ordering/ordering_prefs.h"
#include "services/sync/sync.h"
#include "ui/alert_box.h"
#include "ui/field.h"
#include "ui/snackbar.h"

#include <QKeyEvent>

namespace vanu {
namespace {

using namespace ui;

MenuAccess& menu()
{
    return Registry::find<DatabaseController>().menu();
}

std::vector<CategoryObject> categoriesFor(const QString& orderType)
{
    std::vector<CategoryObject> categories = menu().getAllCategory();
    // An empty list of offered categories means no restriction, so all of them stay.
    if (const std::vector<qint64> offered = MenuAccess::filteredCategory(orderType);
        !offered.empty()) {
        std::erase_if(categories, [&](const CategoryObject& category) {
            return std::ranges::count(offered, category.catId) == 0;
        });
    }
    return categories;
}

// True for an empty text as well; submitSearch has returned before that can matter.
bool isBarcode(const QString& text)
{
    return std::ranges::all_of(text, [](QChar character) { return character.isDigit(); });
}

} // namespace

MenuPanel::MenuPanel(OrderSession& session, TextField& search)
    : m_session(session),
      m_cart(session.cart()),
      m_search(search),
      m_categories(new CategoryList),
      m_browser(
          new MenuBrowser(m_cart, [this](const ProductObject& product) { return add(product); })),
      m_options(new LineOptionsPanel(
          m_cart, {.changePrice = [&session] { return orderCommands::changePrice(&session); },
                   .done = [this] { stepBack(); }})),
      m_areas(group(column({m_browser, m_options}))),
      m_refresher(*this, [this] { reload(); })
{
    // With its own size ignored, the space stays the same whichever area is showing, and wide
    // contents can't push the categories aside.
    m_areas->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setLayout(row({m_categories, grow(m_areas)}, {.between = 12}));
    m_options->hide();

    m_categories->onTap([this](const CategoryObject&, int index) {
        if (!mayLeaveOptions())
            return;
        m_search.clear();
        showArea(Area::Products);
        showCategory(index);
    });
    m_search.onEdit([this](const QString& text) { this->search(text); });
    m_search.onSubmit([this] { return submitSearch(); });
    m_refresher.follow(DatabaseHelper::instance(), &DatabaseHelper::productCatChange);
    m_refresher.follow(Registry::find<Sync>(), &Sync::cycleFinished);
    m_cart.follow(*this, [this] { followCart(); });
}

void MenuPanel::arrange(bool narrow)
{
    m_categories->arrange(narrow);
}

// Reads the categories again and keeps the current one if it is still there, otherwise shows the
// first. The order type is recorded so that followCart can tell when it changes.
void MenuPanel::reload()
{
    m_orderType = m_cart.header().orderType;
    m_categories->setItems(categoriesFor(*m_orderType));
    if (currentIndex() < 0)
        showCategory(0);
    else
        m_browser->reload();
    markCategory();
    // Reloading the browser puts a section back into the grid, so a search still in the field has
    // to be run again.
    if (!m_search.text().isEmpty())
        showMatches();
}

int MenuPanel::currentIndex() const
{
    const std::vector<CategoryObject>& categories = m_categories->items();
    const auto current = std::ranges::find(categories, m_catId, &CategoryObject::catId);
    return current == categories.end() ? -1 : static_cast<int>(current - categories.begin());
}

void MenuPanel::showCategory(int index)
{
    const bool exists = index < m_categories->count();
    // Without any category the browser is given nothing and shows an empty menu.
    m_catId = exists ? std::optional(m_categories->items()[index].catId) : std::nullopt;
    m_browser->showCategory(m_catId);
    markCategory();
}

void MenuPanel::markCategory()
{
    // Combos and matches belong to no single category, so then none is marked.
    const bool elsewhere = m_area == Area::Combos || m_browser->showsMatches();
    m_categories->setSelectedIndex(elsewhere ? -1 : currentIndex());
}

void MenuPanel::showArea(Area area)
{
    const Area before = std::exchange(m_area, area);
    m_browser->setVisible(area == Area::Products);
    m_options->setVisible(area == Area::Options);
    // The combo area is null until combos() is first called.
    if (m_combos)
        m_combos->setVisible(area == Area::Combos);
    markCategory();
    // Sent on any change of area and not for showing the same one again. Between products and
    // options it says false.
    if (area != before)
        emit comboModeChanged(area == Area::Combos);
}

void MenuPanel::followCart()
{
    // Each order type may offer other categories.
    if (m_cart.header().orderType != m_orderType)
        reload();
    if (m_area != Area::Options)
        return;
    const OrderModel* line = m_cart.selected();
    // The options stay only while an unsent line is selected. Once it is sent, removed or no
    // longer selected, the products come back.
    if (line && m_cart.unsentLine(*line->id))
        m_options->follow(*line);
    else
        showArea(Area::Products);
}

// A line must be selected. Its tiles are built before the area is shown.
void MenuPanel::showOptions()
{
    m_options->open(*m_cart.selected());
    showArea(Area::Options);
}

// Holds staff only in the options area, with both preferences on and a modifier rule broken; then
// it shows the problem and returns false. It reads the selected line without a check, relying on
// followCart to have left the options when there is none.
bool MenuPanel::mayLeaveOptions()
{
    if (m_area != Area::Options || !Pref::get(prefs::autoModifier)
        || !Pref::get(prefs::modifierForceSelection))
        return true;
    const OrderModel& line = *m_cart.selected();
    const std::optional<QString> problem = modifierProblem(line, m_cart.modifierGroups(line));
    if (problem)
        AlertBox::showAlert(*problem, "Alert");
    return !problem;
}

// Tells whether there was anything to step back from. It is true even when the options may not be
// left, since the request has then been answered with an alert.
bool MenuPanel::stepBack()
{
    if (m_area == Area::Products && !m_browser->showsMatches())
        return false;
    if (mayLeaveOptions()) {
        showArea(Area::Products);
        endSearch();
    }
    return true;
}

// Built on first use and hidden until showArea shows it. A finished combo goes into the cart and
// brings the products back.
ComboArea& MenuPanel::combos()
{
    if (!m_combos) {
        m_combos = new ComboArea([this](ComboLines combo) {
            m_cart.addCombo(std::move(combo));
            showArea(Area::Products);
        });
        m_combos->hide();
        m_areas->layout()->addWidget(m_combos);
    }
    return *m_combos;
}

void MenuPanel::toggleCombos()
{
    if (!mayLeaveOptions())
        return;
    if (m_area == Area::Combos)
        return showArea(Area::Products);
    combos().showChooser();
    showArea(Area::Combos);
}

void MenuPanel::editCombo()
{
    // A line must be selected. If the combo can't be opened for editing, the area stays as it is.
    if (mayLeaveOptions() && combos().edit(*m_cart.selected()))
        showArea(Area::Combos);
}

// Returns whether the key was used. Enter and Backspace are tested by key first, because the text
// they carry is a control character and would fail the printable test.
bool MenuPanel::type(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        launchOn(*this, [this] { return submitSearch(); });
    else if (event.key() == Qt::Key_Backspace)
        m_search.backspace();
    else if (!event.text().isEmpty() && event.text().front().isPrint())
        m_search.insert(event.text());
    else
        return false;
    return true;
}

void MenuPanel::search(const QString& text)
{
    if (text.isEmpty())
        return endSearch();
    // The options may not be left, so the typed text is dropped and no matches are shown.
    if (!mayLeaveOptions())
        return m_search.clear();
    showMatches();
    showArea(Area::Products);
}

void MenuPanel::showMatches()
{
    m_browser->showMatches(m_search.text().trimmed());
    markCategory();
}

void MenuPanel::endSearch()
{
    // Makes the call harmless when no search is showing, as add and stepBack call it either way.
    if (!m_browser->showsMatches())
        return;
    m_search.clear();
    m_browser->endMatches();
    markCategory();
}

// An exact code wins over the matches on show. If there is none, a text of digits or one without
// matches is reported and the search ends. A word such as "cola" that does have matches leaves
// them standing to be tapped.
Task<> MenuPanel::submitSearch()
{
    const QString code = m_search.text().trimmed();
    if (code.isEmpty())
        co_return;
    if (const std::optional<ScannedProduct> scanned = m_session.entry().lookUp(code)) {
        co_await add(scanned->product, scanned->labelPrice);
    } else if (m_browser->isEmpty() || isBarcode(code)) {
        endSearch();
        showSnackbar("Sorry", "No product has the code " + code);
    }
}

Task<> MenuPanel::add(ProductObject product, double labelPrice)
{
    // The next scan must find the field empty.
    endSearch();
    // The product is a parameter by value, so it stays valid in the coroutine while this waits.
    const std::optional<QString> lineId =
        co_await m_session.addToUnorderedList(product, labelPrice);
    // Looked up again by id after the wait. No id, or a line that is no longer unsent, opens no
    // options.
    const OrderModel* line = lineId ? m_cart.unsentLine(*lineId) : nullptr;
    if (line && Pref::get(prefs::autoModifier) && !m_cart.modifierGroups(*line).empty()) {
        // Selected first, because showOptions opens whichever line the cart has selected.
        m_cart.select(*lineId);
        showOptions();
    }
}

} // namespace vanu
