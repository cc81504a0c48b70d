/*
 * Runs the kiosk's menu page, from listing what can be bought to filling the order. loadData() and
 * reloadItems() fetch the lists, select() picks an entry, and showContent() turns the entry or the
 * search text into m_shown, from which the grid makes its tiles. A tapped tile leads through the
 * detail dialogs to added(), which appends to the order that the cart page shares. m_shown holds
 * pointers into m_products and m_found, so whoever replaces those lists has to list the content
 * anew. Dialogs are awaited, so the lists may change, or the page may close, before a tap has run
 * its course.
 */
#include "screens/kiosk/kiosk_home.h"

#include "base/money.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/kiosk/back_nav.h"
#include "screens/kiosk/combo_dialog.h"
#include "screens/kiosk/kiosk_cart.h"
#include "screens/kiosk/kiosk_combo_detail.h"
#include "screens/kiosk/kiosk_look.h"
#include "screens/kiosk/kiosk_product_detail.h"
#include "screens/kiosk/kiosk_tiles.h"
#include "screens/shared/routes.h"
#include "screens/shared/staff_gate.h"
#include "services/kiosk/kiosk_combo_builder.h"
#include "services/kiosk/ready_time.h"
#include "services/kiosk/selfkiosk_controller.h"
#include "services/sync/sync.h"
#include "ui/field.h"
#include "ui/flow_layout.h"
#include "ui/key_pad.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/multi_tap.h"
#include "ui/navigator.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "ui/progress.h"
#include "ui/snackbar.h"

#include <QMouseEvent>

