// The shop's online-ordering settings as the screens edit them: loaded once, and posted whole on
// every change; a change that the back office does not take is undone.
#pragma once

#include "services/online_orders/online_order_requests.h"

namespace vanu {

struct OnlineOrderingValues {
    bool open = false;
    bool delivery = false;
    bool pickup = false;
    qint64 deliveryBuffer = 5;
    qint64 pickupBuffer = 5;
    qint64 kioskBuffer = 5;

    bool operator==(const OnlineOrderingValues&) const = default;
};

class OnlineOrderingSettings {
public:
    /// Which form the back office is sent: the orders screen's, with the kiosk's buffer and the
    /// reason shown to customers, or the settings page's five values.
    enum class Form { OrdersScreen, SettingsPage };

    OnlineOrderingSettings(OnlineOrderRequests& requests, Form form)
        : m_requests(requests), m_form(form)
    {}

    /// False, keeping the start values, when the settings cannot be fetched.
    Task<bool> load();
    [[nodiscard]] bool isLoaded() const { return m_loaded; }
    [[nodiscard]] const OnlineOrderingValues& values() const { return m_values; }

    /// Posts the new values. False, with the values as they were, when nothing has loaded yet,
    /// or when the back office did not take them.
    Task<bool> change(OnlineOrderingValues changed);

    [[nodiscard]] Json body(const OnlineOrderingValues& values) const;

    /// 5, 10 ... 2000: the buffer minutes that can be chosen.
    [[nodiscard]] static const std::vector<qint64>& bufferChoices();

private:
    OnlineOrderRequests& m_requests;
    Form m_form;
    OnlineOrderingValues m_values;
    bool m_loaded = false;
};

} // namespace vanu
