/*
 * Drives the kitchen display from the outside: tickets are stored with arrive, then taps and
 * bump-bar keys act on them, and the results are read from the screen, the controller's lists and
 * the stored marks. Each test starts on an open, empty display. A ticket counts as completed here
 * once its writeKds holds this terminal's id, so bumping and recalling come down to adding and
 * removing that mark. Changes can reach the cards a little later than the store, which is why many
 * checks wait with runUntil. Redrawing and colours are checked through paint events and single
 * pixels.
 */
#include "data/database_controller.h"
#include "kds_fixture.h"
#include "screens/kitchen_display/kds_ticket_card.h"
#include "screens/kitchen_display/whole_item.h"
#include "services/kitchen_display/kds_prefs.h"
#include "store/identity.h"
#include "ui/navigator.h"

#include <QApplication>
#include <QPaintEvent>

#include <map>

namespace vanu::test {
namespace {

class KdsScreen : public KdsFixture {
protected:
    // The display is opened by a call because openDisplay contains an ASSERT, which returns from
    // its function and so cannot stand in a constructor. If it fails, GoogleTest does not run the
    // test's body.
    KdsScreen() { openDisplay(); }

    /// At the kitchen's two usual sizes.
    void pictures(const QString& name)
    {
        // The first picture takes the window at the size it has on entry. The window is left at
        // 1366 x 768, so the steps after a call run at that size.
        screen.picture(name);
        screen.resize(1920, 1080);
        screen.picture(name + "-1920");
        screen.resize(1366, 768);
    }
};

TEST_F(KdsScreen, ShowsEachTicketAsACard)
{
    EXPECT_TRUE(screen.shows("No Data To Show"));
    EXPECT_TRUE(screen.shows("Running ( 0 )"));
    pictures("kitchen-empty");

    arrive({.ticketId = "T1",
            .lines = {{.productId = 101,
                       .count = 2,
                       .note = "extra hot",
                       .modifiers = {{.id = 1, .quantity = 2, .name = "Oat milk", .price = 0.8}},
                       .size = "Large"},
                      {.productId = 405}},
            .tableId = 1,
            .age = 65min,
            .note = "Birthday"});
    arrive({.ticketId = "T2",
            .lines = {{.productId = 301}, {.productId = 201, .count = 3}},
            .type = "ONLINE_DELIVERY",
            .age = 4min});
    // A ticket on hold is still work for the kitchen: it is the third one in "Running ( 3 )".
    arrive({.ticketId = "T3",
            .lines = {{.productId = 402}},
            .type = orderTypes::takeout,
            .status = "HOLD"});
    EXPECT_TRUE(screen.shows("Running ( 3 )"));
    EXPECT_TRUE(screen.shows("2  x  Flat White"));
    EXPECT_TRUE(screen.shows("extra hot"));
    EXPECT_TRUE(screen.shows("Oat milk (2)"));
    EXPECT_TRUE(screen.shows("Dining Table 1"));
    EXPECT_TRUE(screen.shows("Online delivery"));
    EXPECT_TRUE(screen.shows("Order note:  Birthday"));
    pictures("kitchen-three");

    // The remainders give a varied but repeatable crowd. Ticket B6, for example, has three lines
    // of product 103, sits at table 7 and is six minutes old. With the three tickets above, the 37
    // make 40.
    for (int index = 0; index < 37; ++index) {
        arrive({.ticketId = QString("B%1").arg(index),
                .lines = std::vector<Line>(1 + index % 4, Line{.productId = 102 + index % 5}),
                .tableId = index % 3 == 0 ? std::optional<qint64>(1 + index % 8) : std::nullopt,
                .age = std::chrono::minutes(index)});
    }
    EXPECT_TRUE(screen.shows("Running ( 40 )"));
    pictures("kitchen-forty");
}

} // namespace
} // namespace vanu::test

