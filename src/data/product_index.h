// The products on sale, held in memory so that the menu can follow every tap and keystroke.
#pragma once

#include "model/product_object.h"

#include <memory>
#include <string>

namespace vanu {

/// A list that may span the whole menu, and so shares its products in place of copying them. They
/// stay valid and unchanged whatever is stored later.
using SharedProducts = std::vector<std::shared_ptr<const ProductObject>>;

/// Products in place, and what keeps them so. For a list that may span the whole menu: a count
/// for each product would cost more than the search that found them.
struct ProductsInPlace {
    std::shared_ptr<const void> owner;
    std::vector<const ProductObject*> products;
};

/// Searches ignore case, and results keep the order in which the products were given.
class ProductIndex {
public:
    ProductIndex() = default;
    explicit ProductIndex(std::vector<ProductObject> products);

    [[nodiscard]] SharedProducts all() const { return containing({}); }
    [[nodiscard]] SharedProducts inCategory(qint64 catId) const;
    [[nodiscard]] SharedProducts inSubcategory(qint64 subId) const;
    /// In the name, the short name or the code.
    [[nodiscard]] SharedProducts containing(const QString& text) const;
    [[nodiscard]] SharedProducts containingInName(const QString& text) const;
    /// `containing`, into a list whose room is kept from one search to the next.
    void containing(const QString& text, ProductsInPlace& found) const;

private:
    /// The folded texts of all products, one after another, each ended by a separator that nobody
    /// can type. One pass over it is several times quicker than a search of each text.
    struct Texts {
        std::u16string all;
        /// Where each product's text begins, and at the end, the length of `all`.
        std::vector<std::size_t> starts;

        void add(const QString& text);
    };

    /// The last search of a kind, for the next: a query that holds the last one can only match
    /// what it matched.
    struct LastSearch {
        const Texts* texts = nullptr;
        std::u16string query;
        std::vector<std::uint32_t> matches;
    };

    template <typename Predicate>
    [[nodiscard]] SharedProducts where(Predicate matches) const;
    /// Calls `found` with the place of each product that matches, in order.
    template <typename Found>
    void search(const Texts& texts, const QString& text, Found found) const;
    [[nodiscard]] SharedProducts search(const Texts& texts, const QString& text) const;

    std::vector<std::shared_ptr<const ProductObject>> m_products;
    Texts m_names;
    /// The name, short name and code.
    Texts m_texts;
    mutable LastSearch m_last;
};

} // namespace vanu
