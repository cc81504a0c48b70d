// The customer display's side of the pairing: it listens on the event server, under its own id, for
// what the till's EventController sends it, and keeps the cart, the payment and the shop's pictures
// that the screen shows.
#pragma once

#include "base/task_owner.h"
#include "protocol/socketio/socket_io_client.h"
#include "services/customer_display/display_line.h"
#include "services/customer_display/display_store.h"

#include <QObject>

namespace vanu {

/// Where the display finds its till and the shop's pictures.
struct DisplayAddresses {
    QString eventServer;
    /// Ends in a slash.
    QString vanuNode;
};

class CustomerDisplayController : public QObject, private TaskOwner {
    Q_OBJECT

public:
    CustomerDisplayController(DisplayStore& store, DisplayAddresses addresses);

    /// Finds the id, loads the pictures and listens. Once.
    [[nodiscard]] Task<> initSocket();
    /// One message as the till sent it.
    void handle(const Json& message);

    [[nodiscard]] const QString& id() const { return m_id; }
    [[nodiscard]] bool isConnected() const { return m_socket.isConnected(); }
    [[nodiscard]] const std::vector<customer_display::TicketObject>& cart() const { return m_cart; }
    [[nodiscard]] bool paymentMode() const { return m_paymentMode; }
    [[nodiscard]] const QString& paymentType() const { return m_paymentType; }
    [[nodiscard]] bool isQrPayment() const { return m_paymentType == "crypto"; }
    [[nodiscard]] const QString& qrImageAddress() const { return m_qrImageAddress; }
    [[nodiscard]] const std::optional<QString>& status() const { return m_status; }
    [[nodiscard]] const QString& alert() const { return m_alert; }
    /// "Transaction Failed", "Transaction Successful", or nothing while the till still asks.
    [[nodiscard]] std::optional<QString> outcomeLine() const;
    [[nodiscard]] const QString& discountAmount() const { return m_discountAmount; }
    /// A discount of at least a cent has come with a cart.
    [[nodiscard]] bool hasDiscount() const;
    [[nodiscard]] double subTotal() const { return customer_display::getTotalSum(m_cart); }
    /// The tax within what the till charges, as its receipt has it.
    [[nodiscard]] double tax() const;
    [[nodiscard]] double total() const;

    [[nodiscard]] const QStringList& images() const { return m_images; }
    [[nodiscard]] const QString& shopName() const { return m_shopName; }
    [[nodiscard]] const QString& footerInformation() const { return m_footerInformation; }
    [[nodiscard]] const QString& mobile() const { return m_mobile; }
    [[nodiscard]] const QString& shopLogo() const { return m_shopLogo; }
    [[nodiscard]] const QString& resId() const { return m_resId; }

signals:
    void changed();
    void imagesChanged();
    /// The till asked to close every dialog over the screen.
    void clearRequested();

private:
    void fireSync(const Json& lines);
    [[nodiscard]] Task<> getImages();
    void showPayment(const QString& type);

    DisplayStore& m_store;
    DisplayAddresses m_addresses;
    SocketIoClient m_socket;
    std::vector<customer_display::TicketObject> m_cart;
    bool m_paymentMode = false;
    QString m_paymentType;
    QString m_qrImageAddress;
    QString m_id;
    QString m_footerInformation = "Welcome ";
    std::optional<QString> m_status;
    QString m_shopName;
    QString m_discountAmount = "0.00";
    QString m_alert;
    QString m_mobile;
    QString m_shopLogo;
    QString m_resId;
    QStringList m_images;
};

} // namespace vanu
