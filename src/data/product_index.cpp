#include "data/product_index.h"

namespace vanu {
namespace {

// Nobody can type it, so no match runs from one text into the next.
constexpr QChar separator = QChar::Null;

} // namespace

void ProductIndex::Texts::add(const QString& text)
{
    if (starts.empty())
        starts.push_back(0);
    all += (text.toCaseFolded() + separator).toStdU16String();
    starts.push_back(all.size());
}

ProductIndex::ProductIndex(std::vector<ProductObject> products)
{
    // One owner for all, so that a list of thousands touches one count and not thousands.
    const auto all = std::make_shared<const std::vector<ProductObject>>(std::move(products));
    m_products.reserve(all->size());
    m_names.starts.reserve(all->size() + 1);
    m_texts.starts.reserve(all->size() + 1);
    for (const ProductObject& product : *all) {
        m_products.emplace_back(all, &product);
        m_names.add(product.name);
        m_texts.add(product.name + separator + product.shortName.value_or(QString()) + separator
                    + product.code.value_or(QString()));
    }
}

template <typename Predicate>
SharedProducts ProductIndex::where(Predicate matches) const
{
    SharedProducts found;
    for (const auto& product : m_products) {
        if (matches(*product))
            found.push_back(product);
    }
    return found;
}

SharedProducts ProductIndex::inCategory(qint64 catId) const
{
    return where([&](const ProductObject& product) { return product.categoryId == catId; });
}

SharedProducts ProductIndex::inSubcategory(qint64 subId) const
{
    return where([&](const ProductObject& product) { return product.subcategoryId == subId; });
}

SharedProducts ProductIndex::containing(const QString& text) const
{
    return search(m_texts, text);
}

SharedProducts ProductIndex::containingInName(const QString& text) const
{
    return search(m_names, text);
}

SharedProducts ProductIndex::search(const Texts& texts, const QString& text) const
{
    const std::u16string needle = text.toCaseFolded().toStdU16String();
    SharedProducts found;
    std::size_t product = 0;
    for (std::size_t from = 0; product < m_products.size();) {
        const std::size_t at = texts.all.find(needle, from);
        if (at == std::u16string::npos)
            break;
        while (texts.starts[product + 1] <= at)
            ++product;
        // A match must end before the product's separator.
        if (at + needle.size() < texts.starts[product + 1]) {
            found.push_back(m_products[product]);
            from = texts.starts[++product];
        } else {
            from = at + 1;
        }
    }
    return found;
}

} // namespace vanu