namespace vanu::test {
namespace {

// Only the page on top is searched, and only visible cards count, so the answer is null until the
// card is laid out and while another page covers the display.
KdsTicketCard* cardOf(const QString& ticketId)
{
    // The card has no meta-object of its own, so it is told apart by its C++ type.
    for (auto* widget : navigator().top()->findChildren<QWidget*>()) {
        auto* card = dynamic_cast<KdsTicketCard*>(widget);
        if (card && card->ticket().ticketId() == ticketId && card->isVisible())
            return card;
    }
    return nullptr;
}

QColor headerOf(const QString& ticketId)
{
    // EXPECT is used because ASSERT cannot return from a function with a result. If the card never
    // comes, the caller gets an invalid colour instead of a crash on a null pointer.
    EXPECT_TRUE(runUntil([&] { return cardOf(ticketId) != nullptr; }));
    KdsTicketCard* card = cardOf(ticketId);
    // The sample lies close to the card's top left corner, inside the coloured header. It is taken
    // from a fresh rendering of the card, not from the window.
    return card ? card->grab().toImage().pixelColor(6, 20) : QColor();
}

TEST_F(KdsScreen, ARewrittenLineOrModifierRedrawsOnlyItsOwnCard)
{
    arrive(
        {.ticketId = "T1",
         .lines = {{.modifiers = {{.id = 1, .quantity = 2, .name = "Oat milk", .price = 0.8}}}}});
    arrive({.ticketId = "T2", .lines = {{.productId = 405}}, .age = 1min});
    // This hides the function of the same name on purpose of this test's needs: it looks under the
    // display page whatever is on top, and also finds cards that are not visible.
    const auto cardOf = [](const QString& ticketId) -> QWidget* {
        for (QWidget* child : page()->findChildren<QWidget*>()) {
            const auto* card = dynamic_cast<KdsTicketCard*>(child);
            if (card && card->ticket().ticketId() == ticketId)
                return child;
        }
        return nullptr;
    };
    ASSERT_TRUE(runUntil([&] { return cardOf("T2") != nullptr; }));
    // The address is kept only to be compared at the end. It is not followed, so the comparison
    // stays valid even if the card had been replaced.
    QWidget* other = cardOf("T2");
    auto& db = Registry::find<DatabaseController>();
    // The ticket's own row stays as it was; only its line, then its modifier, is written.
    OrderObject line =
        db.box<OrderObject>().query().equal(&OrderObject::ticketId, QString("T1")).first().value();
    line.productCount = 3;
    // No reload follows here: the write of the line has to reach the card by itself. The
    // modifier's write further down is followed by loadData.
    db.relay().updateOrderFromLocalSync(line);
    EXPECT_TRUE(runUntil([&] { return screen.shows("3  x  Flat White"); }))
        << screen.text().toStdString();
    OrderModifierObject modifier = db.box<OrderModifierObject>()
                                       .query()
                                       .equal(&OrderModifierObject::orderId, line.orderId)
                                       .first()
                                       .value();
    // Only the name changes; the quantity of 2 stays, hence "Soy milk (2)" on the card.
    modifier.modifier = "Soy milk";
    db.relay().updateOrderModifierFromLocalSync(modifier);
    kds().loadData();
    EXPECT_TRUE(runUntil([&] { return screen.shows("Soy milk (2)"); }))
        << screen.text().toStdString();
    EXPECT_EQ(cardOf("T2"), other) << "the card of the unchanged ticket is kept";
}

/// The parts of each card that were drawn, by ticket.
class CardPaints : public QObject {
public:
    // A filter on the application sees the events of every widget, so cards created later are
    // recorded as well. The destructor takes it off again, which bounds the recording to the
    // object's scope.
    CardPaints() { qApp->installEventFilter(this); }
    ~CardPaints() override { qApp->removeEventFilter(this); }

