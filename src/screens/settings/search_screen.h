// The settings search: finds a setting by its name and opens its page, filtered to it.
#pragma once

#include "screens/settings/search_entries.h"
#include "ui/list_view.h"
#include "ui/page.h"

namespace vanu::settings {

class SearchScreen : public ui::Page {
public:
    SearchScreen();

private:
    void searchFor(const QString& query);

    ui::ListOf<SearchModel>* m_results;
};

/// Hands the title to the page that opens next, and opens it.
[[nodiscard]] Task<> openEntry(SearchModel entry);

} // namespace vanu::settings
