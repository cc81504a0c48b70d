#include "app/home.h"

#include "screens/shared/routes.h"
#include "ui/navigator.h"

namespace vanu {

Home::Home() = default;

void Home::opened()
{
    navigator().replaceAll(LoginRoute{});
}

} // namespace vanu
