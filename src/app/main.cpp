/*
 * Starts either the terminal or the customer display and runs the event loop until it ends.
 * Whatever is thrown on the way is shown by showStartFailure(), and the process then returns a
 * failure code.
 */
#include "app/application.h"
#include "app/customer_display_application.h"
#include "base/log.h"
#include "config/config.h"
#include "platform/crash_log.h"
#include "services/sync/network_controller.h"
#include "ui/page.h"

#include <QApplication>
#include <QDir>

namespace {

using namespace vanu;

/// Full-screen terminals have no console, so the reason goes into a window too.
void showStartFailure(const QString& reason)
{
    qCCritical(logApp).noquote() << reason;
    // Without a visible window nobody could dismiss the alert, and the loop below would not end.
    if (QGuiApplication::platformName() == "offscreen")
        return;
    ui::applyTheme(true);
    ui::Navigator window;
    window.resize(800, 600);
    window.showNormal();
    window.show<ui::Page>();
    window.top()->launch([reason]() -> Task<> {
        co_await AlertBox::showAlert(reason, Config::name() + " cannot start");
        QCoreApplication::quit();
    });
    // Runs a loop just for the alert, until the task above calls quit().
    QApplication::exec();
    cancelAllWaits();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    QApplication::setApplicationName("Vanu");
    QApplication::setApplicationVersion(Config::version());
    try {
        const LaunchOptions options = LaunchOptions::parse(QApplication::arguments());
        // Declared before either application, so it is destroyed after them and covers their
        // construction and shutdown.
        const CrashLog crashLog(QDir(options.folders.documents).filePath("crash_reports.txt"));
        if (options.customerDisplay) {
            const CustomerDisplayApplication display(options);
            return QApplication::exec();
        }
        const Application application(options);
        // Needs the registry that the Application constructor has filled.
        Registry::find<NetworkController>().watchSystem();
        return QApplication::exec();
    } catch (const std::exception& error) {
        showStartFailure(messageOf(error));
        return EXIT_FAILURE;
    }
}
