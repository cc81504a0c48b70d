/*
 * Names are looked up while a label is being built, and each outcome becomes some text to show.
 * The look-ups go through `nameFrom`, which keeps a missing record apart from a failed read.
 * `FutureTable` words those two cases differently, while the `textOf` methods use one fallback for
 * both.
 */
#include "screens/shared/record_labels.h"

#include "base/log.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "ui/layout.h"

namespace vanu {
namespace {

// `text` is empty both when there is no record and when the read failed; `lookUpFailed` tells them
// apart.
struct Name {
    std::optional<QString> text;
    bool lookUpFailed = false;
};

// A name that cannot be read is not worth the screen that shows it.
template <typename LookUp>
Name nameFrom(LookUp lookUp)
{
    // Finding the database is inside the try as well, so an exception from there also ends as a
    // failed look-up.
    try {
        const auto record = lookUp(Registry::find<DatabaseController>());
        return record ? Name{record->name} : Name{};
    } catch (const std::exception& error) {
        qCWarning(logStore).noquote() << messageOf(error);
        return {.lookUpFailed = true};
    }
}

Name tableName(std::optional<qint64> tableId)
{
    return nameFrom([&](DatabaseController& db) { return db.setUp().getTableById(tableId); });
}

} // namespace

FutureTable::FutureTable(std::optional<int> guests, std::optional<qint64> tableId)
{
    const Name name = tableName(tableId);
    if (!name.text) {
        // After a failed read the ticket may well have a table, so "No Table" is kept for a
        // look-up that worked and found none.
        setLayout(
            ui::row({ui::label(name.lookUpFailed ? "Dine-In" : "No Table", ui::text::strong)}));
        return;
    }
    // Many shops put the word into the name themselves.
    const QString prefix = name.text->startsWith("Table ", Qt::CaseInsensitive) ? "" : "Table ";
    // A table named "4" gives "Table 4 , 3 guests", and one named "table 4" keeps its own word. An
    // unknown number of guests is shown as 0.
    setLayout(ui::row({ui::label(prefix + *name.text + " , ", ui::text::strong),
                       ui::label(QString::number(guests.value_or(0)) + " guests",
                                 ui::text::strong.in(ui::Tone::AccentText)),
                       ui::stretch()},
                      {.between = 0}));
}

QString FutureTableName::textOf(std::optional<qint64> tableId)
{
    return tableName(tableId).text.value_or("Loading");
}

QString FutureStaff::textOf(std::optional<qint64> staffId)
{
    return nameFrom([&](DatabaseController& db) { return db.staff().getStaffById(staffId); })
        .text.value_or(QString());
}

QString FutureCustomer::textOf(const std::optional<QString>& customerId)
{
    return nameFrom(
               [&](DatabaseController& db) { return db.customers().getCustomerById(customerId); })
        .text.value_or(QString());
}

} // namespace vanu
