// The QR code that a customer scans with the wallet app.
#pragma once

#include "ui/dialog.h"

namespace vanu {

class WalletCodeDialog : public ui::Dialog {
public:
    /// `onClose` runs however the dialog closes.
    WalletCodeDialog(QString imageAddress, std::function<void()> onClose);

private:
    void opened() override;
    void closed() override { m_onClose(); }
    [[nodiscard]] Task<> loadCode();

    QString m_imageAddress;
    std::function<void()> m_onClose;
    QBoxLayout* m_codeArea;
};

} // namespace vanu
