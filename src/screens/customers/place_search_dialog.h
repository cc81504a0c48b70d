// Suggests addresses while one is typed.
#pragma once

#include "services/customers/place_search.h"
#include "ui/dialog.h"
#include "ui/field.h"
#include "ui/list_view.h"

namespace vanu {

struct PlaceSearchEnd {
    /// Nothing when the service could not be asked.
    std::optional<PlacePrediction> chosen;
    QString typed;
};

class PlaceSearchDialog : public ui::DialogOf<PlaceSearchEnd> {
public:
    PlaceSearchDialog();

private:
    void opened() override { m_search->setFocus(); }
    void closed() override { m_pause.stop(); }
    [[nodiscard]] Task<> search(QString text);

    ui::TextField* m_search;
    ui::ListOf<PlacePrediction>* m_predictions;
    Timer m_pause;
};

} // namespace vanu
