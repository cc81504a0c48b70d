#include "data/product_index.h"

namespace vanu {
namespace {

// On texts this short, the standard search is several times quicker than QString's.
std::u16string folded(const QString& text)
{
    return text.toCaseFolded().toStdU16String();
}

} // namespace

ProductIndex::ProductIndex(std::vector<ProductObject> products)
{
    // Nobody can type it, so no match runs from one text into the next.
    constexpr QChar separator = QChar::Null;

    // One owner for all, so that a list of thousands touches one count and not thousands.
    const auto all = std::make_shared<const std::vector<ProductObject>>(std::move(products));
    m_entries.reserve(all->size());
    for (const ProductObject& product : *all) {
        const QString texts = product.name + separator + product.shortName.value_or(QString())
                              + separator + product.code.value_or(QString());
        m_entries.push_back({.product = {all, &product},
                             .foldedName = folded(product.name),
                             .foldedTexts = folded(texts)});
    }
}

template <typename Predicate>
SharedProducts ProductIndex::where(Predicate matches) const
{
    SharedProducts found;
    for (const Entry& entry : m_entries) {
        if (matches(entry))
            found.push_back(entry.product);
    }
    return found;
}

SharedProducts ProductIndex::inCategory(qint64 catId) const
{
    return where([&](const Entry& entry) { return entry.product->categoryId == catId; });
}

SharedProducts ProductIndex::inSubcategory(qint64 subId) const
{
    return where([&](const Entry& entry) { return entry.product->subcategoryId == subId; });
}

SharedProducts ProductIndex::containing(const QString& text) const
{
    return search(&Entry::foldedTexts, text);
}

SharedProducts ProductIndex::containingInName(const QString& text) const
{
    return search(&Entry::foldedName, text);
}

SharedProducts ProductIndex::search(std::u16string Entry::* haystack, const QString& text) const
{
    const std::u16string needle = folded(text);
    return where([&](const Entry& entry) { return (entry.*haystack).find(needle) != needle.npos; });
}

} // namespace vanu
