// The customer display: the same program started with --customer-display. It keeps a store of its
// own, opens no till's stores and has no login; it only listens for its till.
#pragma once

#include "app/launch_options.h"
#include "base/registry.h"
#include "services/customer_display/customer_display_controller.h"
#include "ui/navigator.h"

#include <QLockFile>

namespace vanu {

class PhotoCache;

class CustomerDisplayApplication {
public:
    /// Throws an Error fit to show when the deployment file cannot be used, or another display
    /// runs on the same folders.
    explicit CustomerDisplayApplication(const LaunchOptions& options);
    ~CustomerDisplayApplication();

    [[nodiscard]] CustomerDisplayController& display() { return *m_display; }

private:
    QLockFile m_instanceLock;
    Registry m_registry;
    std::unique_ptr<DisplayStore> m_store;
    std::unique_ptr<CustomerDisplayController> m_display;
    ui::Navigator m_window;
};

} // namespace vanu
