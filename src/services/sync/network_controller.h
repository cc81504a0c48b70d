// Watches the machine's network link, and says when staff should be told that it is gone.
#pragma once

#include <QObject>
#include <QString>

namespace vanu {

class NetworkController : public QObject {
    Q_OBJECT

public:
    static constexpr char noLink[] = "none";

    /// Subscribes to the system's reports, where it makes any. Only changes raise the warning.
    void watchSystem();

    /// Takes one report: "wifi", "ethernet", "mobile", "bluetooth", "other" or "none".
    void report(const QString& link);
    /// Empty until the system has named one.
    [[nodiscard]] const QString& link() const { return m_link; }

    void dismissWarning() { setWarning(false); }

signals:
    void linkChanged();
    void warningChanged(bool warning);

private:
    void setWarning(bool warning);

    QString m_link;
    bool m_warning = false;
};

} // namespace vanu
