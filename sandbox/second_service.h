// The stand-in for the back office's second service: global settings and the account's theme.
#pragma once

#include "sandbox/account_service.h"

#include <vector>

namespace vanu::sandbox {

class SecondService : public AccountService {
public:
    SecondService(PortBook& ports, RequestLog& log, Ledger& ledger);

    /// Answers on that service too, as some deployments have the back office do.
    void routeOn(HttpService& service);

    /// "alert_message" is the message that terminals show until one acknowledges it.
    void setPermission(const QString& key, const Json& value);
    [[nodiscard]] Json permissions() const { return m_ledger.settings("permissions"); }

    /// The customer display's images, as the list request gives them.
    [[nodiscard]] const Json& displayImages() const { return m_displayImages; }
    /// Adds one of the café's own pictures, numbered from 0, as an upload would.
    void addCafePicture(int number);
    /// The messages sent through the messaging account, with their recipients.
    [[nodiscard]] const std::vector<Json>& messages() const { return m_messages; }

protected:
    bool admits(const Request& request) const override;

private:
    void routeDisplayImages(HttpService& service);
    void routeMessaging(HttpService& service);

    Json m_displayImages = Json::array();
    qint64 m_nextImageId = 1;
    std::vector<Json> m_messages;
};

} // namespace vanu::sandbox
