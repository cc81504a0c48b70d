/*
 * Lets a customer pick a coupon from a list or enter its code. The choice object holds the code
 * and the selected coupon; typing updates it and refills the cards with what it then shows.
 * Tapping a card finishes at once, while applying a code first checks that it is known. Skipping
 * closes without a coupon.
 */
#include "screens/shared/coupon_dialog.h"

#include "ui/field.h"
#include "ui/key_pad.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/painting.h"

namespace vanu {
namespace {

// Shared by the code field, both buttons and the on-screen keys, so that they are equally easy to
// hit.
constexpr int kioskTarget = 72;
// Read at arm's length.
constexpr ui::TextStyle nameStyle{24, QFont::Bold};
constexpr ui::TextStyle descriptionStyle{20, QFont::Normal, ui::Tone::Muted};
constexpr ui::TextStyle redeemStyle{20, QFont::DemiBold, ui::Tone::AccentText};

// Both the look and its selection test refer to the choice and do not copy it, so they see each
// change. The choice must therefore outlive the list that paints with this look.
ui::ItemLook<CouponData> couponLook(const CouponChoice& choice)
{
    const auto isSelected = [&choice](const CouponData& coupon) {
        return choice.selected() && choice.selected()->id == coupon.id;
    };
    // The description carries the same three texts that are painted on the card.
    return {.describe =
                [](const CouponData& coupon) {
                    return coupon.name + '\n' + coupon.description + "\n    Redeem this Coupon";
                },
            .paint =
                [isSelected](QPainter& painter, const CouponData& coupon, const ui::Cell& cell) {
                    // The cell is copied so that its selected state can come from the choice
                    // instead of from the list.
                    ui::Cell card = cell;
                    card.selected = isSelected(coupon);
                    ui::paintCard(painter, card);
                    const QRect inner =
                        cell.area.adjusted(ui::padding, ui::gap, -ui::padding, -ui::gap);
                    // With an inner height of 90, the name and the description share the upper 45
                    // and the redeem line gets the rest.
                    QRect top = inner;
                    top.setHeight(inner.height() / 2);
                    ui::drawText(painter, top, coupon.name, nameStyle);
                    ui::drawText(painter, top, coupon.description, descriptionStyle,
                                 Qt::AlignRight | Qt::AlignVCenter);
                    ui::drawText(painter, inner.adjusted(0, top.height(), 0, 0),
                                 "    Redeem this Coupon", redeemStyle);
                }};
}

} // namespace

CouponDialog::CouponDialog(std::vector<CouponData> offered)
    : WithResult({.title = "Apply Coupon", .width = 860, .dismissible = false}),
      m_choice(std::move(offered)),
      m_code(new ui::TextField({.hint = "ENTER COUPON CODE",
                                .keypadOnly = true,
                                .textSize = 24,
                                .alignment = Qt::AlignCenter})),
      m_cards(new ui::ListOf<CouponData>({.name = "Coupons",
                                          .emptyText = " Do you have a coupon code? ",
                                          .emptyIcon = ui::Icon::LocalOffer,
                                          .itemHeight = 110},
                                         couponLook(m_choice))),
      m_notice(ui::label({}, {22, QFont::DemiBold, ui::Tone::Danger}, Qt::AlignHCenter))
{
    m_code->setMinimumHeight(kioskTarget);
    m_code->onEdit([this](const QString& text) { typed(text); });
    m_code->onSubmit([this] { apply(); });
    // The coupon is recorded and its code shown before the dialog finishes with it.
    m_cards->onTap([this](const CouponData& coupon, int) {
        m_choice.choose(coupon);
        m_code->setText(coupon.code);
        finish(coupon);
    });
    m_cards->setFixedHeight(350);
    // The notice takes its place above the cards but stays hidden until a code turns out to be
    // unknown.
    m_notice->hide();
    ui::Button* applyButton = ui::button(
        {.text = "Apply", .style = ui::ButtonStyle::Primary, .height = kioskTarget, .textSize = 24},
        [this] { apply(); });
    addContent(ui::row({ui::grow(m_code), applyButton}));
    addContent(m_notice);
    addContent(m_cards);
    // A kiosk has no keyboard but this one.
    addContent(new ui::LetterKeyboard(
        [this](const QString& key) {
            // Screen keys go through the same steps as typing: the field gets its new text, then
            // the notice and the cards follow.
            m_code->setText(ui::afterKey(m_code->text(), key));
            typed(m_code->text());
        },
        kioskTarget));
    addButton({.text = "Skip", .height = kioskTarget, .textSize = 24}, [this] { close(); });
    // The first filling of the cards; later ones come from changes to the code.
    showCoupons();
}

void CouponDialog::showCoupons()
{
    m_cards->setItems(m_choice.shown());
}

void CouponDialog::typed(const QString& text)
{
    // The notice was about the code as it stood before, so any edit takes it away.
    m_notice->hide();
    m_choice.setCode(text);
    showCoupons();
}

void CouponDialog::apply()
{
    // An unknown code keeps the dialog open for another try. The notice names the code without the
    // blanks around it.
    if (m_choice.isUnknownCode()) {
        m_notice->setText("There is no coupon with the code " + m_code->text().trimmed());
        m_notice->show();
        return;
    }
    // When the choice yields no coupon, Apply ends like Skip, without a result.
    if (const std::optional<CouponData> coupon = m_choice.applied())
        finish(*coupon);
    else
        close();
}

} // namespace vanu
