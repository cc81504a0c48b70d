/*
 * A grid of product tiles over one list, `m_picks`, which holds the picked ids from oldest to
 * newest. A tap changes the list and refreshes the grid, whose tiles take their count from it
 * through `markOf`. "Confirm" finishes with the list as it stands, and "Cancel" closes without
 * giving it.
 */
#include "screens/shared/promotions/reward_dialog.h"

#include "base/number_text.h"
#include "screens/shared/menu_tile.h"
#include "ui/label.h"

#include <algorithm>

namespace vanu {

RewardDialog::RewardDialog(const RewardOffer& offer,
                           const WindowPromotionPrompts::PriceText& priceText)
    : WithResult({.title = "Customer eligible for customer promotion", .width = 640}),
      m_allowance(offer.allowance),
      m_grid(new ui::ListOf<ProductObject>(
          {.name = "Free products",
           .emptyText = "None of the free products is on the menu",
           .itemHeight = tileHeight(textSizeOf(prefs::productNameSize))},
          tileLook<ProductObject>([this, priceText](const ProductObject& product) {
              MenuTile tile = productTile(product, priceText(product));
              tile.mark = markOf(product);
              return tile;
          })))
{
    m_grid->setItems(offer.products);
    m_grid->onTap([this](const ProductObject& product, int) { pick(product.id); });
    addContent(ui::paragraph(QString("Choose max %1 pruducts from below").arg(m_allowance),
                             ui::text::muted));
    addContent(m_grid);
    addButton({.text = "Cancel"}, [this] { close(); });
    addButton({.text = "Confirm", .style = ui::ButtonStyle::Primary}, [this] { finish(m_picks); });
}

void RewardDialog::arrange(bool portrait)
{
    const int columns = portrait ? 2 : 3;
    // Rounds up, so seven products in three columns take (7 + 2) / 3 = 3 rows. An empty grid still
    // gets one row, which leaves room for its text.
    const int rows = std::max(1, (m_grid->count() + columns - 1) / columns);
    m_grid->setColumns(columns);
    m_grid->setFixedHeight(
        std::min(rows * (tileHeight(textSizeOf(prefs::productNameSize)) + ui::gap), height() / 2));
}

void RewardDialog::pick(qint64 productId)
{
    // Each tap is a pick of its own, so an id may occur several times. With an allowance of 2,
    // tapping A, B and A again leaves B and A.
    m_picks.push_back(productId);
    if (std::ssize(m_picks) > m_allowance)
        m_picks.erase(m_picks.begin());
    m_grid->refresh();
}

QString RewardDialog::markOf(const ProductObject& product) const
{
    // The grid shows a repeated pick as one tile with a count, such as "x 2", and an unpicked
    // product without a mark.
    const auto count = static_cast<double>(std::ranges::count(m_picks, product.id));
    return count > 0 ? "x " + decimalText(count) : QString();
}

} // namespace vanu
