#include "app/application.h"

#include "app/route_table.h"
#include "app/start_up.h"
#include "config/config.h"
#include "config/deployment.h"
#include "platform/touch_keyboard.h"
#include "screens/shared/routes.h"
#include "store/pref_keys.h"
#include "store/preference_controller.h"
#include "ui/theme.h"

#include <QDir>
#include <QPointer>
#include <QScreen>

namespace vanu {

Application::Application(const LaunchOptions& options)
    : m_instanceLock(QDir(options.folders.applicationSupport).filePath("instance.lock"))
{
    refuseSecondInstance();
    Deployment::setCurrent(Deployment::load(options.deploymentFile));
    m_registry.create<PreferenceController>(options.folders);
    Config::appFlavor =
        flavorNamed(Pref::get(prefs::selectedFlavor)).value_or(Config::defaultFlavor);
    ui::applyTheme(Pref::get(prefs::darkTheme));

    launchPrecheck(m_registry, options.folders, m_prompts);
    registerRoutes(m_window);
    openWindow(options.windowSize);
    launch([this] { return startBehindSplash(); });
}

Application::~Application()
{
    cancelAllWaits();
}

// The keyring can be slow to answer, so it is asked while the splash shows.
Task<> Application::startBehindSplash()
{
    m_window.replaceAll(SplashRoute{});
    const QPointer splash = m_window.top();
    Task<> greeting = delay(3s);
    co_await Registry::find<PreferenceController>().loadSecrets();
    startJobs();
    co_await yieldToEventLoop();
    UiUtil::bringWindowsKeyboard();
    co_await greeting;
    if (splash && !splash->isClosed())
        m_window.replace(*splash, HomeRoute{});
}

void Application::refuseSecondInstance()
{
    m_instanceLock.setStaleLockTime(0); // Only the end of its process frees a lock.
    // A power cut can leave a lock file that names no process. One that is held cannot be removed.
    if (m_instanceLock.tryLock()
        || (m_instanceLock.removeStaleLockFile() && m_instanceLock.tryLock()))
        return;
    throw Error(m_instanceLock.error() == QLockFile::LockFailedError
                    ? "The terminal is already running on this data folder."
                    : "The data folder cannot be written.");
}

void Application::openWindow(std::optional<QSize> size)
{
    m_window.setWindowTitle(Config::name());
    QRect frame({}, size.value_or(QSize(800, 600)));
    frame.moveCenter(m_window.screen()->availableGeometry().center());
    m_window.setGeometry(frame);
    if (size)
        m_window.showNormal();
    else
        m_window.showFullScreen();
    m_window.activateWindow();
}

} // namespace vanu
