#include "data/product_index.h"

namespace vanu {

ProductIndex::ProductIndex(std::vector<ProductObject> products)
{
    // Nobody can type it, so no match runs from one text into the next.
    constexpr QChar separator = QChar::Null;

    m_entries.reserve(products.size());
    for (ProductObject& product : products) {
        const QString texts = product.name + separator + product.shortName.value_or(QString())
                              + separator + product.code.value_or(QString());
        const QString name = product.name;
        m_entries.push_back({.product = std::make_shared<const ProductObject>(std::move(product)),
                             .foldedName = name.toCaseFolded(),
                             .foldedTexts = texts.toCaseFolded()});
    }
}

SharedProducts ProductIndex::containing(const QString& text) const
{
    return search(&Entry::foldedTexts, text);
}

SharedProducts ProductIndex::containingInName(const QString& text) const
{
    return search(&Entry::foldedName, text);
}

SharedProducts ProductIndex::search(QString Entry::* haystack, const QString& text) const
{
    const QString needle = text.toCaseFolded();
    SharedProducts found;
    for (const Entry& entry : m_entries) {
        if (needle.isEmpty() || (entry.*haystack).contains(needle))
            found.push_back(entry.product);
    }
    return found;
}

} // namespace vanu
