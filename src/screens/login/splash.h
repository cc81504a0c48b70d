// The greeting that shows while the terminal starts.
#pragma once

#include "ui/page.h"

namespace vanu {

class Splash : public ui::Page {
public:
    Splash();

private:
    Timer m_leaving;
};

} // namespace vanu
