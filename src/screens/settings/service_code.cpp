/*
 * Asks for a four-digit code and opens the advanced settings when it is right. The keys feed
 * `addPin`, `removeLast` and `checkPin`, which share `m_typed`; whatever changes it calls
 * `showDots` afterwards, so the dots follow the text. The dialog and the page both wrap the same
 * content, which is a plain message instead of the pad when the deployment has no code.
 */
#include "screens/settings/service_code.h"

#include "base/registry.h"
#include "config/deployment.h"
#include "screens/shared/routes.h"
#include "services/links/global_state_controller.h"
#include "ui/alert_box.h"
#include "ui/app_bar.h"
#include "ui/key_pad.h"
#include "ui/label.h"
#include "ui/navigator.h"
#include "ui/painting.h"

namespace vanu::settings {

using namespace ui;

namespace {

// Sets both the number of dots and the length that `checkPin` demands, so a configured code of
// another length never matches.
constexpr int codeLength = 4;

class Dot : public QWidget {
public:
    Dot() { setFixedSize(16, 16); }
    void setFilled(bool filled)
    {
        m_filled = filled;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The radius 8 is half of the 16 pixel side, which makes the shape a circle. The outline
        // is drawn one pixel further in on each side, so that its stroke is not cut off at the
        // widget's edge.
        if (m_filled)
            fillRounded(painter, rect(), Tone::AccentText, 8);
        else
            outlineRounded(painter, QRectF(rect()).adjusted(1, 1, -1, -1), Tone::Muted, 8, 2);
    }

private:
    bool m_filled = false;
};

[[nodiscard]] QWidget* codeContent()
{
    if (Deployment::current().serviceCode.isEmpty())
        return paragraph("No service code is set for this terminal", text::body, Qt::AlignHCenter);
    return new ServiceCodePad;
}

} // namespace

ServiceCodePad::ServiceCodePad()
{
    std::vector<Item> dots{stretch()};
    for (int index = 0; index < codeLength; ++index) {
        // The same pointer goes into the layout's row and into `m_dots`, which `showDots` uses
        // later to reach the dots by index.
        m_dots.push_back(new Dot);
        dots.emplace_back(m_dots.back());
    }
    dots.push_back(stretch());
    auto* keys =
        new KeyGrid({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"Enter", "0", "Clear"}},
                    [this](const QString& key) -> Task<> {
                        if (key == "Enter")
                            co_await checkPin();
                        else if (key == "Clear")
                            removeLast();
                        else
                            addPin(key);
                    });
    setLayout(column({row(dots, {.between = 10}), keys}, {.between = padding * 2}));
    setMaximumSize(500, 600);
    setAccessibleName("Service code");
}

// The fourth digit starts the check by itself, without "Enter". After "1", "2", "3" three dots are
// filled; "4" fills the last and launches `checkPin`, and a fifth digit is ignored while four are
// held.
void ServiceCodePad::addPin(const QString& digit)
{
    if (m_typed.size() >= codeLength)
        return;
    m_typed += digit;
    showDots();
    if (m_typed.size() == codeLength)
        launchOn(*this, [this] { return checkPin(); });
}

void ServiceCodePad::removeLast()
{
    if (m_typed.isEmpty())
        return;
    m_typed.chop(1);
    showDots();
}

Task<> ServiceCodePad::checkPin()
{
    const QString& code = Deployment::current().serviceCode;
    if (m_typed.size() == codeLength && !code.isEmpty() && m_typed == code) {
        // C++ allows no `co_await` inside a catch block, so the handler only notes the failure and
        // the alert is awaited after it.
        bool opened = true;
        try {
            co_await navigator().push(AdvancedSettingsRoute{});
        } catch (const Error&) {
            opened = false; // Said without the digits, which are never logged.
        }
        if (!opened)
            co_await AlertBox::showAlert("Invalid Pin", "Warning");
        co_return;
    }
    // Also reached by "Enter" with too few digits. Clearing comes before the message, so the dots
    // are already empty while it is open.
    m_typed.clear();
    showDots();
    co_await ask(
        {.title = "Sorry", .text = "You Have Entered An Incorrect Pin", .buttons = {"Ok"}});
}

// Redraws all dots from the length alone: with two digits typed, indexes 0 and 1 are filled, 2 and
// 3 outlined. The cast holds because the constructor puts nothing but `Dot` objects into `m_dots`.
void ServiceCodePad::showDots()
{
    for (int index = 0; index < codeLength; ++index)
        static_cast<Dot*>(m_dots[index])->setFilled(index < m_typed.size());
}

ServiceCodeDialog::ServiceCodeDialog() : Dialog({.title = "Service code", .width = 400})
{
    addContent(codeContent());
}

ServiceCodePage::ServiceCodePage()
{
    QWidget* content = codeContent();
    content->setMinimumWidth(320);
    setLayout(column(
        {new AppBar("Advanced Settings"), stretch(), aligned(content, Qt::AlignHCenter), stretch()},
        {.between = 0}));
}

void ServiceCodePage::closed()
{
    // Keeps the title from filtering a settings page that is opened later by another way. The
    // advanced settings lie above this page, so the text is still there while they are open.
    Registry::find<GlobalStateController>().settingsSearchText.clear();
}

} // namespace vanu::settings
