// The local service that passes requests on to the TCP card terminal, as the settlement uses it.
#pragma once

#include "sandbox/http_service.h"

namespace vanu::sandbox {

/// Dials only loopback addresses.
class CardRelay : public HttpService {
public:
    CardRelay(PortBook& ports, RequestLog& log);

private:
    void pass(const Request& request, const Respond& respond);

    QObject m_connections;
};

} // namespace vanu::sandbox
