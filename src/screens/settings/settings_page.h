// A settings page: its own search field above a list of rows, which it draws from their table and
// draws again after every change. It keeps no copy of a setting.
#pragma once

#include "screens/settings/search_entries.h"
#include "screens/settings/setting_row.h"
#include "ui/layout.h"
#include "ui/page.h"

#include <QPointer>

#include <functional>
#include <map>
#include <optional>

namespace vanu {

namespace ui {
class TextField;
}

namespace settings {

struct PageOptions {
    QString title;
    /// For the search entries that lead here; none for a page that the search never opens.
    std::optional<Pages> page;
    /// Beside the title.
    std::vector<ui::Item> barControls;
    /// The page's one main button, at its bottom right.
    QWidget* floatingButton = nullptr;
};

class SettingsPage : public ui::Page {
public:
    SettingsPage(PageOptions options, std::vector<SettingRow> rows);

    /// Draws every row again from the store.
    void redraw();
    [[nodiscard]] QString searchText() const;
    /// The search labels of the rows drawn, dividers aside.
    [[nodiscard]] const QStringList& shownRows() const { return m_shown; }
    /// Another area's panel lives as long as the page, since it may hold state of its own.
    [[nodiscard]] QWidget* keptPanel(const QString& name, const std::function<QWidget*()>& make);
    void setSearchText(const QString& text);

protected:
    /// Takes the title chosen in the settings search, once.
    void opened() override;
    [[nodiscard]] bool shows(const SettingRow& row) const;

private:
    [[nodiscard]] bool matches(const QString& searchLabel, const QString& rowId) const;

    std::optional<Pages> m_page;
    std::vector<SettingRow> m_rows;
    ui::TextField* m_search;
    QBoxLayout* m_body;
    QWidget* m_content;
    QStringList m_shown;
    std::map<QString, QPointer<QWidget>> m_panels;
};

/// The view of one row, or null when it has none to show.
[[nodiscard]] QWidget* rowView(const SettingRow& row, SettingsPage& page);

/// Moves the settings search's chosen title into the page's field, and clears it.
void takeSearchedTitle(SettingsPage& page);

} // namespace settings
} // namespace vanu
