// The stand-in for the Razorpay gateway, and for the back office's part in its checkout.
#pragma once

#include "sandbox/http_service.h"
#include "sandbox/payments/acquirer.h"

namespace vanu::sandbox {

/// Its customer pays an order as soon as it is made, with or without a browser.
class GatewayService : public HttpService {
public:
    static constexpr char key[] = "rzp_practice";
    static constexpr char secret[] = "practice-secret";
    static constexpr char account[] = "acc_PracticeShop01";

    GatewayService(PortBook& ports, RequestLog& log, Acquirer& acquirer, HttpService& backOffice);

private:
    bool admits(const Request& request) const override;
    [[nodiscard]] Reply createOrder(const Request& request);
    [[nodiscard]] Reply stateOfOrder(const QString& orderId);

    Acquirer& m_acquirer;
};

} // namespace vanu::sandbox
