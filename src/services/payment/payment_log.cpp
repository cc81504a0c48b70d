/*
 * Appends each text with a timestamp to one file in the given folder and repeats it in the debug
 * log. A file that cannot be written causes a warning only, so the payment goes on.
 */
#include "services/payment/payment_log.h"

#include "base/clock.h"
#include "base/date_text.h"
#include "base/log.h"

#include <QFile>

namespace vanu {

PaymentLog::PaymentLog(const QString& documentsFolder)
    : m_path(documentsFolder + "/payment_log.txt")
{}

void PaymentLog::write(const QString& text) const
{
    qCDebug(logPayment).noquote() << text;
    const QString entry = timestampText(Clock::now()) + ' ' + text;
    // Opened anew for each entry and closed on return, which flushes the entry to the file.
    QFile file(m_path);
    if (!file.open(QIODevice::Append) || file.write(entry.toUtf8()) < 0)
        qCWarning(logPayment) << "Cannot write the payment log:" << file.errorString();
}

} // namespace vanu
