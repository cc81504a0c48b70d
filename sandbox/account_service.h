// A service that belongs to the shop's account, and so asks for its bearer token.
#pragma once

#include "sandbox/http_service.h"
#include "sandbox/ledger.h"

namespace vanu::sandbox {

class AccountService : public HttpService {
public:
    AccountService(const QString& name, PortBook& ports, RequestLog& log, Ledger& ledger)
        : HttpService(name, ports, log), m_ledger(ledger)
    {}

protected:
    [[nodiscard]] bool admits(const Request& request) const override
    {
        // The space belongs to the scheme, so "Bearer abc" looks up "abc". Without the header both
        // values are empty and startsWith refuses the request.
        const QByteArray scheme = "Bearer ";
        const QByteArray given = request.headers.value("authorization");
        const std::string token = given.mid(scheme.size()).toStdString();
        return given.startsWith(scheme) && !m_ledger.find("token", "token", token).is_null();
    }

    [[nodiscard]] static Reply success(const Json& data = nullptr)
    {
        return Reply::json({{"status", true}, {"data", data}});
    }

    // Held by reference, so the ledger has to outlive the service. Derived services read and write
    // their rows through it.
    Ledger& m_ledger;
};

} // namespace vanu::sandbox
