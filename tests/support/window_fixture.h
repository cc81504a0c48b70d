// An empty window to open single pages and dialogs in, without the application behind it.
#pragma once

#include "support/base_fixture.h"
#include "support/screen_driver.h"
#include "ui/navigator.h"
#include "ui/page.h"
#include "ui/theme.h"

namespace vanu::test {

template <typename Fixture = BaseFixture>
class WindowFixture : public Fixture {
protected:
    WindowFixture()
    {
        ui::applyTheme(true);
        window.resize(1366, 768);
        window.setVisible(true);
        window.activateWindow();
        window.show<ui::Page>();
    }

    ui::Navigator window;
    ScreenDriver screen;
};

} // namespace vanu::test
