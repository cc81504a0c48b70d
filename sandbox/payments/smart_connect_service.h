// The stand-in for the Smart Connect service and the terminal paired with it.
#pragma once

#include "sandbox/http_service.h"
#include "sandbox/payments/acquirer.h"

namespace vanu::sandbox {

/// Once a register has paired, it takes purchases only from that register.
class SmartConnectService : public HttpService {
public:
    /// The key that the café's terminal shows for pairing. Its "#" and "/" must be encoded.
    static constexpr char pairingKey[] = "Q7#4/K2";

    SmartConnectService(PortBook& ports, RequestLog& log, Acquirer& acquirer);

    /// The register id of the last pairing; empty before any.
    [[nodiscard]] const QString& pairedRegister() const { return m_pairedRegister; }

private:
    [[nodiscard]] Reply answer(const Request& request);
    [[nodiscard]] Reply pair(const Request& request);

    Acquirer& m_acquirer;
    QString m_pairedRegister;
};

} // namespace vanu::sandbox
