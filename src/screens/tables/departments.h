// The kinds of order that this terminal offers on its home screen.
#pragma once

namespace vanu {

struct Departments {
    bool tables = true;
    /// Dine-in without a floor, where the table is asked for with the order.
    bool dineIn = false;
    bool delivery = true;
    bool takeout = true;
    bool bar = true;
    bool pickup = false;
    bool onlineOrders = false;

    [[nodiscard]] static Departments current();

    bool operator==(const Departments&) const = default;
};

} // namespace vanu
