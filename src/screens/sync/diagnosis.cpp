/*
 * Builds one page of network, sync, printer and payment states, each panel made by a helper. The
 * constructor fills in what can be read at once, while reachability() only stores its checks in
 * m_checks for opened() to launch. After that the labels follow the controllers through signals,
 * and countUnsynced() refills the row of counts on each push notice and each time the page is
 * revealed. The printer and card terminal tests run only when their buttons are pressed.
 */
#include "screens/sync/diagnosis.h"

#include "base/log.h"
#include "base/registry.h"
#include "config/config.h"
#include "config/deployment.h"
#include "data/database_controller.h"
#include "model/printer_object.h"
#include "protocol/card_terminal/card_connection.h"
#include "screens/shared/online_widget.h"
#include "services/backoffice/sync_controller.h"
#include "services/links/global_state_controller.h"
#include "services/links/own_address.h"
#include "services/payment/charge.h"
#include "services/payment/payment_prefs.h"
#include "services/printing/print_controller.h"
#include "services/printing/printer_commands.h"
#include "services/sync/network_controller.h"
#include "services/sync/reachability.h"
#include "services/sync/sync.h"
#include "store/identity.h"
#include "store/pref_keys.h"
#include "ui/field.h"
#include "ui/label.h"
#include "ui/loading.h"
#include "ui/panel.h"

#include <QUrl>

