// A request as a stand-in service receives it, and the reply it gives.
#pragma once

#include "base/json.h"

#include <QMap>
#include <QUrlQuery>

#include <vector>

namespace vanu::sandbox {

struct Request {
    QByteArray method;
    /// Below the service's root and without a leading slash: "ticket".
    QString path;
    QUrlQuery query;
    /// By their names in lower case.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;

    /// The decoded query value; empty when absent.
    [[nodiscard]] QString value(const QString& key) const
    {
        return query.queryItemValue(key, QUrl::FullyDecoded);
    }

    /// The same for a field of a form in the body.
    [[nodiscard]] QString formValue(const QString& key) const
    {
        return QUrlQuery(QString::fromUtf8(body)).queryItemValue(key, QUrl::FullyDecoded);
    }

    /// Null when the body is not JSON.
    [[nodiscard]] Json json() const { return parseJson(body).value_or(Json()); }
};

struct Reply {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    /// Where the body is cut: each piece goes out on a turn of the event loop of its own, as a slow
    /// network would deliver it.
    std::vector<qsizetype> cuts;

    [[nodiscard]] static Reply json(const Json& value, int status = 200)
    {
        return {.status = status, .body = jsonBytes(value)};
    }

    /// Cuts the connection in place of a reply.
    [[nodiscard]] static Reply hangUp() { return {.status = 0}; }

    [[nodiscard]] static Reply refusal(int status, const QString& message)
    {
        return json({{"status", false}, {"message", message}}, status);
    }
};

} // namespace vanu::sandbox