    // It is mutable so that a test can strike out entries it does not care about from a recorder
    // declared const.
    mutable std::map<QString, QRegion> drawn;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* card = dynamic_cast<KdsTicketCard*>(watched);
        // Repeated paints of one card are joined into one region. It is in the card's own
        // coordinates, so its height can be set against the card's.
        if (card && event->type() == QEvent::Paint)
            drawn[card->ticket().ticketId()] += static_cast<QPaintEvent*>(event)->region();
        // False passes the event on. Returning true would swallow it and leave the cards undrawn.
        return false;
    }
};

TEST_F(KdsScreen, DrawsOnlyWhatChanged)
{
    // The ages fall from 20 minutes for K0 to 9 for K11. The new ticket is younger than all of
    // them and joins at the end, so no other card has a reason to move.
    for (int index = 0; index < 12; ++index)
        arrive({.ticketId = QString("K%1").arg(index), .age = std::chrono::minutes(20 - index)});
    ASSERT_TRUE(runUntil([] { return cardOf("K0") != nullptr; }));
    {
        // The inner block ends this recording before the second one starts, so paints caused by
        // the arrival are not mixed with those of the clock tick.
        const CardPaints paints;
        arrive({.ticketId = "New"});
        ASSERT_TRUE(runUntil([this] { return screen.shows("Running ( 13 )"); }));
        // The scroll mark at the right edge, which the new card lengthens, may be drawn over.
        std::erase_if(paints.drawn, [](const auto& entry) {
            return entry.first == "New" || entry.second.boundingRect().width() <= 4;
        });
        EXPECT_EQ(paints.drawn.size(), 0) << "cards that did not change are drawn again";
    }
    const CardPaints paints;
    clock.advance(1s);
    settle();
    const KdsTicketCard* first = cardOf("K0");
    // The check has to stop the test, since at() below would throw if K0 had not been drawn.
    ASSERT_TRUE(paints.drawn.contains("K0")) << "the age goes on";
    EXPECT_LT(paints.drawn.at("K0").boundingRect().height(), first->height() / 3)
        << "only the header is drawn at a tick";
}

TEST_F(KdsScreen, BumpsRecallsAndMovesWithTheBumpBar)
{
    // A display's mark is its terminal id written as text, the same form that writeKds holds.
    const QString here = QString::number(utils::getCurrentTerminal());
    arrive({.ticketId = "A", .writeKds = {"5"}});
    arrive({.ticketId = "B", .age = 1min});
    arrive({.ticketId = "C", .age = 2min});
    // Bumped on another display, still to do here; oldest first.
    EXPECT_EQ(pendingIds(), QStringList({"C", "B", "A"}));

    // The first 6 selects C, the oldest, and the second moves on to B. One comes from the keypad
    // and one from the main keyboard, so both must work.
    press(Qt::Key_6, true);
    press(Qt::Key_6);
    EXPECT_EQ(page()->selectedTicketId(), "B");
    kds().loadData();
    press(Qt::Key_6);
    EXPECT_EQ(page()->selectedTicketId(), "A") << "a reload keeps the keys' place";

    press(Qt::Key_Enter, true);
    // The mark of display 5 stays in front and this display's is added behind it. Only the second
    // one makes the ticket completed here.
    EXPECT_EQ(db().tickets().getTicketById("A")->writeKds, QStringList({"5", here}));
    ASSERT_TRUE(runUntil([] { return completedIds() == QStringList{"A"}; }));
    EXPECT_TRUE(screen.shows("Completed ( 1 )"));

    // Backspace turns to the completed tab, which is tab 1; the keypad's period turns back to tab
    // 0 further down.
    press(Qt::Key_Backspace);
    EXPECT_EQ(page()->tab(), 1);
    EXPECT_TRUE(screen.shows("Retrieved"));
    EXPECT_TRUE(screen.shows("Move To Pending"));
    screen.picture("kitchen-completed");
    screen.tap("Move To Pending", "#A");
    // Recalling removes this display's mark alone, so the other display still has the ticket as
    // done.
    EXPECT_EQ(db().tickets().getTicketById("A")->writeKds, QStringList({"5"}));
    ASSERT_TRUE(runUntil([] { return completedIds().isEmpty(); }));
    press(Qt::Key_Period, true);
    EXPECT_EQ(page()->tab(), 0);

    screen.tap("Done", "#C");
    ASSERT_TRUE(runUntil([] { return pendingIds() == QStringList({"B", "A"}); }));
    // Clear All asks first, and only the Clear of the question bumps the two tickets left. With C,
    // bumped by its own button, that makes three completed.
    screen.tap("Clear All");
    EXPECT_TRUE(screen.shows("Would you like to clear all ?"));
    screen.tap("Clear");
    ASSERT_TRUE(runUntil([] { return pendingIds().isEmpty() && completedIds().size() == 3; }));
    EXPECT_TRUE(screen.shows("No Data To Show"));
}

TEST_F(KdsScreen, TheKeysActOnlyOnTheTabInView)
{
    arrive({.ticketId = "A"});
    // B carries this display's mark from the start, so it is on the completed tab and A is the
    // only card the keys can select on the first.
    arrive({.ticketId = "B", .writeKds = {QString::number(utils::getCurrentTerminal())}});
    press(Qt::Key_6);
    ASSERT_EQ(page()->selectedTicketId(), "A");
    ASSERT_TRUE(runUntil([] { return cardOf("A") != nullptr; }));
    // Two pixels in from the left edge, at half height, the sample hits the card's outline, away
    // from the header and the corners.
    const QColor outline = cardOf("A")->grab().toImage().pixelColor(2, cardOf("A")->height() / 2);
    EXPECT_EQ(outline, QColor(0x21, 0x96, 0xF3)) << "not the red of an overdue ticket";

    press(Qt::Key_Backspace);
    // Turning the tab drops the selection, so the Enter that follows has nothing to act on and A
    // must still be pending after the reload.
    EXPECT_EQ(page()->selectedTicketId(), std::nullopt);
    press(Qt::Key_Enter);
    kds().loadData();
    EXPECT_EQ(pendingIds(), QStringList({"A"})) << "Enter bumped a card that is not in view";
    // On this tab 6 selects B, and Enter recalls it instead of bumping it, so both tickets end up
    // pending.
    press(Qt::Key_6);
    press(Qt::Key_Enter);
    ASSERT_TRUE(runUntil([] { return pendingIds() == QStringList({"A", "B"}); }));
}

TEST_F(KdsScreen, ALongTicketKeepsItsButtonOnScreen)
{
    // Sixty lines, each with a modifier, are too much for any of the sizes below, so the card has
    // to cut its list.
    arrive(
        {.ticketId = "Long",
         .lines = std::vector<Line>(
             60, Line{.productId = 101,
                      .modifiers = {{.id = 1, .quantity = 1, .name = "Oat milk", .price = 0.8}}}),
         .type = orderTypes::takeout});
    ASSERT_TRUE(runUntil([] { return cardOf("Long") != nullptr; }));
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080), QSize(1080, 1920)}) {
        screen.resize(size.width(), size.height());
        const KdsTicketCard* card = cardOf("Long");
        // The card's corner is translated to the page's coordinates, because its own position
        // counts from its parent.
        const QRect onScreen(card->mapTo(page(), QPoint()), card->size());
        EXPECT_LE(onScreen.bottom(), page()->height()) << size.width() << "x" << size.height();
        EXPECT_TRUE(screen.offers("Done", "#Long"));
        EXPECT_TRUE(screen.has("more lines")) << size.width();
    }
    screen.picture("kitchen-long-ticket");
    screen.resize(1366, 768);
    // The whole ticket is opened for the selected card, so 6 has to come before 5.
    press(Qt::Key_6);
    press(Qt::Key_5, true);
    ASSERT_TRUE(runUntil([] { return dynamic_cast<WholeItem*>(navigator().top()) != nullptr; }));
    EXPECT_FALSE(screen.has("more lines")) << "the whole ticket shows all";
}

