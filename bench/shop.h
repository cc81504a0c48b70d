// A practice shop with a registered terminal, both kept in one folder.
#pragma once

#include "sandbox/practice_shop.h"

namespace vanu::bench {

struct ShopSize {
    /// The cache folder's name.
    QString name;
    /// None beyond the café's own when 0.
    int products = 0;
    int categories = 0;
    /// Paid, of five lines each, and accepted by the back office.
    int tickets = 0;
};

class Shop {
public:
    /// A copy of the shop kept under build/bench-shops, which is made first if it is missing, of
    /// another size, of another day or from an older generator. Each table but Table 9 holds an
    /// open ticket.
    Shop(const QString& folder, const ShopSize& size);

    [[nodiscard]] const QString& folder() const { return m_folder; }
    [[nodiscard]] const ShopSize& size() const { return m_size; }
    [[nodiscard]] sandbox::BackOffice& backOffice() { return m_practice.backOffice(); }

private:
    ShopSize m_size;
    QString m_folder;
    sandbox::PracticeShop m_practice;
};

} // namespace vanu::bench
