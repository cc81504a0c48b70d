#include "data/product_index.h"

#include <array>

namespace vanu {
namespace {

// Nobody can type it, so no match runs from one text into the next.
constexpr QChar separator = QChar::Null;

/// Finds a needle in the long text of all products, skipping ahead as Horspool's search does: by
/// how far the last character looked at lies from the needle's end. Characters that share their low
/// byte share the shortest of their skips, which keeps the table small and the search exact.
class Finder {
public:
    explicit Finder(std::u16string needle) : m_needle(std::move(needle))
    {
        const std::size_t length = m_needle.size();
        m_skips.fill(std::max<std::size_t>(length, 1));
        for (std::size_t index = 0; index + 1 < length; ++index)
            m_skips[m_needle[index] & 0xFF] = length - 1 - index;
    }

    [[nodiscard]] std::size_t size() const { return m_needle.size(); }

    /// The first place at or after `from`, or npos.
    [[nodiscard]] std::size_t find(const std::u16string& text, std::size_t from) const
    {
        const std::size_t length = m_needle.size();
        if (length < 3)
            return text.find(m_needle, from);
        const char16_t last = m_needle.back();
        const char16_t* const start = text.data();
        for (std::size_t at = from; at + length <= text.size();) {
            const char16_t ending = start[at + length - 1];
            if (ending == last
                && std::char_traits<char16_t>::compare(start + at, m_needle.data(), length - 1)
                       == 0)
                return at;
            at += m_skips[ending & 0xFF];
        }
        return std::u16string::npos;
    }

private:
    std::u16string m_needle;
    std::array<std::size_t, 256> m_skips{};
};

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

template <typename Found>
void ProductIndex::search(const Texts& texts, const QString& text, Found found) const
{
    std::u16string query = text.toCaseFolded().toStdU16String();
    std::vector<std::uint32_t> matches;
    const auto match = [&](std::size_t product) {
        matches.push_back(static_cast<std::uint32_t>(product));
        found(product);
    };
    // Typing on narrows what the last key found, instead of reading the whole menu again.
    if (m_last.texts == &texts && !m_last.query.empty()
        && query.find(m_last.query) != std::u16string::npos) {
        const std::u16string_view all(texts.all);
        for (const std::uint32_t product : m_last.matches) {
            const std::size_t start = texts.starts[product];
            // Without its separator, so that no match runs into the next product.
            const std::size_t length = texts.starts[product + 1] - 1 - start;
            if (all.substr(start, length).find(query) != std::u16string_view::npos)
                match(product);
        }
    } else {
        const Finder needle(query);
        std::size_t product = 0;
        for (std::size_t from = 0; product < m_products.size();) {
            const std::size_t at = needle.find(texts.all, from);
            if (at == std::u16string::npos)
                break;
            while (texts.starts[product + 1] <= at)
                ++product;
            // A match must end before the product's separator.
            if (at + needle.size() < texts.starts[product + 1]) {
                match(product);
                from = texts.starts[++product];
            } else {
                from = at + 1;
            }
        }
    }
    m_last = {.texts = &texts, .query = std::move(query), .matches = std::move(matches)};
}

void ProductIndex::containing(const QString& text, ProductsInPlace& found) const
{
    found.products.clear();
    found.owner = m_products.empty() ? nullptr : std::shared_ptr<const void>(m_products.front());
    search(m_texts, text,
           [&](std::size_t product) { found.products.push_back(m_products[product].get()); });
}

SharedProducts ProductIndex::search(const Texts& texts, const QString& text) const
{
    SharedProducts found;
    search(texts, text, [&](std::size_t product) { found.push_back(m_products[product]); });
    return found;
}

} // namespace vanu
