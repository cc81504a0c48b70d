/*
 * Shows items as rows or a grid on top of QListView, with its own painting, selection and taps.
 * The model only tells Qt how many rows there are; the delegate asks the list's virtual methods to
 * measure and paint each one. New items come in through resetItems, and a press is remembered
 * until the release turns it into a tap. The functions further down paint the usual rows and
 * switch rows, and work out their tap areas from the same geometry as the painting.
 */
#include "ui/list_view.h"

#include "base/error_report.h"
#include "ui/drag_scroller.h"
#include "ui/painting.h"

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QMouseEvent>
#include <QScrollBar>

namespace vanu::ui {

/// Qt lays out every row it is told of, so a list of the whole menu tells it of a part at a time:
/// more as the view scrolls to the end of what it has.
class ListView::Model : public QAbstractListModel {
public:
    explicit Model(ListView& list) : QAbstractListModel(&list), m_list(list) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_rows; }

    bool canFetchMore(const QModelIndex& parent) const override
    {
        return !parent.isValid() && m_rows < m_list.count();
    }
    void fetchMore(const QModelIndex& parent) override
    {
        if (!parent.isValid())
            load(m_rows + rowsAtATime);
    }
    /// Up to that many rows, if there are as many.
    void load(int rows)
    {
        // With 2,500 items, successive fetches bring the rows to 1,000, 2,000 and 2,500. Nothing
        // is announced when no row is new, as the range below would be empty.
        rows = std::min(rows, m_list.count());
        if (rows <= m_rows)
            return;
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Qt gets only the accessible text from here; the delegate paints straight from the list.
        return role == Qt::AccessibleTextRole ? m_list.describeItem(index.row()) : QVariant();
    }

    void reset(const std::function<void()>& change)
    {
        // The items must change between begin and end, so that Qt drops its old indexes first and
        // then reads a row count that fits the new items.
        beginResetModel();
        change();
        m_rows = std::min(m_list.count(), rowsAtATime);
        endResetModel();
    }

private:
    static constexpr int rowsAtATime = 1'000;

    ListView& m_list;
    int m_rows = 0;
};

class ListView::Delegate : public QAbstractItemDelegate {
public:
    explicit Delegate(ListView& list) : QAbstractItemDelegate(&list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const int row = index.row();
        // The rectangle from Qt is the whole slot, so the spacing is cut off before anything is
        // painted.
        const Cell cell{m_list.areaWithin(option.rect, row), row, row == m_list.m_selected};
        painter->save();
        runReportingErrors([&] { m_list.paintItem(*painter, cell); });
        // Undoes whatever the item did to the painter before the shade and focus outline go on
        // top.
        painter->restore();
        if (row == m_list.m_pressed)
            shadePressed(*painter, cell.area);
        if (option.state & QStyle::State_HasFocus)
            outlineRounded(*painter, cell.area, Tone::Text);
    }

    // A slot holds the item and the spacing below it. Qt wraps a row that is exactly full.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const int measured = m_list.measureItem(index.row(), m_list.itemWidth());
        // With 600 pixels and 3 columns a slot is 599 / 3 = 199 wide, and three take 597, short of
        // a full row. A measured height of 0 falls back to the options.
        return {(m_list.viewport()->width() - 1) / m_list.columns(),
                (measured > 0 ? measured : m_list.m_options.itemHeight) + m_list.m_options.spacing};
    }

private:
    ListView& m_list;
};

ListView::ListView(ListOptions options) : m_options(std::move(options)), m_model(new Model(*this))
{
    makeTouchScrollable(*this);
    keepRoomForScrollMark();
    setAccessibleName(m_options.name);
    setFocusPolicy(Qt::TabFocus);
    // Qt's selection is off because m_selected holds the selected item.
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setVerticalScrollMode(ScrollPerPixel);
    // Slots run left to right and wrap, which makes a grid; with one column each slot nearly fills
    // the width, so each gets a row of its own.
    setFlow(LeftToRight);
    setWrapping(true);
    setItemDelegate(new Delegate(*this));
    setModel(m_model);
}

void ListView::setColumns(int columns)
{
    m_options.columns = columns;
    // The margin changes the viewport's width, from which the refresh then works out the items'
    // widths.
    keepRoomForScrollMark();
    refresh();
}

