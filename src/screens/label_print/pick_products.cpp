/*
 * The user ticks products of the given categories, and the page returns the ticked ids. m_selected
 * holds the choice; list rows and chips change it, then redraw both the chips and the ticks. The
 * two drop-downs and the search narrow the list through showProducts() but leave the choice alone,
 * so a ticked product stays chosen while it is filtered out. Without categories the constructor
 * shows a message instead.
 */
#include "screens/label_print/pick_products.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "services/printing/print_controller.h"
#include "ui/app_bar.h"
#include "ui/field.h"
#include "ui/label.h"
#include "ui/panel.h"

#include <algorithm>

namespace vanu {

using namespace ui;

namespace {

DatabaseController& db()
{
    return Registry::find<DatabaseController>();
}

bool contains(const std::vector<qint64>& ids, qint64 id)
{
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

PickProducts::PickProducts(const PickProductsRoute& route)
    : m_selected(route.selectedProducts),
      m_categoryIds(route.categoryIds),
      m_controller(db(), Registry::find<PrintController>())
{
    // Made before the branch because both layouts place it.
    Button* save = button({.icon = Icon::Save, .style = ButtonStyle::Primary, .name = "Save"},
                          [this] { finish(m_selected); });
    // On this path m_chips, m_filters and m_list stay null, so showChoice() and showProducts()
    // must not be called. Save and the back arrow still return the selection as it was handed in,
    // while the Back button closes without passing it on.
    if (m_categoryIds.empty()) {
        setLayout(
            column({stretch(),
                    label("Please select any categories to continue", text::title, Qt::AlignCenter),
                    aligned(button({.text = "Back"}, [this] { close(); }), Qt::AlignHCenter),
                    stretch(), aligned(save, Qt::AlignRight)},
                   {.between = 16, .around = 24}));
        return;
    }

    // Loaded once with no category chosen, so that nameOf() can name chips whatever the filters
    // are. showProducts() asks for its own, narrower list.
    m_products = m_controller.getALlProducts({}, {}, m_categoryIds);
    // Holds just the categories that still exist, for the drop-down. The cards below go by the ids
    // instead, so an id without a category still gets a card, "No Category".
    for (const CategoryObject& category : db().menu().getAllCategory())
        if (contains(m_categoryIds, category.catId))
            m_categories.push_back(category);

    auto* search = new TextField({.hint = "Search products ...", .icon = Icon::Search});
    search->onEdit([this](const QString& text) {
        m_search = text;
        showProducts();
    });
    QBoxLayout* cards = row({label("Selected categories", text::strong)}, {.between = gap});
    for (const qint64 id : m_categoryIds) {
        const std::optional<CategoryObject> category = db().menu().getCategoryByCategoryId(id);
        cards->addWidget(
            new Panel(row({label(category ? category->catName : "No Category")}, {.around = 12}),
                      Tone::Raised));
    }
    cards->addStretch();
    m_chips = row({}, {.between = gap});
    m_filters = row({}, {.between = gap});
    m_list = new ProductList(
        {.name = "Products", .emptyText = "No products in these categories"},
        rowLook<std::shared_ptr<const MenuProduct>>([this](const auto& product) {
            // The tick is read from m_selected at drawing time, which is why refresh() is enough
            // after a change and the items need not be set again.
            return RowText{.title = product->name,
                           .icon = contains(m_selected, product->id) ? Icon::CheckBox
                                                                     : Icon::CheckBoxOutlineBlank};
        }));
    m_list->onTap([this](const auto& product, int) {
        // std::erase takes out every occurrence, so an id that was handed in twice is unticked by
        // one tap. A newly ticked product goes to the end, and the chips keep that order.
        if (contains(m_selected, product->id))
            std::erase(m_selected, product->id);
        else
            m_selected.push_back(product->id);
        showChoice();
        m_list->refresh();
    });

    setLayout(
        column({new AppBar({AppBar::backButton(), grow(search), save}),
                column({cards, row({label("Selected Products", text::strong)}), m_chips, m_filters},
                       {.between = gap, .around = 16}),
                grow(m_list)},
               {.between = 0}));
    showChoice();
    showProducts();
}

void PickProducts::back()
{
    finish(m_selected);
}

QString PickProducts::nameOf(qint64 productId) const
{
    const auto found = std::ranges::find_if(
        m_products, [&](const auto& product) { return product->id == productId; });
    // A selected id may be missing from m_products, for instance when its product is no longer in
    // these categories. It stays in the choice under this text until its chip is tapped.
    return found == m_products.end() ? "Product Removed" : (*found)->name;
}

void PickProducts::showChoice()
{
    // Both rows are emptied and built anew at each change, so the texts, the drop-down entries and
    // the chosen indexes come from the members alone.
    clear(*m_chips);
    for (const qint64 id : m_selected)
        append(*m_chips,
               button({.text = nameOf(id), .icon = Icon::Close, .style = ButtonStyle::Chip},
                      [this, id] {
                          std::erase(m_selected, id);
                          showChoice();
                          m_list->refresh();
                      }));
    append(*m_chips, stretch());

    clear(*m_filters);
    QStringList categoryNames;
    for (const CategoryObject& category : m_categories)
        categoryNames << category.catName;
    // An empty m_category equals no catId, so the search reaches the end and the index becomes -1,
    // nothing chosen. If the third category is chosen, the index is 2.
    const auto chosenCategory = std::ranges::find_if(
        m_categories, [&](const CategoryObject& category) { return category.catId == m_category; });
    append(*m_filters,
           grow(new DropDown("Category", categoryNames,
                             chosenCategory == m_categories.end()
                                 ? -1
                                 : static_cast<int>(chosenCategory - m_categories.begin()),
                             [this](int index) {
                                 // The index fits m_categories because the names were gathered
                                 // from it in the same order.
                                 m_category = m_categories[index].catId;
                                 // The old sub-category belongs to the previous category. It is
                                 // dropped and the new ones are read before showChoice() runs,
                                 // since that builds the second drop-down from them.
                                 m_subCategory.reset();
                                 m_subCategories = db().menu().getSubCategory(m_category);
                                 showChoice();
                                 showProducts();
                             })));
    QStringList subNames;
    for (const SubCategoryObject& subCategory : m_subCategories)
        subNames << subCategory.subName;
    const auto chosenSub = std::ranges::find_if(m_subCategories, [&](const auto& subCategory) {
        return subCategory.subId == m_subCategory;
    });
    append(*m_filters,
           grow(new DropDown("Subcategory", subNames,
                             chosenSub == m_subCategories.end()
                                 ? -1
                                 : static_cast<int>(chosenSub - m_subCategories.begin()),
                             [this](int index) {
                                 m_subCategory = m_subCategories[index].subId;
                                 showChoice();
                                 showProducts();
                             })));
}

// The search narrows the list by name, within the chosen category and sub-category.
void PickProducts::showProducts()
{
    SharedProducts shown = m_controller.getALlProducts(m_category, m_subCategory, m_categoryIds);
    // Every name contains the empty text, so without a search nothing is removed.
    std::erase_if(shown, [&](const auto& product) {
        return !product->name.contains(m_search, Qt::CaseInsensitive);
    });
    m_list->setItems(std::move(shown));
}

} // namespace vanu
