// A fixture with the stores open in a temporary folder, and short ways to put sales into them.
#pragma once

#include "data/database_controller.h"
#include "support/pref_fixture.h"
#include "support/scripted_prompts.h"

namespace vanu::test {

class DataFixture : public PrefFixture {
protected:
    DataFixture();

    /// A line not sent yet, of the product with that name, which is stored if need be.
    [[nodiscard]] OrderModel cartLine(const QString& productName, double unitPrice,
                                      double count = 1);
    /// Stores an unpaid ticket, by default a take-away, and gives its id. The subtotal is worked
    /// out, and equal tickets in a row are not taken for a double tap.
    QString sendTicket(std::vector<OrderModel> lines, NewTicket draft = {});
    /// Throws when it is not stored.
    [[nodiscard]] TicketsObject storedTicket(const QString& ticketId);

    ScriptedPrompts prompts;
    DatabaseController db{prompts};
};

} // namespace vanu::test
