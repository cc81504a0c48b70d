// One terminal of the peer list: whether it answered, its address and its label.
#pragma once

#include "base/json.h"
#include "ui/action.h"
#include "ui/panel.h"

namespace vanu {

class PeerCard : public ui::Panel {
public:
    struct Handlers {
        ui::Handler<QString> addressEdited;
        ui::Handler<QString> nameEdited;
        ui::Action deleted;
    };

    PeerCard(const Json& entry, const Handlers& handlers);

    [[nodiscard]] QSize sizeHint() const override;

private:
    void resizeEvent(QResizeEvent*) override { updateGeometry(); }
};

} // namespace vanu
