// One transaction with the TCP card terminal, on a connection of its own.
#pragma once

#include "base/completer.h"
#include "protocol/card_terminal/card_frame.h"
#include "protocol/card_terminal/payment_status.h"

#include <QTcpSocket>

namespace vanu {

/// As typed in the settings.
struct CardTerminalAddress {
    QString host;
    QString port;
};

/// Lives for one `open` and one `run`; destroying it closes the connection and stops its timers.
class CardConnection {
public:
    /// False when the terminal cannot be reached, in which case nothing has been sent.
    [[nodiscard]] Task<bool> open(CardTerminalAddress address);

    /// Sends the request and asks for its state until the terminal gives a final code. A status
    /// request thus yields the result of an earlier transaction. A final code under another
    /// transaction's id answers nothing about this one: the outcome is NO_RESPONSE.
    [[nodiscard]] Task<PaymentStatus> run(CardRequest request);

private:
    void askForStatus();
    void watchForSilence();
    void readReplies();
    void handleLostLink();

    QByteArray m_statusRequest;
    QByteArray m_transactionId;
    CardFrameReader m_reader;
    Completer<PaymentStatus> m_result;
    int m_silentPeriods = 0;
    Timer m_silenceTimer;
    Timer m_nextQuestion;
    QTcpSocket m_socket; // Last, so that it goes before anything its signals touch.
};

} // namespace vanu
