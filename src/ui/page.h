// A view that fills the window.
#pragma once

#include "ui/view.h"

namespace vanu::ui {

/// Give it a layout, usually `setLayout(column({new AppBar(...), grow(body)}, {.between = 0}))`.
class Page : public View {
public:
    Page();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] bool isOpaque() const final { return true; }
};

template <typename T>
using PageOf = WithResult<Page, T>;

} // namespace vanu::ui
