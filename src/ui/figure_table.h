// A long column of figures, each a name on the left and its value on the right, with titles and
// dividing lines between them, drawn as one widget. A report sets new texts into it as often as
// it likes without laying out a widget for each figure.
#pragma once

#include "ui/theme.h"

#include <QWidget>

#include <vector>

namespace vanu::ui {

class FigureTable : public QWidget {
public:
    enum class Kind { Figure, Title, Divider };
    struct Entry {
        Kind kind = Kind::Figure;
        QString name;
        QString value;
        TextStyle style;
    };

    FigureTable();

    void clear() { m_entries.clear(); }
    void addFigure(const QString& name, const QString& value, const TextStyle& style);
    void addTitle(const QString& title, const TextStyle& style);
    void addDivider();
    /// Draws what was added since `clear`, and lays it out again only when its height changed.
    void showEntries();

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] int heightOf(const Entry& entry) const;
    [[nodiscard]] int totalHeight() const;

    std::vector<Entry> m_entries;
    int m_laidHeight = -1;
};

} // namespace vanu::ui