namespace vanu {

using namespace ui;

namespace {

constexpr char releaseLabel[] = "13-oct-2024";

Tone verdictTone(bool good)
{
    return good ? Tone::Success : Tone::Danger;
}

Label* value(const QString& text = {})
{
    return label(text, text::strong, Qt::AlignRight);
}

// The content may be null, as for the line that says no printers are set up; the caption then
// stands alone.
QWidget* line(const QString& caption, const Item& content)
{
    QWidget* made = group(row({grow(label(caption, text::muted)), content}));
    made->setMinimumHeight(touchSize);
    return made;
}

/// A panel of rows with rules between them.
QWidget* section(const QString& title, const std::vector<Item>& rows)
{
    // An empty title gives a panel without a heading.
    QBoxLayout* content =
        column({title.isEmpty() ? nullptr : label(title, text::title)}, {.around = padding});
    for (const Item& item : rows) {
        // Tells the first row by its address, so three rows get two rules. The loop variable has
        // to stay a reference: a copy would never have the address of the first element, and a
        // rule would stand above every row.
        if (&item != &rows.front())
            append(*content, divider());
        append(*content, item);
    }
    return new Panel(content);
}

QWidget* prefField(TextPref pref, const QString& text, const QString& hint)
{
    auto* field = new TextField({.hint = hint, .text = text});
    // Edits go straight to the preference, as the page has no save step.
    field->onEdit([pref](const QString& typed) { Pref::set(pref, typed); });
    return withWidth(300, field);
}

// Takes the printer by value, so that the coroutine has its own copy while it is suspended.
Task<bool> testPrint(PrinterObject printer)
{
    // Held until the coroutine ends, so it spans the wait for the printer and is released on
    // success and on failure alike.
    const Waiting waiting = utils::showLoadingDialog();
    try {
        escpos::Generator printout = newPrintout();
        printout.text("Test Print -> " + printer.printerName,
                      {.bold = true, .align = escpos::Align::Centre});
        // Awaited inside the try, so that an exception raised while sending is caught here too and
        // becomes a false result, which the card shows as not working.
        co_return co_await Registry::find<PrintController>().sentPrintFinal(printer,
                                                                            printout.bytes());
    } catch (const std::exception& error) {
        qCWarning(logPrinting).noquote() << messageOf(error);
    }
    co_return false;
}

QWidget* printerCard(const PrinterObject& printer)
{
    Label* status = value();
    auto* test = new Button({.text = "Test Print", .icon = Icon::Print});
    // The printer is captured by copy, because the list that printers() walks is gone by the time
    // the button is pressed.
    test->setAction([printer, status, test]() -> Task<> {
        const bool working = co_await testPrint(printer);
        // One try for each card: the button stays hidden until the page is built again.
        test->hide();
        status->setText(QString("STATUS : ") + (working ? "Working" : "Not Working"));
        status->setTone(verdictTone(working));
    });

    const QString kind = printer.printerMech + " · " + printer.printerType;
    QWidget* card = group(
        row({grow(column({label(printer.printerName, text::strong), label(kind, text::caption)},
                         {.between = 0})),
             status, test},
            {.around = 4}));
    card->setMinimumHeight(touchSize + gap);
    card->setAccessibleName(printer.printerName);
    return card;
}

QWidget* printers()
{
    std::vector<Item> cards;
    for (const PrinterObject& printer :
         Registry::find<DatabaseController>().setUp().getAllPrinters())
        cards.emplace_back(printerCard(printer));
    if (cards.empty())
        cards.emplace_back(line("No printers are set up", nullptr));
    return section("Printers", cards);
}

Task<bool> cardTerminalAnswers()
{
    const Waiting waiting = utils::showLoadingDialog();
    CardConnection connection;
    // Awaited here, not handed back as a task, because the connection is a local that must outlive
    // the attempt. Nothing is asked of the device beyond opening the connection.
    co_return co_await connection.open(
        {Pref::get(prefs::cardTerminalIp), Pref::get(prefs::cardTerminalPort)});
}

QWidget* payment()
{
    // Read once, when the page is built. A type changed later is neither shown nor used by the
    // button until the page is opened anew.
    const QString type = Pref::get(prefs::paymentType, "OFFLINE");
    Label* status = label("Status : Failed", text::strong.in(Tone::Danger));
    Button* test = button({.text = "Test", .icon = Icon::CreditCard}, [type, status]() -> Task<> {
        // The other types have no device, or cannot be asked without starting a transaction.
        if (type != cardBackEnd::tcpTerminal) {
            status->setText("Status : This type cannot be tested");
            status->setTone(Tone::Muted);
            co_return;
        }
        const bool working = co_await cardTerminalAnswers();
        status->setText(QString("Status : ") + (working ? "Working" : "Failed"));
        status->setTone(verdictTone(working));
    });
    return section("Payment Types",
                   {row({grow(column({label("Type : " + type), status}, {.between = 0})), test},
                        {.around = 4})});
}

/// Only when a download left some out.
QWidget* skippedRecords()
{
    // The null result leaves the whole panel out of the page's column.
    const QStringList lines = Registry::find<SyncController>().skippedRecords().lines();
    if (lines.isEmpty())
        return nullptr;
    std::vector<Item> rows;
    for (const QString& line : lines)
        rows.emplace_back(paragraph(line));
    return section("Records Left Out, As They Cannot Be Read", rows);
}

template <typename Record>
Item countCard(const QString& caption)
{
    // The count is read once and the card does not follow it, which is why countUnsynced()
    // replaces the cards. The caption needs a %1 for the number: with 3 unsent orders it reads
    // "Remaining Orders 3", in the accent colour because the count is above zero.
    const qint64 count = Registry::find<DatabaseController>().upSync().countUnsynced<Record>();
    const TextStyle style = text::strong.sized(14).in(count > 0 ? Tone::AccentText : Tone::Text);
    return grow(
        new Panel(column({label(caption.arg(count), style, Qt::AlignHCenter)}, {.around = padding}),
                  Tone::Raised, cornerRadius));
}

} // namespace

// The row of counts is made empty first, so that compose() can place it and countUnsynced() can
// fill it afterwards.
Diagnosis::Diagnosis() : m_counts(row({}))
{
    const QString port = QString::number(utils::getSubPosPort());
    QWidget* network = section(
        {},
        {
            line("Version", value(releaseLabel)),
            line("Socket status", new OnlineWidget),
            line("Network status", networkLink()),
            line("Network Ip", value(Utils::staticGetIpAddress())),
            line("Manual Network Ip", prefField(prefs::manualIp, Pref::get(prefs::manualIp),
                                                "Enter manual ip if ip is blank")),
            line("Sub pos Port", prefField(prefs::subPosPort, port, "Enter manual Sub pos Port")),
            line("Vanu Server connectivity", reachability(QUrl(Config::endPoint()).host())),
            line("Internet connectivity", reachability(Deployment::current().internetCheckHost)),
        });
    compose("Diagonosis", column({network, section("Sync Status", {m_counts}), skippedRecords(),
                                  printers(), payment(), peers()},
                                 {.between = padding}));

    countUnsynced();
    // The page is the context object, so the connection ends with it. Qt does not support
    // exceptions leaving a slot, hence the wrapper around the database reads.
    connect(&Registry::find<Sync>(), &Sync::pushNotice, this,
            [this] { runReportingErrors([this] { countUnsynced(); }); });
}

void Diagnosis::opened()
{
    for (const auto& check : m_checks)
        launch(check);
}

QWidget* Diagnosis::networkLink()
{
    const NetworkController& network = Registry::find<NetworkController>();
    Label* link = value(network.link());
    // The label, not the page, is the context object: updates stop as soon as the label is
    // destroyed.
    connect(&network, &NetworkController::linkChanged, link,
            [link, &network] { link->setText(network.link()); });
    return link;
}

QWidget* Diagnosis::reachability(const QString& host)
{
    Label* verdict = value();
    const auto showVerdict = [verdict](bool connected) {
        verdict->setText(connected ? "Connected" : "Disconnected");
        verdict->setTone(verdictTone(connected));
    };
    // Stands until the check has finished, so a slow lookup reads as disconnected in the meantime.
    showVerdict(false);
    // Only stored here; opened() launches it. The host is captured by copy, as the caller's string
    // may be gone by then.
    m_checks.emplace_back(
        [host, showVerdict]() -> Task<> { showVerdict(co_await hostResolves(host)); });
    return verdict;
}

// The refresh button only asks for the addresses again. The total changes when subIpsChanged
// arrives, through the same function that set it at first.
QWidget* Diagnosis::peers()
{
    GlobalStateController& state = Registry::find<GlobalStateController>();
    Label* total = label({}, text::strong);
    const auto showTotal = [total](const QStringList& addresses) {
        total->setText(QString("Total Sub Terminals %1").arg(addresses.size()));
    };
    showTotal(state.subIps());
    connect(&state, &GlobalStateController::subIpsChanged, total, showTotal);
    return section({}, {row({grow(total), iconButton(Icon::Refresh, "Refresh",
                                                     [&state] { state.reloadPeerAddresses(); })},
                            {.around = 4})});
}

void Diagnosis::countUnsynced()
{
    // Without this, a second run would put four more cards beside the first four.
    clear(*m_counts);
    append(*m_counts, countCard<TicketsObject>("Remaining Tickets %1 "));
    append(*m_counts, countCard<OrderObject>("Remaining Orders %1"));
    append(*m_counts, countCard<OrderModifierObject>("Remaining Modifiers %1"));
    append(*m_counts, countCard<CustomerObject>("Remaining Customers %1"));
}

} // namespace vanu
