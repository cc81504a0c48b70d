// Lists and grids of any length: the items are values, and only those in view are painted.
#pragma once

#include "base/clock.h"
#include "ui/action.h"
#include "ui/icon.h"
#include "ui/theme.h"

#include <QListView>

#include <vector>

namespace vanu::ui {

/// Where and how an item is painted. The list itself shades an item that is pressed.
struct Cell {
    QRect area;
    int index = 0;
    bool selected = false;
};

struct ListOptions {
    /// The accessible name.
    QString name;
    QString emptyText;
    Icon emptyIcon = Icon::Inbox;
    int itemHeight = 56;
    /// More than one makes a grid.
    int columns = 1;
    /// When above 0, a grid has as many columns as fit at this width.
    int leastItemWidth = 0;
    int spacing = gap;
};

/// The part of ListOf that does not depend on the item type.
class ListView : public QListView {
public:
    void setColumns(int columns);
    void setItemHeight(int height);
    void setEmptyText(const QString& text);
    [[nodiscard]] const QString& emptyText() const { return m_options.emptyText; }
    [[nodiscard]] int columns() const;
    [[nodiscard]] int itemWidth() const;
    /// How high the list is with that many rows of items of the height of its options in view.
    [[nodiscard]] int heightOfRows(double rows) const;

    /// -1 selects nothing. A tap does not select by itself.
    void setSelectedIndex(int index);
    [[nodiscard]] int selectedIndex() const { return m_selected; }
    void scrollToIndex(int index);

    /// In the coordinates of `viewport()`, which may hold real controls laid over an item.
    [[nodiscard]] QRect itemArea(int index) const;
    /// Where the last tap fell, within its item's area. For items with several targets.
    [[nodiscard]] QPoint tapPoint() const { return m_tapPoint; }
    /// Where the item takes taps, in the coordinates of `viewport()`: its whole area, or the
    /// targets that its look paints; none where the list takes no taps.
    [[nodiscard]] std::vector<QRect> tapTargets(int index) const;

    /// Measures and paints again, after something that the items' look depends on has changed.
    void refresh();

    [[nodiscard]] virtual int count() const = 0;
    [[nodiscard]] virtual QString describeItem(int index) const = 0;

protected:
    explicit ListView(ListOptions options);

    virtual void paintItem(QPainter& painter, const Cell& cell) const = 0;
    /// 0 for the height of the options.
    [[nodiscard]] virtual int measureItem(int index, int width) const = 0;
    virtual void tapped(int index) = 0;
    /// False when long presses mean nothing here.
    virtual bool longPressed(int index) = 0;
    [[nodiscard]] virtual std::vector<QRect> targetsWithin(const Cell& cell) const = 0;

    /// Runs `change`, which replaces the items. The scroll position stays.
    void resetItems(const std::function<void()>& change);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Model;
    class Delegate;

    void setPressed(int index);
    void keepRoomForScrollMark();
    [[nodiscard]] QRect areaWithin(const QRect& slot, int index) const;

    ListOptions m_options;
    Model* m_model;
    int m_selected = -1;
    int m_pressed = -1;
    QPoint m_tapPoint;
    Timer m_longPress;
};

template <typename T>
struct ItemLook {
    /// Every text that the item shows, its main one first, one per line. This is the accessible
    /// name, by which tests also find and read it.
    std::function<QString(const T&)> describe;
    std::function<void(QPainter&, const T&, const Cell&)> paint;
    /// Only for rows of differing heights.
    std::function<int(const T&, const Cell&)> height;
    /// Only for items that take taps on painted targets of their own, such as switches, rather
    /// than anywhere.
    std::function<std::vector<QRect>(const T&, const Cell&)> targets;
};

template <typename T>
class ListOf : public ListView {
public:
    ListOf(ListOptions options, ItemLook<T> look)
        : ListView(std::move(options)), m_look(std::move(look))
    {
        setUniformItemSizes(!m_look.height);
    }

    void setItems(std::vector<T> items)
    {
        resetItems([&] {
            m_items = std::move(items);
            m_make = nullptr;
        });
    }
    /// Shows `count` items, each made by `make` only when it is first needed, as when it comes
    /// into view: for lists so long that making every item would cost more than showing some.
    void setItemsMadeOnDemand(int count, std::function<T(int)> make)
    {
        resetItems([&] {
            m_items.assign(static_cast<std::size_t>(count), T{});
            m_made.assign(static_cast<std::size_t>(count), false);
            m_make = std::move(make);
        });
    }
    /// Shows those items and hands back the ones shown before, whose room can be used again.
    void swapItems(std::vector<T>& items)
    {
        resetItems([&] {
            makeAll();
            m_items.swap(items);
            m_make = nullptr;
        });
    }
    void setItem(int index, T item)
    {
        m_items.at(index) = std::move(item);
        if (m_make)
            m_made.at(index) = true;
        refresh();
    }
    [[nodiscard]] const std::vector<T>& items() const
    {
        makeAll();
        return m_items;
    }
    [[nodiscard]] const T& item(int index) const
    {
        if (m_make && !m_made.at(index)) {
            m_items[index] = m_make(index);
            m_made[index] = true;
        }
        return m_items.at(index);
    }

