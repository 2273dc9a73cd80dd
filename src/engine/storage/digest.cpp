/*
 * Computes a 64-bit digest of bytes that arrive in parts. Add feeds full 32-byte stripes to the
 * four lanes and keeps the rest pending; Value joins the lanes, the total length and the pending
 * bytes without changing the state, so more can be added afterwards.
 */
#include "engine/storage/digest.h"

#include <bit>
#include <cstring>

namespace tt {
namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4F;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5;

std::uint64_t WordAt(const unsigned char* bytes) {
    std::uint64_t word = 0;
    // Copied because the bytes may not be aligned for a word. The word has the machine's byte
    // order.
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

std::uint64_t Mix(std::uint64_t lane, std::uint64_t word) { return std::rotl(lane + word * kPrime2, 31) * kPrime1; }

}  // namespace

void Digest::AddStripe(const unsigned char* stripe) {
    for (std::size_t lane = 0; lane < _lanes.size(); ++lane)
        _lanes[lane] = Mix(_lanes[lane], WordAt(stripe + 8 * lane));
}

void Digest::Add(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t size = text.size();
    _total += size;
    if (_pendingSize > 0) {
        // Tops up the pending stripe first. With 20 bytes pending and 50 added, 12 complete it, 32
        // go straight in as a stripe and 6 stay pending.
        const std::size_t taken = std::min(size, kStripe - _pendingSize);
        std::memcpy(_pending.data() + _pendingSize, bytes, taken);
        _pendingSize += taken;
        bytes += taken;
        size -= taken;
        // Still short of a stripe; going on would overwrite the pending bytes from the start.
        if (_pendingSize < kStripe) return;
        AddStripe(_pending.data());
        _pendingSize = 0;
    }
    for (; size >= kStripe; bytes += kStripe, size -= kStripe) AddStripe(bytes);
    std::memcpy(_pending.data(), bytes, size);
    _pendingSize = size;
}

std::uint64_t Digest::Value() const {
    // Below 32 bytes no stripe has reached the lanes, so lane 2 still has its starting value.
    std::uint64_t value = _total >= kStripe ? std::rotl(_lanes[0], 1) + std::rotl(_lanes[1], 7) +
                                                  std::rotl(_lanes[2], 12) + std::rotl(_lanes[3], 18)
                                            : _lanes[2] + kPrime5;
    if (_total >= kStripe) {
        for (const std::uint64_t lane : _lanes) value = (value ^ Mix(0, lane)) * kPrime1 + kPrime4;
    }
    value += _total;
    // The bytes that fill no stripe, a word at a time and then one by one.
    std::size_t at = 0;
    // With 13 bytes pending, one word is taken here and five single bytes below.
    for (; at + 8 <= _pendingSize; at += 8) {
        value = std::rotl(value ^ Mix(0, WordAt(_pending.data() + at)), 27) * kPrime1 + kPrime4;
    }
    for (; at < _pendingSize; ++at) value = std::rotl(value ^ (_pending[at] * kPrime5), 11) * kPrime1;
    // Folds high bits into low ones between multiplications, which carry changes only upwards.
    value ^= value >> 33;
    value *= kPrime2;
    value ^= value >> 29;
    value *= kPrime3;
    value ^= value >> 32;
    return value;
}

}  // namespace tt
