// "payment_log.txt": what was said to the card service, for settling disputes.
#pragma once

#include <QString>

namespace vanu {

class PaymentLog {
public:
    explicit PaymentLog(const QString& documentsFolder);

    /// Appends the time and the text, which must hold no secret. A log that cannot be written
    /// does not stop a payment.
    void write(const QString& text) const;

private:
    QString m_path;
};

} // namespace vanu
