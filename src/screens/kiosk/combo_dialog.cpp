/*
 * Offers the combos a product can be upgraded to and gives back the one that was built, or an
 * empty value for none. The constructor looks up each mapping and makes one tile for it; a tap
 * opens the builder through chosen(), which ends this dialog with the result. It cannot be
 * dismissed, so each way out shown here goes through finish().
 */
#include "screens/kiosk/combo_dialog.h"

#include "base/number_text.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/kiosk/kiosk_combo_detail.h"
#include "screens/kiosk/kiosk_look.h"
#include "screens/kiosk/kiosk_tiles.h"
#include "ui/label.h"
#include "ui/navigator.h"

namespace vanu {

ComboDialog::ComboDialog(std::vector<ProductsComboObject> mappings)
    : ui::DialogOf<std::optional<ComboBundleResult>>({.width = 760, .dismissible = false}),
      m_grid(new KioskGrid("Combos", 2, 1.0))
{
    DatabaseController& db = Registry::find<DatabaseController>();
    std::vector<KioskTile> tiles;
    for (const ProductsComboObject& mapping : mappings) {
        // A mapping without an id is treated like one whose combo is no longer stored: both leave
        // this empty and get the "Combo Deleted" tile.
        std::optional<ComboObject> combo =
            mapping.comboId ? db.offers().getComboById(*mapping.comboId) : std::nullopt;
        if (combo) {
            KioskTile tile = comboCoreButton(*combo);
            tile.name = kiosk::toCapitalized(combo->comboName);
            tile.price = " + " + fixedText(combo->comboPrice, 2);
            tiles.push_back(std::move(tile));
        } else {
            tiles.push_back({.name = "Combo Deleted", .combo = true});
        }
        // Added for deleted combos too, so that m_combos and the tiles share their indexes and a
        // tap finds the right entry.
        m_combos.push_back(std::move(combo));
    }
    // Has to come before the tiles are moved away in the next step. Two tiles give a height of
    // 360, three give 640.
    m_grid->setFixedHeight(tiles.size() > 2 ? 640 : 360);
    m_grid->setItems(std::move(tiles));
    m_grid->onTap([this](const KioskTile&, int index) -> Task<> {
        // A deleted combo has an empty entry here, so tapping its tile does nothing.
        if (const std::optional<ComboObject>& combo = m_combos.at(index))
            co_await chosen(*combo);
    });
    addContent(ui::paragraph("Would you like to upgrade to combo?", kiosk::text::headline,
                             Qt::AlignHCenter));
    addContent(m_grid);
    addButton({.text = "No Thanks",
               .style = ui::ButtonStyle::Primary,
               .height = kiosk::target,
               .textSize = 24},
              [this] { finish(std::nullopt); });
}

// Takes the combo by value, so it stays valid while the builder is open and can be moved into the
// result afterwards.
Task<> ComboDialog::chosen(ComboObject combo)
{
    const std::optional<std::vector<ComboGroupCart>> built =
        co_await navigator().show<KioskComboDetail>(combo, false);
    // A builder left without a combo counts as "No Thanks".
    if (!built)
        finish(std::nullopt);
    else
        finish(ComboBundleResult{std::move(combo), *built});
}

} // namespace vanu
