/*
 * Encrypts and decrypts strings through OpenSSL and turns bytes into Base64 text and back. Both
 * directions of the cipher share Transform, which differs only by a flag. Decoding reports bad
 * input as an empty optional, whereas a failed encryption throws from value().
 */
#include "engine/storage/cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace tt {
namespace {

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::optional<std::string> Transform(const Cipher& cipher, std::string_view input, bool encrypt) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             &EVP_CIPHER_CTX_free);
    // Room for one block more than the input, since padding adds 1 to 16 bytes: 16 bytes encrypt
    // to 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, cipher.key.data(), cipher.initialVector.data(),
                           encrypt) ||
        !EVP_CipherUpdate(context.get(), Bytes(output), &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Bytes(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Cipher::Encrypt(std::string_view plain) const { return Transform(*this, plain, true).value(); }

std::optional<std::string> Cipher::Decrypt(std::string_view bytes) const { return Transform(*this, bytes, false); }

std::string ToBase64(std::string_view bytes) {
    // The extra byte is for the terminating zero that EVP_EncodeBlock writes; the resize cuts it
    // off. Five bytes need 8 letters, so 9 are reserved.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char letter) { return std::isspace(letter); });
    // Counts from the first '=' to the end, or 0 without one.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    if (digits.size() % 4 != 0 || padding > 2 || (padding == 2 && !digits.ends_with("=="))) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    // EVP_DecodeBlock counts padding as decoded zero bytes, so success gives exactly 3 bytes for
    // every 4 letters. "TQ==" gives 3, and the last 2 are dropped below.
    if (EVP_DecodeBlock(Bytes(bytes), Bytes(digits), static_cast<int>(digits.size())) != std::ssize(bytes))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace tt
