// Builds values from the library's parser. Its own builder grows an ordered object member by
// member, and each growth copies the earlier members whole: in a reply, that is all of its records.

#include "base/json.h"

#include <span>
#include <vector>

namespace vanu {
namespace {

/// Values wait on a stack until their list or object ends and can be made at its final size.
class Builder final : public Json::json_sax_t {
public:
    [[nodiscard]] Json takeResult() { return std::move(m_waiting.front().value); }

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(value); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override
    {
        return false;
    }

    bool key(string_t& name) override
    {
        m_key = name;
        return true;
    }

    bool start_array(std::size_t) override { return open(Json::value_t::array); }
    bool start_object(std::size_t) override { return open(Json::value_t::object); }

    bool end_array() override
    {
        return close<Json::array_t>(
            [](auto& list, Waiting& entry) { list.push_back(std::move(entry.value)); });
    }

    bool end_object() override
    {
        return close<Json::object_t>(
            [](auto& object, Waiting& entry) { object[entry.key] = std::move(entry.value); });
    }

private:
    struct Waiting {
        std::string key;
        Json value;
    };

    bool add(Json value)
    {
        m_waiting.push_back({std::move(m_key), std::move(value)});
        return true;
    }

    bool open(Json::value_t kind)
    {
        // Copying and writing a value recurse, so a hostile peer could otherwise exhaust the stack.
        constexpr std::size_t deepest = 128;
        m_open.push_back(m_waiting.size());
        return m_open.size() <= deepest && add(kind);
    }

    template <typename Container, typename Append>
    bool close(Append append)
    {
        const std::size_t place = m_open.back();
        const std::span<Waiting> entries = std::span(m_waiting).subspan(place + 1);
        auto& container = m_waiting[place].value.get_ref<Container&>();
        container.reserve(entries.size());
        for (Waiting& entry : entries)
            append(container, entry);
        m_waiting.resize(place + 1);
        m_open.pop_back();
        return true;
    }

    std::string m_key;
    std::vector<Waiting> m_waiting;
    /// Where the unfinished lists and objects are among the waiting values.
    std::vector<std::size_t> m_open;
};

} // namespace

std::optional<Json> parseJson(const QByteArray& utf8)
{
    // The library takes a NUL byte for the end of the text, which valid JSON never holds raw.
    if (utf8.contains('\0'))
        return std::nullopt;
    Builder builder;
    if (!Json::sax_parse(utf8.cbegin(), utf8.cend(), &builder))
        return std::nullopt;
    return std::optional<Json>(std::in_place, builder.takeResult());
}

} // namespace vanu
