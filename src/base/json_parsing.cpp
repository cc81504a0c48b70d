// Builds values from the library's parser in two passes. Its own builder grows an ordered object
// member by member, and each growth copies the earlier members whole: in a reply, that is all of
// its records. So the first pass only counts the members of every list and object, and the second
// makes each at its final size, in its place. The text is read where it lies, without a copy, and
// the peak is little more than the finished value.

#include "base/json.h"

#include <QStringView>

#include <algorithm>
#include <exception>
#include <map>
#include <vector>

namespace vanu {
namespace {

/// Copying and writing a value recurse, so a hostile peer could otherwise exhaust the stack.
constexpr std::size_t deepest = 128;

/// Does nothing but accept; the passes below override what they need.
class Pass : public Json::json_sax_t {
public:
    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override
    {
        return false;
    }
    bool start_array(std::size_t) override { return open(Json::value_t::array); }
    bool start_object(std::size_t) override { return open(Json::value_t::object); }
    bool end_array() override { return close(); }
    bool end_object() override { return close(); }

protected:
    virtual bool add(Json value) = 0;
    virtual bool open(Json::value_t kind) = 0;
    virtual bool close() = 0;
};

/// Puts a value into the innermost open list or object, under `key` in an object, or makes it
/// the result when none is open.
Json& placed(Json value, const std::vector<Json*>& open, Json& result, std::string& key)
{
    if (open.empty())
        return result = std::move(value);
    Json& container = *open.back();
    if (container.is_array())
        return container.get_ref<Json::array_t&>().emplace_back(std::move(value));
    // A repeated key keeps its first place and takes the last value, as the library does.
    Json& member = container.get_ref<Json::object_t&>()[std::move(key)];
    return member = std::move(value);
}

/// The first pass: how many members each list and object has, in the order they open.
class Counter final : public Pass {
public:
    [[nodiscard]] std::vector<std::size_t> takeSizes() { return std::move(m_sizes); }

    bool key(string_t&) override { return true; }

private:
    bool add(Json) override
    {
        count();
        return true;
    }

    bool open(Json::value_t) override
    {
        count();
        m_open.push_back(m_sizes.size());
        m_sizes.push_back(0);
        return m_open.size() <= deepest;
    }

    bool close() override
    {
        m_open.pop_back();
        return true;
    }

    void count()
    {
        if (!m_open.empty())
            ++m_sizes[m_open.back()];
    }

    std::vector<std::size_t> m_sizes;
    std::vector<std::size_t> m_open;
};

/// The second pass: each value goes straight into its list or object, which never grows, so the
/// places of the open ones stay put.
class Builder final : public Pass {
public:
    explicit Builder(std::vector<std::size_t> sizes) : m_sizes(std::move(sizes)) {}

    [[nodiscard]] Json takeResult() { return std::move(m_result); }

    bool key(string_t& name) override
    {
        m_key = std::move(name);
        return true;
    }

private:
    bool add(Json value) override
    {
        place(std::move(value));
        return true;
    }

    bool open(Json::value_t kind) override
    {
        if (m_nextSize == m_sizes.size())
            return false; // The text changed between the passes.
        Json& container = place(Json(kind));
        const std::size_t size = m_sizes[m_nextSize++];
        if (container.is_array())
            container.get_ref<Json::array_t&>().reserve(size);
        else
            container.get_ref<Json::object_t&>().reserve(size);
        m_open.push_back(&container);
        return true;
    }

    bool close() override
    {
        m_open.pop_back();
        return true;
    }

    Json& place(Json value) { return placed(std::move(value), m_open, m_result, m_key); }

