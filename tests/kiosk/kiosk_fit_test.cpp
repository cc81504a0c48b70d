// Every kiosk screen at the smallest portrait screen, the usual one and on its side: no text is cut
// with "…", nothing reaches past its page, and every button takes a customer's fingertip.
#include "kiosk/kiosk_fixture.h"
#include "services/kiosk/kiosk_prefs.h"
#include "ui/navigator.h"
#include "ui/view.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>

namespace vanu::test {
namespace {

// Each test walks the kiosk and calls look() on the pages it reaches. Misfits pile up in m_found
// instead of failing at once, so one run reports them for every page and size, and the test
// asserts on found() at its end.
class KioskFit : public KioskFixture {
protected:
    /// What does not fit on the top page or dialog, each with where it was seen.
    void look(const QString& screenName)
    {
        for (const QSize size : {QSize(810, 1440), QSize(1080, 1920), QSize(1920, 1080)}) {
            screen.resize(size.width(), size.height());
            // Widgets get their new geometry only once the layout has run, so measuring has to
            // wait for it.
            settle();
            const QString where =
                QString("%1 at %2x%3: ").arg(screenName).arg(size.width()).arg(size.height());
            for (const QString& misfit : misfits())
                m_found << where + misfit;
        }
        // Back to the usual portrait size, which the walk relies on between looks: the tap at
        // {540, 1500} is given in its coordinates.
        screen.resize(1080, 1920);
    }

    [[nodiscard]] QStringList found() const { return m_found; }

private:
    // Climbs the parents between the widget and the page, leaving out both ends. Content of a
    // scroll area may lie outside the page and still be reached by scrolling, so misfits() doesn't
    // hold its position or size against it.
    static bool isScrolled(const QWidget* widget, const QWidget* top)
    {
        for (const QWidget* above = widget->parentWidget(); above && above != top;
             above = above->parentWidget()) {
            if (qobject_cast<const QAbstractScrollArea*>(above))
                return true;
        }
        return false;
    }

    static QStringList misfits()
    {
        ui::View* top = navigator().top();
        QStringList found;
        for (QWidget* widget : top->findChildren<QWidget*>()) {
            // Visibility is judged relative to the page, so a widget under a hidden parent is
            // skipped, as is one without any area.
            if (!widget->isVisibleTo(top) || widget->size().isEmpty())
                continue;
            // A widget's own position is relative to its parent; mapTo turns it into page
            // coordinates, so that it can be compared with the page's rectangle.
            const QRect area(widget->mapTo(top, QPoint()), widget->size());
            const bool scrolled = isScrolled(widget, top);
            auto* label = qobject_cast<QLabel*>(widget);
            auto* button = qobject_cast<QAbstractButton*>(widget);
            // A label or button goes by its text, anything else by its accessible name. A widget
            // without a name is not reported as past the page, so plain containers and decoration
            // may overhang.
            const QString name =
                label ? label->text()
                      : (button && !button->text().isEmpty() ? button->text()
                                                             : widget->accessibleName());
            if (!scrolled && !top->rect().contains(area) && !name.isEmpty())
                found << "past the page: " + name;
            // Measures the text as a single line, so labels that wrap or hold line breaks are left
            // out. Text exactly as wide as the label's contents still fits. This check covers
            // scrolled labels too, because scrolling does not bring back cut text.
            if (label && !label->wordWrap() && !label->text().contains('\n')
                && label->fontMetrics().horizontalAdvance(label->text())
                       > label->contentsRect().width())
                found << "cut: " + label->text();
            // Both sides must reach 64: a button of 64x64 passes, while one of 200x63 is reported.
            if (button && !scrolled && (button->width() < 64 || button->height() < 64))
                found << QString("small: %1 %2x%3")
                             .arg(name)
                             .arg(button->width())
                             .arg(button->height());
        }
        return found;
    }

