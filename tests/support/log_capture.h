// Keeps every line that the program logs, with all of its categories on, for a test to search.
#pragma once

#include <QByteArray>
#include <QtMessageHandler>

namespace vanu::test {

/// One at a time; the previous handler and filters return when it goes.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    [[nodiscard]] bool contains(const QByteArray& part) const;

private:
    QtMessageHandler m_previous;
};

} // namespace vanu::test
