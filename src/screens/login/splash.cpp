#include "screens/login/splash.h"

#include "config/config.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/picture.h"

namespace vanu {

using namespace ui;

Splash::Splash()
{
    setDismissible(false);
    setLayout(
        column({stretch(), aligned(logo(96), Qt::AlignHCenter),
                label(Config::splashText(), text::muted.sized(20), Qt::AlignHCenter), stretch()},
               {.between = 24}));
}

} // namespace vanu
