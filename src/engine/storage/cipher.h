#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tt {

/// AES-256 in CBC mode with PKCS7 padding.
struct Cipher {
    std::array<unsigned char, 32> key{};
    std::array<unsigned char, 16> initialVector{};

    std::string Encrypt(std::string_view plain) const;
    /// Nothing when the length or the padding is wrong.
    std::optional<std::string> Decrypt(std::string_view bytes) const;
};

/// Padded, without line breaks.
std::string ToBase64(std::string_view bytes);
/// White space is ignored. Nothing for any other text that is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace tt
