/*
 * Keeps the credit records that a credit includes in two forms, a highest number per maker and a
 * set of record ids, and turns them into JSON text and back. A record is counted if either form
 * covers it. Both add and compact ask counts before they store an id, so that one is named only
 * where no number covers it at that moment. A number that grows later leaves the ids it now covers
 * in place until compact runs.
 */
#include "model/credit_counts.h"

#include "base/json.h"
#include "base/money.h"

namespace vanu {
namespace {

constexpr char madeUpToKey[] = "made_up_to";
constexpr char recordsKey[] = "records";
constexpr char creditKey[] = "credit";

} // namespace

bool CreditCounts::counts(const PaymentRecordObject& record) const
{
    if (records.contains(record.recordId))
        return true;
    const auto made = madeUpTo.find(record.terminalId);
    // A record without a makerSeq can count by its id only. With 5 kept for its terminal, number 5
    // counts and 6 does not.
    return record.makerSeq && made != madeUpTo.end() && *record.makerSeq <= made->second;
}

void CreditCounts::add(const PaymentRecordObject& record, qint64 reckoner)
{
    if (counts(record))
        return;
    if (record.makerSeq && record.terminalId == reckoner) {
        // As counts said no, the number is either missing, and starts at 0 here, or lower. Going
        // from 5 to 7 counts number 6 too, whether or not it was added.
        qint64& made = madeUpTo[reckoner];
        made = std::max(made, *record.makerSeq);
    } else {
        records.insert(record.recordId);
    }
}

void CreditCounts::compact(const std::vector<PaymentRecordObject>& known)
{
    for (const PaymentRecordObject& record : known) {
        if (!records.contains(record.recordId))
            continue;
        // The id comes out first, because counts would find it and say yes; it goes back if no
        // number covers the record.
        records.erase(record.recordId);
        if (!counts(record))
            records.insert(record.recordId);
    }
}

QString CreditCounts::text() const
{
    Json made = Json::object();
    for (const auto& [terminal, upTo] : madeUpTo)
        made[QString::number(terminal).toStdString()] = upTo;
    Json named = Json::array();
    for (const QString& recordId : records)
        named.push_back(recordId.toStdString());
    Json key{{madeUpToKey, std::move(made)}, {recordsKey, std::move(named)}};
    // Left out when unset; read then leaves it unset too, and tells is false for every credit.
    if (creditCents)
        key[creditKey] = fromCents(*creditCents);
    return jsonText(key);
}

// One malformed part refuses the whole text, so a caller never gets a key that counts only some of
// its records.
std::optional<CreditCounts> CreditCounts::read(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    const std::optional<Json> json = parseJson(QStringView(*text));
    if (!json || !json->is_object())
        return std::nullopt;
    const auto made = json->find(madeUpToKey);
    const auto named = json->find(recordsKey);
    if (made == json->end() || !made->is_object() || named == json->end() || !named->is_array())
        return std::nullopt;
    CreditCounts counts;
    if (const auto credit = json->find(creditKey); credit != json->end()) {
        if (!credit->is_number() || exceedsTillLimit(credit->get<double>()))
            return std::nullopt;
        counts.creditCents = toCents(credit->get<double>());
    }
    for (const auto& [terminal, upTo] : made->items()) {
        bool isNumber = false;
        const qint64 id = QString::fromStdString(terminal).toLongLong(&isNumber);
        if (!isNumber || !upTo.is_number_integer())
            return std::nullopt;
        counts.madeUpTo[id] = upTo.get<qint64>();
    }
    for (const Json& recordId : *named) {
        if (!recordId.is_string())
            return std::nullopt;
        counts.records.insert(QString::fromStdString(recordId.get<std::string>()));
    }
    return counts;
}

} // namespace vanu
