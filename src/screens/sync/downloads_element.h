// The downloads screen. It only opens addresses; the system's browser does the downloading.
#pragma once

#include "screens/sync/maintenance_page.h"

namespace vanu {

class DownloadsElement : public MaintenancePage {
public:
    DownloadsElement();
};

} // namespace vanu
