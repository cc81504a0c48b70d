// The greeting that shows while the terminal starts.
#pragma once

#include "ui/page.h"

namespace vanu {

class Splash : public ui::Page {
public:
    Splash();
};

} // namespace vanu
