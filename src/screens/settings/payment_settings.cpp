#include "screens/settings/payment_settings.h"

#include "screens/shared/routes.h"
#include "services/payment/payment_prefs.h"
#include "services/payment/payment_util.h"
#include "services/payment/terminal_maintenance.h"
#include "ui/alert_box.h"
#include "ui/app_bar.h"
#include "ui/button.h"
#include "ui/field.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/setting_rows.h"

namespace vanu::settings {

using namespace ui;

namespace {

using Fields = std::shared_ptr<std::map<QString, QString>>;

constexpr char eftpos[] = "EFTPOS";
constexpr char windcave[] = "WINCAVE";
constexpr char smartConnect[] = "smartConnect";

struct ConnectionField {
    const char* label;
    const char* key;
    bool masked = false;
};

const std::vector<ConnectionField>& fieldsFor(const QString& type)
{
    static const std::vector<ConnectionField> terminal{{"Ip", "IP"}, {"Port", "PORT"}};
    static const std::vector<ConnectionField> hosted{
        {"Station", "STATION"}, {"DeviceId", "DEVICE_ID"}, {"key", "KEY", true}, {"user", "USER"}};
    static const std::vector<ConnectionField> none;
    if (type == eftpos)
        return terminal;
    return type == windcave ? hosted : none;
}

QString storedType()
{
    return Pref::getPref(prefs::paymentType.key, "");
}

/// The fields of the stored type, as stored.
void loadFields(std::map<QString, QString>& fields)
{
    fields.clear();
    for (const ConnectionField& field : fieldsFor(storedType()))
        fields[field.key] = Pref::getPref(field.key, "");
}

Task<> logOn()
{
    // The stored address, not the one on screen: a changed one counts after "Save".
    const CardTerminalAddress address{.host = Pref::getPref("IP", "1"),
                                      .port = Pref::getPref("PORT", "1")};
    if (co_await PaymentUtil::verifoneLogon(address, PaymentUtil::newTransactionId())
        == PaymentStatus::PAYMENT_FAILED)
        co_await AlertBox::showAlert("The card terminal could not be reached.", "Log on failed");
}

Task<> settle()
{
    if (co_await PaymentUtil::printSettlement() == PaymentStatus::PAYMENT_FAILED)
        co_await AlertBox::showAlert("The card terminal did not answer the settlement.",
                                     "Settlement failed");
}

QWidget* connectionBlock(const Fields& fields)
{
    const QString type = storedType();
    if (fieldsFor(type).empty())
        return nullptr;
    QBoxLayout* block = column({}, {.between = gap, .around = gap});
    for (const ConnectionField& field : fieldsFor(type)) {
        auto* edit = new TextField(
            {.hint = field.label, .text = (*fields)[field.key], .masked = field.masked});
        edit->onEdit(
            [fields, key = QString(field.key)](const QString& text) { (*fields)[key] = text; });
        append(*block, controlRow(field.label, edit));
    }
    if (type == eftpos)
        append(*block, button({.text = "Log on", .style = ButtonStyle::Normal}, logOn));
    return group(block);
}

std::vector<QWidget*> merchantKey(SettingsPage& page)
{
    const bool matches =
        page.searchText().isEmpty()
        || QString("Pin Merchant Key").contains(page.searchText(), Qt::CaseInsensitive);
    if (!Pref::get(prefs::pinEnable) || !matches)
        return {};
    auto* key = new TextField(
        {.hint = "Pin Merchant Key", .text = Pref::get(prefs::walletMerchant), .masked = true});
    key->onEdit([](const QString& text) { Pref::set(prefs::walletMerchant, text); });
    return {withWidth(260, key)};
}

std::vector<SettingRow> rows(const Fields& fields)
{
    SettingRow type = choice("Payment Type", prefs::paymentType.key, "OFFLINE",
                             {.items = {{"OFFLINE", "OFFLINE"},
                                        {eftpos, "Verifone"},
                                        {windcave, "WINCAVE"},
                                        {smartConnect, "smartConnect"}},
                              .detail = [](const QString& value) -> QWidget* {
                                  if (value != smartConnect)
                                      return nullptr;
                                  return iconButton(Icon::Settings, "Pair", [] {
                                      return navigator().push(SmartPaySettingsRoute{});
                                  });
                              }})
                          .then([fields] { loadFields(*fields); });

    SettingRow pinEnable = tick("Enable Pay It Now", prefs::pinEnable);
    pinEnable.tick.trailing = merchantKey;

    SettingRow smartPay = linkTo("Smart Pay", SmartPaySettingsRoute{});
    smartPay.icon = Icon::Payment;

    return {
        tick("Surchare Enable (Windcave only)", prefs::surchargeEnable).named("surcharge"),
        tick("EFT POS Payment Receipt", "smart_pay_receipt"),
        tick("Cash Drawer open on EFT Pos", prefs::drawerOnCardPayment),
        tick("Pay at counter on kiosk", "PAY_AT_COUNTER"),
        tick("Pay Later Visibility", "PAY_LATER_VISIBILITY", true),
        tick("Cash-in/Cash-out", "CASH_IN_VISIBILITY"),
        tick("Print Receipt after Payment", prefs::autoPrintReceipt),
        std::move(smartPay),
        tick("Payment Status in Kitchen print", "PAYMENT_STATUS_IN_KIOSK_PRINT"),
        tick("Alert on declined payments", prefs::alertOnDeclinedPayments),
        tick("Cash Out From Windcave", "CASH_OUT_WINDCAVE"),
        tick("Enable confirmation alert on Fast Cash", "ALERT_ON_FASTCASH"),
        std::move(type),
        panel("Payment Type", [fields](SettingsPage&) { return connectionBlock(fields); }),
        tick("Cashout visibility", "CASH_OUT_ENABLED").confirmAs("Enable Cashout visibility"),
        std::move(pinEnable),
    };
}

} // namespace

PaymentSettingsScreen::PaymentSettingsScreen()
    : PaymentSettingsScreen(std::make_shared<std::map<QString, QString>>())
{}

PaymentSettingsScreen::PaymentSettingsScreen(Fields fields)
    : SettingsPage({.title = "Payment Terminal",
                    .page = Pages::Payment,
                    .barControls = {button({.text = "Settlement", .icon = Icon::Receipt}, settle)},
                    .floatingButton =
                        button({.text = "Save", .icon = Icon::Save, .style = ButtonStyle::Primary},
                               [this] { save(); })},
                   [&] {
                       loadFields(*fields);
                       return rows(fields);
                   }()),
      m_fields(std::move(fields))
{}

void PaymentSettingsScreen::save()
{
    // Only what is on screen: a type that was never chosen stores nothing.
    for (const auto& [key, text] : *m_fields)
        Pref::setPref(key, text.trimmed());
    close();
}

SmartPaySettings::SmartPaySettings() : m_key(new TextField({.hint = "Enter a pairing key"}))
{
    Button* pair =
        button({.text = "Pair", .style = ButtonStyle::Primary}, [this] { return pairPOS(); });
    auto* frame = new Panel(column({m_key, pair}, {.between = padding, .around = padding * 2}));
    frame->setFixedWidth(420);
    setLayout(
        column({new AppBar(QString()), stretch(), aligned(frame, Qt::AlignHCenter), stretch()},
               {.between = 0}));
}

Task<> SmartPaySettings::pairPOS()
{
    if (m_key->text().isEmpty()) {
        co_await ask({.title = "Error!!! Please enter valid pairing key", .buttons = {"Back"}});
        navigator().replaceAll(SettingsRoute{});
        co_return;
    }
    const PairingOutcome outcome = co_await pairTerminal(m_key->text());
    if (outcome.paired) {
        co_await ask({.title = "Pairing Success", .buttons = {"Back"}});
        navigator().replace(*this, TableRoute{});
    } else {
        co_await ask({.title = "Error!!!", .text = outcome.message, .buttons = {"Back"}});
    }
}

} // namespace vanu::settings
