// The products on sale, held in memory so that the menu can follow every tap and keystroke.
#pragma once

#include "model/menu_product.h"

#include <QSet>

#include <memory>
#include <string>

namespace vanu {

/// A list that may span the whole menu, and so shares its products in place of copying them. They
/// stay valid and unchanged whatever is stored later.
using SharedProducts = std::vector<std::shared_ptr<const MenuProduct>>;

/// Products in place, and what keeps them so. For a list that may span the whole menu: a count
/// for each product would cost more than the search that found them.
struct ProductsInPlace {
    std::shared_ptr<const void> owner;
    std::vector<const MenuProduct*> products;
};

/// Searches ignore case, and results keep the order in which the products were given.
class ProductIndex {
public:
    ProductIndex() = default;
    explicit ProductIndex(std::vector<ProductObject> products);

    /// Builds one product by product, so that the menu is never held whole as stored records:
    /// room for `count`, `add` each, then `finish`.
    void reserve(std::size_t count);
    void add(ProductObject&& product);
    void finish();

    [[nodiscard]] SharedProducts all() const { return containing({}); }
    [[nodiscard]] SharedProducts inCategory(qint64 catId) const;
    [[nodiscard]] SharedProducts inSubcategory(qint64 subId) const;
    /// In the name, the short name or the code.
    [[nodiscard]] SharedProducts containing(const QString& text) const;
    [[nodiscard]] SharedProducts containingInName(const QString& text) const;
    /// `containing`, into a list whose room is kept from one search to the next.
    void containing(const QString& text, ProductsInPlace& found) const;

private:
    /// The folded name, short name (unless it is the name) and code of all products, one after
    /// another, each ended by a separator that nobody can type. One pass over it is several times
    /// quicker than a search of each text.
    struct Texts {
        std::u16string all;
        /// Where each product's text begins, and at the end, the length of `all`.
        std::vector<quint32> starts;
        /// Where each product's name ends.
        std::vector<quint32> nameEnds;
    };

    /// Where a match must lie: in any of a product's texts, or in its name.
    enum class Within { Texts, Name };
    /// The last search, for the next: a query that holds the last one can only match what it
    /// matched.
    struct LastSearch {
        Within within = Within::Texts;
        std::u16string query;
        std::vector<quint32> matches;
    };

    template <typename Predicate>
    [[nodiscard]] SharedProducts where(Predicate matches) const;
    /// Calls `found` with the place of each product that matches, in order.
    template <typename Found>
    void search(const QString& text, Within within, Found found) const;
    [[nodiscard]] SharedProducts search(const QString& text, Within within) const;
    /// Where a match in the product must end by.
    [[nodiscard]] std::size_t endOf(std::size_t product, Within within) const;

    std::shared_ptr<std::vector<MenuProduct>> m_all;
    std::vector<std::shared_ptr<const MenuProduct>> m_products;
    Texts m_texts;
    /// Colours and photos repeat across a menu; each is held once.
    QSet<QString> m_shared;
    mutable std::optional<LastSearch> m_last;
};

} // namespace vanu
