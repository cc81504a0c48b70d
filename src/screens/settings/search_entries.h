// The settings that the settings search knows, each with the page that holds it.
#pragma once

#include <QString>

#include <vector>

namespace vanu::settings {

/// The pages that the search opens.
enum class Pages { Hardware, Departments, Basic, Advanced, ScreenOptions, PrintOptions, Payment };

/// "Pages.Basic".
[[nodiscard]] QString textOf(Pages page);

struct SearchModel {
    QString title;
    QString subtitle;
    Pages page;
    /// The row it means, for a title that its row's label does not contain.
    QString rowId;
    /// It means no row of its page, which then opens unfiltered.
    bool noRow = false;
};

/// In their order; made once.
[[nodiscard]] const std::vector<SearchModel>& globalSearchList();

/// The entries whose title contains the query, in any letter case.
[[nodiscard]] std::vector<SearchModel> searchCondition(const QString& query);

/// Whether a row with that search label and id shows for the text: when the text is empty, when
/// the label contains it in any letter case, or when it is the title of an entry that means it.
[[nodiscard]] bool rowMatches(Pages page, const QString& searchLabel, const QString& rowId,
                              const QString& text);

} // namespace vanu::settings
