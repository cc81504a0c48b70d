#include "screens/login/account_page.h"

#include "base/error_report.h"
#include "config/config.h"
#include "ui/alert_box.h"
#include "ui/app_bar.h"
#include "ui/label.h"
#include "ui/loading.h"
#include "ui/picture.h"

namespace vanu {

using namespace ui;

void AccountPage::compose(const std::vector<Item>& barControls, const std::vector<Item>& card)
{
    setDismissible(false);
    auto* panel = withWidth(460, new Panel(column(card, {.between = padding, .around = 32})));
    auto* backdrop = new Picture(Config::background());
    backdrop->setLayout(
        column({stretch(2), aligned(panel, Qt::AlignHCenter), stretch(3),
                label("Powered by " + Config::poweredBy(), text::caption, Qt::AlignHCenter)},
               {.around = padding}));
    setLayout(column({new AppBar({stretch(), row(barControls)}), grow(backdrop)}, {.between = 0}));
}

Task<bool> AccountPage::succeeds(std::function<Task<>()> request)
{
    QString failure;
    try {
        const Waiting waiting = AlertBox::loadingAlert();
        co_await request();
        co_return true;
    } catch (const std::exception& error) {
        failure = messageOf(error);
    }
    co_await AlertBox::showAlert(failure, "Alert..");
    co_return false;
}

} // namespace vanu
