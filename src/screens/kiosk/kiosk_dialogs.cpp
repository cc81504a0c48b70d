/*
 * Holds the short questions and notices around paying at the kiosk: how to pay, suggested extras,
 * the disclaimer and the placed order. The first two finish with a value that the cart acts on,
 * the disclaimer merely closes, and the last page goes back to the landing page by itself. Which
 * payment buttons and texts appear is read from the preferences when each one is built.
 */
#include "screens/kiosk/kiosk_dialogs.h"

#include "base/clock.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/kiosk/kiosk_look.h"
#include "screens/kiosk/kiosk_tiles.h"
#include "services/kiosk/kiosk_prefs.h"
#include "store/pref_keys.h"
#include "ui/field.h"
#include "ui/key_pad.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/navigator.h"
#include "ui/panel.h"
#include "ui/picture.h"

#include <QPointer>

namespace vanu {
namespace {

using namespace ui;

inline constexpr TextPref disclaimerHeading{"DISCAILMER_HEADING"};

Button* choiceTile(const QString& text, Icon icon, Action action, int height)
{
    return ui::button({.text = text,
                       .icon = icon,
                       .style = ButtonStyle::Normal,
                       .height = height,
                       .textSize = 28,
                       .iconSize = 72,
                       .iconAbove = true},
                      std::move(action));
}

} // namespace

// Finishes with a number that KioskCart::pay turns into a payment kind, so the numbers here and
// there must change together. A method that is switched off in the preferences gets no button,
// while Cancel is there in any case.
PaymentSelection::PaymentSelection()
{
    setDismissible(false);
    QBoxLayout* choices = column(
        {paragraph("Please Choose Your Payment Method.", kiosk::text::headline, Qt::AlignHCenter),
         space(40)},
        {.between = 0});
    QBoxLayout* pair = row({}, {.between = 10});
    if (Pref::get(prefs::pinEnable))
        append(*pair,
               grow(choiceTile("Pay with crypto", Icon::QrCode2, [this] { finish(3); }, 200)));
    if (Pref::get(prefs::payAtCounter))
        append(*pair,
               grow(choiceTile("Pay at Counter", Icon::PointOfSale, [this] { finish(2); }, 200)));
    append(*choices, pair);
    append(*choices, space(10));
    if (Pref::get(prefs::eftposOnKiosk)) {
        append(*choices, ui::button({.text = "Pay by EFTPOS",
                                     .icon = Icon::CreditCard,
                                     .style = ButtonStyle::Primary,
                                     .height = 150,
                                     .textSize = 30,
                                     .iconSize = 64},
                                    [this] { finish(1); }));
    }
    append(*choices, space(20));
    append(*choices, kiosk::button("Cancel", ButtonStyle::Normal, [this] { finish(0); }, 80));
    auto* card = new Panel(choices, Tone::Surface);
    card->setContentsMargins(40, 40, 40, 40);
    auto* middle = new QWidget;
    // The card gets 80 of 100 parts of the width, with 10 left free on each side.
    middle->setLayout(row({stretch(10), grow(card, 80), stretch(10)}, {.between = 0}));
    setLayout(column({stretch(), middle, stretch()}, {.between = 0}));
}

SuggesionDialog::SuggesionDialog(std::vector<OrderModel> offered)
    : DialogOf<std::vector<OrderModel>>({.width = 900, .height = 0, .dismissible = true}),
      m_offered(std::move(offered)),
      m_grid(new KioskGrid("Suggested items", 3, 0.9))
{
    // Three tiles fit in a row, so a fourth item needs the taller grid.
    m_grid->setFixedHeight(m_offered.size() > 3 ? 660 : 340);
    m_grid->onTap([this](const KioskTile&, int index) {
        // A second tap takes the item out again. Tapping 2, 0 and then 2 leaves only 0 picked.
        const auto picked = std::ranges::find(m_picked, index);
        if (picked != m_picked.end())
            m_picked.erase(picked);
        else
            m_picked.push_back(index);
        showTiles();
    });
    addContent(paragraph("Would you like to add these suggested items ..?", kiosk::text::headline,
                         Qt::AlignHCenter));
    addContent(m_grid);
    addButton({.text = "Skip", .height = kiosk::target, .textSize = 24}, [this] { finish({}); });
    m_add = addButton(
        {.text = "Add", .style = ButtonStyle::Success, .height = kiosk::target, .textSize = 24},
        [this] {
            // The lines follow the order of the taps and not that of the grid.
            std::vector<OrderModel> lines;
            for (const int index : m_picked)
                lines.push_back(m_offered[index]);
            finish(std::move(lines));
        });
    // Has to follow addButton, because showTiles switches m_add on or off.
    showTiles();
}

// Redraws the tiles from m_picked, and Add can be pressed only while something is picked.
void SuggesionDialog::showTiles()
{
    DatabaseController& db = Registry::find<DatabaseController>();
    std::vector<KioskTile> tiles;
    for (int index = 0; index < std::ssize(m_offered); ++index)
        tiles.push_back(
            suggestedButton(db, m_offered[index], std::ranges::count(m_picked, index) > 0));
    m_grid->setItems(std::move(tiles));
    m_add->setEnabled(!m_picked.empty());
}

// The dialog cannot be dismissed, so the customer leaves it through Confirm. Long text scrolls
// within the limited height, which keeps that button on the screen.
DisclaimerDialog::DisclaimerDialog() : Dialog({.width = 760, .dismissible = false})
{
    // The heading in the kiosk's own size, which the dialog's title is too small for.
    if (const QString heading = Pref::get(disclaimerHeading); !heading.isEmpty())
        addContent(paragraph(heading, kiosk::text::title));
    auto* body = new ScrollArea(
        column({paragraph(Pref::get(prefs::disclaimerBody), kiosk::text::body.sized(26))},
               {.between = 0}));
    body->setMaximumHeight(900);
    addContent(body);
    addButton(
        {.text = "Confirm", .style = ButtonStyle::Primary, .height = kiosk::target, .textSize = 24},
        [this] { close(); });
}

// Both times are in milliseconds. Adding half a minute rounds to the nearest one: 12 minutes 40
// seconds gives 13, and 29 seconds gives 0 and so "a moment". A time already past is held at 0
// instead of going negative.
QString readyInWords(qint64 readyAt, qint64 now)
{
    const qint64 minutes = std::max<qint64>(0, (readyAt - now + 30'000) / 60'000);
    if (minutes < 1)
        return "a moment from now";
    if (minutes < 60)
        return QString("%1 minute%2 from now").arg(minutes).arg(minutes == 1 ? "" : "s");
    // Rounds to the nearest hour in the same way, so 89 minutes read as 1 hour and 90 as 2 hours.
    // At least 60 minutes get here, so the result is never 0.
    const qint64 hours = (minutes + 30) / 60;
    return QString("%1 hour%2 from now").arg(hours).arg(hours == 1 ? "" : "s");
}

OrderPlaced::OrderPlaced(QString shortId, TicketsObject ticket)
{
    setDismissible(false);
    QBoxLayout* lines = column(
        {stretch(),
         paragraph(Pref::get(prefs::selfKioskLineOne), kiosk::text::headline, Qt::AlignHCenter),
         paragraph(Pref::get(prefs::selfKioskLineTwo), kiosk::text::title, Qt::AlignHCenter),
         paragraph(Pref::get(prefs::selfKioskLineThree), kiosk::text::title, Qt::AlignHCenter),
         aligned(new kiosk::MotionView(kiosk::Motion::Placed, 200), Qt::AlignHCenter),
         label("Your Order Number is", kiosk::text::title, Qt::AlignHCenter),
         label(shortId, kiosk::text::huge, Qt::AlignHCenter)},
        {.between = 24, .around = 40});
    // A missing or zero time leaves the sentence out, since there is nothing to count from.
    if (const qint64 ready = ticket.kioskBufferTime.value_or(0)) {
        append(*lines,
               paragraph("Your order will be ready in " + readyInWords(ready, Clock::nowMs()),
                         kiosk::text::title, Qt::AlignHCenter));
    }
    append(*lines, stretch());
    setLayout(lines);
}

// The kiosk frees itself for the next customer after ten seconds. If the page was closed in the
// meantime nothing happens, so a later screen is not interrupted.
void OrderPlaced::opened()
{
    launch([this]() -> Task<> {
        co_await delay(10s);
        if (!isClosed())
            kiosk::returnToLanding();
    });
}

} // namespace vanu
