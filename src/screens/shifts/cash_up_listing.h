// The cash-ups that the back office holds, each with its print and a read-only preview.
#pragma once

#include "base/json.h"
#include "ui/page.h"

class QBoxLayout;

namespace vanu {

class CashUpListing : public ui::Page {
public:
    CashUpListing();

    static void printCashUp(const Json& row);

protected:
    void opened() override;

private:
    [[nodiscard]] Task<> loadData();
    void showRows(const Json& rows);

    QBoxLayout* m_rows;
};

/// One record's data, as posted.
class CashupPreview : public ui::Page {
public:
    explicit CashupPreview(Json data);
};

/// Whether the View button shows the record: a float needs its counted texts.
[[nodiscard]] bool canPreview(const Json& data);

} // namespace vanu
