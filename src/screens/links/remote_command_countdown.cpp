#include "screens/links/remote_command_countdown.h"

#include "ui/dialog.h"
#include "ui/label.h"
#include "ui/navigator.h"

namespace vanu {
namespace {

QString warningOf(RemoteCommand command)
{
    switch (command) {
    case RemoteCommand::totalRefresh:
        return "Force refresh is triggered in 3 sec would you to cancel ?";
    case RemoteCommand::killApp:
        return "Force close is triggered in 3 sec would you to cancel ?";
    case RemoteCommand::logOut:
        return "Force logout is triggered in 3 sec would you to cancel ?";
    }
    return {};
}

class Countdown : public ui::Dialog {
public:
    Countdown(const QString& warning, ui::Action cancel)
        : Dialog({.title = "Alert", .dismissible = false})
    {
        addContent(ui::paragraph(warning));
        addButton({.text = "Cancel", .style = ui::ButtonStyle::Primary}, std::move(cancel));
    }
};

} // namespace

Task<bool> countDownTo(RemoteCommand command)
{
    const Completer<bool> proceed;
    const ui::Scoped<Countdown> dialog(warningOf(command), [proceed] { proceed.complete(false); });
    co_return co_await proceed.waitAtMost(3s, true);
}

} // namespace vanu