    std::vector<std::size_t> m_sizes;
    std::size_t m_nextSize = 0;
    std::string m_key;
    Json m_result;
    std::vector<Json*> m_open;
};

/// Just past the quote that ends the text which opens at `quote`, or `end`.
template <typename Character>
const Character* pastText(const Character* quote, const Character* end)
{
    for (const Character* at = quote + 1; at < end; ++at) {
        if (*at == '\\')
            ++at;
        else if (*at == '"')
            return at + 1;
    }
    return end;
}

/// Whether a colon follows, so that the text before names a member.
template <typename Character>
bool colonFollows(const Character* at, const Character* end)
{
    while (at < end && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r'))
        ++at;
    return at < end && *at == ':';
}

/// How often each of `keys` names a member of the outermost object. Only quotes and brackets are
/// looked at, which is exact for JSON and cheap beside a parse; for text that is not JSON the
/// counts do not matter, as its reading fails.
template <typename Character>
std::map<std::string, std::size_t> memberCounts(const Character* begin, const Character* end,
                                                const std::vector<std::string>& keys)
{
    std::map<std::string, std::size_t> counts;
    std::size_t depth = 0;
    bool outermostIsObject = false;
    for (const Character* at = begin; at < end;) {
        const Character* next = at + 1;
        if (*at == '{' || *at == '[') {
            outermostIsObject = outermostIsObject || (depth == 0 && *at == '{');
            ++depth;
        } else if (*at == '}' || *at == ']') {
            depth -= depth > 0;
        } else if (*at == '"') {
            next = pastText(at, end);
            // A key may be written with escapes, as "d\u0061ta".
            const Json key = depth == 1 && outermostIsObject && colonFollows(next, end)
                                 ? Json::parse(at, next, nullptr, false)
                                 : Json();
            if (key.is_string()
                && std::ranges::find(keys, key.get_ref<const std::string&>()) != keys.end())
                ++counts[key.get_ref<const std::string&>()];
        }
        at = next;
    }
    return counts;
}

/// One pass that builds the value but hands each item of the named lists over as soon as it is
/// whole, leaving those lists empty. A key that the outermost object repeats takes its last value,
/// as in the whole read, so the earlier ones are passed over unread.
class Streamer final : public Pass {
public:
    Streamer(const JsonListItems& items, std::map<std::string, std::size_t> occurrences)
        : m_items(items), m_occurrencesLeft(std::move(occurrences))
    {}

    [[nodiscard]] Json takeResult() { return std::move(m_result); }
    /// What the taker threw, if it did.
    void rethrow() const
    {
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

    bool key(string_t& name) override
    {
        if (m_depth == 1) {
            const auto left = m_occurrencesLeft.find(name);
            m_passOver = left != m_occurrencesLeft.end() && left->second > 0 && --left->second > 0;
        }
        m_key = std::move(name);
        return true;
    }

private:
    bool add(Json value) override
    {
        if (m_passedOverDepth)
            return true;
        if (inList())
            return handOver(std::move(value));
        place(std::move(value));
        return true;
    }

    bool open(Json::value_t kind) override
    {
        if (++m_depth > deepest)
            return false;
        if (m_passedOverDepth)
            return true;
        if (m_depth == 2 && m_passOver) {
            m_passedOverDepth = m_depth;
            place(Json());
            return true;
        }
        if (m_depth == 2 && kind == Json::value_t::array && m_result.is_object()
            && std::ranges::find(m_items.listKeys, m_key) != m_items.listKeys.end()) {
            m_listKey = m_key;
            place(Json::array());
            return true;
        }
        if (m_listKey && m_depth == 3) {
            m_item = Json(kind);
            m_open.push_back(&m_item);
            return true;
        }
        m_open.push_back(&place(Json(kind)));
        return true;
    }

    bool close() override
    {
        const std::size_t closed = m_depth--;
        if (m_passedOverDepth) {
            if (closed == m_passedOverDepth)
                m_passedOverDepth = 0;
            return true;
        }
        if (m_listKey && closed == 2)
            return end(*std::exchange(m_listKey, std::nullopt));
        m_open.pop_back();
        if (m_listKey && closed == 3)
            return handOver(std::exchange(m_item, Json()));
        return true;
    }

    [[nodiscard]] bool inList() const { return m_listKey && m_depth == 2; }

    bool handOver(Json item)
    {
        return tell([&] { m_items.take(*m_listKey, std::move(item)); });
    }

    bool end(const std::string& listKey)
    {
        return !m_items.ended || tell([&] { m_items.ended(listKey); });
    }

    /// Whether the taker took it; what it threw ends the reading.
    template <typename Telling>
    bool tell(Telling telling)
    {
        try {
            telling();
            return true;
        } catch (...) {
            m_failure = std::current_exception();
            return false;
        }
    }

    Json& place(Json value) { return placed(std::move(value), m_open, m_result, m_key); }

    const JsonListItems& m_items;
    /// Of the named lists' keys, counted down as they are read.
    std::map<std::string, std::size_t> m_occurrencesLeft;
    /// The member that the key just read names is not its key's last.
    bool m_passOver = false;
    /// The depth of the member being passed over, or 0.
    std::size_t m_passedOverDepth = 0;
    std::size_t m_depth = 0;
    std::optional<std::string> m_listKey;
    std::string m_key;
    Json m_result;
    Json m_item;
    std::vector<Json*> m_open;
    std::exception_ptr m_failure;
};

template <typename Character>
std::optional<Json> streamText(const Character* begin, const Character* end,
                               const JsonListItems& items)
{
    if (std::find(begin, end, Character(0)) != end)
        return std::nullopt;
    Streamer streamer(items, memberCounts(begin, end, items.listKeys));
    const bool parsed = Json::sax_parse(begin, end, &streamer);
    streamer.rethrow();
    if (!parsed)
        return std::nullopt;
    return std::optional<Json>(std::in_place, streamer.takeResult());
}

template <typename Character>
std::optional<Json> parseText(const Character* begin, const Character* end)
{
    // The library takes a NUL for the end of the text, which valid JSON never holds raw.
    if (std::find(begin, end, Character(0)) != end)
        return std::nullopt;
    Counter counter;
    if (!Json::sax_parse(begin, end, &counter))
        return std::nullopt;
    Builder builder(counter.takeSizes());
    if (!Json::sax_parse(begin, end, &builder))
        return std::nullopt;
    return std::optional<Json>(std::in_place, builder.takeResult());
}

} // namespace

std::optional<Json> parseJson(const QByteArray& utf8, const JsonListItems& items)
{
    return streamText(utf8.cbegin(), utf8.cend(), items);
}

std::optional<Json> parseJson(QStringView text, const JsonListItems& items)
{
    const auto* begin = reinterpret_cast<const char16_t*>(text.utf16());
    return streamText(begin, begin + text.size(), items);
}

std::optional<Json> parseJson(const QByteArray& utf8)
{
    return parseText(utf8.cbegin(), utf8.cend());
}

std::optional<Json> parseJson(QStringView text)
{
    const auto* begin = reinterpret_cast<const char16_t*>(text.utf16());
    return parseText(begin, begin + text.size());
}

} // namespace vanu
