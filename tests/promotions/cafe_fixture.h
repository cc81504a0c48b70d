// The open till of the practice café, for views that are shown above its landing screen.
#pragma once

#include "base/registry.h"
#include "data/database_controller.h"
#include "support/app_fixture.h"
#include "ui/navigator.h"

namespace vanu::test {

class CafeFixture : public AppFixture {
protected:
    void SetUp() override { openTill(); }

    [[nodiscard]] static DatabaseController& db() { return Registry::find<DatabaseController>(); }

    /// Pictures the top view on a wide, a small and an upright screen.
    void pictureAtEverySize(const QString& name)
    {
        screen.resize(1024, 768);
        screen.picture(name + "-small");
        screen.resize(1080, 1920);
        screen.picture(name + "-upright");
        screen.resize(1366, 768);
        screen.picture(name);
    }
};

} // namespace vanu::test