    // Grows over all calls of look() in a test and is never cleared.
    QStringList m_found;
};

TEST_F(KioskFit, EveryScreenFitsFromASmallPortraitScreenToOneOnItsSide)
{
    openKiosk();
    // Looking takes a while; no customer walks away meanwhile.
    Pref::set(prefs::autoBackNavSelfKiosk, false);
    look("landing");
    // Halfway across the 1080 wide screen that look() has just restored.
    screen.tapAt({540, 1500});
    ASSERT_TRUE(screen.shows("HOW WOULD YOU LIKE YOUR ORDER ?"));
    look("choice");
    screen.tap("EAT IN");
    ASSERT_TRUE(screen.shows(" Enter Your "));
    look("pager");
    screen.tapKeys("12");
    screen.tap("Continue");
    ASSERT_TRUE(screen.shows("View My Orders"));

    screen.tap("SEARCH FOOD");
    screen.tapKeys("BUR");
    ASSERT_TRUE(screen.shows("Beef Burger"));
    look("search");
    screen.tap("Close keyboard");

    // Totals in the hundreds, the widest the bars must show.
    screen.tap("Burgers");
    // Both burgers take the same path, with More tapped four times each to drive the total up.
    // Only the first stops to look at the upgrade and product pages, as the second would show them
    // again.
    for (int burger = 0; burger < 2; ++burger) {
        screen.tap("Beef Burger");
        ASSERT_TRUE(screen.shows("No Thanks"));
        if (burger == 0)
            look("upgrade");
        screen.tap("No Thanks");
        for (int more = 0; more < 4; ++more)
            screen.tap("More");
        ASSERT_TRUE(screen.shows("Add To Order"));
        if (burger == 0)
            look("product");
        screen.tap("Add To Order");
        ASSERT_TRUE(screen.shows("View My Orders"));
        clock.advance(3s);
    }
    look("menu");
    screen.tap("Meal Deals");
    screen.tap("Burger Meal");
    ASSERT_TRUE(screen.shows("Add To Cart"));
    look("combo");
    screen.tap("Chicken Burger");
    screen.tap("Add To Order");
    ASSERT_TRUE(screen.shows("Choose Your Choice of 1 Side options"));
    screen.tap("Burger");
    ASSERT_TRUE(screen.shows("Chicken Burger  × 1"));
    look("combo with a pick");
    screen.tap("Cancel");
    screen.tap("View My Orders");
    ASSERT_TRUE(screen.shows("Apply Coupon"));
    look("coupons");
    screen.tap("TEN OFF");
    clock.advance(3s);
    ASSERT_TRUE(screen.shows("Proceed to Pay"));
    look("cart");
    screen.tap("Proceed to Pay");
    ASSERT_TRUE(screen.shows("Confirm"));
    look("disclaimer");
    screen.tap("Confirm");
    ASSERT_TRUE(screen.shows("Would you like to add these suggested items ..?"));
    look("suggestions");
    screen.tap("Skip");
    ASSERT_TRUE(screen.shows("Please Choose Your Payment Method."));
    look("payment");
    screen.tap("Pay at Counter");
    ASSERT_TRUE(screen.shows("Your Order Number is"));
    look("placed");

    // Checked once, after the last page, and printed one misfit to a line with its page and size.
    EXPECT_TRUE(found().isEmpty()) << found().join('\n').toStdString();
}

TEST_F(KioskFit, ACategoryOfManySubCategoriesWrapsItsChips)
{
    // Put into the back office before startTakeAway(), so that the kiosk finds them there when it
    // opens. All five belong to category 1.
    for (const int subId : {5, 6, 7, 8, 9}) {
        shop.backOffice().put("subcategory",
                              {{"sub_id", subId},
                               {"user_id", sandbox::cafe::accountId},
                               {"category_id", 1},
                               {"sub_name", "Single origin " + std::to_string(subId)},
                               {"position", subId},
                               {"is_delete", 0},
                               {"created_at", "2026-01-05T20:00:00.000000Z"},
                               {"updated_at", "2026-01-05T20:00:00.000000Z"}});
    }
    startTakeAway();
    // Looking at three sizes takes time here too, and the kiosk must not go back to its start page
    // meanwhile.
    Pref::set(prefs::autoBackNavSelfKiosk, false);
    screen.tap("Coffee");
    // The sub-category with the highest position; once it shows, the chips are there to be
    // measured.
    ASSERT_TRUE(screen.shows("Single origin 9"));
    look("coffee");
    EXPECT_TRUE(found().isEmpty()) << found().join('\n').toStdString();
    screen.expectTargetsOf(64);
    // look() has left the screen at 1080x1920, where the target check above runs; the picture is
    // wanted at the smallest size, where the chips have the least width to share.
    screen.resize(810, 1440);
    screen.picture("kiosk-many-chips-small");
}

} // namespace
} // namespace vanu::test
