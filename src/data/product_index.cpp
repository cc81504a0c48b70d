#include "data/product_index.h"

#include <array>
#include <utility>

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

ProductIndex::ProductIndex(std::vector<ProductObject> products)
{
    reserve(products.size());
    for (ProductObject& product : products)
        add(std::move(product));
    finish();
}

void ProductIndex::reserve(std::size_t count)
{
    m_all = std::make_shared<std::vector<MenuProduct>>();
    m_all->reserve(count);
    m_last.reset();
    m_texts.starts.reserve(count + 1);
    m_texts.nameEnds.reserve(count);
}

void ProductIndex::add(ProductObject&& product)
{
    if (!m_all)
        reserve(0);
    MenuProduct& kept = m_all->emplace_back(MenuProduct::of(std::move(product)));
    for (std::optional<QString>* text : {&kept.color, &kept.photo}) {
        if (*text)
            *text = *m_shared.insert(**text);
    }

    Texts& texts = m_texts;
    if (texts.starts.empty())
        texts.starts.push_back(0);
    const auto append = [&](const QString& text) {
        const QString folded = text.toCaseFolded();
        texts.all.append(reinterpret_cast<const char16_t*>(folded.utf16()), folded.size());
        texts.all += char16_t(separator.unicode());
    };
    append(kept.name);
    texts.nameEnds.push_back(static_cast<quint32>(texts.all.size() - 1));
    if (kept.shortName && *kept.shortName != kept.name)
        append(*kept.shortName);
    append(kept.code.value_or(QString()));
    texts.starts.push_back(static_cast<quint32>(texts.all.size()));
}

void ProductIndex::finish()
{
    if (!m_all)
        reserve(0);
    m_texts.all.shrink_to_fit();
    m_shared.clear();
    // One owner for all, so that a list of thousands touches one count and not thousands.
    m_products.reserve(m_all->size());
    for (const MenuProduct& product : *m_all)
        m_products.emplace_back(m_all, &product);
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
    return where([&](const MenuProduct& product) { return product.categoryId == catId; });
}

SharedProducts ProductIndex::inSubcategory(qint64 subId) const
{
    return where([&](const MenuProduct& product) { return product.subcategoryId == subId; });
}

SharedProducts ProductIndex::containing(const QString& text) const
{
    return search(text, Within::Texts);
}

SharedProducts ProductIndex::containingInName(const QString& text) const
{
    return search(text, Within::Name);
}

std::size_t ProductIndex::endOf(std::size_t product, Within within) const
{
    return within == Within::Name ? m_texts.nameEnds[product] : m_texts.starts[product + 1] - 1;
}

template <typename Found>
void ProductIndex::search(const QString& text, Within within, Found found) const
{
    const Texts& texts = m_texts;
    std::u16string query = text.toCaseFolded().toStdU16String();
    // Taken out, so that a search cut short leaves none to narrow from.
    std::optional<LastSearch> last = std::exchange(m_last, std::nullopt);
    // Typing on narrows what the last key found, instead of reading the whole menu again; but
    // one pass over all texts is quicker than a look at each of most of the products.
    const bool narrows = last && last->within == within && !last->query.empty()
                         && last->matches.size() < m_products.size() / 8
                         && query.find(last->query) != std::u16string::npos;
    // Most keys find about as many products as the last: the room of its matches serves again.
    std::vector<quint32> matches;
    if (last && !narrows) {
        matches = std::move(last->matches);
        matches.clear();
    } else {
        matches.reserve(last ? last->matches.size() : 0);
    }
    const auto match = [&](std::size_t product) {
        matches.push_back(static_cast<quint32>(product));
        found(product);
    };
    if (narrows) {
        const std::u16string_view all(texts.all);
        for (const quint32 product : last->matches) {
            const std::size_t start = texts.starts[product];
            if (all.substr(start, endOf(product, within) - start).find(query)
                != std::u16string_view::npos)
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
            // A later match in the same product would end later still.
            if (at + needle.size() <= endOf(product, within))
                match(product);
            from = texts.starts[++product];
        }
    }
    m_last = LastSearch{.within = within, .query = std::move(query), .matches = std::move(matches)};
}

void ProductIndex::containing(const QString& text, ProductsInPlace& found) const
{
    found.products.clear();
    found.owner = m_all;
    search(text, Within::Texts,
           [&](std::size_t product) { found.products.push_back(m_products[product].get()); });
}

SharedProducts ProductIndex::search(const QString& text, Within within) const
{
    SharedProducts found;
    search(text, within, [&](std::size_t product) { found.push_back(m_products[product]); });
    return found;
}

} // namespace vanu
