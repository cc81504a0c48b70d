/*
 * Finds widgets of the navigator's top view by the texts they show, turns them into window points
 * and sends mouse and key events there through QTest. A named gesture runs through settledPlace
 * and locate, which polls find until something matches and then has reach scroll to it; after the
 * event the driver settles before it returns. The same walk over the visible widgets feeds the
 * reading of text, the target sizes and the layout checks, which picture runs before it saves
 * anything. Steps that let time pass advance the current clock, which must then be a ManualClock.
 */
#include "support/screen_driver.h"

#include "support/manual_clock.h"
#include "support/paths.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/navigator.h"
#include "ui/painting.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>

namespace vanu::test {
namespace {

// Goes depth first, a parent ahead of its children. The widget passed in is added unchecked; a
// hidden child drops out with everything below it.
void collect(QWidget& widget, QList<QWidget*>& visible)
{
    visible << &widget;
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            collect(*child, visible);
    }
}

// With a name in `within`, each widget of that name contributes itself and its visible
// descendants. No such widget, or no top view, gives an empty list, so a caller that polls simply
// goes on waiting.
QList<QWidget*> visibleWidgets(const QString& within)
{
    QList<QWidget*> all;
    if (ui::View* top = navigator().top())
        collect(*top, all);
    if (within.isEmpty())
        return all;
    QList<QWidget*> inside;
    for (QWidget* widget : all) {
        if (widget->accessibleName() == within)
            collect(*widget, inside);
    }
    return inside;
}

QStringList textsOf(QWidget& widget)
{
    // A list speaks for all its items, also those scrolled out of view, and for its empty text
    // when it has none.
    if (auto* list = dynamic_cast<ui::ListView*>(&widget)) {
        QStringList texts;
        for (int index = 0; index < list->count(); ++index)
            texts << list->describeItem(index);
        return texts.isEmpty() ? QStringList{list->emptyText()} : texts;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        return {button->text().isEmpty() ? button->accessibleName() : button->text()};
    // displayText keeps a masked field masked, as on the screen; an empty field shows its hint
    // instead.
    if (auto* field = qobject_cast<QLineEdit*>(&widget))
        return {field->text().isEmpty() ? field->placeholderText() : field->displayText()};
    if (auto* area = qobject_cast<QPlainTextEdit*>(&widget))
        return {area->toPlainText()};
    if (auto* label = qobject_cast<QLabel*>(&widget))
        return {label->text()};
    // Other widgets count only as leaves, so a container does not add its own name to the texts of
    // its children.
    return widget.children().isEmpty() ? QStringList{widget.accessibleName()} : QStringList{};
}

// A null widget means that nothing matched. `item` is an index when the widget is a ListView found
// by one of its items, and -1 when the widget itself is meant.
struct Target {
    QWidget* widget = nullptr;
    int item = -1;
};

/// Buttons come before list items, and those before fields and anything else with that name.
Target find(const QString& name, const QString& within)
{
    QList<QWidget*> widgets = visibleWidgets(within);
    // Disabled widgets never match, so a tap on a button that is still disabled waits until it is
    // enabled.
    widgets.removeIf([](const QWidget* widget) { return !widget->isEnabled(); });
    for (QWidget* widget : widgets) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button && (button->text() == name || button->accessibleName() == name))
            return {button};
    }
    for (QWidget* widget : widgets) {
        auto* list = dynamic_cast<ui::ListView*>(widget);
        for (int index = 0; list && index < list->count(); ++index) {
            // Whole lines are compared: an item described as "Tea\n$2.50" is found by "Tea" or by
            // "$2.50", but not by "2.50". The first match wins.
            if (list->describeItem(index).split('\n').contains(name))
                return {list, index};
        }
    }
    for (QWidget* widget : widgets) {
        // The top view is left out, so a page does not match when it shares its name with the
        // control that is sought.
        if (widget->accessibleName() == name && widget != navigator().top())
            return {widget};
    }
    return {};
}

