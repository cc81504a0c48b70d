// The products on sale, held in memory so that a search can follow every keystroke.
#pragma once

#include "model/product_object.h"

#include <memory>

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
    /// In the name, the short name or the code.
    [[nodiscard]] SharedProducts containing(const QString& text) const;
    [[nodiscard]] SharedProducts containingInName(const QString& text) const;

private:
    struct Entry {
        std::shared_ptr<const ProductObject> product;
        QString foldedName;
        QString foldedTexts;
    };

    [[nodiscard]] SharedProducts search(QString Entry::* haystack, const QString& text) const;

    std::vector<Entry> m_entries;
};

} // namespace vanu
