// The router: runs the start-up checks in order and opens the landing screen of the mode.
#pragma once

#include "ui/page.h"

namespace vanu {

class Home : public ui::Page {
public:
    Home();

private:
    void opened() override;
    [[nodiscard]] Task<> route();
    [[nodiscard]] Task<> catchUp();
};

} // namespace vanu
