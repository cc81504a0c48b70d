// The state of the update service for this installation, and the way to fetch a patch.
#pragma once

#include "ui/page.h"

namespace vanu::ui {
class Label;
}

namespace vanu::settings {

class CodePushPage : public ui::Page {
public:
    CodePushPage();

private:
    void opened() override;

    QBoxLayout* m_lines;
};

} // namespace vanu::settings
