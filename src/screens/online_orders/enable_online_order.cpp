#include "screens/online_orders/enable_online_order.h"

#include "base/registry.h"
#include "screens/shared/routes.h"
#include "screens/shared/sign_out.h"
#include "services/online_orders/online_order_requests.h"
#include "store/pref_keys.h"
#include "ui/action.h"
#include "ui/alert_box.h"
#include "ui/button.h"
#include "ui/field.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/navigator.h"

#include <QPointer>

namespace vanu {

using namespace ui;

namespace {

QLayout* detailRow(const QString& name, const QString& value)
{
    return row({grow(label(name, text::body)), label(value, text::muted)});
}

} // namespace

EnableOnlineOrder::EnableOnlineOrder()
    : m_enabled(
          new Toggle("Enable Online orders", false, [this](bool) { enableOnlineOrders(!m_on); })),
      m_details(
          group(column({detailRow("Key", {}), detailRow("Terminal", Pref::get(prefs::terminalId))},
                       {.between = gap})))
{
    setLayout(column(
        {m_enabled, m_details,
         button({.text = "Export", .style = ButtonStyle::Flat, .alignStart = true}, {}),
         button({.text = "Sync", .icon = Icon::Sync, .alignStart = true},
                [] { return navigator().push(SyncInfoRoute{}); }),
         button({.text = "Logout", .icon = Icon::Logout, .alignStart = true}, &confirmAndSignOut)},
        {.between = gap}));
    layout()->setContentsMargins(padding, gap, padding, gap);
    showDetails();
}

void EnableOnlineOrder::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (std::exchange(m_asked, true))
        return;
    launchOn(*this, [self = QPointer(this), changes = m_changes]() -> Task<> {
        const std::optional<bool> open =
            co_await Registry::find<OnlineOrderRequests>().getOnlineStatus();
        // A switch made meanwhile is newer than the answer.
        if (!self || !open || self->m_changes != changes)
            co_return;
        self->m_on = *open;
        self->m_enabled->setChecked(*open);
        self->showDetails();
    });
}

void EnableOnlineOrder::enableOnlineOrders(bool wanted)
{
    // The switch shows the back office's answer, not the tap.
    m_enabled->setChecked(m_on);
    launchOn(*this, [this, wanted]() -> Task<> {
        if (!co_await AlertBox::confirmAlert("Are you sure to change Enable Online orders ?"))
            co_return;
        if (!co_await Registry::find<OnlineOrderRequests>().setOnlineStatus(wanted)) {
            co_await AlertBox::showAlert("Please try again later", "Error");
            co_return;
        }
        m_on = wanted;
        ++m_changes;
        m_enabled->setChecked(m_on);
        showDetails();
    });
}

void EnableOnlineOrder::showDetails()
{
    m_details->setVisible(m_on);
}

} // namespace vanu
