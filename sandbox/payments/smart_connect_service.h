// The stand-in for the Smart Connect service and the terminal paired with it.
#pragma once

#include "sandbox/http_service.h"
#include "sandbox/payments/acquirer.h"

namespace vanu::sandbox {

class SmartConnectService : public HttpService {
public:
    SmartConnectService(PortBook& ports, RequestLog& log, Acquirer& acquirer);

private:
    [[nodiscard]] Reply answer(const Request& request);

    Acquirer& m_acquirer;
};

} // namespace vanu::sandbox
