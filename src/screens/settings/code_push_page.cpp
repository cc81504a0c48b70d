/*
 * Asks the update service for its patch state when the page opens and writes the answers as
 * centred lines. The constructor prepares the empty column, and opened() fills it after its
 * queries, one of which is awaited, so the lines appear together.
 */
#include "screens/settings/code_push_page.h"

#include "platform/code_push.h"
#include "ui/app_bar.h"
#include "ui/button.h"
#include "ui/label.h"

namespace vanu::settings {

using namespace ui;

namespace {

// An unknown value is written as "null", which keeps it apart from 0 here and from "false" in the
// overload below.
QString shown(const std::optional<int>& number)
{
    return number ? QString::number(*number) : "null";
}

QString shown(const std::optional<bool>& flag)
{
    return flag ? (*flag ? "true" : "false") : "null";
}

} // namespace

CodePushPage::CodePushPage()
{
    m_lines = column({}, {.between = gap});
    setLayout(column({new AppBar(QString()), stretch(), m_lines, stretch()}, {.between = 0}));
}

void CodePushPage::opened()
{
    launch([this]() -> Task<> {
        CodePush& service = CodePush::current();
        std::optional<int> current;
        std::optional<bool> available;
        std::optional<int> next;
        std::optional<bool> ready;
        // The patch queries are made only if the service is available. Otherwise all four values
        // stay empty and their lines read "null".
        if (service.isAvailable()) {
            current = service.currentPatchNumber();
            available = co_await service.isNewPatchAvailableForDownload();
            next = service.nextPatchNumber();
            ready = service.isNewPatchReadyToInstall();
        }
        const auto line = [this](const QString& text) {
            append(*m_lines, label(text, text::body, Qt::AlignCenter));
        };
        if (!service.isAvailable())
            line("Updates are not available on this build: it installs no patches.");
        line("Patch No " + shown(current));
        line("Is Update Available " + shown(available));
        // Both "no" and "unknown" leave the button out. Its handler refers to the service object
        // itself, not to this coroutine's local name, so it can run after the coroutine has ended.
        if (available.value_or(false))
            append(*m_lines, aligned(button({.text = "Download", .style = ButtonStyle::Flat},
                                            [&service] { return service.downloadUpdate(); }),
                                     Qt::AlignHCenter));
        line("Next Patch Number " + shown(next));
        line("Is New Patch Ready To Install " + shown(ready));
    });
}

} // namespace vanu::settings