/// Scrolls the target into view and gives its place in the window.
QPoint reach(const Target& target)
{
    QWidget* widget = target.widget;
    // Walks outward, so with nested scroll areas the inner one scrolls first and the outer one
    // then works with the new position.
    for (QWidget* parent = widget; parent; parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(parent); area && area != widget) {
            // The whole widget: for a text field, ensureWidgetVisible shows only its cursor.
            const QPoint middle = widget->mapTo(area->widget(), widget->rect().center());
            // The margins reach half the size to each side of the middle: a widget of 200 by 40
            // gets 100 and 20.
            area->ensureVisible(middle.x(), middle.y(), widget->width() / 2, widget->height() / 2);
        }
    }
    if (target.item < 0)
        return widget->mapTo(&navigator(), widget->rect().center());
    // The cast holds because `find` sets an item for a ListView alone. The item's area is read
    // after scrolling, which may move it.
    auto* list = static_cast<ui::ListView*>(widget);
    list->scrollToIndex(target.item);
    const QRect area = list->itemArea(target.item);
    // Near the top, since a selected row may hold buttons lower down.
    return list->viewport()->mapTo(&navigator(), QPoint(area.center().x(), area.top() + 16));
}

QPoint locate(const ScreenDriver& screen, const QString& name, const QString& within)
{
    Target target;
    // Each poll searches afresh, since widgets may be replaced while the screen changes; `target`
    // keeps the result of the last one.
    if (!runUntil([&] { return (target = find(name, within)).widget != nullptr; }))
        throw Error("Nothing to tap named \"" + name + "\" on:\n" + screen.text());
    const QPoint point = reach(target);
    // childAt gives the innermost widget at the point, or null outside the window, and
    // isAncestorOf also accepts the widget itself. Anything lying over the target therefore ends
    // in this error instead of taking the tap.
    if (!target.widget->isAncestorOf(navigator().childAt(point)))
        throw Error('"' + name + "\" is covered or off the screen");
    return point;
}

/// A person reads a view that has just opened before touching it. True when time passed.
bool waitForTheTopToSettle()
{
    const Milliseconds left = navigator().unsettledFor();
    // A settled view leaves the clock alone. Otherwise the cast throws std::bad_cast unless the
    // test has installed a ManualClock.
    if (left > 0ms)
        dynamic_cast<ManualClock&>(Clock::current()).advance(left);
    return left > 0ms;
}

/// Where the control is once its view has settled, which may have scrolled it meanwhile.
QPoint settledPlace(const ScreenDriver& screen, const QString& name, const QString& within)
{
    // Locating comes first because it waits for the control to appear; only then is the top view
    // the one whose settling matters.
    const QPoint point = locate(screen, name, within);
    return waitForTheTopToSettle() ? locate(screen, name, within) : point;
}

QWindow* window()
{
    return navigator().windowHandle();
}

// Keys go to the navigator itself when nothing in it has the focus.
QWidget* focusedWidget()
{
    return navigator().focusWidget() ? navigator().focusWidget() : &navigator();
}

} // namespace

void ScreenDriver::tap(const QString& name, const QString& within)
{
    tapWithoutLooking(settledPlace(*this, name, within));
}

void ScreenDriver::doubleTap(const QString& name, const QString& within)
{
    const QPoint point = settledPlace(*this, name, within);
    QTest::mouseDClick(window(), Qt::LeftButton, {}, point);
    settle();
}

void ScreenDriver::longPress(const QString& name, const QString& within)
{
    const QPoint point = settledPlace(*this, name, within);
    QTest::mousePress(window(), Qt::LeftButton, {}, point);
    // The clock moves while the button is down, so code that times the press by this clock sees
    // 600 ms.
    dynamic_cast<ManualClock&>(Clock::current()).advance(600ms);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, point);
    settle();
}

void ScreenDriver::tapKeys(const QString& keys, const QString& within)
{
    // "12.50" becomes five taps, and each looks for its key anew after the tap before has settled.
    for (const QChar key : keys)
        tap(key, within);
}

void ScreenDriver::tapOutside()
{
    // Two pixels below the top edge, halfway across: (683, 2) in a window 1366 wide. A dialog must
    // leave that point free.
    tapAt({navigator().width() / 2, 2});
}

