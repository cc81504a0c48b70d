/*
 * Fills a ledger from a folder of JSON files, one table for each file, and can then enlarge the
 * menu with made-up categories and products. Placeholders are replaced before the rows are seeded,
 * so the ledger gets real ports and dates. The padding functions start from what the ledger holds,
 * so they belong after the seeding, categories first.
 */
#include "sandbox/shop_folder.h"

#include "base/clock.h"

#include <QDir>
#include <QRegularExpression>

namespace vanu::sandbox {
namespace {

QString placeholderValue(const QString& name, PortBook& ports)
{
    // "kitchenPrinterPort" loses its last four letters and gives the port number of
    // "kitchenPrinter".
    if (name.endsWith("Port"))
        return QString::number(ports[name.chopped(4)].number());
    // "today" alone has nothing after it, which counts as 0 days; "today-7" is a week ago.
    if (name.startsWith("today"))
        return Clock::now().date().addDays(name.mid(5).toInt()).toString(Qt::ISODate);
    // Stops the seeding, so a misspelt name does not end up in the shop's data.
    throw Error("Unknown placeholder: " + name);
}

// Walks through nested arrays and objects and changes string values in place; the names of members
// stay as they are.
void fillPlaceholders(Json& value, PortBook& ports)
{
    if (value.is_structured()) {
        for (Json& inner : value)
            fillPlaceholders(inner, ports);
    } else if (value.is_string()) {
        static const QRegularExpression placeholder(R"(\$\{([^}]*)\})");
        QString text = textOf(value);
        // Searches again from the start after each replacement. It ends because the values are
        // numbers and dates, which contain no placeholder. The result stays a string, even if it
        // is only a port number.
        for (QRegularExpressionMatch found; text.contains(placeholder, &found);) {
            text.replace(found.capturedStart(), found.capturedLength(),
                         placeholderValue(found.captured(1), ports));
            value = text;
        }
    }
}

// Turns a settings object into rows: {"a": 1} becomes [{"key": "a", "value": 1}]. A list already
// is rows.
Json asRows(Json content)
{
    if (content.is_array())
        return content;
    Json rows = Json::array();
    for (const auto& [key, value] : content.items())
        rows.push_back({{"key", key}, {"value", value}});
    return rows;
}

} // namespace

void seedFromFolder(Ledger& ledger, const QString& folder, PortBook& ports)
{
    // Sorted by name, so the tables are seeded in the same order each time.
    const QFileInfoList files = QDir(folder).entryInfoList({"*.json"}, QDir::Files, QDir::Name);
    // A folder that does not exist gives an empty list too.
    if (files.isEmpty())
        throw Error(folder + " holds no shop");
    for (const QFileInfo& file : files) {
        Json content = readJsonFile(file.filePath());
        fillPlaceholders(content, ports);
        for (const Json& row : asRows(std::move(content)))
            ledger.seed(file.completeBaseName(), row);
    }
}

void padCategories(Ledger& ledger, int categories)
{
    const Json present = ledger.rows("category");
    // New categories are copies, so there must be one to copy.
    if (std::ssize(present) >= categories || present.empty())
        return;
    // Starts from the highest id in use, so new ids cannot clash even if the present ones have
    // gaps.
    qint64 nextId = 0;
    for (const Json& category : present)
        nextId = std::max(nextId, member(category, "cat_id").get<qint64>());
    // With 3 categories and 5 wanted, this adds "Aisle 4" and "Aisle 5".
    for (auto number = std::ssize(present) + 1; number <= categories; ++number) {
        // The copy brings along the members that are not set below, such as the owner and the
        // times.
        Json category = present.back();
        category["cat_id"] = ++nextId;
        category["cat_name"] = QString("Aisle %1").arg(number);
        category["position"] = number;
        ledger.put("category", category);
    }
}

void padMenu(Ledger& ledger, int products)
{
    constexpr int firstId = 100'000;
    const int present = static_cast<int>(ledger.count("product"));
    const Json categories = ledger.rows("category");
    // Without a category the remainder below would divide by zero.
    if (present >= products || categories.empty())
        return;

    // Numbers go on from the count, so a larger total later adds only the difference.
    for (int number = present + 1; number <= products; ++number) {
        // Deals products out in turn: with 4 categories, product 10 goes to index 2.
        const Json& category = categories[static_cast<std::size_t>(number) % categories.size()];
        const QString name = QString("Special %1").arg(number);
        // Prices run from 3.0 to 22.5 and repeat after 40 products: number 50 costs 3.0 + 0.5 * 10
        // = 8.0.
        ledger.put("product", {{"id", firstId + number},
                               {"category_id", member(category, "cat_id")},
                               {"user_id", member(category, "user_id")},
                               {"name", name},
                               {"short_name", name},
                               {"sale_price", 3.0 + 0.5 * (number % 40)},
                               {"code", QString::number(firstId + number)},
                               {"discountable", 2},
                               {"cost", 1.0},
                               {"is_delete", 0},
                               {"created_at", member(category, "created_at")},
                               {"updated_at", member(category, "updated_at")},
                               {"position", number}});
    }
}

} // namespace vanu::sandbox
