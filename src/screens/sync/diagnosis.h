// What support checks when a terminal misbehaves, on one page. Only its two fields change anything.
#pragma once

#include "screens/sync/maintenance_page.h"

#include <functional>

namespace vanu {

class Diagnosis : public MaintenancePage {
public:
    Diagnosis();

private:
    void opened() override;
    void revealed() override { countUnsynced(); }

    [[nodiscard]] QWidget* networkLink();
    [[nodiscard]] QWidget* reachability(const QString& host);
    [[nodiscard]] QWidget* peers();
    void countUnsynced();

    QBoxLayout* m_counts;
    /// Started once the page is showing.
    std::vector<std::function<Task<>()>> m_checks;
};

} // namespace vanu
