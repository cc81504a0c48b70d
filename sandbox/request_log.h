// The file that lists every request the shop's services receive, one JSON object a line.
#pragma once

#include "sandbox/http_message.h"
#include "sandbox/json_file.h"

namespace vanu::sandbox {

/// Headers, bodies that are not JSON, and members that hold secrets are left out.
class RequestLog {
public:
    explicit RequestLog(const QString& path) : m_lines(path) {}

    void append(const QString& service, const Request& request);

private:
    JsonLines m_lines;
};

} // namespace vanu::sandbox
