/*
 * Starts the customer display as a program of its own, with its own lock, store and window. The
 * constructor takes the lock before it loads or opens anything, then builds the controller on the
 * store, and last opens the one screen that shows it. A failure on the way throws, and the members
 * built so far are released.
 */
#include "app/customer_display_application.h"

#include "base/completer.h"
#include "base/error_report.h"
#include "config/deployment.h"
#include "screens/customer_display/product_screen_customer.h"
#include "screens/shared/photo_cache.h"
#include "ui/theme.h"

#include <QDir>
#include <QScreen>

namespace vanu {
namespace {

/// The display pairs with a till of the main flavour, unless the deployment names another server.
DisplayAddresses displayAddresses()
{
    const Deployment& deployment = Deployment::current();
    return {.eventServer = deployment.customerDisplayEvents.isEmpty()
                               ? deployment.productionEvents
                               : deployment.customerDisplayEvents,
            .vanuNode = deployment.productionService};
}

} // namespace

CustomerDisplayApplication::CustomerDisplayApplication(const LaunchOptions& options)
    : m_instanceLock(QDir(options.folders.applicationSupport).filePath("customer_display.lock"))
{
    // Qt would otherwise count a lock as stale after 30 seconds, even while its display still
    // runs.
    m_instanceLock.setStaleLockTime(0);
    if (!m_instanceLock.tryLock()
        && !(m_instanceLock.removeStaleLockFile() && m_instanceLock.tryLock()))
        throw Error("The customer display is already running on this data folder.");
    Deployment::setCurrent(Deployment::load(options.deploymentFile));
    ui::applyTheme(true);
    m_registry.create<Folders>(options.folders);
    auto& photos = m_registry.create<PhotoCache>(options.folders);
    m_store = std::make_unique<DisplayStore>(
        QDir(options.folders.applicationSupport).filePath("customer_display.json"));
    m_display = std::make_unique<CustomerDisplayController>(*m_store, displayAddresses());

    m_window.setWindowTitle("Customer Display");
    // Centred, a 1024x768 frame on a free area of 1920x1080 at the origin starts at 448,156.
    QRect frame({}, options.windowSize.value_or(QSize(1024, 768)));
    frame.moveCenter(m_window.screen()->availableGeometry().center());
    m_window.setGeometry(frame);
    if (options.windowSize)
        m_window.showNormal();
    else
        m_window.showFullScreen();
    std::ignore = m_window.open(std::make_unique<ProductScreenCustomer>(*m_display, photos));
}

CustomerDisplayApplication::~CustomerDisplayApplication()
{
    // Runs in the destructor's body, so before the window, the controller and the store are
    // destroyed.
    cancelAllWaits();
}

} // namespace vanu
