// The stand-in for the back office's second service: global settings and the account's theme.
#pragma once

#include "sandbox/account_service.h"

namespace vanu::sandbox {

class SecondService : public AccountService {
public:
    SecondService(PortBook& ports, RequestLog& log, Ledger& ledger);

    /// Answers on that service too, as some deployments have the back office do.
    void routeOn(HttpService& service);

    /// "alert_message" is the message that terminals show until one acknowledges it.
    void setPermission(const QString& key, const Json& value);
    [[nodiscard]] Json permissions() const { return m_ledger.settings("permissions"); }

    /// The café's pictures for its customer displays, with its name, footer and phone.
    [[nodiscard]] Json customerDisplayImages() const;

protected:
    /// A customer display has no login: it asks only for the shop's pictures.
    [[nodiscard]] bool admits(const Request& request) const override;
};

} // namespace vanu::sandbox
