/*
 * Runs the two counting pages: the float at the start of a shift and the cash-up at its end. Both
 * take key presses through the shared keypad target, check the count, build a record, post it and
 * then call the terminal's onNext. The start page stores its float in a preference for each
 * terminal, from which the end page fills its own float field. Terminals on the skip list save
 * themselves when begin is called. In both pages m_saving keeps a second save from starting while
 * one is under way, so an early return has to reset it.
 */
#include "screens/shifts/cash_up_pages.h"

#include "base/clock.h"
#include "base/completer.h"
#include "base/money.h"
#include "base/number_text.h"
#include "base/registry.h"
#include "config/config.h"
#include "config/constants.h"
#include "data/database_controller.h"
#include "model/entry_fields.h"
#include "screens/shifts/cash_count.h"
#include "services/backoffice/network_util.h"
#include "services/printing/print_controller.h"
#include "services/shifts/shift_controller.h"
#include "store/identity.h"
#include "store/pref.h"
#include "store/pref_keys.h"
#include "ui/alert_box.h"
#include "ui/button.h"
#include "ui/field.h"
#include "ui/flow_layout.h"
#include "ui/key_pad.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/loading.h"
#include "ui/navigator.h"
#include "ui/panel.h"
#include "ui/view.h"

#include <algorithm>

