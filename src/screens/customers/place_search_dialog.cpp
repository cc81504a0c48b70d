/*
 * Searches for places while an address is typed and gives the tapped place together with the typed
 * text. An edit starts a 300 ms timer, whose end launches search(). When the service cannot be
 * asked, the dialog ends by itself and gives only the typed text.
 */
#include "screens/customers/place_search_dialog.h"

namespace vanu {
namespace {

constexpr char invitation[] = "Type a street or a place";

} // namespace

PlaceSearchDialog::PlaceSearchDialog()
    : WithResult({.title = "Address", .width = 640, .height = 520, .closeButton = true}),
      m_search(new ui::TextField({.hint = "Search", .icon = ui::Icon::Search, .textSize = 20})),
      m_predictions(new ui::ListOf<PlacePrediction>(
          {.name = "Places", .emptyText = invitation, .emptyIcon = ui::Icon::Place},
          ui::rowLook<PlacePrediction>([](const PlacePrediction& place) {
              return ui::RowText{.title = place.description, .icon = ui::Icon::Place};
          })))
{
    // Every request is paid for, so none is made while the typing goes on.
    m_search->onEdit([this](const QString& text) {
        m_pause.startOnce(300ms, [this, text] { launch([this, text] { return search(text); }); });
    });
    m_predictions->onTap(
        [this](const PlacePrediction& place, int) { finish({place, m_search->text()}); });
    addContent(m_search);
    addContent(ui::grow(m_predictions));
}

Task<> PlaceSearchDialog::search(QString text)
{
    // Starts as an empty list, not as nothing: an empty field thus clears the places without a
    // request, while nothing means that the request failed.
    std::optional<std::vector<PlacePrediction>> found(std::in_place);
    if (!text.isEmpty())
        found = co_await PlaceSearch::predict(text);
    if (!found) {
        finish({.typed = m_search->text()});
    } else if (text == m_search->text()) {
        // Reached only if the field still holds the text asked for: an answer for "Mai" that comes
        // once it reads "Main" is dropped.
        m_predictions->setEmptyText(text.isEmpty() ? invitation : "No such place was found");
        m_predictions->setItems(*std::move(found));
    }
}

} // namespace vanu
