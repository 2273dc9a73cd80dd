/*
 * Parses JSON text into Json values and prints them back, using nlohmann's parser and printer.
 * Parse feeds the parser's events to a Builder, which keeps a stack of the open containers and
 * puts each value into the innermost one. Print goes the other way: it copies the value into a
 * Document and dumps that.
 */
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

/// Builds the value as the text is read, in one pass: each value is added to the array or object that holds it.
class Builder : public nlohmann::json_sax<Document> {
public:
    // Moves the value out, so it can be taken once.
    std::optional<Json> Result() { return std::move(_root); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add({value}); }
    bool number_integer(std::int64_t value) override { return AddNumber(value); }
    bool number_unsigned(std::uint64_t value) override {
        // 2147483647 stays an int, while 2147483648 becomes a float and larger numbers may lose
        // digits.
        return value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? Add({static_cast<int>(value)})
                                                                                    : Add({static_cast<float>(value)});
    }
    bool number_float(float value, const std::string&) override { return Add({value}); }
    bool string(std::string& value) override { return Add({std::move(value)}); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open({Json::Map()}); }
    bool key(std::string& value) override {
        // Adds the entry with an empty value, which the next value or container fills through
        // Place.
        std::get<Json::Map>(_open.back()->value).push_back({std::move(value), {}});
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open({Json::Array()}); }
    bool end_array() override { return Close(); }

    // Returning false makes sax_parse fail without throwing, which Parse turns into an empty
    // result.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool AddNumber(std::int64_t value) {
        const bool isInt = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
        return isInt ? Add({static_cast<int>(value)}) : Add({static_cast<float>(value)});
    }

    /// Where the value goes; the containers that hold it stay still until it is closed.
    Json* Place(Json value) {
        // For {"a":[1]}, the object becomes the root, the array fills the slot that key made for
        // "a", and 1 is appended to the array.
        if (_open.empty()) return &_root.emplace(std::move(value));
        Json& holder = *_open.back();
        if (auto* items = std::get_if<Json::Array>(&holder.value)) return &items->emplace_back(std::move(value));
        Json& slot = std::get<Json::Map>(holder.value).back().value;
        slot = std::move(value);
        return &slot;
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        // The 65th nested container stops the parse. This also bounds the recursion when a parsed
        // value is printed.
        if (std::ssize(_open) >= kDeepestNesting) return false;
        _open.push_back(Place(std::move(container)));
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    std::optional<Json> _root;
    std::vector<Json*> _open;
};

// Visits a value and calls itself for what it contains. The two container overloads win over the
// generic one, which takes the plain values.
struct ToDocument {
    Document operator()(const auto& plain) const { return plain; }

    Document operator()(const Json::Array& items) const {
        Document array = Document::array();
        for (const Json& item : items) array.push_back(std::visit(*this, item.value));
        return array;
    }

    Document operator()(const Json::Map& entries) const {
        Document object = Document::object();
        // Of entries with the same key, the last value is kept, in the place of the first.
        for (const Json::Entry& entry : entries) object[entry.key] = std::visit(*this, entry.value.value);
        return object;
    }
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
    Builder builder;
    // Text left over after the value also counts as an error.
    if (!Document::sax_parse(text, &builder)) return std::nullopt;
    return builder.Result();
}

std::string Json::Print() const {
    // Gives one line without extra spaces and leaves non-ASCII letters as they are. Invalid UTF-8
    // is replaced instead of throwing, and a real that is NaN or infinite prints as null.
    return std::visit(ToDocument(), value).dump(-1, ' ', false, Document::error_handler_t::replace);
}

}  // namespace tt
