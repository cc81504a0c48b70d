// The stand-in for the place search behind the customer form's address field.
#pragma once

#include "sandbox/http_service.h"

namespace vanu::sandbox {

/// Knows a handful of made-up addresses, one of them without a postal code.
class PlaceService : public HttpService {
public:
    static constexpr char key[] = "practice-places-key";

    PlaceService(PortBook& ports, RequestLog& log);

protected:
    [[nodiscard]] bool admits(const Request& request) const override
    {
        return request.value("key") == key;
    }
};

} // namespace vanu::sandbox