namespace vanu {
namespace {

/// Why the drawer's count and float cannot be saved; empty when they can.
QString problemWithCount(const Counts& counts, const QString& floatText)
{
    // The first problem found is the one reported: the single counts, then their sum, then the
    // float, which is not read at all while the sum is refused.
    if (const QString problem = problemWithCounts(counts); !problem.isEmpty())
        return problem;
    const Entry counted = checkEntry(countedSum(counts), entryFields::countedCash);
    return counted.ok() ? readEntry(floatText, entryFields::drawerFloat).problem : counted.problem;
}

using ui::Icon;

/// Tasks of a page belong to the walk that shows it, which outlives them.
template <typename Start>
void launchOn(QWidget* page, Start start)
{
    // A page that is not in a view starts nothing.
    if (ui::View* view = ui::View::of(page))
        view->launch(std::move(start));
}

bool isSkipped(qint64 terminalId)
{
    const std::vector<qint64> skipped = utils::getSkippingTerminals();
    return std::ranges::find(skipped, terminalId) != skipped.end();
}

QLayout* topBar(const CashUpTerminal& terminal, std::vector<ui::Item> controls,
                const ui::Action& next)
{
    std::vector<ui::Item> items{
        ui::grow(ui::label("Cash Denomination for " + terminal.name, ui::text::title))};
    // The page's own controls sit between the title and the skip button.
    for (ui::Item& control : controls)
        items.push_back(std::move(control));
    items.push_back(ui::label("Skip To Next Terminal"));
    items.push_back(ui::iconButton(Icon::ArrowForward, "Skip To Next Terminal", next));
    items.push_back(ui::iconButton(Icon::Payments, "Open Drawer",
                                   [] { Registry::find<PrintController>().openDrawer(false); }));
    return ui::row(items);
}

/// The wait shown while a terminal of the skip list saves itself.
Waiting skippingNotice()
{
    return utils::showLoadingDialog("Please Wait Skipping This Terminal");
}

/// What the back office answered: true, false, or nothing when the answer is no answer.
std::optional<bool> statusOf(const std::optional<Json>& reply)
{
    if (!reply)
        return std::nullopt;
    const Json& status = member(*reply, "status");
    // A status that is not a boolean counts as no answer, just like a missing reply. The callers
    // then keep the page open, whereas a false status moves on.
    return status.is_boolean() ? std::optional(status.get<bool>()) : std::nullopt;
}

Task<> tellOutcome(bool done, bool skipped)
{
    if (done) {
        // Success is silent for a skipped terminal, so nobody has to tap it away; a refusal is
        // shown in either case.
        if (!skipped)
            co_await ui::ask({.text = "Cash up done successfully", .buttons = {"Ok"}});
    } else {
        co_await utils::alertAlert("Already cash up is done and it cant be edited");
    }
}

CashUpHeader headerFor(qint64 terminalId)
{
    return {.terminalId = terminalId,
            .staffId = Pref::get(prefs::staffId, "0"),
            .savedAt = Clock::now()};
}

/// Asks why the drawer is out; it cannot be dismissed by a tap outside.
class VarianceDialog : public ui::DialogOf<QString> {
public:
    explicit VarianceDialog(double variance)
        : ui::DialogOf<QString>({.dismissible = false}),
          m_reason(new ui::TextField({.hint = "Enter the Reason"}))
    {
        setDismissible(false);
        // A "+" is put before a variance above zero only.
        addContent(ui::paragraph("We have a Cash Variance of " + Config::currency() + " "
                                     + (variance > 0 ? "+" : "") + amountText(variance)
                                     + ", would you like to give a reason?",
                                 {25, QFont::Normal}));
        addContent(m_reason);
        // Closing without a result gives the caller an empty optional, which CashUp::save takes as
        // giving up the save.
        addButton({.text = "Cancel", .textSize = 25}, [this] { close(); });
        addButton({.text = "Confirm", .style = ui::ButtonStyle::Primary, .textSize = 25},
                  [this]() -> Task<> {
                      // An empty reason brings up an alert and leaves the dialog open for another
                      // try.
                      if (m_reason->text().isEmpty())
                          co_await utils::alertAlert("Please enter variance reason to continue..");
                      else
                          finish(m_reason->text());
                  });
    }

private:
    ui::TextField* m_reason;
};

Task<std::optional<QString>> askVarianceReason(double variance)
{
    return navigator().show<VarianceDialog>(variance);
}

} // namespace

void CountingPage::resizeEvent(QResizeEvent* event)
{
    // A resize can come before setBody has run. A body taller than wide is stacked; a square one
    // stays side by side.
    if (m_body)
        m_body->setDirection(height() > width() ? QBoxLayout::TopToBottom
                                                : QBoxLayout::LeftToRight);
    QWidget::resizeEvent(event);
}

QString floatPreferenceKey(qint64 terminalId)
{
    // Terminal 7 gets "FLOAT_CASHUP7". CashUpStart::save writes the value, CashUp::begin reads it,
    // and CashUp removes it when it hands over to the next terminal.
    return "FLOAT_CASHUP" + QString::number(terminalId);
}

// The float at the start of a shift

CashUpStart::CashUpStart(CashUpTerminal terminal)
    : m_terminal(std::move(terminal)),
      m_float(countField("Float Money", 20)),
      m_manual(new ui::Toggle("Manual  Float", false))
{
    m_rows = new DenominationRows(18, 20, true, [] {});
    for (int row = 0; row < denominationCount; ++row) {
        const QString key = rowTextKey(denominations[row]);
        // The rows' shared callback does not say which field changed, so the page listens to each
        // field with its text key bound in.
        m_rows->field(row)->onEdit([this, key](const QString& text) { changed(key, text); });
    }
    m_float->onEdit([this](const QString& text) { changed("Float", text); });
    m_float->onTap([this] {
        if (m_manual->isChecked())
            keypadTarget::set(m_float);
    });
    // The empty key marks a change that belongs to no field. Switching manual off thus brings the
    // float back to the counted total; switching it on changes nothing.
    connect(m_manual, &QAbstractButton::toggled, this, [this] { changed({}, {}); });
    auto* keys = new ui::KeyPad([this](const QString& key) { press(key); });
    QLayout* right = ui::column({ui::label("Float Money"), m_float, ui::grow(keys, 3)});
    QBoxLayout* body = ui::row({ui::grow(m_rows), ui::grow(right)}, {.between = 24});
    setBody(body);
    setLayout(
        ui::column({topBar(m_terminal, {m_manual}, [this] { nextTerminal(); }), ui::grow(body)},
                   {.around = 16}));
    // The float starts at the counted total; only a later change of it is a change of the field.
    m_float->setText(amountText(countedSum(m_rows->counts())));
}

void CashUpStart::begin()
{
    // For a skipped terminal save asks for no confirmation, so the page goes through without a tap
    // unless there is a problem to show.
    if (isSkipped(m_terminal.id))
        launchOn(this, [this] { return save(); });
}

void CashUpStart::changed(const QString& key, const QString& text)
{
    // A later text for the same key replaces the earlier one, so the record gets the last state of
    // each field and not every key press.
    if (!key.isEmpty())
        m_changedTexts[key.toStdString()] = text;
    if (m_manual->isChecked())
        return;
    // The float that follows the count changes as much as a typed one, and is recorded so.
    const QString counted = amountText(countedSum(m_rows->counts()));
    // With a float that already matches, nothing is written, and "Float" is not marked as changed.
    if (counted == m_float->text())
        return;
    m_float->setText(counted);
    m_changedTexts["Float"] = counted;
}

void CashUpStart::press(const QString& key)
{
    if (key == "Save")
        launchOn(this, [this] { return save(); });
    else
        keypadTarget::press(key);
}

void CashUpStart::nextTerminal()
{
    // Moving on this way saves nothing; it empties only the field that the keypad was editing.
    keypadTarget::clear();
    m_terminal.onNext();
}

Task<> CashUpStart::save()
{
    // One run at a time: a second press would record the float twice.
    if (m_saving)
        co_return;
    m_saving = true;
    const bool skipped = isSkipped(m_terminal.id);
    if (const QString problem = problemWithCount(m_rows->counts(), m_float->text());
        !problem.isEmpty()) {
        co_await AlertBox::errorAlert(problem);
        m_saving = false;
        co_return;
    }
    if (!skipped && !co_await AlertBox::confirmAlert("Would you like to save float")) {
        m_saving = false;
        co_return;
    }
    const Json body = startShiftRecord(headerFor(m_terminal.id), m_rows->counts(), m_changedTexts);
    // Stored before the request, so the float is there for CashUp even if sending fails. Another
    // try overwrites it.
    Pref::setPref(floatPreferenceKey(m_terminal.id), m_float->text());
    std::optional<bool> status;
    {
        const Waiting waiting = skipped ? skippingNotice() : utils::showLoadingDialog();
        status = statusOf(co_await NetworkUtil::post(Constants::CASH_UP.url(), body));
    }
    m_saving = false;
    // Without a usable answer the page keeps its counts and float, and Save can be pressed again.
    if (!status) {
        co_await AlertBox::errorAlert("The float could not be sent. Please try again.");
        co_return;
    }
    // The page shows what was saved until it hands over; only then is the keypad's field emptied.
    co_await tellOutcome(*status, skipped);
    keypadTarget::clear();
    m_terminal.onNext();
}

// The count at the end of a shift

CashUp::CashUp(CashUpTerminal terminal, qint64 startTime, qint64 endTime)
    : m_terminal(std::move(terminal)),
      m_startTime(startTime),
      m_endTime(endTime),
      m_float(countField("Float Money", 20)),
      m_totalsText(nullptr)
{
    m_rows = new DenominationRows(16, 18, false, [this] { showTotals(); });
    m_float->onEdit([this](const QString&) { showTotals(); });
    // The payment-type entries come in when the page opens; they wrap to the width and scroll.
    m_entriesLayout = new ui::FlowLayout(12);
    auto* entries = new ui::ScrollArea(m_entriesLayout);
    entries->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_entriesArea = entries;
    auto* totals = new QWidget;
    m_totalsText = totals;
    // showTotals casts this layout to QBoxLayout without a check, so it has to stay a row or
    // column.
    totals->setLayout(ui::column({}));
    auto* keys = new ui::KeyPad([this](const QString& key) { press(key); });
    QLayout* right =
        ui::column({entries, totals, ui::label("Float Money"), m_float, ui::grow(keys)});
    QBoxLayout* body = ui::row({ui::grow(m_rows), ui::grow(right)}, {.between = 24});
    setBody(body);
    setLayout(ui::column({topBar(m_terminal, {}, [this] { nextTerminal(); }), ui::grow(body)},
                         {.around = 16}));
    // The rows do not call back while they are being built, so the first totals are drawn here.
    showTotals();
}

void CashUp::begin()
{
    // Loading comes first because the variance shown with the carried float needs the expected
    // cash.
    load();
    // The float carried over from the start of the shift serves this one count.
    if (const std::optional<PrefValue> carried = Pref::value(floatPreferenceKey(m_terminal.id))) {
        m_float->setText(Pref::getPref(floatPreferenceKey(m_terminal.id), "0"));
        showTotals();
    }
    if (isSkipped(m_terminal.id)) {
        // The notice stays for a second, and its block ends before save brings up dialogs of its
        // own.
        launchOn(this, [this]() -> Task<> {
            {
                const Waiting waiting = skippingNotice();
                co_await delay(1s);
            }
            co_await save();
        });
    }
}

void CashUp::load()
{
    // The totals and the takings run up to the moment this page opens, so each terminal's page
    // counts what was taken until it is counted.
    if (m_loaded)
        return;
    m_loaded = true;
    auto& db = Registry::find<DatabaseController>();
    // The shift times are in microseconds, so 5,000,000 becomes 5,000 ms, five seconds after the
    // epoch.
    const Period shift{QDateTime::fromMSecsSinceEpoch(m_startTime / 1000), Clock::now()};
    m_totals = Report(db).getRecords(shift, m_terminal.id);

    std::vector<PaymentTypeObject> types = db.payments().getAllPaymentType();
    // Card is added to the stored types, so it has an entry even when the database lists none.
    types.push_back({.id = 1,
                     .userId = UiUtil::getUser(),
                     .name = paymentNames::card,
                     .color = "BLUE",
                     .isPos = 1});
    const std::vector<PaymentRecordObject> records = db.payments().getPaymentRecords(shift);
    for (const PaymentTypeObject& type : types) {
        // Only this terminal's records of the same name count: 10 and 15 here and 7 at another
        // terminal give 25.
        double actual = 0;
        for (const PaymentRecordObject& record : records) {
            if (record.terminalId == m_terminal.id && record.name == type.name)
                actual += record.amount;
        }
        // A stored type of the same name as the one added (or as another stored one) has the
        // same takings: it shares the field shown first, so that one amount is counted once.
        const auto shown = std::ranges::find(m_entries, type.name, &Entry::name);
        if (shown != m_entries.end()) {
            // The iterator must not be used after this push_back, which may move the entries.
            m_entries.push_back({type.name, shown->field, actual});
            continue;
        }
        auto* field = countField(type.name);
        // The field starts at the recorded takings, so an entry left alone shows no difference.
        field->setText(amountText(actual));
        field->setFixedWidth(200);
        m_entries.push_back({type.name, field, actual});
        m_entriesLayout->addWidget(ui::group(
            ui::column({ui::label(type.name, ui::text::caption), field}, {.between = 2})));
    }
    // The entries arrive after the page was laid out, so the area has to announce its new size.
    m_entriesArea->updateGeometry();
    showTotals();
}

double CashUp::floatMoney() const
{
    return countOf(m_float->text());
}

// Holds just the cash side, which is what the variance on the page needs; save adds the times,
// tickets, payment types and movements to the same structure.
EndShiftCount CashUp::countSoFar() const
{
    return {.counts = m_rows->counts(),
            .floatMoney = floatMoney(),
            .expectedCash = m_totals.terminalCash,
            .terminalCashIn = m_totals.terminalCashIn,
            .terminalCashOut = m_totals.terminalCashOut};
}

void CashUp::showTotals()
{
    if (!m_totalsText)
        return;
    const double total = shownSum(m_rows->counts());
    const QString sign = " " + Config::currency();
    const double variance = varianceOf(countSoFar());
    QLayout* layout = m_totalsText->layout();
    ui::clear(*static_cast<QBoxLayout*>(layout));
    // Actual cash leaves out the float: 250 counted with a float of 100 shows 150.
    ui::append(*static_cast<QBoxLayout*>(layout),
               ui::row({ui::label("Total Counted Cash: " + amountText(total) + sign),
                        ui::label("Actual Cash: " + amountText(total - floatMoney()) + sign)}));
    ui::append(*static_cast<QBoxLayout*>(layout),
               ui::label("Variance : " + amountText(variance) + sign, {22, QFont::DemiBold}));
}

void CashUp::press(const QString& key)
{
    if (key == "Save")
        launchOn(this, [this] { return save(); });
    else
        keypadTarget::press(key);
}

void CashUp::nextTerminal()
{
    keypadTarget::clear();
    // Skipping ahead also forgets the carried float, so coming back to this terminal starts
    // without it.
    Pref::removePref(floatPreferenceKey(m_terminal.id));
    m_terminal.onNext();
}

Task<> CashUp::save()
{
    if (m_saving)
        co_return;
    m_saving = true;
    // A save waits for the page's totals and takings; it never posts an expected cash of 0 for
    // want of them.
    load();
    if (const QString problem = problemWithCount(m_rows->counts(), m_float->text());
        !problem.isEmpty()) {
        co_await AlertBox::errorAlert(problem);
        m_saving = false;
        co_return;
    }
    EndShiftCount count = countSoFar();
    count.startTime = m_startTime;
    count.endTime = m_endTime;
    count.terminalName = m_terminal.name;
    count.totalTickets = m_totals.allTicketCount;
    count.totalVoids = m_totals.terminalVoidCount;
    count.shiftId = Registry::find<ShiftController>().shiftId();
    for (const Entry& entry : m_entries) {
        // The qualified name is needed because this class has an Entry of its own. Entries that
        // share a field read the same text here.
        const vanu::Entry entered = readEntry(entry.field->text(), {.field = entry.name});
        if (!entered.ok()) {
            co_await AlertBox::errorAlert(entered.problem);
            m_saving = false;
            co_return;
        }
        // The record lists every entry; of the same name, the last one's amounts stand.
        count.paymentTypes.push_back({entry.name, *entered, entry.actual});
    }

    const double variance = varianceOf(count);
    // Compared in whole cents, so a binary remainder such as that of 0.1 + 0.2 - 0.3 does not ask
    // for a reason.
    if (toCents(variance) != 0) {
        const std::optional<QString> reason = co_await askVarianceReason(variance);
        // Cancel ends the save before anything is sent, and the counts stay on the page.
        if (!reason) {
            m_saving = false;
            co_return;
        }
        count.varianceReason = *reason;
    }
    // Cash movements are summed up to the shift's end time, while the totals from load run to the
    // moment of loading.
    const Period shift{QDateTime::fromMSecsSinceEpoch(m_startTime / 1000),
                       QDateTime::fromMSecsSinceEpoch(m_endTime / 1000)};
    const CashMovements movements =
        sumOfMovements(Registry::find<DatabaseController>().payments().withdrawCashRecord(shift));
    count.cashIn = movements.in;
    count.cashOut = movements.out;
    const Json body = endShiftRecord(headerFor(m_terminal.id), count);
    std::optional<bool> status;
    {
        const Waiting waiting = utils::showLoadingDialog();
        status = statusOf(co_await NetworkUtil::post(Constants::CASH_UP.url(), body));
    }
    m_saving = false;
    if (!status) {
        co_await AlertBox::errorAlert("The cash-up could not be sent. Please try again.");
        co_return;
    }
    // The fields are emptied only after an answer; a failed send returns above with everything
    // still in place. The record was built beforehand, so clearing does not touch it.
    m_rows->clearCounts();
    m_float->clear();
    keypadTarget::clear();
    co_await tellOutcome(*status, isSkipped(m_terminal.id));
    // Removed this late, the carried float outlives a failed send and is still there if the page
    // is opened again.
    Pref::removePref(floatPreferenceKey(m_terminal.id));
    m_terminal.onNext();
}

} // namespace vanu
