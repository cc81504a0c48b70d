/*
 * Builds a full address from a base, a path and percent-encoded name=value pairs joined by "&".
 */
#include "config/rest_path.h"

#include <QStringList>
#include <QUrl>

namespace vanu {

QString percentEncoded(const QString& value)
{
    // The encoding turns UTF-8 bytes into plain ASCII, so fromLatin1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString queryText(const UrlQuery& query)
{
    QStringList pairs;
    for (const auto& [name, value] : query)
        pairs << percentEncoded(name) + '=' + percentEncoded(value);
    return pairs.join('&');
}

QString RestPath::url(const UrlQuery& query) const
{
    const QString address = base() + path;
    return query.empty() ? address : address + '?' + queryText(query);
}

} // namespace vanu