void ListView::keepRoomForScrollMark()
{
    // A grid's last tiles end at the edge, where the mark would lie over their faces.
    const bool grid = m_options.columns > 1 || m_options.leastItemWidth > 0;
    setViewportMargins(0, 0, grid ? scrollMarkWidth + scrollMarkWidth : 0, 0);
}

int ListView::heightOfRows(double rows) const
{
    // Each row counts its spacing too: 2.5 rows of 56 with a spacing of 8 give 160.
    return qRound(rows * (m_options.itemHeight + m_options.spacing));
}

void ListView::setItemHeight(int height)
{
    m_options.itemHeight = height;
    refresh();
}

void ListView::setEmptyText(const QString& text)
{
    m_options.emptyText = text;
    viewport()->update();
}

int ListView::columns() const
{
    // The last column needs no spacing after it, so one spacing is added to the width. At 620
    // wide, a least width of 200 and a spacing of 10 give 630 / 210 = 3 columns. A least width
    // above 0 overrides the fixed number of columns.
    const int pitch = m_options.leastItemWidth + m_options.spacing;
    return std::max(1, m_options.leastItemWidth > 0
                           ? (viewport()->width() + m_options.spacing) / pitch
                           : m_options.columns);
}

int ListView::itemWidth() const
{
    return (viewport()->width() + m_options.spacing) / columns() - m_options.spacing;
}

void ListView::setSelectedIndex(int index)
{
    // Everything is measured again, not just repainted, because an item's height may depend on
    // whether it is selected.
    if (std::exchange(m_selected, index) != index)
        refresh();
}

void ListView::scrollToIndex(int index)
{
    // The model may not have reached this row yet, and scrollTo needs both the row and its
    // laid-out position.
    m_model->load(index + 1);
    executeDelayedItemsLayout();
    scrollTo(m_model->index(index));
}

QRect ListView::itemArea(int index) const
{
    return areaWithin(visualRect(m_model->index(index)), index);
}

// Items are spread so that the first and last columns touch the list's edges.
QRect ListView::areaWithin(const QRect& slot, int index) const
{
    // Multiplying before dividing keeps rounding from adding up. At 601 wide with a spacing of 10
    // and 3 columns, the items are 193 wide and start at 0, 203 and 407; dividing first would put
    // the last at 406.
    const int left = index % columns() * (viewport()->width() + m_options.spacing) / columns();
    return {left, slot.top(), itemWidth(), slot.height() - m_options.spacing};
}

std::vector<QRect> ListView::tapTargets(int index) const
{
    return targetsWithin({itemArea(index), index, index == m_selected});
}

// Laid out at once rather than a moment later, which would paint the whole list a second time.
void ListView::refresh()
{
    // Executing does nothing unless a layout is pending, so one is scheduled first.
    scheduleDelayedItemsLayout();
    executeDelayedItemsLayout();
    viewport()->update();
}

void ListView::resetItems(const std::function<void()>& change)
{
    // A finger stays on its item through a reload that leaves the item in place.
    const QString pressed = m_pressed >= 0 ? describeItem(m_pressed) : QString();
    m_model->reset(change);
    // The range is checked first, as only existing items can be described. An item counts as the
    // same if its text at that index is unchanged.
    if (m_pressed >= count() || (m_pressed >= 0 && describeItem(m_pressed) != pressed))
        setPressed(-1);
    // The selection goes by index alone: it stays on the same position, whatever item is there
    // now, unless the list has become too short.
    if (m_selected >= count())
        m_selected = -1;
    executeDelayedItemsLayout(); // As a refresh does.
}

void ListView::paintEvent(QPaintEvent* event)
{
    if (count() > 0) {
        QListView::paintEvent(event);
        return;
    }
    if (m_options.emptyText.isEmpty())
        return;
    QPainter painter(viewport());
    const QRect area = viewport()->rect().adjusted(padding, 0, -padding, 0);
    const int middle = area.center().y();
    // The icon runs from 44 above the middle to 4 below it, which leaves 8 before the text.
    drawIcon(painter, {area.left(), middle - 44, area.width(), 48}, m_options.emptyIcon, Tone::Line,
             48);
    drawWrappedText(painter, {area.left(), middle + 12, area.width(), 48}, m_options.emptyText,
                    text::muted, Qt::AlignHCenter | Qt::AlignTop);
}

void ListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    refresh();
}

void ListView::setPressed(int index)
{
    // Any change of the pressed item ends the wait for a long press.
    m_longPress.stop();
    // Both the item that was pressed and the new one are repainted. The old index may lie past the
    // end after a reload, hence the check.
    for (const int changed : {std::exchange(m_pressed, index), index}) {
        if (changed >= 0 && changed < count())
            viewport()->update(itemArea(changed));
    }
}

void ListView::mousePressEvent(QMouseEvent* event)
{
    // The press is not passed on to QListView, so its own selecting and dragging never start. Off
    // the items, the row is -1.
    setPressed(indexAt(event->pos()).row());
    if (m_pressed >= 0) {
        m_longPress.startOnce(longPressTime, [this] {
            // A long press that was handled clears the pressed item, so the release that follows
            // is no tap. Otherwise the release still taps.
            if (longPressed(m_pressed))
                setPressed(-1);
        });
    }
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this in place of the second press, so two quick taps count as two.
    mousePressEvent(event);
}

void ListView::mouseReleaseEvent(QMouseEvent* event)
{
    const int pressed = m_pressed;
    setPressed(-1);
    // A finger that has moved to another item, or off the items, taps nothing.
    if (pressed >= 0 && pressed == indexAt(event->pos()).row()) {
        // Set before the tap, so that its handler can read where within the item it fell.
        m_tapPoint = event->pos() - itemArea(pressed).topLeft();
        tapped(pressed);
    }
}

void ListView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool chooses = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // The current index is the row that Qt moves with the arrow keys. Keys that type text are
    // ignored, which passes them to the parent widget instead of QListView's search by typing.
    if (chooses && currentIndex().isValid())
        tapped(currentIndex().row());
    else if (event->text().isEmpty())
        QListView::keyPressEvent(event);
    else
        event->ignore();
}

QString describeRow(const RowText& row)
{
    QStringList lines{row.title, row.subtitle, row.value};
    // Empty parts leave no blank line: a title "Tea" with only the value "2.50" gives two lines.
    lines.removeAll(QString());
    return lines.join('\n');
}

void paintCard(QPainter& painter, const Cell& cell)
{
    fillRounded(painter, cell.area, Tone::Raised);
    if (cell.selected)
        outlineRounded(painter, cell.area, Tone::AccentText);
}

namespace {

constexpr int badgeSize = 40;

/// What is left of the row's area for its title and subtitle.
QRect textArea(const RowText& row, QRect area)
{
    // These steps mirror what paintRow draws, with the badge again taking precedence over the
    // icon. The 36 is the icon's width of 24 and a distance of 12.
    area.adjust(padding, 0, -padding, 0);
    if (!row.badge.isEmpty())
        area.adjust(badgeSize + padding, 0, 0, 0);
    else if (row.icon != Icon::None)
        area.adjust(36, 0, 0, 0);
    if (!row.value.isEmpty())
        area.adjust(0, 0, -textWidth(row.value, text::strong) - gap, 0);
    return area;
}

} // namespace

void paintRow(QPainter& painter, const RowText& row, const Cell& cell)
{
    painter.save();
    // Set before the card is painted, so that it fades along with the text.
    if (row.faded)
        painter.setOpacity(0.2);
    if (!row.bare || cell.selected)
        paintCard(painter, cell);
    const QRect area = cell.area.adjusted(padding, 0, -padding, 0);
    if (!row.badge.isEmpty()) {
        // The 1 makes up for QRect::center rounding down: in a row of 56 from 0, the centre is 27
        // and the circle starts at 8, leaving 8 above and below.
        const QRect circle(area.left(), area.center().y() - badgeSize / 2 + 1, badgeSize,
                           badgeSize);
        fillRounded(painter, circle, Tone::Accent, badgeSize / 2);
        drawText(painter, circle, row.badge, text::strong.in(Tone::OnAccent), Qt::AlignCenter);
    } else if (row.icon != Icon::None) {
        drawIcon(painter, {area.topLeft(), QSize(24, area.height())}, row.icon, Tone::Muted);
    }
    if (!row.value.isEmpty())
        drawText(painter, area, row.value, text::strong.in(row.valueTone), alignEnd);
    // Takes the whole cell, since textArea applies the padding itself.
    const QRect text = textArea(row, cell.area);
    // Title and subtitle share one rectangle, moved 10 up and 11 down; a title on its own stays in
    // place.
    const int shift = row.subtitle.isEmpty() ? 0 : 10;
    drawText(painter, text.translated(0, -shift), row.title, text::strong);
    drawText(painter, text.translated(0, shift + 1), row.subtitle, text::caption);
    painter.restore();
}

