/*
 * Filters a ticket's lines for one printer, first by category and then by the products selected
 * within those categories. If nothing that remains would be printed, the result is empty. A
 * printer without a category list gets all lines unchecked.
 */
#include "services/printing/kitchen_routing.h"

#include "base/number_text.h"
#include "data/database_controller.h"
#include "services/printing/kitchen_lines.h"

#include <algorithm>
#include <set>

namespace vanu {
namespace {

/// An entry that is no number stands for the products without a category.
using Categories = std::set<std::optional<qint64>>;

Categories routedCategories(DatabaseController& db, QString list)
{
    Categories categories;
    // The list is text such as "[3,7]", which becomes the entries 3 and 7 once the brackets are
    // gone.
    for (const QString& entry : list.remove('[').remove(']').split(','))
        categories.insert(parseInt64(entry));
    for (const qint64 id : db.menu().getUberAndHubsterCategory())
        categories.insert(id);
    return categories;
}

/// One entry that names no product voids the selection, so that too much prints, not too little.
std::vector<ProductObject> selectedProducts(DatabaseController& db, const PrinterObject& printer)
{
    const Json extras = parseJson(printer.meta_data).value_or(Json());
    const Json& ids = member(extras, "selected_products");
    // Without an array there is no selection, and `isSelected` then lets every product through.
    if (!ids.is_array())
        return {};
    std::vector<ProductObject> products;
    for (const Json& entry : ids) {
        const std::optional<qint64> id = valueAs<qint64>(entry);
        std::optional<ProductObject> product = id ? db.menu().getFoodById(*id) : std::nullopt;
        if (!product)
            return {};
        products.push_back(*std::move(product));
    }
    return products;
}

bool isSelected(const ProductObject& product, const std::vector<ProductObject>& selection)
{
    // A selection narrows only the categories it touches. If it holds just product 5 of category
    // 3, product 6 of category 3 is refused, but product 8 of category 4 passes.
    return std::ranges::count(selection, product.id, &ProductObject::id) > 0
           || std::ranges::count(selection, product.categoryId, &ProductObject::categoryId) == 0;
}

} // namespace

std::vector<OrderModel> linesForPrinter(DatabaseController& db, const PrinterObject& printer,
                                        std::vector<OrderModel> lines)
{
    const QString list = printer.associatedCategory.value_or("");
    if (list.isEmpty())
        return lines;
    // "[]" skips the filter but not the check for printable lines below.
    if (list != "[]") {
        const Categories categories = routedCategories(db, list);
        const std::vector<ProductObject> selection = selectedProducts(db, printer);
        std::erase_if(lines, [&](const OrderModel& line) {
            return !categories.contains(line.menu.categoryId) || !isSelected(line.menu, selection);
        });
    }
    // If at least one line is printable, hidden void lines stay in the result, and the layouts
    // skip them.
    if (std::ranges::none_of(lines, KitchenLines::isPrinted))
        return {};
    return lines;
}

} // namespace vanu