namespace vanu {
namespace {

using namespace ui;

// The keys as KeyGrid takes them, row by row. A letter, digit or sign is a key of one character,
// while "Space" is a whole word that typed() looks for by name.
std::vector<QStringList> keyRows()
{
    std::vector<QStringList> rows;
    // Splitting at "" gives every character a string of its own, plus an empty one at each end,
    // which SkipEmptyParts drops. The split works on characters and not bytes, so "⌫" stays one
    // key.
    for (const char* keys : {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM⌫"})
        rows.push_back(QString(keys).split("", Qt::SkipEmptyParts));
    rows.push_back({"Space"});
    return rows;
}

// Has neither a button nor a way to dismiss it: it stays up for as long as the Scoped object in
// staffSync() lives.
class SyncProgress : public Dialog {
public:
    SyncProgress() : Dialog({.width = 360, .dismissible = false})
    {
        addContent(aligned(new Spinner(64), Qt::AlignHCenter));
    }
};

} // namespace

KioskHome::KioskHome(KioskOrderStart start)
    : m_db(Registry::find<DatabaseController>()),
      m_kiosk(Registry::find<SelfkioskController>()),
      m_order(std::make_shared<KioskOrder>(KioskOrder{std::move(start), {}})),
      m_column(new CategoryColumn),
      m_search(new TextField(
          {.hint = "SEARCH FOOD", .icon = Icon::Search, .keypadOnly = true, .textSize = 24})),
      m_title(label({}, kiosk::text::title, Qt::AlignCenter)),
      m_chips(new QWidget),
      m_grid(new KioskGrid("Menu", 3, 0.8, "Nothing here yet")),
      m_cartCount(label("0", kiosk::text::strong.in(Tone::OnAccent), Qt::AlignCenter)),
      m_total(label({}, kiosk::text::title)),
      m_home(
          ui::button({.text = "Home", .icon = Icon::Home, .height = kiosk::target, .textSize = 22},
                     [] { kiosk::returnToLanding(); }))
{
    setDismissible(false);
    // Two timings share this button: the long press switches the hiding mode, and the event filter
    // below measures the 5 seconds for the settings. toggleHiding() therefore stops the longer
    // one.
    m_home->setLongPressAction([this] { return toggleHiding(); });
    m_home->installEventFilter(this);

    // The empty action makes a plain tap on the logo do nothing; just the long press leads to the
    // settings.
    auto* logoHold = new Button({.style = ButtonStyle::Flat, .name = "Logo", .height = 64}, {});
    logoHold->setLayout(row({stretch(), logo(30), stretch()}));
    logoHold->setLongPressAction([this] { return openSettings(); });

    m_column->onTap([this](const CategoryTile&, int row) {
        // The column counts the rows it shows, which skip hidden entries, so the row has to be
        // translated before it can index m_entries.
        const int entry = m_listed.at(row);
        // In the staff's mode a tap beside the toggle still selects the entry, so its content can
        // be looked at while hiding.
        if (!m_editingHidden || !isOnCategoryToggle(m_column->tapPoint())) {
            select(entry);
            return;
        }
        // The staff's mode: the toggle switches the entry.
        const auto [kind, id] = m_entries.at(entry).hideKey();
        utils::changeKioskEntity(kind, id, !utils::isKioskEntityHidden(kind, id));
        showEntries();
    });
    QWidget* left = new Panel(
        column({logoHold, m_home, grow(m_column)}, {.between = 8, .around = 8}), Tone::Surface, 0);

    // The results follow the text with each edit, so there is no search left to start here: the
    // button just puts the keyboard away to uncover them.
    Button* searchButton = iconButton(
        Icon::Search, "Search", [this] { setKeyboardShown(false); }, ButtonStyle::Primary);
    searchButton->setFixedSize(kiosk::target, kiosk::target);
    m_search->setMinimumHeight(kiosk::target);
    m_search->onTap([this] { setKeyboardShown(true); });
    // The exchange is true once, when the text turns empty after a search, so the slide plays on
    // leaving the results and not when an empty field is edited again.
    m_search->onEdit([this](const QString& text) {
        // The results give way to the chosen entry's page.
        if (text.isEmpty() && std::exchange(m_searching, false))
            kiosk::slideAway(m_grid, true, 500, QEasingCurve::OutCubic);
        m_searching = !text.isEmpty();
        showContent();
    });
    // They wrap, so that the last is never cut however many the category has.
    m_chips->setLayout(new FlowLayout(10));
    m_titleBand = new Panel(column({m_title}, {.around = 12}), Tone::Surface, 0);

    m_grid->onTap([this](const KioskTile& tile, int index) -> Task<> {
        // An index past the end can come from a tile of an earlier, longer listing; it is ignored
        // like an unavailable tile.
        if (!tile.unavailable.isEmpty() || index >= std::ssize(m_shown))
            co_return;
        // A copy, because showContent() clears m_shown while the dialogs below are awaited, and
        // `combo` points into this variant.
        const Shown shown = m_shown[index];
        // The menu may have changed since it was listed: what is switched off meanwhile is not
        // sold, and the listing is brought up to date.
        if (const auto* combo = std::get_if<ComboObject>(&shown)) {
            const std::optional<ComboObject> stored = m_db.offers().getComboById(combo->comboId);
            if (stored && isComboOnSale(*stored))
                co_await comboTapped(*combo);
            else
                reloadItems();
        } else {
            // Copied out before the first co_await: the five-minute refresh replaces m_products,
            // and the pointer in `shown` would then lead nowhere.
            const ProductObject product = *std::get<const ProductObject*>(shown);
            if (m_kiosk.isProductOnSale(product.id))
                co_await productTapped(product);
            else
                reloadItems();
        }
    });

    auto* keys = new KeyGrid(keyRows(), [this](const QString& key) { typed(key); }, 72);
    Button* closeKeys =
        iconButton(Icon::KeyboardHide, "Close keyboard", [this] { setKeyboardShown(false); });
    closeKeys->setFixedSize(kiosk::target, kiosk::target);
    // On the surface, so that each key shows its face.
    m_keyboard = new Panel(column({aligned(closeKeys, Qt::AlignRight), keys}, {.around = 12}),
                           Tone::Surface, 0);
    // Starts hidden; a tap on the search field brings it up.
    m_keyboard->hide();

    QWidget* right = group(column(
        {row({grow(m_search), searchButton}, {.between = 10}), m_titleBand, m_chips, grow(m_grid)},
        {.between = 12, .around = 12}));

    // The bar: the cart and its total, with the staff's sync behind five taps on them.
    auto* badge = new Panel(column({m_cartCount}, {.around = 2}), Tone::Accent, 20);
    badge->setFixedSize(48, 40);
    QWidget* summary = kiosk::totalSummary(
        "TOTAL : ", m_total, {new IconLabel(Icon::ShoppingCart, Tone::Text, 56), badge});
    // The action for a single tap is left empty, so a customer who touches the total sees nothing
    // happen.
    auto* summaryTaps = new MultiTap(summary, {}, [this] { return staffSync(); }, 5);
    summaryTaps->setAccessibleName("Cart summary");
    Button* cancel =
        kiosk::button("Cancel", ButtonStyle::Normal, [this] { return cancelOrder(); }, 90);
    cancel->setMinimumWidth(160);
    Button* view =
        kiosk::button("View My Orders", ButtonStyle::Primary, [this] { return openCart(); }, 90);
    view->setMinimumWidth(240);
    auto* bar = new kiosk::BottomBar(summaryTaps, {cancel, view});

    auto* body = new QWidget;
    // The keyboard lies across the whole screen, so that its keys take a fingertip on a narrow one.
    body->setLayout(
        column({grow(row({grow(left, 17), grow(right, 83)}, {.between = 0})), m_keyboard, bar},
               {.between = 0}));
    m_backNav = new BackNav(body);
    setLayout(column({grow(m_backNav)}, {.between = 0}));
}

void KioskHome::opened()
{
    loadData();
    // Launched and not awaited, so the page is usable while the buffer time is still being
    // fetched. The lambda captures nothing and so does not depend on the page's lifetime.
    launch([]() -> Task<> { co_await utils::getBufferTimeFromApi(); });
    // Every five minutes products and combos are read again, but through reloadItems(), which
    // leaves the entries and the customer's selection as they are; loadData() would jump back to
    // the first entry.
    m_refresh.startRepeating(300s, [this] { reloadItems(); });
}

void KioskHome::revealed()
{
    showContent();
    showSummary();
}

void KioskHome::closed()
{
    // Both timers call back into this page, so neither may run on after it has closed.
    m_refresh.stop();
    m_settingsHold.stop();
}

void KioskHome::arrange(bool portrait)
{
    m_grid->setColumnsFor(portrait, 3, 5);
}

bool KioskHome::eventFilter(QObject* watched, QEvent* event)
{
    // Holding "Home" for 5 seconds opens the settings, behind the staff PIN. A press that is let go
    // in place, or that turns into a long press, does not.
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (watched == m_home && mouse) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_pressedAt = mouse->globalPosition().toPoint();
            m_pressSlid = false;
            m_settingsHold.startOnce(5s, [this] { launch([this] { return openSettings(); }); });
            break;
        case QEvent::MouseMove:
            // The distance is the sum of both directions: 15 across and 10 down make 25 and count
            // as a slide, 12 and 12 make 24 and do not. Once set, the flag stays until the next
            // press, even if the finger comes back.
            if ((mouse->globalPosition().toPoint() - m_pressedAt).manhattanLength() > 24)
                m_pressSlid = true;
            break;
        case QEvent::MouseButtonRelease:
            if (!m_pressSlid)
                m_settingsHold.stop();
            break;
        default:
            break;
        }
    }
    // The filter only observes: whichever branch ran, the event still goes to the base class.
    return Page::eventFilter(watched, event);
}

// Reads everything afresh and starts again at the first entry that is not hidden. Used on opening
// and after the settings, where the entries themselves may have changed.
void KioskHome::loadData()
{
    m_entries = kioskMenuEntries(m_db.offers().getComboCategoryGrouping(), m_kiosk.getCategory());
    m_products = m_kiosk.getProducts();
    m_combos = m_db.offers().getComboCoreFilteredWithCategory({.isHidden = true});
    // The old number belongs to the old list and could lie past the end of the new one, so it is
    // dropped before select() runs. If every entry is hidden it stays -1, which showContent() and
    // showChips() take as "no entry".
    m_selected = -1;
    const auto shown = std::ranges::find_if(
        m_entries, [](const KioskMenuEntry& entry) { return !isHiddenOnKiosk(entry); });
    if (shown != m_entries.end())
        select(static_cast<int>(shown - m_entries.begin()));
    showEntries();
    showSummary();
}

// The entries stay untouched, so m_selected remains valid. showContent() has to follow at once,
// since m_shown still points into the replaced products.
void KioskHome::reloadItems()
{
    m_products = m_kiosk.getProducts();
    m_combos = m_db.offers().getComboCoreFilteredWithCategory({.isHidden = true});
    showContent();
}

// Fills m_listed in step with the tiles, so that a row leads back to its entry. With entry 1 of
// four hidden it becomes 0, 2, 3, and a tap on row 1 means entry 2. In the staff's mode hidden
// entries are listed too, and rows and entries agree.
void KioskHome::showEntries()
{
    m_listed.clear();
    std::vector<CategoryTile> tiles;
    for (int entry = 0; entry < std::ssize(m_entries); ++entry) {
        const bool hidden = isHiddenOnKiosk(m_entries[entry]);
        if (hidden && !m_editingHidden)
            continue;
        m_listed.push_back(entry);
        tiles.push_back({.name = kiosk::toTitleCase(m_entries[entry].name().toLower()),
                         .image = m_entries[entry].image(),
                         .selected = entry == m_selected,
                         .editing = m_editingHidden,
                         .hidden = hidden});
    }
    m_column->setItems(std::move(tiles));
}

// `entry` is a number in m_entries, not a row of the column; one out of range throws at at().
void KioskHome::select(int entry)
{
    setKeyboardShown(false);
    clearSearch();
    m_selected = entry;
    const KioskMenuEntry& chosen = m_entries.at(entry);
    if (chosen.category) {
        m_subCategories = m_db.menu().getSubCategory(chosen.category->catId);
        // Back to "All": a subcategory left from the previous category would filter the new one by
        // an id that is not its own. A combo grouping skips this, as its listing uses no
        // subcategories.
        m_subCategory.reset();
    }
    // Comes after m_selected is set, since the tiles take their highlight from it.
    showEntries();
    showContent();
}

void KioskHome::clearSearch()
{
    if (m_search->text().isEmpty())
        return;
    m_search->clear();
    m_search->clearFocus();
}

// Rebuilds m_shown, the title, the chips and the grid from the present state. Search text wins
// over the entry, and found combos come before found products. Without text or entry the grid is
// empty.
void KioskHome::showContent()
{
    // Text of blanks alone counts as no search, so the entry's page stays up.
    const QString text = m_search->text().trimmed();
    // Emptied before m_found is assigned below, because its products may point into the old
    // m_found.
    m_shown.clear();
    const KioskMenuEntry* entry = m_selected >= 0 ? &m_entries.at(m_selected) : nullptr;
    if (!text.isEmpty()) {
        for (ComboObject& combo : m_kiosk.searchCombos(text))
            m_shown.emplace_back(std::move(combo));
        m_found = m_kiosk.searchProducts(text);
        for (const ProductObject& product : m_found)
            m_shown.emplace_back(&product);
    } else if (entry && entry->grouping) {
        for (ComboObject& combo : combosOf(m_combos, *entry->grouping))
            m_shown.emplace_back(std::move(combo));
    } else if (entry && entry->category) {
        for (const ProductObject* product : productsOf(m_products, *entry->category, m_subCategory))
            m_shown.emplace_back(product);
    }
    m_title->setText(entry ? entry->name() : QString());
    m_titleBand->setVisible(text.isEmpty() && entry);
    showChips();

    // A category may hold thousands: each tile is made when it comes into view.
    m_grid->setItemsMadeOnDemand(
        static_cast<int>(m_shown.size()), [this, look = KioskTileLook::current()](int index) {
            const Shown& shown = m_shown.at(static_cast<std::size_t>(index));
            if (const auto* combo = std::get_if<ComboObject>(&shown))
                return comboCoreButton(*combo);
            const ProductObject& product = *std::get<const ProductObject*>(shown);
            // How many are already in the order is read when the tile is made, which is why
            // added() and openCart() list the content again after the order may have changed.
            const int count = static_cast<int>(countOutsideCombos(m_order->lines, product.id));
            return productButton(m_db, product, count, true, look);
        });
}

void KioskHome::showChips()
{
    QLayout& chips = *m_chips->layout();
    clear(chips);
    const KioskMenuEntry* entry = m_selected >= 0 ? &m_entries.at(m_selected) : nullptr;
    // Chips belong to a category with subcategories and give way to a search. m_subCategories may
    // still hold those of an earlier category while a combo grouping is chosen, hence the test of
    // entry->category.
    const bool shown = m_search->text().trimmed().isEmpty() && entry && entry->category
                       && !m_subCategories.empty();
    m_chips->setVisible(shown);
    if (!shown)
        return;
    const auto chip = [this](const QString& text, std::optional<qint64> subId) {
        Button* made = ui::button(
            {.text = text, .style = ButtonStyle::Chip, .height = kiosk::target - 8, .textSize = 22},
            [this, subId] {
                m_subCategory = subId;
                showContent();
            });
        // "All" carries no id, and two empty optionals compare equal, so it is the marked chip
        // until a subcategory is tapped.
        made->setSelected(m_subCategory == subId);
        return made;
    };
    chips.addWidget(chip("All", std::nullopt));
    for (const SubCategoryObject& sub : m_subCategories)
        chips.addWidget(chip(sub.subName, sub.subId));
}

void KioskHome::showSummary()
{
    // Lines, not units: each pick of a combo is a line of its own.
    m_cartCount->setText(QString::number(m_order->lines.size()));
    m_total->setText(moneyText(kioskTotal(m_order->lines)));
}

void KioskHome::setKeyboardShown(bool shown)
{
    m_keyboard->setVisible(shown);
    if (!shown)
        m_search->clearFocus();
}

void KioskHome::typed(const QString& key)
{
    // "Space" is the one key whose name is not what it types, so it is handled here; the other
    // keys go through afterKey().
    m_search->setText(key == "Space" ? m_search->text() + ' ' : afterKey(m_search->text(), key));
    showContent();
}

// Offers the combos the product can become part of, then its own options, and adds either one
// plain line or the lines of the combo. The product is taken by value, as it has to outlast the
// dialogs.
Task<> KioskHome::productTapped(ProductObject product)
{
    setKeyboardShown(false);
    clearSearch();
    // The combos that the product can be upgraded to.
    std::vector<ProductsComboObject> mappings = m_db.offers().getComboForProduct(product.id);
    // Drops mappings whose combo is not found or is not on sale now. If none is left, the combo
    // dialog is not shown at all.
    std::erase_if(mappings, [this](const ProductsComboObject& mapping) {
        const std::optional<ComboObject> combo =
            m_db.offers().getComboById(mapping.comboId.value_or(0));
        return !combo || !isComboOnSale(*combo);
    });
    // Two levels tell three cases apart: an outer optional without value means the dialog gave no
    // answer, an inner one without value means no combo, and a full one holds the bundle. It
    // starts as "no combo", which is what holds when there is nothing to offer.
    std::optional<std::optional<ComboBundleResult>> offer = std::optional<ComboBundleResult>();
    if (!mappings.empty())
        offer = co_await navigator().show<ComboDialog>(std::move(mappings));

    const std::optional<ProductObject> configured =
        co_await navigator().show<KioskProductDetail>(product.withoutQuantityQuestions());
    // The page may have been closed while the dialogs were open; adding would then redraw a page
    // that is gone from view.
    if (!configured || !offer || isClosed())
        co_return;
    if (!*offer) {
        added({plainLine(*configured)});
    } else {
        const ComboBundleResult& bundle = **offer;
        added(comboLines(
            m_db, {.combo = bundle.combo, .groups = bundle.groupCarts, .upgraded = *configured}));
    }
    co_await kiosk::showBriefly(
        {.motion = kiosk::Motion::Added, .side = 70, .text = "Added to Order", .duration = 2s});
}

// Like productTapped(), but the combo itself was picked, so no product is marked as upgraded.
// Leaving the detail page without groups adds nothing.
Task<> KioskHome::comboTapped(ComboObject combo)
{
    setKeyboardShown(false);
    clearSearch();
    const std::optional<std::vector<ComboGroupCart>> groups =
        co_await navigator().show<KioskComboDetail>(combo, false);
    if (!groups || isClosed())
        co_return;
    added(comboLines(m_db, {.combo = combo, .groups = *groups, .upgraded = {}}));
    co_await kiosk::showBriefly(
        {.motion = kiosk::Motion::Added, .side = 70, .text = "Added to Order", .duration = 2s});
}

// Both ways of buying end here. The tiles are redrawn for their counts, the bar for its number of
// lines and its total.
void KioskHome::added(std::vector<OrderModel> lines)
{
    std::ranges::move(lines, std::back_inserter(m_order->lines));
    showContent();
    showSummary();
}

Task<> KioskHome::openCart()
{
    // The cart gets the same order object and not a copy, so what it changes is already in
    // m_order; the tiles and the bar only have to be drawn again.
    co_await navigator().show<KioskCart>(m_order);
    if (!isClosed()) {
        showContent();
        showSummary();
    }
}

Task<> KioskHome::cancelOrder()
{
    // An empty order is left without a question.
    if (!m_order->lines.empty()) {
        const std::optional<int> answer =
            co_await kiosk::ask({.text = "Are you sure you want to cancel your order?",
                                 .buttons = {"Yes", "No"},
                                 .styles = {ButtonStyle::Danger, ButtonStyle::Success}});
        // An optional without value also differs from 0, so a dialog that closed without an answer
        // counts as "No" and keeps the order.
        if (answer != 0)
            co_return;
        m_order->lines.clear();
    }
    kiosk::returnToLanding();
}

Task<> KioskHome::toggleHiding()
{
    // The long press fires while the finger is still down. Without this stop the 5 seconds would
    // run out and open the settings on top of the PIN or the list.
    m_settingsHold.stop();
    // Leaving the mode asks nothing; entering it is for staff.
    if (!m_editingHidden
        && !co_await UiUtil::validateLockScreenPin(
            {.permission = permissions::settings, .force = true}))
        co_return;
    m_editingHidden = !m_editingHidden;
    showEntries();
}

Task<> KioskHome::openSettings()
{
    // Reached by the logo's long press as well as by the timer, so a hold still running is ended
    // in either case.
    m_settingsHold.stop();
    // Where no settings page is on offer, nothing happens, and the PIN is not asked for either.
    if (!navigator().offers<SettingsRoute>())
        co_return;
    if (!co_await UiUtil::validateLockScreenPin(
            {.permission = permissions::settings, .force = true}))
        co_return;
    co_await navigator().push(SettingsRoute{});
    // The settings may have changed what is on the menu, so everything is read again, unless the
    // page was closed meanwhile.
    if (!isClosed())
        loadData();
}

Task<> KioskHome::staffSync()
{
    if (!co_await UiUtil::validateLockScreenPin(
            {.permission = permissions::settings, .force = true}))
        co_return;
    showSnackbar({}, "Sync Started");
    // Declared outside the block so that the result outlives the progress dialog, which closes at
    // the block's end, before the final message. It stays false when sync() throws, so an
    // exception is reported as "Sync Failed".
    bool synced = false;
    {
        const Scoped<SyncProgress> progress;
        try {
            synced = co_await Registry::find<Sync>().sync();
        } catch (const std::exception& error) {
            qWarning() << "Kiosk sync" << error.what();
        }
    }
    showSnackbar({}, synced ? "Sync Completed" : "Sync Failed");
    // Taken after a failed sync as well as after a good one.
    kiosk::returnToLanding();
}

} // namespace vanu
