#include "model/take_offs.h"

#include <algorithm>
#include <numeric>

namespace vanu::takeOffs {
namespace {

bool readInto(double& units, const Json& json)
{
    if (json.is_number())
        units = json.get<double>();
    return json.is_number();
}

bool readInto(ModifierShare& share, const Json& json)
{
    const auto number = [&](const char* key) {
        const auto found = json.find(key);
        return found != json.end() && found->is_number() ? found->get<double>() : 0.0;
    };
    if (json.is_object())
        share = {.quantity = number("quantity"), .amount = number("amount")};
    return json.is_object();
}

Json jsonOf(double units)
{
    return units;
}

Json jsonOf(const ModifierShare& share)
{
    return {{"quantity", share.quantity}, {"amount", share.amount}};
}

double sum(double one, double other)
{
    return one + other;
}

ModifierShare sum(const ModifierShare& one, const ModifierShare& other)
{
    return {.quantity = one.quantity + other.quantity, .amount = one.amount + other.amount};
}

double greater(double one, double other)
{
    return std::max(one, other);
}

ModifierShare greater(const ModifierShare& one, const ModifierShare& other)
{
    return {.quantity = std::max(one.quantity, other.quantity),
            .amount = std::max(one.amount, other.amount)};
}

} // namespace

Json asText(const Json& value)
{
    return value.is_null() ? Json() : Json(jsonText(value));
}

template <typename Share>
std::optional<ByTerminal<Share>> read(const std::optional<QString>& text)
{
    const std::optional<Json> json = text ? parseJson(*text) : std::nullopt;
    if (!json || !json->is_object())
        return std::nullopt;
    ByTerminal<Share> takeOffs;
    for (const auto& [terminal, taken] : json->items()) {
        Share share{};
        if (readInto(share, taken))
            takeOffs[terminal] = share;
    }
    return takeOffs;
}

template <typename Share>
QString textOf(const ByTerminal<Share>& takeOffs)
{
    Json json = Json::object();
    for (const auto& [terminal, share] : takeOffs)
        json[terminal] = jsonOf(share);
    return jsonText(json);
}

template <typename Share>
Share total(const ByTerminal<Share>& takeOffs)
{
    return std::accumulate(
        takeOffs.begin(), takeOffs.end(), Share{},
        [](const Share& sofar, const auto& taken) { return sum(sofar, taken.second); });
}

template <typename Share>
ByTerminal<Share> together(const ByTerminal<Share>& one, const ByTerminal<Share>& other)
{
    ByTerminal<Share> both = one;
    for (const auto& [terminal, share] : other)
        both[terminal] = greater(both[terminal], share);
    return both;
}

template <typename Share>
void add(std::optional<QString>& text, qint64 terminalId, const Share& share)
{
    ByTerminal<Share> takeOffs = read<Share>(text).value_or(ByTerminal<Share>{});
    Share& taken = takeOffs[std::to_string(terminalId)];
    taken = sum(taken, share);
    text = textOf(takeOffs);
}

template std::optional<ByTerminal<double>> read(const std::optional<QString>&);
template QString textOf(const ByTerminal<double>&);
template double total(const ByTerminal<double>&);
template ByTerminal<double> together(const ByTerminal<double>&, const ByTerminal<double>&);
template void add(std::optional<QString>&, qint64, const double&);

template std::optional<ByTerminal<ModifierShare>> read(const std::optional<QString>&);
template QString textOf(const ByTerminal<ModifierShare>&);
template ModifierShare total(const ByTerminal<ModifierShare>&);
template ByTerminal<ModifierShare> together(const ByTerminal<ModifierShare>&,
                                            const ByTerminal<ModifierShare>&);
template void add(std::optional<QString>&, qint64, const ModifierShare&);

} // namespace vanu::takeOffs