TEST_F(KdsScreen, OpensTheWholeTicketAndComesBackToOneDisplay)
{
    arrive({.ticketId = "W", .lines = {{.productId = 101, .note = "no foam"}, {.productId = 405}}});
    press(Qt::Key_6);
    // The keypad's 5 puts the view over the display, which is why there is a Back arrow to offer.
    press(Qt::Key_5, true);
    ASSERT_TRUE(runUntil([] { return dynamic_cast<WholeItem*>(navigator().top()) != nullptr; }));
    EXPECT_TRUE(screen.offers("Back"));
    screen.pictureAtEverySize("kitchen-whole-ticket");

    // Enter bumps the ticket without leaving the view, whose button turns to Move To Pending. The
    // second Enter, from the keypad, recalls it.
    press(Qt::Key_Enter);
    EXPECT_TRUE(screen.shows("Move To Pending"));
    EXPECT_TRUE(screen.shows("Retrieved"));
    press(Qt::Key_Enter, true);
    EXPECT_TRUE(screen.shows("Done"));
    EXPECT_FALSE(screen.has("Retrieved"));

    // The id is read from the controller because the store gives it when the line is created. A
    // tick is kept as a preference named after that id, so the card on the display finds the same
    // mark.
    const QString lineId = kds().pendingTickets().front().lines.front().line.id.value();
    screen.tap("Tick 1  x  Flat White");
    EXPECT_TRUE(Pref::getPrefBool(lineId + "ORDER_ID"));

    // Going back, not opening another display over the one below.
    press(Qt::Key_5);
    ASSERT_TRUE(runUntil([] { return page() != nullptr; }));
    EXPECT_EQ(navigator().stack().size(), 1);
    EXPECT_TRUE(screen.offers("Undo 1  x  Flat White", "#W")) << "the mark is the line's";

    // From the main keyboard's 5 the view stands alone, and its 5 opens a new display.
    press(Qt::Key_6);
    press(Qt::Key_5);
    ASSERT_TRUE(runUntil([] { return dynamic_cast<WholeItem*>(navigator().top()) != nullptr; }));
    EXPECT_EQ(navigator().stack().size(), 1);
    press(Qt::Key_5, true);
    ASSERT_TRUE(runUntil([] { return page() != nullptr; }));
    EXPECT_EQ(navigator().stack().size(), 1);
    EXPECT_EQ(page()->selectedTicketId(), std::nullopt);

    // Nor does any other way out leave the kitchen without its cards: alone the view has no
    // arrow, and Escape, like the arrow over the display, goes back to the cards.
    struct Way {
        // True opens the view with the keypad's 5, over the display; false uses the main
        // keyboard's 5, which leaves the view alone in the window.
        bool overTheDisplay;
        // True leaves by the Back arrow, false by Escape.
        bool byArrow;
    };
    // Three of the four combinations are run. Leaving by the arrow when the view stands alone is
    // not possible, as no Back is offered there.
    for (const Way way : {Way{false, false}, Way{true, false}, Way{true, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "over " << way.overTheDisplay << ", by arrow " << way.byArrow);
        press(Qt::Key_6);
        press(Qt::Key_5, way.overTheDisplay);
        ASSERT_TRUE(
            runUntil([] { return dynamic_cast<WholeItem*>(navigator().top()) != nullptr; }));
        EXPECT_EQ(screen.offers("Back"), way.overTheDisplay);
        if (way.byArrow)
            screen.tap("Back");
        else
            press(Qt::Key_Escape);
        ASSERT_TRUE(runUntil([] { return page() != nullptr; }));
        EXPECT_EQ(navigator().stack().size(), 1);
        EXPECT_TRUE(screen.offers("Done", "#W"));
    }
    // The display itself, alone in the window, stays whatever Escape means elsewhere.
    press(Qt::Key_Escape);
    // A page closed by mistake might go only after the key press has returned, so pending work is
    // let through before looking.
    settle();
    EXPECT_TRUE(page() != nullptr && page()->isVisible());
    EXPECT_TRUE(screen.offers("Done", "#W"));
}

TEST_F(KdsScreen, TurnsToTheAlertColourAsTheClockRuns)
{
    arrive({.ticketId = "Old", .age = 10min});
    const QColor calm = headerOf("Old");
    // The ticket goes from 10:00 to 10:59, still ten whole minutes and not over the limit. One
    // more second makes it 11:00 and turns the header.
    clock.advance(59s);
    EXPECT_EQ(headerOf("Old"), calm);
    clock.advance(1s);
    // The wait ends on any colour other than the calm one, and the exact shade is checked
    // afterwards, so a wrong shade is reported by its value and not as a timeout.
    ASSERT_TRUE(runUntil([] { return headerOf("Old") != QColor(0x35, 0x35, 0x35); }));
    EXPECT_EQ(headerOf("Old"), QColor(0xFF, 0x30, 0x08));

    // The age is now past 11 minutes, under the new limit of 20. The next tick of the clock must
    // pick up the changed setting without a reload.
    Pref::set(prefs::kdsAlertDuration, "20");
    clock.advance(1s);
    ASSERT_TRUE(runUntil([] { return headerOf("Old") == QColor(0x35, 0x35, 0x35); }));
}

TEST_F(KdsScreen, ShowsOnlyTheChosenCategories)
{
    arrive({.ticketId = "Mixed", .lines = {{.productId = 101}, {.productId = 301}}});
    arrive({.ticketId = "Kitchen", .lines = {{.productId = 302}}});
    // The leading 0 is dropped when the filter is read, which leaves category 1. "Mixed" keeps its
    // coffee line and stays, while "Kitchen" has no line left and drops out of the pending list.
    Pref::set(prefs::kdsCategories, "0,1");
    kds().loadData();
    EXPECT_EQ(pendingIds(), QStringList({"Mixed"}));
    EXPECT_TRUE(screen.shows("1  x  Flat White"));
    EXPECT_FALSE(screen.has("Eggs Benedict"));

    kds().changeTicketStatus("COMPLETED", "Kitchen");
    kds().loadData();
    EXPECT_EQ(completedIds(), QStringList({"Kitchen"})) << "a done ticket stays without lines";

    Pref::set(prefs::kdsCategories, "");
    kds().loadData();
    EXPECT_TRUE(screen.shows("Eggs Benedict"));
}

} // namespace
} // namespace vanu::test
