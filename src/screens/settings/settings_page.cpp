#include "screens/settings/settings_page.h"

#include "base/registry.h"
#include "services/links/global_state_controller.h"
#include "ui/app_bar.h"
#include "ui/field.h"
#include "ui/panel.h"
#include "ui/setting_rows.h"

#include <QGridLayout>

namespace vanu::settings {

using namespace ui;

namespace {

/// Rows read best at this width, however wide the window.
constexpr int widestBody = 880;

} // namespace

SettingsPage::SettingsPage(PageOptions options, std::vector<SettingRow> rows)
    : m_page(options.page),
      m_rows(std::move(rows)),
      m_search(new TextField({.hint = "Search", .icon = Icon::Search})),
      m_body(column({}, {.between = 0})),
      m_content(new QWidget)
{
    m_search->onEdit([this](const QString&) { redraw(); });
    QWidget* content = m_content;
    content->setMaximumWidth(widestBody);
    auto* card = new Panel(column({m_body}, {.between = 0, .around = gap}), Tone::Surface);
    content->setLayout(
        column({m_search, card, space(120), stretch()}, {.between = padding, .around = padding}));
    auto* scroll = new ScrollArea(row({stretch(), grow(content, 40), stretch()}, {.between = 0}));

    // The main button keeps a column of its own at the bottom right, so that on a narrow screen
    // it covers none of the rows' switches.
    auto* layers = new QGridLayout;
    layers->setSpacing(0);
    layers->addWidget(scroll, 0, 0);
    layers->setColumnStretch(0, 1);
    if (options.floatingButton)
        layers->addWidget(group(column({options.floatingButton}, {.around = padding * 2})), 0, 1,
                          Qt::AlignRight | Qt::AlignBottom);
    setLayout(
        column({new AppBar(options.title, options.barControls), grow(layers)}, {.between = 0}));
    redraw();
}

void SettingsPage::opened()
{
    takeSearchedTitle(*this);
}

QString SettingsPage::searchText() const
{
    return m_search->text();
}

void SettingsPage::setSearchText(const QString& text)
{
    m_search->setText(text);
    redraw();
}

bool SettingsPage::matches(const QString& searchLabel, const QString& rowId) const
{
    const QString text = searchText();
    if (!m_page)
        return text.isEmpty() || searchLabel.contains(text, Qt::CaseInsensitive);
    return rowMatches(*m_page, searchLabel, rowId, text);
}

bool SettingsPage::shows(const SettingRow& row) const
{
    return (!row.visible || row.visible()) && matches(row.searchText(), row.id);
}

QWidget* SettingsPage::keptPanel(const QString& name, const std::function<QWidget*()>& make)
{
    QPointer<QWidget>& panel = m_panels[name];
    if (!panel)
        panel = make();
    return panel;
}

void SettingsPage::redraw()
{
    // Kept panels leave the layout before it is cleared, and come back with their state.
    for (const auto& [name, panel] : m_panels) {
        if (panel) {
            panel->hide();
            panel->setParent(this);
        }
    }
    clear(*m_body);
    m_shown.clear();
    for (const SettingRow& row : m_rows) {
        if (!shows(row))
            continue;
        QWidget* view = rowView(row, *this);
        if (!view)
            continue;
        if (row.dividerBefore
            && matches(row.dividerSearchLabel.isEmpty() ? row.searchText() : row.dividerSearchLabel,
                       row.id))
            append(*m_body, column({space(gap), ui::divider(), space(gap)}, {.between = 0}));
        if (!row.headingBefore.isEmpty())
            append(*m_body, ui::heading(row.headingBefore));
        append(*m_body, view);
        view->show();
        if (row.kind != RowKind::Divider)
            m_shown << row.searchText();
    }
    // Places the new rows at once, so that a tap that follows lands on what it sees.
    m_content->layout()->activate();
}

void takeSearchedTitle(SettingsPage& page)
{
    auto& state = Registry::find<GlobalStateController>();
    if (!state.settingsSearchText.isEmpty())
        page.setSearchText(std::exchange(state.settingsSearchText, QString()));
}

} // namespace vanu::settings