    /// The handlers get a copy of the item and its index.
    void onTap(Handler<T, int> handler) { m_tap = std::move(handler); }
    void onLongPress(Handler<T, int> handler) { m_longPress = std::move(handler); }

    [[nodiscard]] int count() const override { return static_cast<int>(m_items.size()); }
    [[nodiscard]] QString describeItem(int index) const override
    {
        return m_look.describe(item(index));
    }

private:
    void paintItem(QPainter& painter, const Cell& cell) const override
    {
        m_look.paint(painter, item(cell.index), cell);
    }
    [[nodiscard]] int measureItem(int index, int width) const override
    {
        const Cell cell{{0, 0, width, 0}, index, index == selectedIndex()};
        return m_look.height ? m_look.height(item(index), cell) : 0;
    }
    void tapped(int index) override { m_tap.launch(*this, item(index), index); }
    bool longPressed(int index) override
    {
        m_longPress.launch(*this, item(index), index);
        return static_cast<bool>(m_longPress);
    }
    [[nodiscard]] std::vector<QRect> targetsWithin(const Cell& cell) const override
    {
        if (!m_tap && !m_longPress)
            return {};
        return m_look.targets ? m_look.targets(item(cell.index), cell)
                              : std::vector<QRect>{cell.area};
    }
    void makeAll() const
    {
        for (int index = 0; m_make && index < count(); ++index)
            std::ignore = item(index);
    }

    ItemLook<T> m_look;
    // Made on demand, when `m_make` is set.
    mutable std::vector<T> m_items;
    mutable std::vector<bool> m_made;
    std::function<T(int)> m_make;
    Handler<T, int> m_tap;
    Handler<T, int> m_longPress;
};

/// The usual row: an icon, a title over a subtitle, and a value at the end. Any may be empty.
struct RowText {
    QString title;
    QString subtitle;
    QString value;
    Icon icon = Icon::None;
    /// A letter in a circle, in place of the icon.
    QString badge;
    Tone valueTone = Tone::Text;
    /// Painted faintly, for a row that is listed but not the point of the list.
    bool faded = false;
    /// Without the card behind it, unless it is selected: for lists that alternate.
    bool bare = false;
};

[[nodiscard]] QString describeRow(const RowText& row);
void paintRow(QPainter& painter, const RowText& row, const Cell& cell);
/// Where the row's title lies within the item's area, for a title that takes taps of its own.
[[nodiscard]] QRect rowTitleArea(const RowText& row, QRect area);
/// The raised card behind a row or tile, outlined while selected.
void paintCard(QPainter& painter, const Cell& cell);

/// A switch at the end of a row, after its caption.
struct RowSwitch {
    QString caption;
    bool on = false;
};

/// A row whose title is followed by switches, each a target of its own.
struct SwitchRow {
    QString title;
    std::vector<RowSwitch> switches;
};

[[nodiscard]] QString describeSwitchRow(const SwitchRow& row);
void paintSwitchRow(QPainter& painter, const SwitchRow& row, const Cell& cell);
/// Where each switch of the row, with its caption, takes taps within the item's area.
[[nodiscard]] std::vector<QRect> switchAreas(const SwitchRow& row, QRect area);
/// The switch of the row under a point within the item's area, if any.
[[nodiscard]] std::optional<int> switchAt(const SwitchRow& row, QRect area, QPoint point);

/// The look of a list whose items are usual rows.
template <typename T>
[[nodiscard]] ItemLook<T> rowLook(std::function<RowText(const T&)> textOf)
{
    return {[textOf](const T& item) { return describeRow(textOf(item)); },
            [textOf](QPainter& painter, const T& item, const Cell& cell) {
                paintRow(painter, textOf(item), cell);
            }};
}

/// The look of a list whose items are rows of switches, each switch a target of its own.
template <typename T>
[[nodiscard]] ItemLook<T> switchRowLook(std::function<SwitchRow(const T&)> rowOf)
{
    return {.describe = [rowOf](const T& item) { return describeSwitchRow(rowOf(item)); },
            .paint = [rowOf](QPainter& painter, const T& item,
                             const Cell& cell) { paintSwitchRow(painter, rowOf(item), cell); },
            .targets = [rowOf](const T& item,
                               const Cell& cell) { return switchAreas(rowOf(item), cell.area); }};
}

} // namespace vanu::ui