// Looking up the place may scroll and advance the clock. The point is good only until the layout
// or the scroll position changes.
QPoint ScreenDriver::placeOf(const QString& name, const QString& within) const
{
    return settledPlace(*this, name, within);
}

void ScreenDriver::tapAt(QPoint point)
{
    waitForTheTopToSettle();
    tapWithoutLooking(point);
}

void ScreenDriver::tapWithoutLooking(QPoint point)
{
    QTest::mouseClick(window(), Qt::LeftButton, {}, point);
    settle();
}

void ScreenDriver::drag(const QString& name, QPoint distance)
{
    const QPoint start = settledPlace(*this, name, {});
    QTest::mousePress(window(), Qt::LeftButton, {}, start);
    // Moves in two steps, so the widget sees the pointer on its way: a distance of (0, -300)
    // passes 150 px above the start before it reaches 300.
    QTest::mouseMove(window(), start + distance / 2);
    QTest::mouseMove(window(), start + distance);
    dynamic_cast<ManualClock&>(Clock::current()).advance(100ms);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, start + distance);
    settle();
}

void ScreenDriver::fill(const QString& field, const QString& text)
{
    tap(field);
    // Select all and delete go to the focused widget, so the field has to take the focus from the
    // tap. Deleting first also leaves a field empty when `text` is empty.
    QTest::keyClick(focusedWidget(), Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    type(text);
}

void ScreenDriver::type(const QString& text)
{
    // The focus is asked for again at each character, so typing follows it when Enter moves it to
    // another field. Enter is sent as a real key and settles at once; the other characters carry
    // only their text and settle together at the end.
    for (const QChar character : text) {
        if (character == '\n')
            press(Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, focusedWidget(), Qt::Key_unknown, character, {});
    }
    settle();
}

void ScreenDriver::press(Qt::Key key)
{
    QTest::keyClick(focusedWidget(), key);
    settle();
}

QString ScreenDriver::text(const QString& within) const
{
    QStringList texts;
    for (QWidget* widget : visibleWidgets(within))
        texts << textsOf(*widget);
    // Direct children of the navigator that belong to no view, such as the snackbar, lie outside
    // the top view's tree. They are read by accessible name, and only when the whole screen is
    // asked for.
    for (QWidget* overlay : navigator().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (within.isEmpty() && overlay->isVisible() && !ui::View::of(overlay))
            texts << overlay->accessibleName();
    }
    // Widgets with nothing to say would otherwise leave blank lines.
    texts.removeAll(QString());
    return texts.join('\n');
}

testing::AssertionResult ScreenDriver::shows(const QString& part)
{
    if (runUntil([&] { return has(part); }))
        return testing::AssertionSuccess();
    // The screen is read again here, so the message tells what stood there when the wait ran out.
    return testing::AssertionFailure() << "the screen shows:\n" << text().toStdString();
}

bool ScreenDriver::offers(const QString& name, const QString& within) const
{
    // Shares `find` with the taps, so a disabled control is not offered. Unlike a tap, it does not
    // scroll or check whether something covers the control.
    return find(name, within).widget != nullptr;
}

void ScreenDriver::resize(int width, int height)
{
    navigator().resize(width, height);
    settle();
}

QStringList ScreenDriver::smallTargets() const
{
    QStringList small;
    const auto measure = [&](const QString& name, QSize size) {
        // One short side is enough: with the limit at 48, a button of 47 by 60 is listed as "Pay
        // 47x60" and one of 48 by 48 is not.
        if (size.width() < m_smallestTarget || size.height() < m_smallestTarget)
            small << QString("%1 %2x%3").arg(name).arg(size.width()).arg(size.height());
    };
    for (QWidget* widget : visibleWidgets({})) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // Buttons for which hasGivenSize holds are exempt from the limit.
            if (!ui::hasGivenSize(*button))
                measure(button->text().isEmpty() ? button->accessibleName() : button->text(),
                        button->size());
        } else if (auto* list = dynamic_cast<ui::ListView*>(widget)) {
            // The tiles and rows in view, or the switches and ticks that they paint.
            const QRect view = list->viewport()->rect();
            for (int index = 0; index < list->count(); ++index) {
                // An item partly in view still counts, and its targets are measured at their full
                // size, not at the part that shows.
                if (!list->itemArea(index).intersects(view))
                    continue;
                for (const QRect& target : list->tapTargets(index))
                    measure(list->describeItem(index).section('\n', 0, 0), target.size());
            }
        }
    }
    return small;
}

