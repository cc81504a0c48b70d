/*
 * Follows a till over a socket and holds what the customer sees. initSocket settles the display's
 * id and listens for events of that name; handle takes each message, changes the cart, payment or
 * discount, and signals the screen to read the getters again. A cart also tells which shop the
 * display serves, and a new shop makes getImages fetch its pictures and texts. The id and the shop
 * are kept in the store, so a restart finds them.
 */
#include "services/customer_display/customer_display_controller.h"

#include "base/completer.h"
#include "base/error_report.h"
#include "base/log.h"
#include "base/money.h"
#include "base/random.h"
#include "config/rest_path.h"
#include "platform/native_host.h"
#include "protocol/http/http_client.h"
#include "services/printing/tax.h"

#include <limits>

namespace vanu {
namespace {

constexpr HostMethod displayCode{"com.tamberlix.customerDisplay/DISPLAY", "SECOND_DISPLAY_CODE"};
constexpr char idKey[] = "KEY";
constexpr char shopKey[] = "RES_ID";

/// Present when not null.
const Json* present(const Json& message, const char* key)
{
    const auto found = message.find(key);
    return found == message.end() || found->is_null() ? nullptr : &*found;
}

} // namespace

CustomerDisplayController::CustomerDisplayController(DisplayStore& store,
                                                     DisplayAddresses addresses)
    : m_store(store),
      m_addresses(std::move(addresses)),
      // A display has no one to tell that it lost its till, so it never stops trying.
      m_socket({.reconnectionAttempts = std::numeric_limits<int>::max(), .reconnectionDelay = 1s})
{
    // isConnected is read from the socket, so the screen needs a signal when that answer changes.
    connect(&m_socket, &SocketIoClient::connected, this, &CustomerDisplayController::changed);
    connect(&m_socket, &SocketIoClient::disconnected, this, &CustomerDisplayController::changed);
}

Task<> CustomerDisplayController::initSocket()
{
    const NativeHost::Reply host = co_await NativeHost::current().invokeMethod(displayCode);
    // The host's code wins and is stored, so it also serves a later start on which the host does
    // not answer. Failing that, the stored id is used. Only when that is empty too is a random
    // number drawn, and it is stored at once so that the pairing survives a restart.
    const std::optional<QString> hostCode =
        host.answered ? valueAs<QString>(host.value) : std::nullopt;
    if (hostCode && !hostCode->isEmpty()) {
        m_id = *hostCode;
        m_store.set(idKey, m_id);
    } else if (m_id = m_store.get(idKey); m_id.isEmpty()) {
        m_id = QString::number(randomBelow(10'000'000));
        m_store.set(idKey, m_id);
    }
    m_resId = m_store.get(shopKey);
    launch([this] { return getImages(); });
    emit changed();
    m_socket.connectTo(m_addresses.eventServer);
    // A second listener under the same id would handle each message twice.
    if (!m_socket.hasListener(m_id)) {
        m_socket.on(m_id,
                    [this](const Json& message) { runReportingErrors([&] { handle(message); }); });
    }
}

void CustomerDisplayController::showPayment(const QString& type)
{
    m_paymentMode = true;
    m_paymentType = type;
}

void CustomerDisplayController::handle(const Json& message)
{
    // Anything but an object is dropped. Of the keys below only the first one present is followed,
    // so a message with both a status and an alert counts as a status.
    if (!message.is_object())
        return;
    // Each payment message replaces the last outcome and message, so none outlives its payment.
    if (const Json* status = present(message, "status")) {
        if (const Json* type = present(message, "type")) {
            m_status = textOf(*status);
            m_alert.clear();
            showPayment(textOf(*type));
        }
    } else if (const Json* alert = present(message, "alert")) {
        if (const Json* type = present(message, "type")) {
            m_alert = textOf(*alert);
            m_status.reset();
            showPayment(textOf(*type));
        }
    } else if (present(message, "image_added")) {
        // getImages signals the change itself when it is done, so this branch leaves without doing
        // so.
        launch([this] { return getImages(); });
        return;
    } else if (present(message, "PAY_IT_NOW_QR_CLOSE")) {
        m_paymentMode = false;
        m_paymentType.clear();
    } else if (const Json* qr = present(message, "PAY_IT_NOW_QR")) {
        showPayment("crypto");
        m_qrImageAddress = textOf(*qr);
    } else if (present(message, "clear")) {
        m_cart.clear();
        emit clearRequested();
    } else {
        if (const Json* lines = present(message, "orders"); lines && lines->is_array())
            fireSync(*lines);
        qCDebug(logLinks).noquote() << "Customer display" << jsonText(message);
        if (const Json* discount = present(message, "discount"))
            m_discountAmount = textOf(*discount);
    }
    emit changed();
}

void CustomerDisplayController::fireSync(const Json& lines)
{
    // An empty array also ends the payment view and forgets its outcome; a cart with lines leaves
    // both as they are.
    if (lines.empty()) {
        m_status.reset();
        m_alert.clear();
        m_paymentMode = false;
        m_paymentType.clear();
    }
    // Built aside, so a line that cannot be read leaves the cart on screen as it was.
    std::vector<customer_display::TicketObject> cart;
    try {
        for (const Json& line : lines)
            cart.push_back(customer_display::TicketObject::fromJson(line));
    } catch (const std::exception& error) {
        qCWarning(logLinks).noquote() << "A cart that cannot be read:" << messageOf(error);
        return;
    }
    if (!cart.empty()) {
        // The first line speaks for the whole cart. If the shop held is 12 and that line's user id
        // is 15, then 15 is stored and its pictures are fetched. A line without a user id keeps
        // the shop.
        const std::optional<qint64> shop = cart.front().menu.userId;
        const QString shopId = shop ? QString::number(*shop) : QString();
        if (!shopId.isEmpty() && shopId != m_resId) {
            m_resId = shopId;
            m_store.set(shopKey, m_resId);
            launch([this] { return getImages(); });
        }
    }
    m_cart = std::move(cart);
}

std::optional<QString> CustomerDisplayController::outcomeLine() const
{
    if (m_status == QString("Payment failed"))
        return "Transaction Failed";
    // The card terminal has timed out and staff are still deciding.
    if (!m_status && m_alert == "Accept or decline payment")
        return std::nullopt;
    return "Transaction Successful";
}

bool CustomerDisplayController::hasDiscount() const
{
    return toCents(m_discountAmount.toDouble()) != 0;
}

double CustomerDisplayController::total() const
{
    return subTotal() - m_discountAmount.toDouble();
}

double CustomerDisplayController::tax() const
{
    // Taken out of the discounted total, not added to it: with a subtotal of 20.00 and a discount
    // of 2.50 it is the tax within 17.50.
    return containedTax(total());
}

Task<> CustomerDisplayController::getImages()
{
    if (m_resId.isEmpty())
        co_return;
    // m_resId is read again after the wait, so a shop that changes meanwhile is the one asked for.
    co_await delay(2s);
    const HttpResponse response =
        co_await HttpClient::send({.url = m_addresses.vanuNode + "customer/getcustomerdisplayimage/"
                                          + percentEncoded(m_resId),
                                   .idleTimeout = 30s});
    QStringList images;
    try {
        if (!response.isSuccess())
            throw Error(response.problem());
        const std::optional<Json> reply = parseJson(response.body);
        if (!reply || !reply->is_object())
            throw Error("The reply is no JSON object");
        const JsonReader datas(JsonReader(*reply, "display images").object("datas"), "datas");
        for (const Json& image : datas.list("customerdisplayImages")) {
            if (const Json* address = image.is_object() ? present(image, "image") : nullptr)
                images << textOf(*address);
        }
        // The pictures are announced before the shop's texts are read. If reading those throws,
        // the catch below empties the pictures again, while texts already taken over stay.
        m_images = images;
        emit imagesChanged();
        const JsonReader restaurant(datas.object("restaurant"), "restaurant");
        m_shopName = textOf(restaurant["name"]);
        const JsonReader meta(datas.object("meta"), "meta");
        m_footerInformation = textOf(meta["footer_information"]);
        m_mobile = textOf(meta["mobile"]);
        m_shopLogo =
            restaurant["shop_logo"].is_null() ? QString() : textOf(restaurant["shop_logo"]);
    } catch (const std::exception& error) {
        qCWarning(logLinks).noquote() << "The display's pictures did not load:" << messageOf(error);
        m_images.clear();
        emit imagesChanged();
    }
    emit changed();
}

} // namespace vanu
