// The icons of the Material Icons font, by their names in upper camel case: Icon::ArrowBack.
#pragma once

namespace vanu::ui {

enum class Icon : char32_t {
    None = 0,
#include "ui/icon_names.inc"
};

} // namespace vanu::ui
