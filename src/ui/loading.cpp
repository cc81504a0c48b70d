/*
 * Shows a wait as a transparent dialog whose lifetime hangs on the handle the caller gets. The
 * handle holds a Scoped, which opens the dialog through the navigator when constructed and closes
 * it when destroyed. A new text goes through the handle to the dialog's label.
 */
#include "ui/loading.h"

#include "ui/dialog.h"
#include "ui/label.h"
#include "ui/navigator.h"
#include "ui/progress.h"

namespace vanu {
namespace {

using namespace ui;

class LoadingDialog : public Dialog {
public:
    LoadingDialog(QWidget* content, bool dismissible)
        : Dialog({.dismissible = dismissible, .transparent = true}),
          m_text(paragraph({}, text::title.in(Tone::OnAlarm), Qt::AlignHCenter))
    {
        addContent(m_text);
        addContent(aligned(content, Qt::AlignHCenter));
    }

    void setText(const QString& text) { m_text->setText(text); }

private:
    Label* m_text;
};

class LoadingHandle final : public WaitingDialog {
public:
    LoadingHandle(QWidget* content, bool dismissible) : m_dialog(content, dismissible) {}

    void setText(const QString& text) override
    {
        // Null once the dialog has closed, as after a tap outside a dismissible one; a text that
        // comes later is dropped.
        if (LoadingDialog* dialog = m_dialog.get())
            dialog->setText(text);
    }

private:
    Scoped<LoadingDialog> m_dialog;
};

} // namespace

Waiting utils::showLoadingDialog(const QString& text)
{
    auto handle = std::make_unique<LoadingHandle>(new Spinner(56), false);
    handle->setText(text);
    return handle;
}

Waiting utils::showCustomLoadingWidget(QWidget* content)
{
    return std::make_unique<LoadingHandle>(content, true);
}

Waiting AlertBox::loadingAlert()
{
    return utils::showLoadingDialog("Loading");
}

} // namespace vanu
