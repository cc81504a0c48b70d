// The stand-in for the QR wallet's service, and for the chart service that draws its codes.
#pragma once

#include "sandbox/http_service.h"
#include "sandbox/payments/acquirer.h"

namespace vanu::sandbox {

/// Its customer scans a code as soon as that is drawn. The picture only looks like a QR code.
class WalletService : public HttpService {
public:
    WalletService(PortBook& ports, RequestLog& log, Acquirer& acquirer);

private:
    [[nodiscard]] Reply drawCode(const QString& content);
    [[nodiscard]] Reply checkPayment(const Request& request);

    Acquirer& m_acquirer;
};

} // namespace vanu::sandbox
