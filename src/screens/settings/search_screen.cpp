/*
 * Shows a search field above a list of settings and opens the page of the one tapped. Each edit
 * replaces the list's items with the result of `searchCondition`; a tap goes to `openEntry`, which
 * first stores the title in the `GlobalStateController` and then pushes the route for the entry's
 * page. That stored text is the only link between the search and the page that opens.
 */
#include "screens/settings/search_screen.h"

#include "base/registry.h"
#include "screens/shared/routes.h"
#include "services/links/global_state_controller.h"
#include "ui/app_bar.h"
#include "ui/field.h"
#include "ui/navigator.h"

namespace vanu::settings {

using namespace ui;

namespace {

constexpr char startText[] = "Type the name of a setting";

} // namespace

SearchScreen::SearchScreen()
    : m_results(new ListOf<SearchModel>({.name = "Settings found",
                                         .emptyText = startText,
                                         .emptyIcon = Icon::Search,
                                         .itemHeight = 64},
                                        rowLook<SearchModel>([](const SearchModel& entry) {
                                            return RowText{.title = entry.title,
                                                           .subtitle = entry.subtitle,
                                                           .icon = Icon::Settings};
                                        })))
{
    auto* query = new TextField({.hint = "Search", .icon = Icon::Search});
    query->onEdit([this](const QString& text) { searchFor(text); });
    Button* clear = iconButton(Icon::Close, "Clear", [query] { query->clear(); });
    // The entry is taken by value and moved on into the coroutine, which keeps its own copy while
    // it is suspended. A reference to a list item could dangle once the items are replaced.
    m_results->onTap([](SearchModel entry, int) { return openEntry(std::move(entry)); });
    setLayout(column({new AppBar({AppBar::backButton(), grow(query), clear}),
                      grow(column({m_results}, {.around = padding}))},
                     {.between = 0}));
    // Focus given to the page itself goes on to the field, so typing works at once.
    setFocusProxy(query);
    query->setFocus();
}

void SearchScreen::searchFor(const QString& query)
{
    m_results->setItems(searchCondition(query));
    m_results->setEmptyText(query.isEmpty() ? startText : "No setting has that name");
}

Task<> openEntry(SearchModel entry)
{
    // Has to be set before the push, so that the page finds it when it opens. A `noRow` entry such
    // as "Inbuilt Customer Display" writes an empty text, which also wipes the title of an earlier
    // search.
    Registry::find<GlobalStateController>().settingsSearchText =
        entry.noRow ? QString() : entry.title;
    switch (entry.page) {
    case Pages::Hardware:
        co_await navigator().push(HardwareSettingsRoute{});
        break;
    case Pages::Departments:
        co_await navigator().push(DepartmentsRoute{});
        break;
    case Pages::Basic:
        co_await navigator().push(BasicSettingsRoute{});
        break;
    // The advanced settings are not pushed directly: the service code page comes first and opens
    // them after a right code.
    case Pages::Advanced:
        co_await navigator().push(ServiceCodeRoute{});
        break;
    case Pages::ScreenOptions:
        co_await navigator().push(ScreenOptionsRoute{});
        break;
    case Pages::PrintOptions:
        co_await navigator().push(PrintOptionsRoute{});
        break;
    case Pages::Payment:
        co_await navigator().push(PaymentSettingsRoute{});
        break;
    }
}

} // namespace vanu::settings
