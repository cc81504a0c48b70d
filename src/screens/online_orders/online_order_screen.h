// Today's online orders in five tabs, the shop's online-ordering switch and buffer minutes, and
// a side menu to the rest of the terminal. The landing screen of the online-ordering flavour.
#pragma once

#include "services/online_orders/online_ordering_settings.h"
#include "ui/page.h"

class QStackedLayout;

namespace vanu {

class OnlineOrderController;
class OrderGrid;

namespace ui {
class Button;
class DropDown;
class Tabs;
class Toggle;
} // namespace ui

class OnlineOrderScreen : public ui::Page {
public:
    OnlineOrderScreen();

protected:
    void opened() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Selector {
        const char* wideTitle;
        const char* narrowTitle;
        qint64 OnlineOrderingValues::* minutes;
        ui::DropDown* wide = nullptr;
        ui::DropDown* narrow = nullptr;
    };

    [[nodiscard]] QWidget* appBar();
    [[nodiscard]] QWidget* bufferStrip();
    [[nodiscard]] QWidget* bottomBar();
    [[nodiscard]] ui::DropDown* dropDown(Selector& selector, bool wide);
    [[nodiscard]] Task<> start();
    [[nodiscard]] Task<> setData(OnlineOrderingValues changed);
    [[nodiscard]] Task<> openMenu();
    void showValues();
    void showLists();
    void arrangeFor(int width);

    OnlineOrderController& m_orders;
    OnlineOrderingSettings m_settings;
    std::vector<Selector> m_selectors;
    std::vector<OrderGrid*> m_grids;
    ui::Tabs* m_tabs;
    QStackedLayout* m_pages;
    ui::Toggle* m_openSwitch = nullptr;
    QWidget* m_wideOnly = nullptr;
    QWidget* m_narrowOnly = nullptr;
    QWidget* m_wideTitle = nullptr;
    QWidget* m_narrowTitle = nullptr;
    QWidget* m_statusControl = nullptr;
};

} // namespace vanu
