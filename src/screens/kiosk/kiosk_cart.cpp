/*
 * Draws the shared order as tiles and carries it through to a placed ticket. The tile buttons
 * change the order held in common with the menu, send the coupon through couponBounce, and then
 * rebuild the page with showLines. Coupons arrive in the background after opening, and the percent
 * of the chosen one feeds the totals, the saving message and the ticket. pay asks its questions
 * one after another, hands a draft to KioskCheckout, and empties the order only when it is placed
 * or its payment is still awaited. A coroutine that waits may find the page gone, which is what
 * the isClosed tests are for.
 */
#include "screens/kiosk/kiosk_cart.h"

#include "base/money.h"
#include "base/number_text.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/kiosk/back_nav.h"
#include "screens/kiosk/kiosk_combo_detail.h"
#include "screens/kiosk/kiosk_dialogs.h"
#include "screens/kiosk/kiosk_look.h"
#include "screens/kiosk/kiosk_product_detail.h"
#include "screens/kiosk/kiosk_tiles.h"
#include "screens/kiosk/payment_at_counter.h"
#include "screens/shared/coupon_dialog.h"
#include "services/backoffice/sync_controller.h"
#include "services/kiosk/kiosk_checkout.h"
#include "services/kiosk/kiosk_prefs.h"
#include "services/kiosk/ready_time.h"
#include "services/kiosk/selfkiosk_controller.h"
#include "services/links/event_controller.h"
#include "services/payment/payment_controller.h"
#include "services/printing/print_controller.h"
#include "ui/alert_box.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/navigator.h"
#include "ui/panel.h"
#include "ui/snackbar.h"

