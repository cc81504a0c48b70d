// A settled ticket on a page of its own, as a customer's account opens it.
#pragma once

#include "screens/shared/routes.h"
#include "ui/page.h"

namespace vanu {

class PaidCart;

class PaidTicketPage : public ui::Page {
public:
    explicit PaidTicketPage(const PaidTicketRoute& route);

private:
    void showStored();

    QString m_ticketId;
    PaidCart* m_cart;
};

} // namespace vanu
