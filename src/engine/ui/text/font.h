#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tt {

/// A character as a picture of how much of each pixel it covers.
struct GlyphImage {
    glm::ivec2 size{};
    glm::ivec2 bearing{};                ///< From the pen on the baseline to the top left corner, y up.
    std::vector<std::uint8_t> coverage;  ///< Rows from the top.
};

/// A typeface. Its measures are fractions of the text size and unhinted, so that a text breaks into the same lines on
/// every screen. A character that the face lacks stands as a question mark.
class Font {
public:
    /// Throws `std::runtime_error` if the file is not a font.
    explicit Font(const std::string& file);
    ~Font();

    float Advance(char32_t code) const;
    float Kerning(char32_t left, char32_t right) const;
    float CapHeight() const { return _capHeight; }

    /// The character at `pixels` to the em, fattened all round by `outline` pixels.
    GlyphImage Rasterize(char32_t code, int pixels, int outline) const;

private:
    struct Face;

    std::unique_ptr<Face> _measuring;
    std::unique_ptr<Face> _drawing;
    float _capHeight = 0;
    mutable std::unordered_map<char32_t, float> _advances;
    mutable std::unordered_map<std::uint64_t, float> _kernings;
};

}  // namespace tt