namespace vanu {
namespace {

using namespace ui;

// The button shows only an icon, so the name carries the product too, as in "Less " plus the menu
// name, which tells one line's buttons from another's.
Button* smallButton(Icon icon, const QString& name, Action action)
{
    Button* made = iconButton(icon, name, std::move(action), ButtonStyle::Primary);
    made->setFixedSize(kiosk::target, kiosk::target);
    return made;
}

// Gives null for a line without modifiers, and lineTile then leaves out the divider as well. Each
// chip reads name, price, "x" and quantity, then the amount from chipAmount.
QWidget* modifierChips(const OrderModel& line)
{
    if (line.modifiers.empty())
        return nullptr;
    QBoxLayout* chips = column({}, {.between = 6});
    for (const ModifierModel& modifier : line.modifiers) {
        const QString text = kiosk::toCapitalized(modifier.name) + "   " + moneyText(modifier.price)
                             + " x " + QString::number(modifier.quantity) + "  " + currencySymbol
                             + chipAmount(modifier);
        append(*chips,
               new Panel(column({label(text, kiosk::text::body.in(Tone::OnAccent))}, {.around = 8}),
                         Tone::Accent, 10));
    }
    return group(chips);
}

} // namespace

// The page edits the order it is given and not a copy, so Back merely closes: whatever was changed
// here is already what the menu holds.
KioskCart::KioskCart(std::shared_ptr<KioskOrder> order)
    : m_order(std::move(order)),
      m_list(new QWidget),
      m_couponCode(ui::button({.text = "Coupon Code ? ",
                               .icon = Icon::LocalOffer,
                               .style = ButtonStyle::Flat,
                               .height = kiosk::target,
                               .textSize = 24},
                              [this] {
                                  // The old coupon goes before the dialog opens, so leaving the
                                  // dialog without a choice also takes the discount away.
                                  // selectCoupon redraws the totals at its end in either case.
                                  m_coupons.clearApplied();
                                  return selectCoupon(false);
                              })),
      m_before(label({}, kiosk::text::title)),
      m_after(label({}, kiosk::text::title.in(Tone::Price))),
      m_pay(kiosk::button("Proceed to Pay", ButtonStyle::Primary, [this] { return pay(); }, 90))
{
    setDismissible(false);
    m_list->setLayout(column({}, {.between = 14}));
    auto* scroll = new ScrollArea(column({m_list, stretch()}, {.between = 0}));
    Button* back = kiosk::button("Back", ButtonStyle::Normal, [this] { close(); }, 90);
    back->setMinimumWidth(160);
    m_pay->setMinimumWidth(240);
    auto* bar = new kiosk::BottomBar(group(row({new IconLabel(Icon::ShoppingCart, Tone::Text, 48),
                                                label("Total : ", kiosk::text::title),
                                                column({m_before, m_after}, {.between = 2})},
                                               {.between = 10})),
                                     {back, m_pay});
    auto* body = new QWidget;
    body->setLayout(column(
        {row({label("My Order", kiosk::text::headline), stretch(), m_couponCode}, {.around = 20}),
         grow(scroll), bar},
        {.between = 0}));
    setLayout(column({grow(new BackNav(body))}, {.between = 0}));
    // Must come last: showLines fills the layout of m_list and sets the labels and buttons made
    // above. The lines are then there at once, before any coupon has been fetched.
    showLines();
}

// Both fetches run beside the page, so the customer can work or even pay before they end. Until
// the first one is back m_bufferMinutes stays empty, and pay hands it on to readyTime as it is.
void KioskCart::opened()
{
    launch([this]() -> Task<> {
        const int minutes = co_await utils::kioskBufferTime();
        if (!isClosed())
            m_bufferMinutes = minutes;
    });
    launch([this] { return getCoupons(); });
}

// The callback given to bounce holds this page, so the coupons are stopped along with it.
void KioskCart::closed()
{
    m_coupons.stop();
}

// Rebuilds the list from nothing on each change. The buttons of the tiles remember positions in
// m_order->lines, so any code that adds, removes or replaces lines has to call this afterwards, or
// a button would act on the wrong line.
void KioskCart::showLines()
{
    // The cast relies on the constructor having given m_list a column as its layout.
    auto& list = *static_cast<QBoxLayout*>(m_list->layout());
    clear(list);
    std::vector<CartEntry> entries = cartEntries(m_order->lines);
    if (entries.empty())
        append(list,
               paragraph("Cart is Empty", kiosk::text::headline.in(Tone::Muted), Qt::AlignCenter));
    // An entry with a batch is a combo of several lines in one tile. Without a batch the entry is
    // drawn from its first line, with its own controls.
    for (const CartEntry& entry : entries)
        append(list, entry.comboBatch ? comboTile(entry) : lineTile(entry.lines.front(), true));

    const int percent = m_coupons.percent();
    const double before = kioskTotal(m_order->lines);
    m_before->setText(QString(currencySymbol) + ' ' + amountText(before));
    // With a coupon of 10 percent the full total shrinks from size 30 to 24 and is struck through,
    // and the reduced total shows beneath it. At 0 percent the full total stands alone, large and
    // plain.
    const bool struck = percent >= 1;
    m_before->setTextStyle({struck ? 24 : 30, QFont::Bold, Tone::Text, false, struck});
    m_after->setText(QString(currencySymbol) + ' '
                     + amountText(kioskTotal(m_order->lines, percent)));
    m_after->setVisible(percent > 0);
    m_couponCode->setVisible(!m_coupons.eligible().empty());
    m_pay->setEnabled(!m_order->lines.empty());
}

// With controls the tile is a line of its own, with price, quantity buttons and Change. Without
// them it is a part inside a combo tile, which carries the price and the buttons for the whole
// combo.
QWidget* KioskCart::lineTile(int index, bool controls)
{
    const OrderModel& line = m_order->lines.at(index);
    auto* photo = new KioskPhoto(line.menu.photo, Icon::Fastfood);
    photo->setFixedSize(120, 90);
    QBoxLayout* texts = column({paragraph(line.menu.name, kiosk::text::title)}, {.between = 4});
    // The price is for the whole line: a rate of 4.50 and a count of 2 show as 9.00.
    if (controls)
        append(*texts, label(moneyText(line.tempRate * line.count), kiosk::text::price));
    if (line.size)
        append(*texts, label(*line.size, kiosk::text::strong.in(Tone::Muted)));
    QBoxLayout* top = row({photo, space(12), grow(texts)}, {.between = 10});
    if (controls) {
        // The handlers keep the index and not the reference to the line, which may dangle once the
        // list of lines changes. The coupon is dealt with before the redraw because showLines
        // reads its percent and the eligible coupons.
        append(*top, smallButton(Icon::Remove, "Less " + line.menu.name, [this, index] {
            decreaseLine(m_order->lines, index);
            couponBounce();
            showLines();
        }));
        append(*top,
               withWidth(80, label(decimalText(line.count), kiosk::text::title, Qt::AlignCenter)));
        append(*top, smallButton(Icon::Add, "More " + line.menu.name, [this, index] {
            increaseLine(m_order->lines.at(index));
            couponBounce();
            showLines();
        }));
        Button* change = kiosk::button("Change", ButtonStyle::Normal,
                                       [this, index] { return changeLine(index); });
        change->setMinimumWidth(140);
        append(*top, change);
    } else {
        // A part of a combo shows its count as a whole number, so 2.0 reads as 2.
        append(*top, label(QString::number(static_cast<qint64>(line.count)), kiosk::text::title,
                           Qt::AlignCenter));
    }
    QBoxLayout* tile = column({top}, {.between = 10, .around = 14});
    if (QWidget* chips = modifierChips(line)) {
        append(*tile, divider());
        append(*tile, chips);
    }
    return new Panel(tile, controls ? Tone::Surface : Tone::Raised);
}

// The first line stands for the whole batch: it gives the combo id and the combined price. If the
// combo is no longer found in the database the tile keeps its price and buttons but has an empty
// name.
QWidget* KioskCart::comboTile(const CartEntry& entry)
{
    DatabaseController& db = Registry::find<DatabaseController>();
    const OrderModel& first = m_order->lines.at(entry.lines.front());
    const std::optional<ComboObject> combo = db.offers().comboCoreSingle(first.comboId);
    // Delete goes by batch and not by combo id, so a second copy of the same combo in the cart
    // stays. The batch is copied into the handler because the entry ends with the redraw.
    Button* remove =
        kiosk::button("Delete", ButtonStyle::Danger, [this, batch = *entry.comboBatch] {
            removeCombo(m_order->lines, batch);
            couponBounce();
            showLines();
        });
    Button* change =
        kiosk::button("Change", ButtonStyle::Normal, [this, entry] { return changeCombo(entry); });
    remove->setMinimumWidth(140);
    change->setMinimumWidth(140);
    QBoxLayout* tile = column(
        {row({grow(column(
                  {paragraph(combo ? combo->comboName : QString(), kiosk::text::title),
                   label(QString(currencySymbol) + amountText(first.comboCombinedPrice.value_or(0)),
                         kiosk::text::price)},
                  {.between = 4})),
              remove, change},
             {.between = 12})},
        {.between = 10, .around = 14});
    for (const int index : entry.lines)
        append(*tile, lineTile(index, false));
    return new Panel(tile, Tone::Surface);
}

void KioskCart::couponBounce()
{
    m_coupons.bounce([this] {
        // Which coupons are eligible is worked out from the full total, so the filter has to run
        // again on the changed lines before anything is offered.
        m_coupons.filter(kioskTotal(m_order->lines));
        launch([this] { return selectCoupon(false); });
    });
}

Task<> KioskCart::getCoupons()
{
    const std::optional<CouponRoot> fetched =
        co_await Registry::find<SyncController>().getCoupons();
    // A failed fetch is passed over quietly, and a coupon that is already applied is not replaced
    // by the fetched list.
    if (!fetched || m_coupons.isApplied() || isClosed())
        co_return;
    m_coupons.setCoupons(fetched->data);
    m_coupons.filter(kioskTotal(m_order->lines));
    showLines();
    co_await selectCoupon(m_coupons.isApplied());
}

// Does nothing when a coupon is applied, so pay can call it freely and the customer is asked only
// if there is still something to choose.
Task<> KioskCart::selectCoupon(bool applied)
{
    if (applied || m_coupons.eligible().empty() || isClosed())
        co_return;
    const std::optional<CouponData> chosen =
        co_await navigator().show<CouponDialog>(m_coupons.eligible());
    if (chosen && !isClosed()) {
        // The choice is stored first because percent() below must already be that of the new
        // coupon. A total of 40.00 that falls to 36.00 is then announced as 4.00 saved.
        m_coupons.select(*chosen);
        const double saving =
            kioskTotal(m_order->lines) - kioskTotal(m_order->lines, m_coupons.percent());
        showLines();
        co_await kiosk::showBriefly(
            {.motion = kiosk::Motion::Saving,
             .side = 350,
             .text = "Great..! \n You have saved $ " + fixedText(saving, 2) + " on this order.",
             .textSize = 25,
             .duration = 2s});
    }
    if (!isClosed())
        showLines();
}

Task<> KioskCart::changeLine(int index)
{
    DatabaseController& db = Registry::find<DatabaseController>();
    const ProductObject product = productOfLine(db, m_order->lines.at(index));
    const std::optional<ProductObject> changed =
        co_await navigator().show<KioskProductDetail>(product, true);
    // The order may have changed while the product page was open, so the index is tested again
    // before it is used.
    if (!changed || isClosed() || index >= std::ssize(m_order->lines))
        co_return;
    // The qualifier is needed: inside the class the plain name finds this member function, which
    // hides the free function that changes the lines.
    vanu::changeLine(m_order->lines, index, *changed);
    couponBounce();
    showLines();
}

// The entry comes by value because this coroutine waits for the builder page, and the tile that
// started it may be gone by then.
Task<> KioskCart::changeCombo(CartEntry entry)
{
    DatabaseController& db = Registry::find<DatabaseController>();
    // A copy, since the lines it comes from are replaced further down while its batch is still in
    // use.
    const OrderModel first = m_order->lines.at(entry.lines.front());
    const std::optional<ComboObject> combo = db.offers().comboCoreSingle(first.comboId);
    if (!combo)
        co_return;
    const std::optional<std::vector<ComboGroupCart>> groups =
        co_await navigator().show<KioskComboDetail>(*combo, true);
    if (!groups || isClosed())
        co_return;
    // The tapped product of an upgrade stays, priced as the upgrade prices it.
    std::optional<ProductObject> upgraded;
    // Finds the tapped product as the line that is neither among the new picks nor offered by any
    // group of the combo. Take a burger upgraded with a cola, where the customer now picks
    // lemonade: the cola is not picked but a group offers it, so it goes, while the burger is in
    // no group and is kept.
    for (const int index : entry.lines) {
        const OrderModel& line = m_order->lines.at(index);
        const bool picked = std::ranges::any_of(*groups, [&](const ComboGroupCart& group) {
            return std::ranges::any_of(
                group.picks, [&](const ProductObject& pick) { return pick.id == line.menu.id; });
        });
        const bool offered = std::ranges::any_of(
            db.offers().getComboGroupByComboId(combo->comboId), [&](const ComboGroupObject& group) {
                return db.offers().getComboGroupProduct(line.menu.id, group.id).has_value();
            });
        if (!picked && !offered) {
            upgraded = productOfLine(db, line);
            upgraded->salePrice = line.menu.salePrice;
        }
    }
    replaceCombo(m_order->lines, *first.comboBatch,
                 comboLines(db, {.combo = db.offers().getComboById(combo->comboId),
                                 .groups = *groups,
                                 .upgraded = upgraded}));
    couponBounce();
    showLines();
}

Task<> KioskCart::pay()
{
    // The coupon question is settled first, because the percent read below prices the ticket and
    // the amount to pay.
    co_await selectCoupon(m_coupons.isApplied());
    m_coupons.stop();
    if (isClosed())
        co_return;
    if (!Pref::get(prefs::disclaimerBody).isEmpty())
        co_await navigator().show<DisclaimerDialog>();
    if (!m_suggestionsOffered) {
        // Set before the dialog opens, so suggestions come up at most once for each cart page,
        // whatever the answer.
        m_suggestionsOffered = true;
        std::vector<OrderModel> offered =
            Registry::find<SelfkioskController>().getFilteredSuggestedItems(m_order->lines);
        if (!offered.empty()) {
            const std::optional<std::vector<OrderModel>> picked =
                co_await navigator().show<SuggesionDialog>(std::move(offered));
            if (!picked || isClosed())
                co_return;
            // Added items end this attempt, so that the customer sees the new lines and total and
            // presses the pay button again. An empty list goes straight on to the payment choice,
            // while a dialog left without an answer stops here.
            if (!picked->empty()) {
                std::ranges::copy(*picked, std::back_inserter(m_order->lines));
                showLines();
                co_return;
            }
        }
    }
    const std::optional<int> choice = co_await navigator().show<PaymentSelection>();
    // The numbers are those PaymentSelection finishes with: 1 for EFTPOS, 2 for the counter, 3 for
    // the wallet. Its Cancel gives 0 and so leaves the cart as it was.
    if (!choice || *choice < 1 || *choice > 3 || isClosed())
        co_return;

    const int percent = m_coupons.percent();
    const KioskPayment payment = *choice == 1   ? KioskPayment::Card
                                 : *choice == 2 ? KioskPayment::Counter
                                                : KioskPayment::Wallet;
    const KioskOrderStart& start = m_order->start;
    // The draft carries both the full total and the amount after the coupon. It is built before
    // the checkout is awaited, so it does not follow later changes to the cart.
    const KioskDraft draft{.ticket = KioskCheckout::draftOf(
                               m_order->lines, start.orderType, start.tableId, start.pagerNo,
                               percent, utils::readyTime(m_bufferMinutes, Clock::nowMs())),
                           .total = kioskTotal(m_order->lines),
                           .toPay = kioskTotal(m_order->lines, percent)};
    // Without a card back end the checkout only says that cards are not taken.
    const bool byCard = payment == KioskPayment::Card && KioskCheckout::takesCards();
    if (byCard)
        showSnackbar("Please Continue Payment in ",
                     "Please continue to make payment on the eftpos machine");
    KioskCheckout checkout(Registry::find<DatabaseController>(),
                           Registry::find<PaymentController>().taker(),
                           Registry::find<EventController>(), Registry::find<PrintController>());
    const KioskPlacing placing = co_await checkout.place(draft, payment);
    if (placing.awaited) {
        // Nothing may be said to have failed while the money may still come: the counter
        // settles the order, and the menu beneath keeps nothing of it.
        m_order->lines.clear();
        const std::optional<TicketsObject>& held = placing.ticket;
        navigator().open(
            std::make_unique<PaymentAtCounter>(held ? held->shortId.value_or("") : QString()));
        close();
        co_return;
    }
    // The lines are kept when no ticket comes back, so the customer can try again or choose
    // another way to pay.
    if (!placing.ticket) {
        if (byCard)
            Toast::show("Payment Failed");
        else if (payment == KioskPayment::Wallet)
            showSnackbar("Alert ", "Payment failed");
        co_return;
    }
    // This refers to the checkout's result and not to the order, so clearing the lines does not
    // touch it.
    const TicketsObject& placed = *placing.ticket;
    // The order is placed: the menu beneath keeps nothing of it.
    m_order->lines.clear();
    co_await kiosk::showBriefly({.motion = kiosk::Motion::Preparing, .side = 300, .duration = 3s});
    navigator().open(std::make_unique<OrderPlaced>(placed.shortId.value_or(""), placed));
    close();
}

} // namespace vanu
