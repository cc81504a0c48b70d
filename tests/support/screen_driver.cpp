#include "support/screen_driver.h"

#include "support/manual_clock.h"
#include "support/paths.h"
#include "ui/list_view.h"
#include "ui/navigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>

namespace vanu::test {
namespace {

void collect(QWidget& widget, QList<QWidget*>& visible)
{
    visible << &widget;
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            collect(*child, visible);
    }
}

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
    if (auto* list = dynamic_cast<ui::ListView*>(&widget)) {
        QStringList texts;
        for (int index = 0; index < list->count(); ++index)
            texts << list->describeItem(index);
        return texts.isEmpty() ? QStringList{list->emptyText()} : texts;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        return {button->text().isEmpty() ? button->accessibleName() : button->text()};
    if (auto* field = qobject_cast<QLineEdit*>(&widget))
        return {field->text().isEmpty() ? field->placeholderText() : field->displayText()};
    if (auto* area = qobject_cast<QPlainTextEdit*>(&widget))
        return {area->toPlainText()};
    if (auto* label = qobject_cast<QLabel*>(&widget))
        return {label->text()};
    return widget.children().isEmpty() ? QStringList{widget.accessibleName()} : QStringList{};
}

struct Target {
    QWidget* widget = nullptr;
    int item = -1;
};

/// Buttons come before list items, and those before fields and anything else with that name.
Target find(const QString& name, const QString& within)
{
    QList<QWidget*> widgets = visibleWidgets(within);
    widgets.removeIf([](const QWidget* widget) { return !widget->isEnabled(); });
    for (QWidget* widget : widgets) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button && (button->text() == name || button->accessibleName() == name))
            return {button};
    }
    for (QWidget* widget : widgets) {
        auto* list = dynamic_cast<ui::ListView*>(widget);
        for (int index = 0; list && index < list->count(); ++index) {
            if (list->describeItem(index).split('\n').contains(name))
                return {list, index};
        }
    }
    for (QWidget* widget : widgets) {
        if (widget->accessibleName() == name && widget != navigator().top())
            return {widget};
    }
    return {};
}

/// Scrolls the target into view and gives its place in the window.
QPoint reach(const Target& target)
{
    QWidget* widget = target.widget;
    for (QWidget* parent = widget; parent; parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(parent); area && area != widget) {
            // The whole widget: for a text field, ensureWidgetVisible shows only its cursor.
            const QPoint middle = widget->mapTo(area->widget(), widget->rect().center());
            area->ensureVisible(middle.x(), middle.y(), widget->width() / 2, widget->height() / 2);
        }
    }
    if (target.item < 0)
        return widget->mapTo(&navigator(), widget->rect().center());
    auto* list = static_cast<ui::ListView*>(widget);
    list->scrollToIndex(target.item);
    const QRect area = list->itemArea(target.item);
    // Near the top, since a selected row may hold buttons lower down.
    return list->viewport()->mapTo(&navigator(), QPoint(area.center().x(), area.top() + 16));
}

QPoint locate(const ScreenDriver& screen, const QString& name, const QString& within)
{
    Target target;
    if (!runUntil([&] { return (target = find(name, within)).widget != nullptr; }))
        throw Error("Nothing to tap named \"" + name + "\" on:\n" + screen.text());
    const QPoint point = reach(target);
    if (!target.widget->isAncestorOf(navigator().childAt(point)))
        throw Error('"' + name + "\" is covered or off the screen");
    return point;
}

QWindow* window()
{
    return navigator().windowHandle();
}

QWidget* focusedWidget()
{
    return navigator().focusWidget() ? navigator().focusWidget() : &navigator();
}

} // namespace

void ScreenDriver::tap(const QString& name, const QString& within)
{
    tapAt(locate(*this, name, within));
}

void ScreenDriver::doubleTap(const QString& name, const QString& within)
{
    QTest::mouseDClick(window(), Qt::LeftButton, {}, locate(*this, name, within));
    settle();
}

void ScreenDriver::longPress(const QString& name, const QString& within)
{
    const QPoint point = locate(*this, name, within);
    QTest::mousePress(window(), Qt::LeftButton, {}, point);
    dynamic_cast<ManualClock&>(Clock::current()).advance(600ms);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, point);
    settle();
}

void ScreenDriver::tapKeys(const QString& keys, const QString& within)
{
    for (const QChar key : keys)
        tap(key, within);
}

void ScreenDriver::tapOutside()
{
    tapAt({navigator().width() / 2, 2});
}

QPoint ScreenDriver::placeOf(const QString& name, const QString& within) const
{
    return locate(*this, name, within);
}

void ScreenDriver::tapAt(QPoint point)
{
    QTest::mouseClick(window(), Qt::LeftButton, {}, point);
    settle();
}

void ScreenDriver::drag(const QString& name, QPoint distance)
{
    const QPoint start = locate(*this, name, {});
    QTest::mousePress(window(), Qt::LeftButton, {}, start);
    QTest::mouseMove(window(), start + distance / 2);
    QTest::mouseMove(window(), start + distance);
    dynamic_cast<ManualClock&>(Clock::current()).advance(100ms);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, start + distance);
    settle();
}

void ScreenDriver::fill(const QString& field, const QString& text)
{
    tap(field);
    QTest::keyClick(focusedWidget(), Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    type(text);
}

void ScreenDriver::type(const QString& text)
{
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
    for (QWidget* overlay : navigator().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (within.isEmpty() && overlay->isVisible() && !ui::View::of(overlay))
            texts << overlay->accessibleName();
    }
    texts.removeAll(QString());
    return texts.join('\n');
}

testing::AssertionResult ScreenDriver::shows(const QString& part)
{
    if (runUntil([&] { return has(part); }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the screen shows:\n" << text().toStdString();
}

bool ScreenDriver::offers(const QString& name, const QString& within) const
{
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
    for (QWidget* widget : visibleWidgets({})) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (!button || (button->width() >= 48 && button->height() >= 48))
            continue;
        const QString name = button->text().isEmpty() ? button->accessibleName() : button->text();
        small << QString("%1 %2x%3").arg(name).arg(button->width()).arg(button->height());
    }
    return small;
}

bool ScreenDriver::showsItsWholeFace(const QString& name) const
{
    settle();
    QWidget* control = find(name, {}).widget;
    if (!control)
        throw Error("No control is named " + name);
    const QImage window = navigator().grab().toImage();
    const QRect area(control->mapTo(&navigator(), QPoint()), control->size());
    const int middle = area.center().y();
    const auto differs = [&](int inside, int outside) {
        return window.pixel(inside, middle) != window.pixel(outside, middle);
    };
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
    return qEnvironmentVariableIsSet("VANU_PICTURES");
}

void ScreenDriver::picture(const QString& name)
{
    if (!takesPictures())
        return;
    const QDir folder(buildPath("tour"));
    folder.mkpath(".");
    for (const bool dark : {!ui::isDarkTheme(), ui::isDarkTheme()}) {
        ui::applyTheme(dark);
        save(folder.filePath(name + (dark ? "-dark.png" : "-light.png")));
    }
}

void ScreenDriver::pictureAtEverySize(const QString& name)
{
    resize(1024, 768);
    picture(name + "-small");
    resize(1080, 1920);
    picture(name + "-portrait");
    resize(1366, 768);
    picture(name);
}

} // namespace vanu::test
