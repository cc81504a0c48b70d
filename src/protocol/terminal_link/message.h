// One message between terminals, and the frame that carries it:
//   total length \n header size \n COMMAND=name \n BODY_SIZE=length \n body
// Every length counts bytes of UTF-8.
#pragma once

#include "base/error_report.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace vanu {

/// The one command that terminals send each other.
inline constexpr char relayCommandName[] = "MY_COMMAND_L";

class MessageFormatException : public Error {
public:
    using Error::Error;
};

struct MessageHeader {
    QString command;
    qsizetype bodySize = 0;

    [[nodiscard]] static MessageHeader fromParam(qsizetype bodySize);
    /// The value of the first line that starts with the key and "=".
    [[nodiscard]] static std::optional<QString> parseHeaderSection(const QString& text,
                                                                   const QString& key);

    [[nodiscard]] QByteArray headContent() const;
    [[nodiscard]] QByteArray message() const;
};

struct Message {
    MessageHeader header;
    QString body;

    [[nodiscard]] static Message fromBody(const QString& body);
    /// Reads what follows a frame's first line. Throws MessageFormatException.
    [[nodiscard]] static Message parse(const QByteArray& bytes);

    [[nodiscard]] QByteArray message() const;
    [[nodiscard]] QByteArray frame() const;
};

/// Reassembles the frames of one connection from chunks that may be cut anywhere.
class PendingFrame {
public:
    /// A relayed record is a few kilobytes.
    static constexpr qsizetype largestFrame = 1024 * 1024;

    /// The first message that is whole. The bytes after it begin the next frame, which a call
    /// without a chunk gives once it is whole too. Throws MessageFormatException.
    [[nodiscard]] std::optional<Message> append(const QByteArray& chunk);
    [[nodiscard]] bool hasBegun() const { return m_expectedLength || !m_buffer.isEmpty(); }

private:
    void takeLengthLine();

    QByteArray m_buffer;
    std::optional<qsizetype> m_expectedLength;
};

} // namespace vanu
