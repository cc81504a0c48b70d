/*
 * Turns the back office's answer into switches and buffer minutes, and an edited set of them back
 * into the fields it is sent. load must succeed before change posts anything, so the start values
 * cannot overwrite the shop's own. change swaps the whole set in at once and then waits for the
 * answer, which decides whether the set stays.
 */
#include "services/online_orders/online_ordering_settings.h"

namespace vanu {

Task<bool> OnlineOrderingSettings::load()
{
    const std::optional<online::Data> data = co_await m_requests.onlineOrderMeta();
    if (!data)
        co_return false;
    m_values.open = online::isOn(data->online_order_active);
    m_values.delivery = online::isOn(data->delivery);
    m_values.pickup = online::isOn(data->pickup);
    // A missing delivery or pickup buffer becomes 5 minutes, while a missing kiosk buffer keeps
    // the value held so far.
    m_values.deliveryBuffer = data->delivery_buffer_time.value_or(5);
    m_values.pickupBuffer = data->pickup_buffer_time.value_or(5);
    m_values.kioskBuffer = data->kiosk_buffer_time.value_or(m_values.kioskBuffer);
    m_loaded = true;
    co_return true;
}

Task<bool> OnlineOrderingSettings::change(OnlineOrderingValues changed)
{
    if (!m_loaded)
        co_return false;
    const OnlineOrderingValues before = m_values;
    // Set before the wait, so that values() already gives the edit while the post is under way.
    m_values = changed;
    if (co_await m_requests.updateOnlineOrderMeta(body(changed)))
        co_return true;
    // Another change may have been posted meanwhile; only this one is undone.
    if (m_values == changed)
        m_values = before;
    co_return false;
}

Json OnlineOrderingSettings::body(const OnlineOrderingValues& values) const
{
    Json settings{{"pickup", values.pickup ? 1 : 0},
                  {"delivery", values.delivery ? 1 : 0},
                  {"online_order_active", values.open ? 1 : 0},
                  {"pickup_buffer_time", values.pickupBuffer}};
    if (m_form == Form::SettingsPage) {
        settings["delivery_buffer_time"] = values.deliveryBuffer;
        return settings;
    }
    settings["kiosk_buffer_time"] = values.kioskBuffer;
    settings["delivery_buffer_time"] = values.deliveryBuffer;
    settings["online_inactive_reason"] = "Sorry can't take online orders now";
    return settings;
}

const std::vector<qint64>& OnlineOrderingSettings::bufferChoices()
{
    // Built on the first call and kept, so the returned reference stays valid. 2000 / 5 gives 400
    // entries.
    static const std::vector<qint64> choices = [] {
        std::vector<qint64> minutes;
        for (qint64 value = 5; value <= 2000; value += 5)
            minutes.push_back(value);
        return minutes;
    }();
    return choices;
}

} // namespace vanu
