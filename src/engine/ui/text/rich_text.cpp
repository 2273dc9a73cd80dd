/*
 * Turns a string with colour and size tags into a list of styled characters, and characters back
 * into UTF-8. The parser walks the text from the front, offers each stretch between angle brackets
 * to a stack of open tags and decodes what is left one character at a time in the style on top of
 * that stack. One malformed or unclosed tag discards the tagged reading, and the text is then
 * decoded again without looking for tags. Stripping the tags runs the same parse, so both uses
 * agree on what a tag is.
 */
#include "engine/ui/text/rich_text.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace tt {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kLargestSize = 1000;

/// Takes one character off the front of `text`. A broken sequence costs one byte and reads as U+FFFD.
char32_t TakeChar(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    // The leading one bits give the length of the sequence in bytes, with 0 for ASCII: 0xE2 is
    // 11100010 and gives 3.
    const auto length = static_cast<size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0) return lead;
    // A count of 1 is a continuation byte without a lead. Only the first byte is gone by now, so
    // those after it are read afresh.
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

    // The mask keeps the payload of the lead. For E2 82 AC it is 0x0F, and `code` grows from 0x2
    // to 0x82 to 0x20AC.
    char32_t code = lead & (0x7Fu >> length);
    for (size_t i = 0; i + 1 < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[i]);
        if ((next & 0xC0u) != 0x80u) return kReplacement;
        code = code << 6 | (next & 0x3Fu);
    }
    text.remove_prefix(length - 1);
    return code;
}

std::optional<Color> ParseColor(std::string_view value) {
    static constexpr std::pair<std::string_view, Color> kNamed[] = {
        {"white", kWhite},       {"black", kBlack},   {"grey", {0.5f, 0.5f, 0.5f}}, {"red", {1, 0, 0}},
        {"green", {0, 0.5f, 0}}, {"blue", {0, 0, 1}}, {"yellow", {1, 1, 0}},
    };
    for (const auto& [name, color] : kNamed) {
        if (name == value) return color;
    }
    return value.starts_with('#') ? Color::FromHex(value) : std::nullopt;
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    // Leftover characters, as in "40px", reject the value. An empty or out-of-range one leaves
    // `size` at 0 and fails the next test.
    const bool whole = std::from_chars(value.begin(), value.end(), size).ptr == value.end();
    return whole && size > 0 && size <= kLargestSize ? std::optional(size) : std::nullopt;
}

/// The tags that are open at one point of a text.
class TagStack {
public:
    enum class Result { Applied, NotATag, Malformed };

    /// `tag` is what stands between the angle brackets.
    Result Apply(std::string_view tag) {
        if (tag == "/color" || tag == "/size") return Close(tag.substr(1));

        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return Result::NotATag;
        const std::string_view name = tag.substr(0, equals), value = tag.substr(equals + 1);
        // Starts from the enclosing style, so that a size tag inside a colour tag keeps the
        // colour.
        StyledChar style = Style();
        if (name == "color") {
            style.color = ParseColor(value);
            if (!style.color) return Result::Malformed;
        } else if (name == "size") {
            style.size = ParseSize(value);
            if (!style.size) return Result::Malformed;
        } else {
            return Result::NotATag;
        }
        _open.emplace_back(name, style);
        return Result::Applied;
    }

    StyledChar Style() const { return _open.empty() ? StyledChar{} : _open.back().second; }
    bool Empty() const { return _open.empty(); }

private:
    Result Close(std::string_view name) {
        // Only the innermost tag can be closed, which enforces proper nesting.
        if (_open.empty() || _open.back().first != name) return Result::Malformed;
        _open.pop_back();
        return Result::Applied;
    }

    std::vector<std::pair<std::string_view, StyledChar>> _open;
};

std::optional<std::vector<StyledChar>> ParseTagged(std::string_view text) {
    std::vector<StyledChar> chars;
    TagStack tags;
    while (!text.empty()) {
        // If the stretch is no tag, only the '<' is consumed: in "<<size=40>" the first bracket
        // becomes a character and the second opens the tag.
        const size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
        const auto result =
            end == std::string_view::npos ? TagStack::Result::NotATag : tags.Apply(text.substr(1, end - 1));
        if (result == TagStack::Result::Malformed) return std::nullopt;
        if (result == TagStack::Result::Applied) {
            text.remove_prefix(end + 1);
        } else {
            chars.emplace_back(tags.Style()).code = TakeChar(text);
        }
    }
    if (!tags.Empty()) return std::nullopt;
    return chars;
}

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view text) {
    if (auto tagged = ParseTagged(text)) return *std::move(tagged);
    std::vector<StyledChar> literal;
    while (!text.empty()) literal.emplace_back().code = TakeChar(text);
    return literal;
}

std::string PlainText(std::string_view text) {
    std::string plain;
    for (const StyledChar& c : ParseRichText(text)) plain += ToUtf8(c.code);
    return plain;
}

std::string ToUtf8(char32_t code) {
    if (code < 0x80) return std::string(1, static_cast<char>(code));
    const size_t length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    std::string bytes(length, '\0');
    // Fills the bytes from the last to the second, six bits each, which leaves the payload of the
    // lead in `code`.
    for (size_t i = length - 1; i > 0; --i, code >>= 6) bytes[i] = static_cast<char>(0x80u | (code & 0x3Fu));
    // For three bytes the shift gives 0x1FE0, and the cast keeps the 0xE0 that marks this length.
    bytes[0] = static_cast<char>(0xFF00u >> length | code);
    return bytes;
}

}  // namespace tt