bool ScreenDriver::showsItsWholeFace(const QString& name) const
{
    settle();
    QWidget* control = find(name, {}).widget;
    // Settling does not wait for a control to come, so one that is missing now is an error at
    // once.
    if (!control)
        throw Error("No control is named " + name);
    // The picture is indexed with widget coordinates, which match its pixels at a device pixel
    // ratio of 1.
    const QImage window = navigator().grab().toImage();
    const QRect area(control->mapTo(&navigator(), QPoint()), control->size());
    const int middle = area.center().y();
    const auto differs = [&](int inside, int outside) {
        return window.pixel(inside, middle) != window.pixel(outside, middle);
    };
    // For a control from x 100 to 149 this compares pixel 102 with 98 and 147 with 151. Both sides
    // must differ, so a face that blends into the page on one side fails.
    return differs(area.left() + 2, area.left() - 2) && differs(area.right() - 2, area.right() + 2);
}

void ScreenDriver::save(const QString& pngFile)
{
    settle();
    if (!navigator().grab().save(pngFile))
        throw Error("Cannot write " + pngFile);
}

bool ScreenDriver::takesPictures()
{
    // The variable counts as set even when its value is empty.
    return qEnvironmentVariableIsSet("VANU_PICTURES");
}

namespace {

// The widgets that layoutFaults holds to their room. Labels are not among them, as cutText checks
// those; scroll areas are, so a list must fit even though its contents need not.
bool isControl(const QWidget& widget)
{
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget)
           || qobject_cast<const QPlainTextEdit*>(&widget)
           || qobject_cast<const QComboBox*>(&widget)
           || qobject_cast<const QAbstractSpinBox*>(&widget)
           || qobject_cast<const QAbstractSlider*>(&widget)
           || qobject_cast<const QAbstractScrollArea*>(&widget);
}

QString nameOf(const QWidget& widget)
{
    const QStringList texts = textsOf(const_cast<QWidget&>(widget));
    const QString text = texts.isEmpty() ? QString() : texts.front();
    // Both values go into one call of arg, so a "%2" inside a widget's text is not taken for a
    // placeholder.
    return QString("\"%1\" (%2)")
        .arg(text.isEmpty() ? widget.accessibleName() : text.left(40),
             widget.metaObject()->className());
}

/// The part of `top` in which the widget can be seen; a scrolled list shows the rest by scrolling,
/// so within one only the list itself must fit.
std::optional<QRect> roomOf(const QWidget& widget, const QWidget& top)
{
    QRect room = top.rect();
    for (const QWidget* parent = widget.parentWidget(); parent && parent != &top;
         parent = parent->parentWidget()) {
        // Under a viewport there is no fixed room, so the caller skips the widget.
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
            area && area->viewport() == parent)
            return std::nullopt;
        // Each parent can only narrow the room: in a page 400 wide, a panel from x 100 that is 500
        // wide leaves 300. All rectangles are in the coordinates of `top`.
        room &= QRect(parent->mapTo(&top, QPoint()), parent->size());
    }
    return room;
}

bool showsMoney(const QString& text)
{
    // Matches "$5", "$ -3" and "12.50", but not "12.5" or "1.250", as the last part wants exactly
    // two decimals.
    static const QRegularExpression money(R"(\$\s*-?\d|\d\.\d\d(?!\d))");
    return money.match(text).hasMatch();
}

