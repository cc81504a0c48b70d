// The home screen of table service: the floor, or the order types where the shop has no tables.
#pragma once

#include "base/clock.h"
#include "screens/tables/departments.h"
#include "ui/page.h"
#include "ui/refresher.h"

class QBoxLayout;

namespace vanu {

class FloorTitleBar;
class FloorView;

class TableScreen : public ui::Page {
public:
    TableScreen();

protected:
    void opened() override;
    void revealed() override { m_refresher.request(); }
    void closed() override { m_refreshTimer.stop(); }
    void arrange(bool portrait) override;
    void back() override;
    void showEvent(QShowEvent*) override { m_refresher.request(); }

private:
    void refreshData();
    void buildBody();
    [[nodiscard]] Task<> offerRestart();

    Departments m_departments;
    FloorTitleBar* m_titleBar;
    QBoxLayout* m_body;
    /// Null while the order types show.
    FloorView* m_floor = nullptr;
    ui::Refresher m_refresher;
    Timer m_refreshTimer;
    std::optional<qint64> m_lastBackPress;
};

} // namespace vanu
