/*
 * Writes and reads a text index followed by pages that zstd has packed, each at kLevels sizes.
 * AddPage packs the levels in memory and notes where each one lies; Write puts out the index and
 * then that data in one piece. Read parses the index alone and remembers where it ends, and
 * ReadPage opens the file again to fetch one level of one page. Write and Read must agree on the
 * fields and their order.
 */
#include "engine/render/atlas_file.h"

#include <zstd.h>

#include <fstream>
#include <stdexcept>

namespace tt {
namespace {

// Read as a single word, so it must hold no spaces. Changing it turns away files written under the
// former one.
constexpr const char* kSignature = "atlas-2";
constexpr int kCompressionLevel = 15;
// These limits keep damaged numbers in an index from asking for huge amounts of memory.
constexpr int kLongestSide = 8192;
constexpr std::size_t kLongestList = 4096;

// The leading space lets a rectangle follow a number or another rectangle without a separator.
std::ostream& operator<<(std::ostream& out, const TexelRect& rect) {
    return out << ' ' << rect.x << ' ' << rect.y << ' ' << rect.width << ' ' << rect.height;
}

std::istream& operator>>(std::istream& in, TexelRect& rect) {
    return in >> rect.x >> rect.y >> rect.width >> rect.height;
}

// Returns the list at the length it read, for the caller's loop to fill. An unreadable or too
// large count fails the stream and empties the list, so the loop does not run and Read's last
// check reports the damage.
template <class T>
std::vector<T>& ReadLength(std::istream& in, std::vector<T>& list) {
    std::size_t length = 0;
    if (in >> length && length > kLongestList) in.setstate(std::ios::failbit);
    list.resize(in ? length : 0);
    return list;
}

std::runtime_error Damaged(const std::filesystem::path& path) {
    return std::runtime_error(path.string() + " is missing or damaged");
}

// Averages blocks of 2 by 2 texels. An odd last row or column would be left out, hence AddPage's
// demand on the sides.
Pixels Halve(const Pixels& full) {
    Pixels half(full.width / 2, full.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Texel* upper = &full.At(2 * x, 2 * y);
            const Texel* lower = &full.At(2 * x, 2 * y + 1);
            for (auto channel : {&Texel::r, &Texel::g, &Texel::b, &Texel::a}) {
                const int sum = upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel;
                // Adding 2 rounds to the nearest value: 255, 255, 0 and 0 sum to 510, and 512 / 4
                // gives 128 where 510 / 4 would give 127.
                half.At(x, y).*channel = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

std::string Compress(const Pixels& pixels) {
    const std::size_t bytes = pixels.texels.size() * sizeof(Texel);
    // Room for the worst case, cut afterwards to the length that zstd used.
    std::string packed(ZSTD_compressBound(bytes), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), pixels.texels.data(), bytes, kCompressionLevel));
    return packed;
}

}  // namespace

AtlasFile AtlasFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    AtlasFile file;
    std::string signature;
    in >> signature >> file.pixelsPerUnit;
    if (signature != kSignature || file.pixelsPerUnit <= 0) throw Damaged(path);

    const std::size_t fileBytes = std::filesystem::file_size(path);
    for (Page& page : ReadLength(in, file.pages)) {
        in >> page.width >> page.height;
        if (page.width <= 0 || page.height <= 0 || page.width > kLongestSide || page.height > kLongestSide) {
            throw Damaged(path);
        }
        for (int level = 0; level < kLevels; ++level) {
            in >> page.offset[level] >> page.bytes[level];
            // A packed level cannot outgrow its file. This also bounds the buffer that ReadPage
            // allocates.
            if (page.bytes[level] > fileBytes) throw Damaged(path);
        }
    }
    for (Entry& entry : ReadLength(in, file.entries)) {
        in >> entry.name >> entry.page >> entry.area >> entry.silhouette >> entry.width >> entry.height >>
            entry.pivotX >> entry.pivotY >> entry.left >> entry.top >> entry.right >> entry.bottom;
        for (TexelRect& column : ReadLength(in, entry.cover)) in >> column;
        for (TexelRect& block : ReadLength(in, entry.opaque)) in >> block;
        // A sprite with an empty area never looks up its page, so its page number goes unchecked.
        if (entry.area.width > 0 && (entry.page < 0 || entry.page >= std::ssize(file.pages))) throw Damaged(path);
    }
    // A failed read further up leaves the stream failed, so this covers all entries. Taking the
    // newline matters too: tellg then stands at the first packed byte, from which the page offsets
    // count.
    if (!in || in.get() != '\n') throw Damaged(path);
    file._path = path;
    file._indexBytes = static_cast<std::size_t>(in.tellg());
    return file;
}

Pixels AtlasFile::ReadPage(int index, int level) const {
    const Page& page = pages.at(index);
    std::ifstream in(_path, std::ios::binary);
    std::string packed(page.bytes[level], '\0');
    in.seekg(static_cast<std::streamoff>(_indexBytes + page.offset[level]));
    in.read(packed.data(), std::ssize(packed));

    // The shift matches the repeated halving in AddPage: a page 2048 wide is 512 wide at level 2.
    // Data that unpacks to another size is reported as damaged.
    Pixels pixels(page.width >> level, page.height >> level);
    const std::size_t bytes = pixels.texels.size() * sizeof(Texel);
    if (!in || ZSTD_decompress(pixels.texels.data(), bytes, packed.data(), packed.size()) != bytes) {
        throw Damaged(_path);
    }
    return pixels;
}

void AtlasFile::AddPage(Pixels pixels) {
    Page page{.width = pixels.width, .height = pixels.height};
    for (int level = 0; level < kLevels; ++level) {
        if (level > 0) pixels = Halve(pixels);
        // The length before appending is the offset: if the first two levels pack to 900 and 300
        // bytes, they start at 0 and 900, and the third at 1200.
        page.offset[level] = _packedPages.size();
        _packedPages += Compress(pixels);
        page.bytes[level] = _packedPages.size() - page.offset[level];
    }
    pages.push_back(page);
}

void AtlasFile::Write(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary);
    out << kSignature << ' ' << pixelsPerUnit << '\n' << pages.size() << '\n';
    for (const Page& page : pages) {
        out << page.width << ' ' << page.height;
        for (int level = 0; level < kLevels; ++level) out << ' ' << page.offset[level] << ' ' << page.bytes[level];
        out << '\n';
    }
    out << entries.size() << '\n';
    for (const Entry& entry : entries) {
        // Read takes the name as one word, so it must not contain spaces.
        out << entry.name << ' ' << entry.page << entry.area << entry.silhouette;
        for (float number : {entry.width, entry.height, entry.pivotX, entry.pivotY, entry.left, entry.top, entry.right,
                             entry.bottom}) {
            out << ' ' << number;
        }
        out << ' ' << entry.cover.size();
        for (const TexelRect& column : entry.cover) out << column;
        out << ' ' << entry.opaque.size();
        for (const TexelRect& block : entry.opaque) out << block;
        out << '\n';
    }
    out << _packedPages;
    // Flushing brings out a failed write, such as on a full disk, while it can still be reported.
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace tt
