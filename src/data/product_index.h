// The products on sale, held in memory so that the menu can follow every tap and keystroke.
#pragma once

#include "model/product_object.h"

#include <memory>
#include <string>

namespace vanu {

/// A list that may span the whole menu, and so shares its products in place of copying them. They
/// stay valid and unchanged whatever is stored later.
using SharedProducts = std::vector<std::shared_ptr<const ProductObject>>;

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

private:
    struct Entry {
        std::shared_ptr<const ProductObject> product;
        std::u16string foldedName;
        std::u16string foldedTexts;
    };

    template <typename Predicate>
    [[nodiscard]] SharedProducts where(Predicate matches) const;
    [[nodiscard]] SharedProducts search(std::u16string Entry::* haystack,
                                        const QString& text) const;

    std::vector<Entry> m_entries;
};

} // namespace vanu
