/*
 * Builds and reads length-prefixed text frames. Going out, fromBody makes the header from the
 * body, message puts the two together and frame adds the total length. Coming in,
 * PendingFrame::append collects chunks, takes off the total length and passes exactly that many
 * bytes to Message::parse. Input that breaks the format ends in a MessageFormatException.
 */
#include "protocol/terminal_link/message.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace vanu {
namespace {

constexpr qsizetype mostDigits = 9;

std::optional<qsizetype> parseLength(const QByteArray& digits)
{
    const auto isDigit = [](char character) { return character >= '0' && character <= '9'; };
    // Nine digits reach at most 999999999, which fits an int, so toInt cannot overflow. Signs and
    // spaces are refused too.
    if (digits.isEmpty() || digits.size() > mostDigits || !std::ranges::all_of(digits, isDigit))
        return std::nullopt;
    return digits.toInt();
}

QString decode(const QByteArray& utf8)
{
    // Stateless makes a character cut off at the end an error, so a length that splits one is
    // refused. The conversion runs when the QString is made, so hasError has to come after it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(utf8);
    if (decoder.hasError())
        throw MessageFormatException("The frame is not UTF-8.");
    return text;
}

MessageHeader parseHeader(const QString& text)
{
    // A missing BODY_SIZE means an empty body, but a line with nothing after the "=" gives an
    // empty string, which parseLength refuses.
    const QString size = MessageHeader::parseHeaderSection(text, "BODY_SIZE").value_or("0");
    const std::optional<qsizetype> bodySize = parseLength(size.toUtf8());
    if (!bodySize)
        throw MessageFormatException("The frame's body size is not a number.");
    return {.command = MessageHeader::parseHeaderSection(text, "COMMAND").value_or(""),
            .bodySize = *bodySize};
}

QByteArray withLengthLine(const QByteArray& bytes)
{
    return QByteArray::number(bytes.size()) + '\n' + bytes;
}

} // namespace

MessageHeader MessageHeader::fromParam(qsizetype bodySize)
{
    return {.command = relayCommandName, .bodySize = bodySize};
}

std::optional<QString> MessageHeader::parseHeaderSection(const QString& text, const QString& key)
{
    const QString start = key + '=';
    for (const QString& line : text.split('\n')) {
        if (line.startsWith(start))
            return line.sliced(start.size());
    }
    return std::nullopt;
}

QByteArray MessageHeader::headContent() const
{
    return "COMMAND=" + command.toUtf8() + "\nBODY_SIZE=" + QByteArray::number(bodySize) + '\n';
}

QByteArray MessageHeader::message() const
{
    return withLengthLine(headContent());
}

Message Message::fromBody(const QString& body)
{
    // The size is taken after encoding: "é" is one QChar but counts as 2.
    return {.header = MessageHeader::fromParam(body.toUtf8().size()), .body = body};
}

Message Message::parse(const QByteArray& bytes)
{
    const qsizetype lineEnd = bytes.indexOf('\n');
    const auto headerSize = parseLength(lineEnd < 0 ? bytes : bytes.first(lineEnd));
    if (!headerSize)
        throw MessageFormatException("Could not find body size.");
    if (lineEnd < 0)
        throw MessageFormatException("The frame has no header.");
    // For the body "hi" the bytes are "33\n", 33 of header and 2 of body: lineEnd is 2, the header
    // starts at 3 and the body at 36. With its own first line, "38\n", the frame has 41 bytes.
    const MessageHeader header = parseHeader(decode(bytes.mid(lineEnd + 1, *headerSize)));
    return {.header = header,
            .body = decode(bytes.mid(lineEnd + 1 + *headerSize, header.bodySize))};
}

QByteArray Message::message() const
{
    return header.message() + body.toUtf8();
}

QByteArray Message::frame() const
{
    return withLengthLine(message());
}

std::optional<Message> PendingFrame::append(const QByteArray& chunk)
{
    m_buffer += chunk;
    if (!m_expectedLength)
        takeLengthLine();
    if (!m_expectedLength || m_buffer.size() < *m_expectedLength)
        return std::nullopt;
    // Parsing comes before the removal, so a throw leaves the bad bytes in m_buffer. The caller
    // then has to give up this PendingFrame, as Tcp::read does.
    Message message = Message::parse(m_buffer.first(*m_expectedLength));
    m_buffer.remove(0, *std::exchange(m_expectedLength, std::nullopt));
    return message;
}

void PendingFrame::takeLengthLine()
{
    const qsizetype lineEnd = m_buffer.indexOf('\n');
    // Up to nine bytes without a line end may still be a length in the making. With more,
    // parseLength fails and the throw below keeps the buffer from growing without end.
    if (lineEnd < 0 && m_buffer.size() <= mostDigits)
        return;
    m_expectedLength = parseLength(lineEnd < 0 ? m_buffer : m_buffer.first(lineEnd));
    if (!m_expectedLength)
        throw MessageFormatException("The frame does not start with its length.");
    if (*m_expectedLength > largestFrame)
        throw MessageFormatException("The frame is too large.");
    m_buffer.remove(0, lineEnd + 1);
}

} // namespace vanu
