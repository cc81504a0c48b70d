// A practice shop with a registered terminal, both kept in one folder.
#pragma once

#include "sandbox/practice_shop.h"

namespace vanu::bench {

struct ShopSize {
    /// None beyond the café's own when 0.
    int products = 0;
    /// Paid, of five lines each, and accepted by the back office.
    int tickets = 0;
};

class Shop {
public:
    /// Also leaves an open ticket on each of four tables.
    Shop(const QString& folder, ShopSize size);

    [[nodiscard]] const QString& folder() const { return m_folder; }
    [[nodiscard]] sandbox::BackOffice& backOffice() { return m_practice.backOffice(); }

private:
    QString m_folder;
    sandbox::PracticeShop m_practice;
};

} // namespace vanu::bench
