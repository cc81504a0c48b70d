/*
 * Exercises the window toolkit through a finger and a keyboard: pages and their results, dialogs,
 * taps, lists, strips and messages. The fixture registers two small routes and can open a page
 * made of given widgets; the window then owns that page. Time is a test clock that moves only when
 * a test moves it, so delays and tap guards are checked at exact moments.
 */
#include "support/window_fixture.h"
#include "ui/alert_box.h"
#include "ui/field.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/loading.h"
#include "ui/number_dialog.h"
#include "ui/side_strip.h"
#include "ui/snackbar.h"

#include <QScrollBar>

namespace vanu::test {
namespace {

using namespace ui;

struct FirstRoute {
    static constexpr char name[] = "/first";
};

struct CountRoute {
    // The type that the page finishes with; a push of this route gives it, or nothing if the page
    // is closed first.
    static constexpr char name[] = "/count";
    using Result = int;
    int start = 0;
};

class CountPage : public PageOf<int> {
public:
    explicit CountPage(const CountRoute& route)
    {
        // The route is captured by value, because the reference is no longer valid when the button
        // is tapped.
        setLayout(column({button({.text = "Done"}, [=, this] { finish(route.start + 1); })}));
    }
};

class Toolkit : public WindowFixture<> {
protected:
    Toolkit()
    {
        window.registerRoute<FirstRoute, Page>();
        window.registerRoute<CountRoute, CountPage>();
    }

