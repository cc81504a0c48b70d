// The online orders whose card payment the back office is still checking, with a push and a
// fresh check of each. The list is short, so each row is a row of real controls.
#pragma once

#include "base/json.h"
#include "ui/page.h"

class QBoxLayout;

namespace vanu {

class OnlineOrderInProcessingListing : public ui::Page {
public:
    OnlineOrderInProcessingListing();

protected:
    void opened() override;

private:
    [[nodiscard]] Task<> loadData();
    void showEntries(const Json& entries);

    QBoxLayout* m_rows;
    QWidget* m_empty;
};

} // namespace vanu
