/*
 * Puts the questions of ticket creation to staff as dialogs or a pushed page, and hands each
 * answer back as a task's result.
 */
#include "screens/shared/tables/window_ticket_prompts.h"

#include "screens/shared/routes.h"
#include "screens/shared/tables/seat_count.h"
#include "screens/shared/tables/table_selector.h"
#include "ui/alert_box.h"
#include "ui/navigator.h"

namespace vanu {

Task<std::optional<CustomerObject>> WindowTicketPrompts::askCustomer(QString orderType)
{
    return navigator().push(PickCustomerRoute{.orderType = orderType});
}

Task<std::optional<qint64>> WindowTicketPrompts::askTable()
{
    // Open dialogs are closed first. The selector is built by hand so that it can be made
    // undismissible before it opens; its own "Close" button remains as the way out without a
    // table.
    navigator().closeDialogs();
    auto selector = std::make_unique<TableSelector>();
    selector->setDismissible(false);
    const std::optional<TableDataModel> chosen = co_await navigator().open(std::move(selector));
    co_return chosen ? std::optional(chosen->table.id) : std::nullopt;
}

Task<std::optional<int>> WindowTicketPrompts::askGuests()
{
    return navigator().show<SeatCount>();
}

Task<> WindowTicketPrompts::showRefusal(QString message)
{
    return AlertBox::showAlert(message, "ALERT");
}

Task<std::optional<bool>> WindowTicketPrompts::askOkOrCancel(QString question)
{
    const std::optional<int> button = co_await ui::ask(
        {.title = "Alert", .text = question, .buttons = {"Cancel", "Ok"}, .dismissible = true});
    // Buttons count from 0, so "Ok" is 1 and gives true, "Cancel" gives false, and no button at
    // all gives nothing.
    co_return button ? std::optional(*button == 1) : std::nullopt;
}

} // namespace vanu
