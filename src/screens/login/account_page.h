// The frame of the login and the registration: a top bar over a card in the middle of the page.
#pragma once

#include "ui/layout.h"
#include "ui/page.h"

namespace vanu {

class AccountPage : public ui::Page {
protected:
    void compose(const std::vector<ui::Item>& barControls, const std::vector<ui::Item>& card);

    /// Runs the request behind a spinner. False, after saying why, when it fails.
    [[nodiscard]] static Task<bool> succeeds(std::function<Task<>()> request);
};

} // namespace vanu
