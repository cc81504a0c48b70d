#include "screens/login/customer_support.h"

#include "config/config.h"
#include "store/pref_keys.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/picture.h"

namespace vanu {

using namespace ui;

CustomerSupport::CustomerSupport() : Dialog({.title = "Support", .width = 400, .closeButton = true})
{
    addContent(logo(56));
    addContent(divider());
    addContent(row({label("Version", text::muted), stretch(), label(Config::version())}));
    addContent(
        row({label("Terminal ID", text::muted), stretch(), label(Pref::get(prefs::terminalId))}));
}

} // namespace vanu
