#include "engine/storage/json.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace tt {
namespace {

/// With 32-bit reals, so that 0.1f prints as 0.1.
using Document =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

/// Far beyond any record, and far below what would overflow the stack.
constexpr int kDeepestNesting = 64;

Json FromDocument(const Document& document) {
    if (document.is_boolean()) return {document.get<bool>()};
    if (document.is_string()) return {document.get<std::string>()};
    if (document.is_number()) {
        const auto number = document.get<double>();
        const bool isInt = document.is_number_integer() && number >= std::numeric_limits<int>::min() &&
                           number <= std::numeric_limits<int>::max();
        return isInt ? Json{static_cast<int>(number)} : Json{static_cast<float>(number)};
    }
    if (document.is_array()) {
        Json::Array items;
        for (const Document& item : document) items.push_back(FromDocument(item));
        return {std::move(items)};
    }
    if (document.is_object()) {
        Json::Map entries;
        for (const auto& entry : document.items()) entries.push_back({entry.key(), FromDocument(entry.value())});
        return {std::move(entries)};
    }
    return {};
}

struct ToDocument {
    Document operator()(const auto& plain) const { return plain; }

    Document operator()(const Json::Array& items) const {
        Document array = Document::array();
        for (const Json& item : items) array.push_back(std::visit(*this, item.value));
        return array;
    }

    Document operator()(const Json::Map& entries) const {
        Document object = Document::object();
        for (const Json::Entry& entry : entries) object[entry.key] = std::visit(*this, entry.value.value);
        return object;
    }
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
    bool isTooDeep = false;
    const auto watchDepth = [&](int depth, Document::parse_event_t, Document&) {
        isTooDeep = isTooDeep || depth > kDeepestNesting;
        return !isTooDeep;
    };
    const Document document = Document::parse(text, watchDepth, false);
    if (isTooDeep || document.is_discarded()) return std::nullopt;
    return FromDocument(document);
}

std::string Json::Print() const {
    return std::visit(ToDocument(), value).dump(-1, ' ', false, Document::error_handler_t::replace);
}

}  // namespace tt
