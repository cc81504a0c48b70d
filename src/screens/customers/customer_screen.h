// The stored customers: searched, added, changed and deleted.
#pragma once

#include "ui/page.h"

namespace vanu {

class CustomerList;
class DatabaseController;
struct CustomerObject;

namespace ui {
class TextField;
}

class CustomerScreen : public ui::Page {
public:
    CustomerScreen();

protected:
    void opened() override;

private:
    /// Every customer, or those that the search text finds.
    void loadData();
    void loadWithFilter(const QString& text);
    [[nodiscard]] Task<> edit(CustomerObject customer);
    [[nodiscard]] Task<> add();
    [[nodiscard]] Task<> remove(CustomerObject customer);

    DatabaseController& m_db;
    ui::TextField* m_search;
    CustomerList* m_list;
};

} // namespace vanu