    // The returned pointer does not own the page and turns null once the page is destroyed, which
    // lets a test see when that happens.
    QPointer<Page> openPage(const std::vector<Item>& items)
    {
        auto page = std::make_unique<Page>();
        page->setLayout(column(items, {.around = padding}));
        const QPointer<Page> opened = page.get();
        window.open(std::move(page));
        return opened;
    }
};

TEST_F(Toolkit, AClosedPageLivesUntilItsTaskHasEnded)
{
    const std::function<void()> waysToClose[] = {[&] { window.pop(); },
                                                 [&] { window.replaceAll(FirstRoute{}); }};
    for (const auto& close : waysToClose) {
        Label* state = label("Paying");
        QString recorded;
        const QPointer<Page> page = openPage({state, button({.text = "Pay"}, [&]() -> Task<> {
                                                  // The task reads the label after the wait, when its
                                                  // page has long been closed. If the page were
                                                  // destroyed on closing, the label would be gone.
                                                  co_await delay(10s);
                                                  recorded = state->text();
                                              })});
        screen.tap("Pay");

        close();
        clock.advance(9s);
        // One second before the task ends, the page is hidden but still alive.
        ASSERT_TRUE(page);
        EXPECT_FALSE(page->isVisible());

        clock.advance(1s);
        EXPECT_EQ(recorded, "Paying");
        EXPECT_FALSE(page);
    }
}

TEST_F(Toolkit, RoutesGiveTheirResultOrNothing)
{
    window.push(FirstRoute{});
    auto counted = window.push(CountRoute{.start = 4});
    EXPECT_EQ(window.currentRouteName(), "/count");
    screen.tap("Done");
    // The page adds one to its start: 4 gives 5.
    EXPECT_EQ(finish(std::move(counted)), 5);

    auto abandoned = window.push(CountRoute{});
    AlertBox::notify("On top");
    // Closes the counting page along with the message above it. Its caller must still be answered,
    // with nothing.
    window.popTo("/first");
    EXPECT_EQ(finish(std::move(abandoned)), std::nullopt);
    EXPECT_EQ(window.top()->routeName(), "/first");
}

TEST_F(Toolkit, ADialogClosedByTimeOrByHandleLeavesTheOneAboveIt)
{
    Toast::show("Saved");
    AlertBox::paymentAlertWithoutConfirm("APPROVED", "Payment");
    Waiting waiting = utils::showLoadingDialog("Printing");
    auto accepted = AlertBox::paymentAlert("No answer from the card terminal", "Warning..");

    // Time closes the short-lived messages and the reset closes the waiting dialog, though the
    // question lies above them all.
    clock.advance(3s);
    waiting.reset();

    // What remains is the window's first page and the question. A tap outside does not answer the
    // question, so its button can still be tapped.
    EXPECT_EQ(window.stack().size(), 2U);
    screen.tapOutside();
    screen.tap("Accept Payment");
    EXPECT_TRUE(finish(std::move(accepted)));
}

TEST_F(Toolkit, ADoubleTapActsOnce)
{
    // The new page has its own button under the finger.
    openPage({button({.text = "Open"}, [&] { return window.push(CountRoute{}); })});
    screen.doubleTap("Open");
    // The first page, the one with the button, and one counting page. A second tap that got
    // through would have opened another or finished this one.
    EXPECT_EQ(window.stack().size(), 3U);

    int started = 0;
    openPage({button({.text = "Slow"}, [&]() -> Task<> {
        ++started;
        co_await delay(1s);
    })});
    screen.doubleTap("Slow");
    // The first run is still waiting when the second tap lands, so the button must not start
    // another.
    EXPECT_EQ(started, 1);
}

TEST_F(Toolkit, APageThatATapOpenedTakesNoTapForASecondAndOneThatOpenedOnItsOwnTakesItsFirst)
{
    int counted = 0;
    const auto countingPage = [&] { openPage({button({.text = "Count"}, [&] { ++counted; })}); };
    // Opened on its own, as the lock on a timer: the first tap counts.
    this->clock.advance(5s);
    countingPage();
    // Each counting page has the same layout, so this one spot serves for the later pages too.
    const QPoint count = screen.placeOf("Count");
    screen.tapWithoutLooking(count);
    EXPECT_EQ(counted, 1);

    // Opened by a tap: a finger that carries on presses nothing for a second.
    openPage({button({.text = "Open"}, countingPage)});
    screen.tap("Open");
    // The steps add up: the taps come at 100 ms and at 900 ms after the opening, both within the
    // second. The next step makes it 1000 ms, and that tap counts.
    for (const Milliseconds after : {100ms, 800ms}) {
        this->clock.advance(after);
        screen.tapWithoutLooking(count);
        EXPECT_EQ(counted, 1) << "held back at " << after.count() << " ms";
    }
    this->clock.advance(100ms);
    screen.tapWithoutLooking(count);
    EXPECT_EQ(counted, 2);

    // A clock set back just after a tap opened the page holds nothing back.
    openPage({button({.text = "Open again"}, countingPage)});
    screen.tap("Open again");
    // The time since the opening is now negative. Taken as less than a second, it would block taps
    // for an hour.
    this->clock.setTime(Clock::now().addSecs(-3600));
    screen.tapWithoutLooking(count);
    EXPECT_EQ(counted, 3);
}

TEST_F(Toolkit, AMessageLiesClearOfTheControlThatItSpeaksOf)
{
    // Finds the visible message by its accessible name. If there is none, the empty rectangle
    // touches nothing, so the test must first make sure that the message shows.
    const auto messageArea = [&] {
        for (const QWidget* shown : window.findChildren<QWidget*>()) {
            if (shown->accessibleName() == "Sorry\nNot allowed" && shown->isVisible())
                return shown->geometry();
        }
        return QRect();
    };
    for (const bool atFoot : {true, false}) {
        SCOPED_TRACE(atFoot ? "at the foot" : "at the top");
        // A screen comes between the control and the message, as a PIN screen does.
        Button* refund = button({.text = "Refund"}, [&] {
            openPage({stretch(), button({.text = "Ok"}, [&] {
                          showSnackbar("Sorry", "Not allowed");
                          window.pop();
                      })});
        });
        openPage(atFoot ? std::vector<Item>{stretch(), refund}
                        : std::vector<Item>{refund, stretch()});
        screen.tap("Refund");
        screen.tap("Ok");
        ASSERT_TRUE(screen.shows("Not allowed"));
        settle();
        const QRect control(refund->mapTo(&window, QPoint()), refund->size());
        EXPECT_FALSE(messageArea().intersects(control));
        // At the foot the message must start above the control, and at the top below it, so the
        // two values always differ.
        EXPECT_NE(messageArea().top() > control.top(), atFoot);
    }
}

TEST_F(Toolkit, DraggingAListScrollsItAndTapsNothing)
{
    auto* list = new ListOf<RowText>({.name = "Menu", .columns = 5}, {describeRow, paintRow});
    std::vector<RowText> rows;
    for (int number = 0; number < 500; ++number)
        rows.push_back({.title = QString("Item %1").arg(number), .value = "$5.50"});
    list->setItems(rows);
    QStringList tapped;
    list->onTap([&](const RowText& row, int) { tapped << row.title; });
    list->onLongPress([&](const RowText& row, int) { tapped << "held " + row.title; });
    openPage({list});

    screen.drag("Menu", {0, -200});
    EXPECT_EQ(list->verticalScrollBar()->value(), 200);
    // Setting the rows again, as a reload does, must not throw the list back to its top.
    list->setItems(rows);
    settle();
    EXPECT_EQ(list->verticalScrollBar()->value(), 200);

    screen.doubleTap("Item 499");
    screen.longPress("Item 3");
    // The drag has left no tap here. A list row, unlike a button, takes both taps of a double tap,
    // and a long press counts only as held.
    EXPECT_THAT(tapped, testing::ElementsAre("Item 499", "Item 499", "held Item 3"));
}

TEST_F(Toolkit, AStripThatScrollsSidewaysShowsAnArrowWhereThereIsMore)
{
    std::vector<Item> chips;
    for (const char* name : {"All", "Espresso bar", "Filter", "Tea", "Kids", "Cold brew"}) {
        Button* chip = button({.text = name, .style = ButtonStyle::Chip}, {});
        // A fixed size keeps the chips from shrinking to fit, so the row really is wider than its
        // 420 px strip.
        chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        chips.push_back(chip);
    }
    auto* chipStrip = new SideStrip(row(chips));
    openPage({row({withWidth(420, chipStrip), stretch()}), stretch()});
    ScrollArea* strip = &chipStrip->area();
    // Compares in the viewport's coordinates, so a chip that is cut at either edge does not count.
    const auto whollyInView = [&](const QString& name) {
        for (const auto* chip : strip->widget()->findChildren<QAbstractButton*>()) {
            if (chip->text() == name)
                return strip->viewport()->rect().contains(
                    QRect(chip->mapTo(strip->viewport(), QPoint()), chip->size()));
        }
        return false;
    };

    EXPECT_FALSE(screen.offers("Scroll back"));
    ASSERT_TRUE(screen.offers("Scroll on"));
    EXPECT_FALSE(whollyInView("Cold brew"));
    screen.tap("Scroll on");
    EXPECT_TRUE(whollyInView("Kids"));
    EXPECT_TRUE(whollyInView("Cold brew"));
    EXPECT_FALSE(screen.offers("Scroll on")) << "at the end";
    screen.tap("Scroll back");
    EXPECT_TRUE(whollyInView("All"));
    EXPECT_FALSE(screen.offers("Scroll back"));

    // A strip with room for all of them has none.
    window.resize(1920, 768);
    chipStrip->setFixedWidth(1200);
    settle();
    EXPECT_FALSE(screen.offers("Scroll on") || screen.offers("Scroll back"));
}

TEST_F(Toolkit, TheKeyboardWorksAKeypadAndStaysInsideItsDialog)
{
    auto* beneath = new TextField({.hint = "Name"});
    openPage({beneath});
    screen.fill("Name", "Ana");

    auto amount = window.show<NumberDialog>(NumberRequest{"Cash", "5.00", "$"});
    // The first key replaces the 5.00. After "12.5" the second point is ignored, the 0 fills the
    // second decimal and the 9 finds no room: 12.50.
    screen.type("12.5.09");
    EXPECT_TRUE(screen.has("$12.50"));
    screen.type("\n");
    EXPECT_EQ(finish(std::move(amount)), "12.50");

    auto confirmed = AlertBox::confirmAlert("Sure?");
    // More steps than the dialog has use for: the focus must go round within it. Escape does not
    // close it either, so Enter still confirms.
    for (int step = 0; step < 4; ++step)
        screen.press(Qt::Key_Tab);
    screen.press(Qt::Key_Escape);
    screen.type("\n");
    EXPECT_TRUE(finish(std::move(confirmed)));

    // With the dialogs gone, the focus is back in the field, at the end of its text.
    screen.type("!");
    EXPECT_EQ(beneath->text(), "Ana!");
}

} // namespace
} // namespace vanu::test
