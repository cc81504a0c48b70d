// The running terminal: its stores, its controllers and its window.
#pragma once

#include "app/launch_options.h"
#include "base/registry.h"
#include "base/task_owner.h"
#include "ui/navigator.h"
#include "ui/window_prompts.h"

#include <QLockFile>

namespace vanu {

class Application : private TaskOwner {
public:
    /// Opens the stores and shows the splash. Throws an Error fit to show when the deployment file
    /// or a store cannot be used, or another terminal runs on the same folders.
    explicit Application(const LaunchOptions& options);
    ~Application() override;

private:
    [[nodiscard]] Task<> startBehindSplash();
    void refuseSecondInstance();
    void openWindow(std::optional<QSize> size);

    QLockFile m_instanceLock;
    ui::WindowPrompts m_prompts;
    Registry m_registry;
    // Last, so that the screens go before the controllers they use.
    ui::Navigator m_window;
};

} // namespace vanu
