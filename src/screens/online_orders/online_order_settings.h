// "Online Order Settings": the terminal's own handling of online orders beside the shop's
// delivery switch, which the back office keeps.
#pragma once

#include "services/online_orders/online_ordering_settings.h"
#include "store/pref.h"
#include "ui/page.h"

namespace vanu {

namespace ui {
class Toggle;
} // namespace ui

class OnlineOrderSettings : public ui::Page {
public:
    OnlineOrderSettings();

protected:
    void opened() override;

private:
    [[nodiscard]] ui::Toggle* prefRow(const char* text, BoolPref pref);
    [[nodiscard]] Task<> loadData();
    /// Posts the record as loaded, with the delivery switch as it is now.
    [[nodiscard]] Task<> setData(bool delivery);

    OnlineOrderingSettings m_settings;
    ui::Toggle* m_delivery;
    std::vector<std::pair<ui::Toggle*, BoolPref>> m_prefRows;
};

} // namespace vanu
