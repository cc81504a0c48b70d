// The XML documents of the Windcave HIT service.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace vanu {

/// Who asks, and about which transaction.
struct HitTransaction {
    QString user;
    QString key;
    QString station;
    QString deviceId;
    QString reference;
};

/// One of the terminal's prompt buttons.
struct HitButton {
    /// "B1" or "B2".
    QString name;
    QString label;

    bool operator==(const HitButton&) const = default;
};

class HitRequest {
public:
    [[nodiscard]] static HitRequest purchase(const HitTransaction& transaction, double amount,
                                             std::optional<double> cashOut);
    [[nodiscard]] static HitRequest refund(const HitTransaction& transaction, double amount);
    [[nodiscard]] static HitRequest status(const HitTransaction& transaction);
    [[nodiscard]] static HitRequest button(const HitTransaction& transaction,
                                           const HitButton& button);

    [[nodiscard]] QString document(const QString& namespaceUri) const;
    /// The document with its key masked.
    [[nodiscard]] QString documentForLog(const QString& namespaceUri) const;

private:
    using Elements = std::vector<std::pair<const char*, QString>>;

    HitRequest(const HitTransaction& transaction, Elements elements);
    [[nodiscard]] static HitRequest transfer(const HitTransaction& transaction, const char* type,
                                             double amount, std::optional<double> cashOut);

    QString m_user;
    QString m_key;
    Elements m_elements;
};

/// The state of a transaction, as the service reports it.
struct HitReply {
    /// Nothing unless the text is a whole `Scr` document.
    [[nodiscard]] static std::optional<HitReply> parse(const QByteArray& xml);

    /// The test of a purchase, which does not look at the result text.
    [[nodiscard]] bool isApproved() const;
    /// The stricter test of refunds and of the recovery.
    [[nodiscard]] bool isApprovedInWords() const;
    /// Both display lines; a missing one counts as a blank.
    [[nodiscard]] QString displayText() const;

    bool complete = false;
    QString txnStatusId;
    QString statusId;
    QString approval;
    QString resultText;
    /// In currency units.
    double cardSurcharge = 0;
    QString displayLine1;
    QString displayLine2;
    std::vector<HitButton> buttons;
    QString receipt;
};

/// Cuts a receipt, which comes without line breaks, into its lines of 27 characters.
[[nodiscard]] QString formatPrint(const QString& receipt);

} // namespace vanu
