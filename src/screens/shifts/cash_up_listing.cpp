/*
 * Lists the cash-ups fetched from the back office and lays out a single one for reading. Opening
 * the listing launches the fetch, and a usable reply replaces all the rows. Each row keeps its own
 * copy of its record: Print hands the whole row to the layout code, while View passes only the
 * row's "data" to the preview. The preview builds its panels once, in its constructor, from
 * whichever keys the record has.
 */
#include "screens/shifts/cash_up_listing.h"

#include "base/date_text.h"
#include "base/iso_date.h"
#include "base/log.h"
#include "base/number_text.h"
#include "base/registry.h"
#include "services/backoffice/sync_controller.h"
#include "services/printing/print_controller.h"
#include "services/shifts/cash_up_print.h"
#include "services/shifts/cash_up_record.h"
#include "ui/app_bar.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/navigator.h"
#include "ui/panel.h"

namespace vanu {
namespace {

using ui::Icon;

constexpr ui::TextStyle listStyle{25, QFont::Normal};

QString typeOf(const Json& data)
{
    // The lower-case key wins when both are there. Underscores become spaces, so "Start_Shift" is
    // listed as "Start Shift".
    const Json& type = data.contains("type") ? data["type"] : member(data, "Type");
    return textOf(type).replace('_', ' ');
}

QString dateOf(const Json& row)
{
    const QString text = textOf(member(row, "date"));
    const std::optional<QDateTime> moment = parseIsoDate(text);
    // A date that cannot be parsed is shown as it came, so the column still tells something.
    return moment ? dateText(*moment, "dd-MMM-yy , hh:mm:aa") : text;
}

/// Counts as the pages read them: empty or unreadable is 0.
double counted(const Json& value)
{
    return countOf(value.is_string() ? textOf(value) : value.is_number() ? textOf(value) : "");
}

QLayout* line(const QStringList& texts, const ui::TextStyle& style = ui::text::body)
{
    std::vector<ui::Item> items;
    for (const QString& text : texts)
        items.push_back(ui::grow(ui::label(text, style)));
    return ui::row(items);
}

/// Type, terminal, staff, date, print and view.
constexpr int shares[] = {2, 2, 2, 3, 1, 1};

// Takes at most six cells, in the order of the shares above, because a cell's position picks its
// share of the width. Headings and rows both pass through here, which keeps their columns aligned.
QLayout* listingLine(const std::vector<QWidget*>& cells, int around = 0)
{
    std::vector<ui::Item> items;
    for (std::size_t index = 0; index < cells.size(); ++index)
        items.push_back(ui::grow(cells[index], shares[index]));
    return ui::row(items, {.around = around});
}

std::vector<QWidget*> headings()
{
    constexpr ui::TextStyle style{25, QFont::Normal, ui::Tone::Muted};
    std::vector<QWidget*> titles;
    for (const char* title : {"Type", "Terminal Name", "Staff Name", "Date & Time"})
        titles.push_back(ui::paragraph(title, style));
    // These two are centred because the buttons below them are centred in their cells.
    for (const char* title : {"Print", "View"})
        titles.push_back(ui::label(title, style, Qt::AlignCenter));
    return titles;
}

QWidget* panel(QLayout* content)
{
    return new ui::Panel(content);
}

} // namespace

bool canPreview(const Json& data)
{
    // Being an object is the whole test: null, an array or a plain text gets no preview, and no
    // particular key is asked for.
    return data.is_object();
}

CashUpListing::CashUpListing() : m_rows(ui::column({}))
{
    auto* scroller = new ui::ScrollArea(m_rows);
    setLayout(ui::column({new ui::AppBar(""), ui::column({listingLine(headings(), 8), ui::divider(),
                                                          ui::grow(scroller)},
                                                         {.around = 12})},
                         {.between = 0}));
    // Sets up the empty listing, which stands until a reply arrives.
    showRows(Json::array());
}

void CashUpListing::opened()
{
    launch([this] { return loadData(); });
}

Task<> CashUpListing::loadData()
{
    const std::optional<Json> reply = co_await Registry::find<SyncController>().getLastCashups();
    // Without a reply, or when its "data" is not an array, the rows already on the page stay as
    // they are.
    if (reply && member(*reply, "data").is_array())
        showRows((*reply)["data"]);
}

void CashUpListing::showRows(const Json& rows)
{
    // The old rows go first, so opening the page again does not list the records twice.
    ui::clear(*m_rows);
    for (const Json& row : rows) {
        const Json data = member(row, "data");
        // The handlers capture copies, since a tap comes long after the loop and the reply it
        // reads from are gone.
        auto* print = ui::iconButton(Icon::Print, "Print", [row] { printCashUp(row); });
        auto* view = ui::iconButton(Icon::Visibility, "View", [data]() -> Task<> {
            qCDebug(logApp) << "Cash-up" << jsonText(data);
            if (canPreview(data))
                co_await navigator().show<CashupPreview>(data);
        });
        const QString described = typeOf(data) + " " + textOf(member(row, "terminal_name"));
        print->setAccessibleName("Print " + described);
        view->setAccessibleName("View " + described);
        const auto centred = [](QWidget* button) {
            return ui::group(ui::row({ui::stretch(), button, ui::stretch()}, {.between = 0}));
        };
        ui::append(*m_rows, panel(listingLine(
                                {ui::label(typeOf(data), listStyle),
                                 ui::label(textOf(member(row, "terminal_name")), listStyle),
                                 ui::label(textOf(member(row, "staff_name")), listStyle),
                                 ui::label(dateOf(row), listStyle), centred(print), centred(view)},
                                8)));
    }
    // The stretch takes the height left over, so a short list stays at the top.
    ui::append(*m_rows, ui::stretch());
}

void CashUpListing::printCashUp(const Json& row)
{
    // A row for which no layout can be made prints nothing and shows no message.
    if (const std::optional<QByteArray> bytes = cashUpLayout(row))
        Registry::find<PrintController>().reportPrint(*bytes, true);
}

CashupPreview::CashupPreview(Json data)
{
    const QString type = textOf(member(data, "Type"));
    // The type decides both where the counts are looked up and which panels follow. It is compared
    // letter for letter, here and with "End Shift" below.
    const bool isFloat = type == "Start Shift";
    std::vector<ui::Item> panels;
    panels.push_back(line({"Type", type}));
    if (data.contains("Date"))
        panels.push_back(line({"Date", textOf(data["Date"])}));

    const Json& cash = member(data, "Cash");
    const Json& map = member(data, "cashmap");
    // A float needs either object to get the table. For other types the "1$" entry speaks for the
    // whole map: if its value is missing, the table is left out.
    const bool hasCounts = isFloat ? cash.is_object() || map.is_object()
                                   : !member(member(map, "1$"), "value").is_null();
    if (hasCounts) {
        std::vector<ui::Item> rows{line({"Denomination", "Count", "Value"}, ui::text::strong)};
        // From the smallest coin up, as the drawer is read.
        for (auto denomination = denominations.rbegin(); denomination != denominations.rend();
             ++denomination) {
            // This label is also the key into "Cash", so the "$" before a note's text matters for
            // finding its count and not just for display.
            const QString label = denomination->note ? QString("$") + denomination->textKey
                                                     : QString(denomination->textKey);
            // A float's count comes from "Cash" when it has this label, and otherwise from the
            // map's "value", which is the only source for the other types.
            const Json& count = isFloat && cash.is_object() && cash.contains(label.toStdString())
                                    ? cash[label.toStdString()]
                                    : member(member(map, denomination->mapKey), "value");
            const QString shown = count.is_null() ? "0" : textOf(count);
            // The value is worked out again from the count: 3 of a denomination of 500 cents give
            // 3 * 500 / 100.0 = 15. A missing or empty count is shown as "0" and adds a row all
            // the same.
            const double value = counted(count) * denomination->cents / 100.0;
            rows.push_back(line({label, shown.isEmpty() ? "0" : shown,
                                 denomination->note ? compactText(value) : decimalText(value)}));
            rows.push_back(ui::divider());
        }
        // The total is the float stored in the record, not a sum of the rows above, so the two can
        // differ when the float was typed by hand.
        if (isFloat)
            rows.push_back(line({"Total", textOf(member(cash, "Float"))}));
        panels.push_back(panel(ui::column(rows, {.around = 12})));
    }
    if (type == "End Shift") {
        const auto value = [&](const char* key) { return textOf(member(data, key)); };
        std::vector<ui::Item> totals;
        // The second text of each pair is looked up exactly as spelled, "ExpctedCash" included, so
        // changing it here alone would lose the figure.
        for (const auto& [label, key] :
             std::vector<std::pair<QString, const char*>>{{"Total Cash", "TotalCash"},
                                                          {"Actual Cash", "ActualCash"},
                                                          {"Float Money", "FloatMoney"},
                                                          {"Expected Cash", "ExpctedCash"},
                                                          {"Variance Cash", "Variance"}}) {
            totals.push_back(
                ui::row({ui::grow(ui::label(label), 2), ui::grow(ui::label(value(key)))}));
            totals.push_back(ui::divider());
        }
        panels.push_back(panel(ui::column(totals, {.around = 12})));
        // The key with a space is preferred, and the joined one is read only when the first is
        // absent.
        const auto either = [&](const char* spaced, const char* joined) {
            return data.contains(spaced) ? value(spaced) : value(joined);
        };
        panels.push_back(panel(ui::column({line({"Cash In", either("Cash In", "CashIn")}),
                                           line({"Cash Out", either("Cash Out", "CashOut")})},
                                          {.around = 12})));
        // "paymentTypes" sets which names appear and in what order, while "OtherPaymentTypes"
        // holds the amounts under those names. An empty or missing list leaves out the whole
        // panel.
        const Json& names = member(data, "paymentTypes");
        if (names.is_array() && !names.empty()) {
            const Json& others = member(data, "OtherPaymentTypes");
            std::vector<ui::Item> rows{
                ui::label("Other Payments", ui::text::strong),
                line({"Payment Type", "Actual", "Enterted", "Difference"}, ui::text::muted)};
            for (const Json& name : names) {
                const Json& entry = member(others, textOf(name).toStdString());
                rows.push_back(
                    line({textOf(name), textOf(member(entry, "actual")),
                          textOf(member(entry, "enterted")), textOf(member(entry, "diffrence"))}));
            }
            panels.push_back(panel(ui::column(rows, {.around = 12})));
        }
    }
    panels.push_back(ui::stretch());
    setLayout(ui::column({new ui::AppBar(""), ui::grow(new ui::ScrollArea(ui::column(
                                                  panels, {.between = 10, .around = 12})))},
                         {.between = 0}));
}

} // namespace vanu
