#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tt {

/// A 64-bit digest of a stream of bytes that tells files apart by what they hold. It takes the bytes in stripes of four
/// words, one to each of four lanes that do not wait on one another, so that it keeps up with reading from memory;
/// the same bytes give the same value however they are cut into parts. Not for secrets: it guards against
/// accidents, such as an edit that keeps a file's size and time, not against someone who sets out to fool it.
class Digest {
public:
    void Add(std::string_view bytes);
    std::uint64_t Value() const;

private:
    static constexpr std::size_t kStripe = 32;

    void AddStripe(const unsigned char* stripe);

    std::array<std::uint64_t, 4> _lanes{0x60EA27EEADC0B5D6, 0xC2B2AE3D27D4EB4F, 0, 0x61C8864E7A143579};
    std::array<unsigned char, kStripe> _pending{};
    std::size_t _pendingSize = 0;
    std::uint64_t _total = 0;
};

}  // namespace tt
