// The stand-in for the Windcave HIT service and the terminal behind it.
#pragma once

#include "sandbox/http_service.h"
#include "sandbox/payments/acquirer.h"

namespace vanu::sandbox {

/// A running transaction offers a "CANCEL" button. A status request gets the latest transaction
/// with its reference, and "User Error" when there is none.
class HitService : public HttpService {
public:
    static constexpr char authorization[] = "cHJhY3RpY2UtaGl0";
    static constexpr char namespaceUri[] = "urn:practice:hit/";

    HitService(PortBook& ports, RequestLog& log, Acquirer& acquirer);

private:
    bool admits(const Request& request) const override;
    [[nodiscard]] Reply answer(const Request& request);

    Acquirer& m_acquirer;
};

} // namespace vanu::sandbox
