#include "screens/settings/messaging_settings.h"

#include "base/log.h"
#include "base/registry.h"
#include "config/config.h"
#include "platform/folders.h"
#include "screens/shared/routes.h"
#include "services/backoffice/network_util.h"
#include "ui/alert_box.h"
#include "ui/app_bar.h"
#include "ui/dialog.h"
#include "ui/field.h"
#include "ui/file_picker.h"
#include "ui/label.h"
#include "ui/loading.h"
#include "ui/navigator.h"
#include "ui/snackbar.h"

#include <QPainter>
#include <QUrl>

namespace vanu::settings {

using namespace ui;

namespace {

constexpr char pngPrefix[] = "data:image/png;base64,";

/// The address as encoded text: the service expects "&&" between the two values.
QString messageAddress(const QString& path, const QString& message, const QString& recipients)
{
    return Config::vanuNode() + path + "?sms=" + QUrl::toPercentEncoding(message)
           + "&&to=" + QUrl::toPercentEncoding(recipients);
}

/// The code that links the account. It is shown, and never written to a log.
class LinkImageDialog : public Dialog {
public:
    explicit LinkImageDialog(QImage image) : Dialog({.title = "Whatsapp Integration"})
    {
        auto* picture = new QWidget;
        picture->setFixedSize(320, 320);
        picture->setAccessibleName("Link code");
        addContent(aligned(picture, Qt::AlignHCenter));
        m_image = std::move(image);
        m_picture = picture;
        picture->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_picture && event->type() == QEvent::Paint) {
            QPainter painter(m_picture);
            painter.drawImage(m_picture->rect(),
                              m_image.scaled(m_picture->size(), Qt::KeepAspectRatio));
            return true;
        }
        return Dialog::eventFilter(watched, event);
    }

private:
    QImage m_image;
    QWidget* m_picture = nullptr;
};

} // namespace

QString recipientList(const QStringList& numbers)
{
    QStringList bare;
    for (QString number : numbers)
        bare << number.remove('+');
    return bare.join(',');
}

WhatsappIntegration::WhatsappIntegration()
{
    m_message = new TextField({.hint = "Message"});
    setLayout(column(
        {new AppBar("Whatsapp Integration"),
         column({aligned(button({.text = "Integrate", .icon = Icon::Link},
                                [this] { return integrate(); }),
                         Qt::AlignLeft),
                 row({grow(m_message),
                      button({.text = "Send", .icon = Icon::Send}, [this] { return send(); }),
                      button({.text = "Send Image", .icon = Icon::Image},
                             [this] { return sendImage(); })})},
                {.between = 16, .around = 24}),
         stretch()},
        {.between = 0}));
}

Task<> WhatsappIntegration::integrate()
{
    std::optional<Json> reply;
    {
        const Waiting waiting = utils::showLoadingDialog("Please wait we are cooking whatsapp");
        reply = co_await NetworkUtil::tryFetch(Config::vanuNode() + "/whatsapp/init");
    }
    QString text;
    if (reply && reply->is_string())
        text = QString::fromStdString(reply->get<std::string>());
    text.remove(pngPrefix);
    const QImage image = QImage::fromData(
        QByteArray::fromBase64(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors));
    if (image.isNull()) {
        qCWarning(logNetwork) << "The messaging service sent no link code";
        co_await AlertBox::errorAlert("Something went wrong");
        co_return;
    }
    co_await navigator().show<LinkImageDialog>(image);
}

Task<std::optional<QString>> WhatsappIntegration::pickRecipients()
{
    const std::optional<QStringList> numbers = co_await navigator().push(PickCustomersRoute{});
    if (!numbers)
        co_return std::nullopt;
    co_return recipientList(*numbers);
}

Task<> WhatsappIntegration::send()
{
    const QString message = m_message->text();
    const std::optional<QString> recipients = co_await pickRecipients();
    if (!recipients)
        co_return;
    if (co_await NetworkUtil::tryFetch(messageAddress("/whatsapp/msendSms", message, *recipients)))
        showSnackbar("Success", "Message Send Successfull");
}

Task<> WhatsappIntegration::sendImage()
{
    const QString message = m_message->text();
    const std::optional<QString> recipients = co_await pickRecipients();
    if (!recipients)
        co_return;
    const std::optional<PickedFile> picked =
        co_await pickAndReadFile("Image", Registry::find<Folders>().documents);
    if (!picked)
        co_return;
    const Json body{{"base64", (pngPrefix + picked->bytes.toBase64()).toStdString()},
                    {"filename", "Test.png"}};
    const std::optional<Json> reply = co_await NetworkUtil::post(
        messageAddress("/whatsapp/sendImage", message, *recipients), body);
    qCInfo(logNetwork) << "The picture message was" << (reply ? "answered" : "not answered");
}

} // namespace vanu::settings