QRect rowTitleArea(const RowText& row, QRect area)
{
    const QRect text = textArea(row, area);
    // A title too long for its room takes taps only as far as that room goes.
    const int width = std::min(text.width(), textWidth(row.title, text::strong));
    if (row.subtitle.isEmpty())
        return {text.left(), text.top(), width, text.height()};
    return {text.left(), text.top(), width, text.height() / 2};
}

namespace {

constexpr int switchWidth = 52;
constexpr int switchHeight = 30;

} // namespace

/// From the row's end; each is at least a touch high.
std::vector<QRect> switchAreas(const SwitchRow& row, QRect area)
{
    std::vector<QRect> targets(row.switches.size());
    int right = area.right() - padding;
    // Goes from the last switch to the first, yet stores each target at its switch's index. With a
    // right edge of 600, a padding of 16, a gap of 8 and captions 40 wide, each target is 100
    // wide: the last starts at 484, the one before it at 352.
    for (auto index = row.switches.size(); index-- > 0;) {
        const int width = switchWidth + gap + textWidth(row.switches[index].caption, text::body);
        targets[index] = QRect(right - width, area.center().y() - touchSize / 2, width, touchSize);
        right -= width + 2 * padding;
    }
    return targets;
}

QString describeSwitchRow(const SwitchRow& row)
{
    QStringList lines{row.title};
    for (const RowSwitch& rowSwitch : row.switches)
        lines << rowSwitch.caption + (rowSwitch.on ? ": on" : ": off");
    return lines.join('\n');
}

void paintSwitchRow(QPainter& painter, const SwitchRow& row, const Cell& cell)
{
    paintCard(painter, cell);
    const std::vector<QRect> targets = switchAreas(row, cell.area);
    // The first target is the leftmost, so the title may run up to a gap before it.
    const int titleEnd =
        targets.empty() ? cell.area.right() - padding : targets.front().left() - gap;
    drawText(painter,
             QRect(cell.area.left() + padding, cell.area.top(),
                   titleEnd - cell.area.left() - padding, cell.area.height()),
             row.title, text::strong);
    for (std::size_t index = 0; index < targets.size(); ++index) {
        const RowSwitch& rowSwitch = row.switches[index];
        const QRect target = targets[index];
        drawText(painter, target.adjusted(0, 0, -switchWidth - gap, 0), rowSwitch.caption,
                 text::body.in(Tone::Muted), alignEnd);
        const QRect track(target.right() - switchWidth, target.center().y() - switchHeight / 2,
                          switchWidth, switchHeight);
        fillRounded(painter, track, rowSwitch.on ? Tone::Accent : Tone::Line, switchHeight / 2);
        // The knob of 22 keeps 4 from the track's edge at either end: it starts at 4 when off, and
        // at 26 when on, as 26 + 22 + 4 = 52.
        fillRounded(painter, QRect(track.x() + (rowSwitch.on ? 26 : 4), track.y() + 4, 22, 22),
                    rowSwitch.on ? Tone::OnAccent : Tone::Muted, 11);
    }
}

std::optional<int> switchAt(const SwitchRow& row, QRect area, QPoint point)
{
    // The point and the area must share coordinates: ListView::tapPoint() counts from the item's
    // corner, so it goes with an area that starts at 0, 0. A point on the title or between
    // switches finds none.
    const std::vector<QRect> targets = switchAreas(row, area);
    for (std::size_t index = 0; index < targets.size(); ++index)
        if (targets[index].contains(point))
            return static_cast<int>(index);
    return std::nullopt;
}

} // namespace vanu::ui
