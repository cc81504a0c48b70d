#include "ui/choice_dialog.h"

#include "ui/dialog.h"
#include "ui/navigator.h"

namespace vanu::ui {
namespace {

constexpr int rowHeight = 60;

int dialogHeight(const Choices& choices)
{
    const int rows = choices.rows.empty() ? 3 : std::min(static_cast<int>(choices.rows.size()), 9);
    return 104 + rows * (rowHeight + gap) + gap;
}

class ChoiceDialog : public DialogOf<int> {
public:
    explicit ChoiceDialog(const Choices& choices)
        : WithResult({.title = choices.title, .height = dialogHeight(choices), .closeButton = true})
    {
        auto* list = new ListOf<RowText>(
            {.name = choices.title, .emptyText = choices.emptyText, .itemHeight = rowHeight},
            {describeRow, paintRow});
        list->setItems(choices.rows);
        list->setSelectedIndex(choices.current);
        list->onTap([this](const RowText&, int index) { finish(index); });
        addContent(grow(list));
    }
};

} // namespace

Task<std::optional<int>> choose(const Choices& choices)
{
    return navigator().show<ChoiceDialog>(choices);
}

Task<std::optional<int>> choose(const QString& title, const QStringList& texts, int current)
{
    Choices choices{.title = title, .current = current};
    for (const QString& text : texts)
        choices.rows.push_back({.title = text});
    return choose(choices);
}

} // namespace vanu::ui
