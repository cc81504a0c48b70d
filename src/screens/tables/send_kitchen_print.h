// Asks for a short message and prints it in the kitchen.
#pragma once

#include "ui/dialog.h"
#include "ui/field.h"

namespace vanu {

class SendKitchenPrint : public ui::Dialog {
public:
    SendKitchenPrint();

private:
    void opened() override { m_message->setFocus(); }

    ui::TextField* m_message;
};

} // namespace vanu
