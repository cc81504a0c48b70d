/*
 * Fills one grid from two sources, the chosen section of a category and the matches of a search.
 * Both put plain product pointers into m_found and go through showFound, which swaps them into the
 * grid and keeps their owner in m_shown. The section's products, id and scroll position stay
 * stored during a search, so endMatches can bring them back without reading the menu. Sections are
 * loaded first, then laid out as chips, then one is shown.
 */
#include "screens/ordering/menu_browser.h"

#include "base/money.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/shared/menu_tile.h"
#include "services/ordering/cart.h"
#include "services/ordering/ordering_prefs.h"
#include "ui/button.h"
#include "ui/layout.h"
#include "ui/side_strip.h"

#include <QScrollBar>

namespace vanu {
namespace {

using namespace ui;
using ProductInPlace = const MenuProduct*;

constexpr int tallestTile = 150;

MenuAccess& menu()
{
    return Registry::find<DatabaseController>().menu();
}

// The look keeps a reference to the cart and asks it for prices, so the cart must outlive the
// grid. Inactive products stay in the grid, marked as unavailable.
ItemLook<ProductInPlace> productLook(const Cart& cart)
{
    return tileLook<ProductInPlace>([&cart](const ProductInPlace& product) {
        MenuTile tile = productTile(*product, priceText(cart, *product));
        tile.unavailable = product->is_inactive != 0;
        return tile;
    });
}

int chipHeight(bool twoLines)
{
    if (!Pref::get(prefs::enlargedSubCategory))
        return touchSize;
    return layoutNumber(twoLines ? prefs::subCategoryDoubleHeight : prefs::subCategorySingleHeight,
                        touchSize, 160);
}

} // namespace

QString priceText(const Cart& cart, const ProductObject& product)
{
    const std::optional<double> price = cart.prices().shownPrice(product);
    return price ? moneyText(*price) : QString();
}

QString priceText(const Cart& cart, const MenuProduct& product)
{
    const std::optional<double> price = cart.prices().shownPrice(product);
    return price ? moneyText(*price) : QString();
}

MenuBrowser::MenuBrowser(const Cart& cart, const Handler<ProductObject>& chosen)
    : m_strip(new SideStrip(column({}))),
      m_grid(new ListOf<ProductInPlace>({.name = "Products", .emptyIcon = Icon::RestaurantMenu},
                                        productLook(cart))),
      m_tagId(cart.prices().tagId())
{
    m_strip->area().setAccessibleName("Sub-categories");
    // The menu holds only what its tiles show; the product is read whole as it is chosen.
    m_grid->onTap([chosen](ProductInPlace product, int) -> Task<> {
        // A product that can no longer be read makes the tap do nothing.
        if (std::optional<ProductObject> whole = menu().getFoodById(product->id))
            co_await chosen(*std::move(whole));
    });
    setLayout(column({m_strip, grow(m_grid)}, {.between = 12}));
    cart.follow(*this, [this, &cart] {
        // Prices depend on the tag, so the tiles are refreshed when it changes and left alone for
        // other changes of the cart.
        if (std::exchange(m_tagId, cart.prices().tagId()) != cart.prices().tagId())
            m_grid->refresh();
    });
}

void MenuBrowser::showCategory(std::optional<qint64> catId)
{
    m_catId = catId;
    loadSections();
    m_strip->area().horizontalScrollBar()->setValue(0);
    showSection(0);
}

void MenuBrowser::reload()
{
    // During a search the scroll bar belongs to the matches, so the position saved when the search
    // began is used instead.
    const int scroll = m_showsMatches ? m_sectionScroll : m_grid->verticalScrollBar()->value();
    loadSections();
    // Found by id, since the sections may have been added to or moved. If the sub-category is
    // gone, the first section is shown. Either way the search ends, and MenuPanel::reload starts
    // it again if there is text in the field.
    const auto same = std::ranges::find(m_sections, m_subId, &Section::subId);
    if (same == m_sections.end())
        showSection(0);
    else
        showSection(same - m_sections.begin(), scroll);
}

void MenuBrowser::loadSections()
{
    m_sections.clear();
    const std::vector<SubCategoryObject> subCategories = menu().getSubCategory(m_catId);
    // "All" is added even against the preference when there are no sub-categories. So m_sections
    // is never empty here, and showSection(0) has something to show.
    if (subCategories.empty() || !Pref::get(prefs::hideSubCategoryAll))
        m_sections.push_back({.name = "All"});
    for (const SubCategoryObject& subCategory : subCategories)
        m_sections.push_back({subCategory.subName, subCategory.subId});
    layOutSections();
}

void MenuBrowser::layOutSections()
{
    const bool twoLines = Pref::get(prefs::subCategoryTwoLine) && m_sections.size() > 1;
    const int height = chipHeight(twoLines);
    // Rounded up, so the first line takes the odd one: 5 sections make lines of 3 and 2.
    const std::size_t perLine = twoLines ? (m_sections.size() + 1) / 2 : m_sections.size();

    // The cast holds because the constructor gave the strip a column as its layout.
    auto& lines = static_cast<QBoxLayout&>(*m_strip->area().widget()->layout());
    clear(lines);
    QBoxLayout* line = nullptr;
    for (std::size_t index = 0; index < m_sections.size(); ++index) {
        if (index % perLine == 0)
            lines.addLayout(line = row({stretch()}));
        Section& section = m_sections[index];
        // The chip remembers its index, which stays right because the chips are made anew whenever
        // the sections are loaded.
        section.chip = button({.text = section.name, .style = ButtonStyle::Chip, .height = height},
                              [this, index] { showSection(index); });
        section.chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        section.chip->setMinimumWidth(std::max(height, section.chip->sizeHint().width()));
        // Put in before the stretch that ends the line, which keeps the chips together at its
        // start.
        line->insertWidget(line->count() - 1, section.chip);
    }
    m_strip->setFixedHeight(twoLines ? 2 * height + gap : height);
}

// The index must lie within m_sections. The scroll position is only stored here, and endMatches
// applies it once the products are in the grid.
void MenuBrowser::showSection(std::size_t index, int scroll)
{
    for (const Section& section : m_sections)
        section.chip->setSelected(&section == &m_sections[index]);
    m_subId = m_sections[index].subId;
    m_sectionProducts =
        m_catId ? menu().getFoodMenuOfCategoryOrSubcategory(*m_catId, m_subId) : SharedProducts();
    m_sectionScroll = scroll;
    endMatches();
}

void MenuBrowser::endMatches()
{
    m_showsMatches = false;
    // "All" comes first when it is there, so the last section has an id only if there are
    // sub-categories. A lone "All" needs no strip.
    m_strip->setVisible(!m_sections.empty() && m_sections.back().subId);
    m_found.products.clear();
    for (const auto& product : m_sectionProducts)
        m_found.products.push_back(product.get());
    m_found.owner = m_sectionProducts.empty() ? nullptr : m_sectionProducts.front();
    showFound("No products here");
    if (m_sectionScroll > 0) {
        // The grid is laid out at once because the scroll bar cuts a value to its present range,
        // which would still be that of the list before.
        m_grid->doItemsLayout();
        m_grid->verticalScrollBar()->setValue(m_sectionScroll);
    }
}

void MenuBrowser::showMatches(const QString& text)
{
    // Only the first call of a search saves the position; with the next letter the scroll bar
    // already belongs to the matches.
    if (!std::exchange(m_showsMatches, true))
        m_sectionScroll = m_grid->verticalScrollBar()->value();
    m_strip->hide();
    menu().filterProducts(text, m_found);
    showFound("No product matches \"" + text + '"');
}

void MenuBrowser::showFound(const QString& emptyText)
{
    fitGrid();
    m_grid->setEmptyText(emptyText);
    m_grid->verticalScrollBar()->setValue(0);
    // The swap leaves the former list's pointers in m_found.products, which is why endMatches
    // clears it before filling it.
    m_grid->swapItems(m_found.products);
    // The products of the list shown before live until the grid no longer holds them.
    m_shown = std::exchange(m_found.owner, nullptr);
}

void MenuBrowser::resizeEvent(QResizeEvent*)
{
    fitGrid();
}

// Columns are set first, as the height is worked out from them. Tiles are three quarters as high
// as wide, up to 150: a width of 600 with 4 columns gives 150 wide and 112 high. The height that
// the text needs wins if it is greater.
void MenuBrowser::fitGrid()
{
    m_grid->setColumns(columnsWithin(width(), prefs::productColumns));
    const int inProportion = std::min(width() / m_grid->columns() * 3 / 4, tallestTile);
    m_grid->setItemHeight(std::max(tileHeight(textSizeOf(prefs::productNameSize)), inProportion));
}

} // namespace vanu
