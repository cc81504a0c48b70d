/*
 * Writes each request as one JSON line, after hiding the body's members that are named as secret.
 */
#include "sandbox/request_log.h"

#include "base/clock.h"

#include <algorithm>
#include <array>

namespace vanu::sandbox {
namespace {

constexpr std::array<std::string_view, 3> secretKeys{"password", "secret", "KEY"};

// Works on its own copy, so the request that the service goes on to handle keeps its values.
Json withoutSecrets(Json value)
{
    if (!value.is_object())
        return value;
    for (const auto& [key, entry] : value.items()) {
        const bool isSecret = std::ranges::find(secretKeys, key) != secretKeys.end();
        // A hidden member is replaced whole, even if it is an object, and its name still shows
        // that it was sent.
        entry = isSecret ? Json("(hidden)") : withoutSecrets(std::move(entry));
    }
    return value;
}

} // namespace

void RequestLog::append(const QString& service, const Request& request)
{
    m_lines.append({{"time", Clock::now().toString(Qt::ISODateWithMs)},
                    {"service", service},
                    {"method", request.method.toStdString()},
                    {"path", request.path},
                    {"query", request.query.toString(QUrl::FullyEncoded)},
                    {"body", withoutSecrets(request.json())}});
}

} // namespace vanu::sandbox
