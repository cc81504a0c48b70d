// The last step of a payment: where staff go once the ticket is settled.
#pragma once

#include <QString>

namespace vanu {

struct NextScreen {
    enum class Kind {
        /// Back to the payment screen of the ticket that this one was split off.
        SplitParent,
        /// A fresh ordering screen in place of every screen.
        RetailOrder,
        /// The table floor in place of every screen.
        Floor,
        /// The same, with a fresh ordering screen on top.
        NewOrder,
    };

    Kind kind = Kind::Floor;
    QString orderType;
    bool asksPriceTag = false;

    bool operator==(const NextScreen&) const = default;
};

struct NextScreenOptions {
    bool splitTicket = false;
    /// Staff cannot take an online order, so a take-away follows it.
    bool onlineBecomesTakeout = false;
};

[[nodiscard]] NextScreen screenAfterPayment(const QString& orderType,
                                            NextScreenOptions options = {});

} // namespace vanu
