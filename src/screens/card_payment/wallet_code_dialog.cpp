/*
 * Shows a spinner, fetches the code's image once the dialog opens, and puts the image or an error
 * text in the spinner's place.
 */
#include "screens/card_payment/wallet_code_dialog.h"

#include "protocol/http/http_client.h"
#include "services/payment/payment_texts.h"
#include "ui/label.h"
#include "ui/progress.h"

#include <QPixmap>

namespace vanu {

using namespace ui;

namespace {

constexpr int codeSize = 350;

} // namespace

WalletCodeDialog::WalletCodeDialog(QString imageAddress, std::function<void()> onClose)
    : Dialog({.title = "Please Scan With yout Pin App",
              .width = 440,
              .dismissible = false,
              .closeButton = true}),
      m_imageAddress(std::move(imageAddress)),
      m_onClose(std::move(onClose)),
      m_codeArea(column({aligned(new Spinner(56), Qt::AlignCenter)}))
{
    QWidget* area = group(m_codeArea);
    // The fixed size keeps the dialog from changing its shape when the spinner gives way.
    area->setFixedSize(codeSize, codeSize);
    addContent(aligned(area, Qt::AlignHCenter));
}

void WalletCodeDialog::opened()
{
    launch([this] { return loadCode(); });
}

Task<> WalletCodeDialog::loadCode()
{
    const HttpResponse response = co_await HttpClient::send({.url = m_imageAddress});
    // The label starts with the error text, so a failed request and data that is no image both end
    // there. Only a decoded image replaces it, scaled to fit: 200 by 100 becomes 350 by 175.
    Label* shown = paragraph(paymentText::somethingWentWrong, text::muted, Qt::AlignCenter);
    if (QPixmap code; response.isSuccess() && code.loadFromData(response.body)) {
        shown->setPixmap(code.scaled(codeSize, codeSize, Qt::KeepAspectRatio));
        shown->setAccessibleName("QR code");
    }
    clear(*m_codeArea);
    append(*m_codeArea, grow(shown));
}

} // namespace vanu