/// A text that its label shows only in part: wrapped onto more lines than its height holds, or a
/// price on one line wider than the label. The toolkit's own labels cut a line with "…", which
/// painting reports.
std::optional<QString> cutText(const QLabel& label)
{
    const QString text = label.text();
    if (text.isEmpty() || label.width() <= 0)
        return std::nullopt;
    if (label.wordWrap()) {
        // Short by half a line, a line is hidden or cut across its letters; by less, only the
        // space between the lines is.
        const int needed = label.heightForWidth(label.width());
        // With a line spacing of 20, a text that needs 60 px is reported at a height of 50 and
        // passes at 51.
        if (needed - label.height() >= label.fontMetrics().lineSpacing() / 2)
            return QString("wrapped onto %1 px of its %2: %3")
                .arg(needed)
                .arg(label.height())
                .arg(text.left(40));
        return std::nullopt;
    }
    const int needed = label.fontMetrics().horizontalAdvance(text);
    if (!dynamic_cast<const ui::Label*>(&label) && showsMoney(text)
        && needed > label.contentsRect().width())
        return QString("%1 px wide in its %2: %3")
            .arg(needed)
            .arg(label.contentsRect().width())
            .arg(text.left(40));
    return std::nullopt;
}

} // namespace

// Measures the page as it stands, without settling first. An empty list means no faults, or no top
// view to look at.
QStringList ScreenDriver::layoutFaults() const
{
    QStringList faults;
    ui::View* top = navigator().top();
    if (!top)
        return faults;
    for (QWidget* widget : visibleWidgets({})) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (const std::optional<QString> cut = cutText(*label))
                faults << "text cut: " + *cut;
        }
        // The top view is the measure for the others, so it is not checked against itself.
        if (widget == top || !isControl(*widget))
            continue;
        const std::optional<QRect> room = roomOf(*widget, *top);
        const QRect place(widget->mapTo(top, QPoint()), widget->size());
        if (room && !room->contains(place))
            faults << QString("outside its page: %1 at %2,%3 %4x%5, room %6,%7 %8x%9")
                          .arg(nameOf(*widget))
                          .arg(place.x())
                          .arg(place.y())
                          .arg(place.width())
                          .arg(place.height())
                          .arg(room->x())
                          .arg(room->y())
                          .arg(room->width())
                          .arg(room->height());
    }
    // Painting is where a text learns that it does not fit.
    constexpr int titleSize = 20;
    QStringList cut;
    // The callback runs for the cut texts that painting reports. It keeps prices of any size and
    // other texts from 20 px up, each text once however often it is painted.
    ui::watchElisions([&](const QString& text, int pixelSize) {
        if ((showsMoney(text) || pixelSize >= titleSize) && !cut.contains(text))
            cut << text;
    });
    // Only the painting that grab forces is wanted; the image is thrown away.
    std::ignore = top->grab();
    // The callback refers to the local `cut`, so it has to be removed before this method returns.
    ui::watchElisions(nullptr);
    for (const QString& text : cut)
        faults << "cut with \"…\": " + text;
    for (const QString& small : smallTargets())
        faults << "smaller than " + QString::number(m_smallestTarget) + " px: " + small;
    return faults;
}

void ScreenDriver::picture(const QString& name)
{
    const QStringList faults = layoutFaults();
    // EXPECT_TRUE lets the test go on, so the pictures are still saved when there are faults. The
    // check runs without VANU_PICTURES too.
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(name) << " at " << navigator().width() << "x"
                                  << navigator().height() << ":\n"
                                  << qPrintable(faults.join('\n'));
    if (!takesPictures())
        return;
    const QDir folder(buildPath("tour"));
    folder.mkpath(".");
    // Both values are read before the first applyTheme. The loop thus starts with the other theme
    // and ends with the one in use before: from dark it saves light, then dark.
    for (const bool dark : {!ui::isDarkTheme(), ui::isDarkTheme()}) {
        ui::applyTheme(dark);
        save(folder.filePath(name + (dark ? "-dark.png" : "-light.png")));
    }
}

void ScreenDriver::pictureAtEverySize(const QString& name)
{
    // Each call of `picture` also checks the layout, so faults that show at one size alone are
    // found, and the size stands in the message.
    resize(1024, 768);
    picture(name + "-small");
    resize(1080, 1920);
    picture(name + "-portrait");
    resize(1366, 768);
    picture(name);
}

} // namespace vanu::test
