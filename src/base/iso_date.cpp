#include "base/iso_date.h"

// Written by hand because a menu holds tens of thousands of stamps, and QDateTime::fromString
// would take longer than storing the records does.

namespace vanu {
namespace {

class Scanner {
public:
    explicit Scanner(QStringView text) : m_rest(text) {}

    [[nodiscard]] bool atEnd() const { return m_rest.isEmpty(); }
    [[nodiscard]] bool atDigit() const
    {
        return !atEnd() && m_rest[0] >= u'0' && m_rest[0] <= u'9';
    }

    bool skip(char16_t character)
    {
        if (atEnd() || m_rest[0] != character)
            return false;
        m_rest = m_rest.sliced(1);
        return true;
    }

    /// -1, which fits no part of a date or time, unless that many digits follow.
    int number(int digits)
    {
        int value = 0;
        for (; digits > 0 && atDigit(); --digits, m_rest = m_rest.sliced(1))
            value = value * 10 + (m_rest[0].unicode() - u'0');
        return digits == 0 ? value : -1;
    }

    /// Minutes or seconds, which may be left out.
    int nextPart() { return skip(u':') || atDigit() ? number(2) : 0; }

private:
    QStringView m_rest;
};

QDate scanDate(Scanner& scanner)
{
    const int year = scanner.number(4);
    scanner.skip(u'-');
    const int month = scanner.number(2);
    scanner.skip(u'-');
    const int day = scanner.number(2);
    if (year < 0 || month < 0 || day < 0)
        return {};
    // The back office's database writes an unset date as zeros.
    if (year == 0 && month == 0 && day == 0)
        return {1970, 1, 1};
    return {year, month, day};
}

QTime scanTime(Scanner& scanner)
{
    const int hour = scanner.number(2);
    const int minute = scanner.nextPart();
    const int second = scanner.nextPart();
    int milliseconds = 0;
    if (scanner.skip(u'.') || scanner.skip(u',')) {
        for (int weight = 100; scanner.atDigit(); weight /= 10)
            milliseconds += weight * scanner.number(1);
    }
    return {hour, minute, second, milliseconds};
}

std::optional<int> scanOffsetSeconds(Scanner& scanner)
{
    scanner.skip(u' ');
    if (scanner.skip(u'Z') || scanner.skip(u'z'))
        return 0;
    const bool west = scanner.skip(u'-');
    if (!west && !scanner.skip(u'+'))
        return std::nullopt;
    const int hours = scanner.number(2);
    const int minutes = scanner.nextPart();
    if (hours < 0 || minutes < 0)
        return std::nullopt;
    return (hours * 60 + minutes) * (west ? -60 : 60);
}

bool isWritable(QDate date)
{
    return date.year() >= 1 && date.year() <= 9999;
}

} // namespace

std::optional<QDateTime> parseIsoDate(QStringView text)
{
    Scanner scanner(text);
    const QDate date = scanDate(scanner);
    if (date.isValid() && scanner.atEnd())
        return date.startOfDay();
    if (!date.isValid() || !(scanner.skip(u'T') || scanner.skip(u' ')))
        return std::nullopt;
    const QTime time = scanTime(scanner);
    if (!time.isValid())
        return std::nullopt;
    if (scanner.atEnd()) {
        // A time that the start of summer time skips counts from the hour before it.
        const QDateTime local(date, time);
        return local.isValid() ? local : QDateTime(date, time.addSecs(-3600)).addSecs(3600);
    }
    const std::optional<int> offset = scanOffsetSeconds(scanner);
    if (!offset || !scanner.atEnd())
        return std::nullopt;
    // A zone can push the moment out of the four-digit years that the written form holds.
    const QDateTime moment = QDateTime(date, time, Qt::UTC).addSecs(-*offset);
    return isWritable(moment.date()) ? std::optional(moment) : std::nullopt;
}

QString isoDateText(const QDateTime& moment)
{
    return moment.date().toString(Qt::ISODate) + 'T' + moment.time().toString(Qt::ISODateWithMs)
           + (moment.timeSpec() == Qt::UTC ? "Z" : "");
}

} // namespace vanu
