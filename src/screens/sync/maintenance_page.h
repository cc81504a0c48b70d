// The frame of the maintenance screens: a bar, the background picture and a scrolling column.
#pragma once

#include "ui/layout.h"
#include "ui/page.h"

namespace vanu {

class MaintenancePage : public ui::Page {
protected:
    void compose(const QString& title, QLayout* body, const std::vector<ui::Item>& controls = {});
};

} // namespace vanu
