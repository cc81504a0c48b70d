/*
 * Lets a customer set up one product and gives it back once the checks pass. The constructor
 * builds the frame that stays: the header, the scrolled area and the bar with the total. What has
 * been chosen lives in m_choice, which opened() loads before the first drawing. A tap changes
 * m_choice and then calls showChoices(), which rewrites the three labels and builds the sizes,
 * groups and modifier tiles anew. confirm() ends the page with the product, or tells the customer
 * what is wrong and leaves the page open.
 */
#include "screens/kiosk/kiosk_product_detail.h"

#include "base/money.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/kiosk/back_nav.h"
#include "screens/kiosk/kiosk_look.h"
#include "screens/kiosk/kiosk_tiles.h"
#include "services/kiosk/kiosk_prefs.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/panel.h"

#include <QGridLayout>

namespace vanu {
namespace {

using namespace ui;

// The limits are stored for one piece and shown for the whole quantity: a minimum of 1 and a
// maximum of 3 at quantity 2 give " ( min: 2 max: 6 )". A limit that is set to 0 is still written,
// since the test is whether it is there.
QString limitsText(const ModifierCategoryObject& category, int quantity)
{
    if (!category.minModifier && !category.maxModifier)
        return {};
    QString text = " (";
    if (category.minModifier)
        text += " min: " + QString::number(*category.minModifier * quantity);
    if (category.maxModifier)
        text += " max: " + QString::number(*category.maxModifier * quantity);
    return text + " )";
}

// The fixed square keeps minus and plus the same size in the header and on the modifier tiles.
Button* stepButton(Icon icon, const QString& name, Action action)
{
    Button* made = iconButton(icon, name, std::move(action), ButtonStyle::Primary);
    made->setFixedSize(kiosk::target, kiosk::target);
    return made;
}

} // namespace

KioskProductDetail::KioskProductDetail(ProductObject product, bool editing,
                                       std::optional<ComboGroupCart> group)
    : m_choice(Registry::find<DatabaseController>(), std::move(product), editing, std::move(group)),
      m_quantity(label({}, kiosk::text::title, Qt::AlignCenter)),
      m_price(label({}, kiosk::text::price.sized(34))),
      m_total(label({}, kiosk::text::title)),
      m_choices(new QWidget)
{
    setDismissible(false);
    // The parameter has been moved into m_choice, so from here on the product is read from there.
    const ProductObject& shown = m_choice.product();
    DatabaseController& db = Registry::find<DatabaseController>();

    auto* photo = new KioskPhoto(shown.photo, Icon::Fastfood);
    photo->setMinimumHeight(360);
    QStringList tags;
    for (const auto& tag : db.menu().getTags(shown.id))
        tags << tag.tag;
    Label* banner = label(bannerText(shown.banner), kiosk::text::strong.in(Tone::AccentText));
    // A hidden label takes no room in the column, where an empty one would leave a gap.
    banner->setVisible(!banner->text().isEmpty());
    Label* tagLine = label(tags.join("  ·  "), kiosk::text::caption);
    tagLine->setVisible(!tags.isEmpty());
    Label* description =
        paragraph(shown.description.value_or(""), kiosk::text::body.in(Tone::Muted));
    // A long description stops at 150 pixels, so it can't make the header ever taller and push the
    // choices down.
    description->setMaximumHeight(5 * 30);
    // Keeps a least distance between the two buttons, so that they hardly move as the number
    // changes.
    m_quantity->setMinimumWidth(64);
    m_price->setVisible(!m_choice.isForCombo());
    // The price on a line of its own, so that the stepper never cuts it short.
    QBoxLayout* stepper = column(
        {m_price, row({stretch(),
                       stepButton(Icon::Remove, "Less",
                                  [this] {
                                      // Unlike increase(), this gives no refusal to tell, so the
                                      // page is drawn again straight away.
                                      m_choice.decrease();
                                      showChoices();
                                  }),
                       m_quantity, stepButton(Icon::Add, "More", [this] { return increase(); })},
                      {.between = 12})},
        {.between = 12});
    auto* header =
        new Panel(row({grow(photo), grow(column({banner, tagLine,
                                                 paragraph(kiosk::toTitleCase(shown.name.toLower()),
                                                           kiosk::text::headline),
                                                 description, stretch(), stepper},
                                                {.between = 12}))},
                      {.between = 24, .around = 24}),
                  Tone::Surface);

    // showChoices() casts this layout to a QBoxLayout, so it must stay a row or a column.
    m_choices->setLayout(column({}, {.between = 16}));
    auto* scroll =
        new ScrollArea(column({header, m_choices, stretch()}, {.between = 20, .around = 20}));

    // Closes without calling finish(), so the product with its changes is not handed over.
    Button* cancel = kiosk::button("Cancel", ButtonStyle::Normal, [this] { close(); }, 90);
    cancel->setMinimumWidth(160);
    Button* add = kiosk::button(
        m_choice.isEditing() ? "Update Order" : "Add To Order", ButtonStyle::Primary,
        [this] { return confirm(); }, 90);
    add->setMinimumWidth(240);
    // The bar lies outside the scrolled area, so the total and both buttons stay in sight however
    // long the choices are.
    auto* bar = new kiosk::BottomBar(
        kiosk::totalSummary("TOTAL : ", m_total,
                            {new IconLabel(Icon::ShoppingCart, Tone::Text, 48)}),
        {cancel, add});
    auto* body = new QWidget;
    body->setLayout(column({grow(scroll), bar}, {.between = 0}));
    setLayout(column({grow(new BackNav(body))}, {.between = 0}));
}

// The load comes first, because showChoices() reads the sizes, the groups and the total from
// m_choice. Until then the quantity, price and total are blank.
void KioskProductDetail::opened()
{
    m_choice.load();
    showChoices();
}

// Whatever changes m_choice must call this afterwards, or the page shows old numbers. The handlers
// call it as their last step, since the button that was tapped may be among the widgets cleared
// here.
void KioskProductDetail::showChoices()
{
    const ProductObject& product = m_choice.product();
    m_quantity->setText(QString::number(product.kioskQuantity));
    m_price->setText(QString(currencySymbol) + ' ' + amountText(shownPrice(product)));
    m_total->setText(moneyText(m_choice.total()));

    auto& content = *static_cast<QBoxLayout*>(m_choices->layout());
    clear(content);
    if (!m_choice.sizes().empty())
        append(content, sizesRow());
    // Plain means there is nothing to pick below the header.
    const bool plain =
        m_choice.sizes().empty() && m_choice.groups().empty() && !m_choice.isForCombo();
    // With the preference on, the page has two steps. A product with groups first shows "Add to
    // order" and "Customise" without its groups. After "Customise" m_customising is true, both
    // buttons go and the groups appear. Nothing sets it back, so the second step lasts as long as
    // the page.
    const bool customiseStep = Pref::get(prefs::customiseButtonInKiosk) && !m_customising;
    if (plain)
        append(content, space(20));
    if (plain || customiseStep)
        append(content,
               kiosk::button("Add to order", ButtonStyle::Success, [this] { return confirm(); }));
    if (customiseStep && !m_choice.groups().empty()) {
        append(content, kiosk::button("Customise", ButtonStyle::Normal, [this] {
                   m_customising = true;
                   // The groups are folded before they are first drawn, so the customer starts
                   // from a short list of headings.
                   m_choice.foldAll();
                   showChoices();
               }));
    }
    if (!customiseStep) {
        for (const ModifierGroup& group : m_choice.groups())
            append(content, groupSection(group));
    }
}

QWidget* KioskProductDetail::sizesRow()
{
    const std::optional<SizesObject>& chosen = m_choice.product().kioskSize;
    // This stretch and the one after the loop share the spare width, which centres the sizes.
    QBoxLayout* sizes = row({stretch()}, {.between = 12});
    for (const SizesObject& size : m_choice.sizes()) {
        // No size may be chosen yet, and then none of the entries is marked.
        const bool selected = chosen && chosen->id == size.id;
        Button* entry =
            ui::button({.text = size.sizeName,
                        .icon = selected ? Icon::RadioButtonChecked : Icon::RadioButtonUnchecked,
                        .style = ButtonStyle::Chip,
                        .height = kiosk::target,
                        .textSize = 24,
                        .iconSize = 32},
                       [this, id = size.id] {
                           // The tap comes long after the loop, so the handler keeps a copy of the
                           // id rather than the reference `size`.
                           m_choice.chooseSize(id);
                           showChoices();
                       });
        entry->setSelected(selected);
        entry->setMinimumWidth(180);
        append(*sizes, entry);
    }
    append(*sizes, stretch());
    return group(sizes);
}

QWidget* KioskProductDetail::groupSection(const ModifierGroup& group)
{
    const ModifierCategoryObject& category = group.category;
    // A mandatory group shows its options whatever drawerOpen says, so that a choice the customer
    // has to make isn't folded away.
    const bool open = category.drawerOpen == 1 || category.isMandatory == 1;
    const QString heading = kiosk::toCapitalized(category.modifierscategoriesName)
                            + limitsText(category, m_choice.product().kioskQuantity);
    auto* header =
        new Button({.style = ButtonStyle::Inset, .name = heading, .height = kiosk::target},
                   [this, id = category.modicatId] {
                       m_choice.toggleGroup(id);
                       showChoices();
                   });
    header->setLayout(
        row({label(heading, kiosk::text::title), stretch(),
             new IconLabel(category.drawerOpen == 1 ? Icon::ExpandLess : Icon::ExpandMore,
                           Tone::Text, 40)},
            {.around = 16}));
    QBoxLayout* section = column({header}, {.between = 10});
    if (open) {
        auto* grid = new QGridLayout;
        grid->setSpacing(10);
        // Counts just the offered modifiers, so a skipped one leaves no hole in the two columns:
        // index 3 lands in row 1, column 1.
        int index = 0;
        for (const ModifiersObject& modifier : group.modifier) {
            if (!m_choice.isOffered(modifier))
                continue;
            grid->addWidget(modifierTile(modifier, category), index / 2, index % 2);
            ++index;
        }
        append(*section, grid);
    }
    return new Panel(section, Tone::Surface);
}

QWidget* KioskProductDetail::modifierTile(const ModifiersObject& modifier,
                                          const ModifierCategoryObject& group)
{
    DatabaseController& db = Registry::find<DatabaseController>();
    // How many of this modifier the product has now; it decides the outline, the minus button and
    // the number below.
    const int count = countOf(m_choice.product(), modifier.id);
    std::optional<QString> image;
    // Without an image id, or without a file for it, the address stays empty and KioskPhoto draws
    // its icon.
    if (modifier.imageId) {
        if (const auto file = db.setUp().getFilesObjectById(*modifier.imageId))
            image = file->url;
    }
    auto* photo = new KioskPhoto(image, Icon::Restaurant);
    photo->setFixedSize(75, 75);
    const QString name = kiosk::toTitleCase(modifier.modifiersName.toLower());
    // One action serves both the tile and its plus button. It copies the modifier and the group,
    // because the references may no longer hold when the tap comes.
    const auto add = [this, modifier, group] {
        m_choice.addMod(modifier, group);
        showChoices();
    };
    // A chosen option is outlined rather than filled, so that its texts and its buttons keep
    // their own colours.
    auto* tile = new Button({.style = ButtonStyle::Chip, .name = name, .height = 120}, add);
    tile->setSelected(count > 0);
    QBoxLayout* controls = row({}, {.between = 8});
    // At zero there is nothing to take away, so the tile shows just its plus button.
    if (count > 0) {
        append(*controls, stepButton(Icon::Remove, "Less " + name, [this, id = modifier.id] {
            m_choice.removeMod(id);
            showChoices();
        }));
        append(*controls, label(QString::number(count), kiosk::text::title, Qt::AlignCenter));
    }
    append(*controls, stepButton(Icon::Add, "More " + name, add));
    tile->setLayout(
        row({photo,
             grow(column({paragraph(name, kiosk::text::strong),
                          label(modifier.price == 0 ? QString() : moneyText(modifier.price),
                                kiosk::text::price)},
                         {.between = 4})),
             controls},
            {.between = 12, .around = 10}));
    return tile;
}

// m_choice answers with a text when it refuses another piece. The text is shown and the page is
// left as it is drawn; nullopt means the quantity has changed.
Task<> KioskProductDetail::increase()
{
    if (const std::optional<QString> refusal = m_choice.increase()) {
        co_await kiosk::tell("Alert", *refusal);
        co_return;
    }
    showChoices();
}

// Shared by the button in the bar and the one among the choices, so both go through the same
// checks. After a problem the page stays open with the choices kept.
Task<> KioskProductDetail::confirm()
{
    if (const std::optional<QString> problem = m_choice.problem()) {
        co_await kiosk::tell("Alert", *problem);
        co_return;
    }
    finish(m_choice.product());
}

} // namespace vanu
