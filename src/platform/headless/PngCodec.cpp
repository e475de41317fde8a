/*
 * Writes images as 8-bit RGBA PNG and reads 8-bit, non-interlaced PNG back into RGBA, with its own
 * inflate. Encode stores the rows unfiltered and uncompressed, then wraps them in chunks. Decode
 * works in stages: it checks and collects the chunks, has Inflate turn the joined IDAT bytes into
 * filtered rows, undoes the filters in place and widens the samples to four bytes. Inflate handles
 * stored blocks itself and sends the others through InflateFixed or InflateDynamic, which both end
 * in InflateCodes. One BitReader carries the position from block to block, and a failed check at
 * any stage ends the decode with nullopt.
 */
#include "platform/headless/PngCodec.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace pawpath::platform {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Keeps a hostile header from asking for gigabytes before a single pixel is read.
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;

// The value is inverted on entry and on return, so passing an earlier result as `crc` continues it
// over more data. The table is built once, on the first call, and holds the effect of eight
// single-bit steps for each byte value.
std::uint32_t Crc32(std::span<const std::uint8_t> data, std::uint32_t crc = 0) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::uint8_t b : data) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Both sums are reduced at every byte, so they cannot overflow. The bytes 1, 2 take a through 2
// and 4 and b through 2 and 6, giving 0x00060004; no bytes at all give 1.
std::uint32_t Adler32(std::span<const std::uint8_t> data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : data) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

std::uint32_t GetU32(const std::uint8_t* p) {
    // The bytes are widened before shifting, because a byte of 128 or more moved up 24 places
    // would not fit a signed int. The caller must have checked that four bytes are there.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], std::span<const std::uint8_t> data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the type and the data but not the length, hence the start at typeAt. It is
    // computed before PutU32 appends, while the span into `out` is still valid.
    PutU32(out, Crc32(std::span(out).subspan(typeAt)));
}

// --- inflate -------------------------------------------------------------

class BitReader {
public:
    explicit BitReader(std::span<const std::uint8_t> data) : data(data) {}

    // Takes bits from the low end of each byte first: from 0xB4, Bits(3) gives 4 and then Bits(5)
    // gives 22. A count of 0 gives 0 and reads nothing, which the codes without extra bits rely
    // on. Returns false when the data runs out.
    bool Bits(int count, std::uint32_t& value) {
        while (bitCount < count) {
            if (pos >= data.size()) return false;
            buffer |= std::uint32_t{data[pos++]} << bitCount;
            bitCount += 8;
        }
        value = buffer & ((std::uint32_t{1} << count) - 1);
        buffer >>= count;
        bitCount -= count;
        return true;
    }
    // Bits loads a byte only when it needs one, so fewer than eight bits are left over here and no
    // whole byte is lost.
    void AlignToByte() {
        buffer = 0;
        bitCount = 0;
    }
    // A byte counts as passed once it is loaded, even if some of its bits are unread, so call
    // AlignToByte before using this as an offset.
    std::size_t Position() const { return pos; }
    void Skip(std::size_t n) { pos += n; }
    std::span<const std::uint8_t> Data() const { return data; }

private:
    std::span<const std::uint8_t> data;
    std::size_t pos = 0;
    std::uint32_t buffer = 0;
    int bitCount = 0;
};

// count[n] is the number of codes that are n bits long; symbol lists the symbols by code length,
// and by value within a length. DecodeSymbol needs nothing else, since canonical codes follow from
// these two.
struct Huffman {
    std::array<std::uint16_t, 16> count{};
    std::array<std::uint16_t, 288> symbol{};
};

// Canonical code from code lengths. Incomplete codes are allowed (a single
// distance code is legal); over-subscribed ones are not.
bool BuildHuffman(Huffman& h, const std::uint8_t* lengths, int n) {
    h.count.fill(0);
    for (int i = 0; i < n; ++i) ++h.count[lengths[i]];
    // No symbol has a code. This is accepted, as a block of literals alone needs no distances;
    // DecodeSymbol fails if such a table is used after all.
    if (h.count[0] == n) return true;
    int left = 1;
    for (int len = 1; len < 16; ++len) {
        // Each extra bit doubles the free codes, and the codes of this length use some up. Three
        // codes of length 1 give 2 - 3 = -1, which is over-subscribed.
        left = left * 2 - h.count[len];
        if (left < 0) return false;
    }
    std::array<std::uint16_t, 16> offsets{};
    // Where each length begins in `symbol`: one code of length 1 and two of length 2 put the
    // offsets of lengths 1, 2 and 3 at 0, 1 and 3.
    for (int len = 1; len < 15; ++len) offsets[len + 1] = offsets[len] + h.count[len];
    for (int i = 0; i < n; ++i) {
        if (lengths[i] != 0) h.symbol[offsets[lengths[i]]++] = static_cast<std::uint16_t>(i);
    }
    return true;
}

// Reads a code bit by bit; `first` is the lowest code of the current length and `index` its place
// in `symbol`. With lengths {2, 1, 2}, `symbol` starts 1, 0, 2. For the bits 1, 1 the first leaves
// code 1, past the single one-bit code, so index becomes 1 and first 2; the second makes code 3,
// and symbol[1 + 3 - 2] is 2. Returns -1 if the data ends or no code matches in 15 bits.
int DecodeSymbol(BitReader& in, const Huffman& h) {
    int code = 0, first = 0, index = 0;
    for (int len = 1; len < 16; ++len) {
        std::uint32_t bit;
        if (!in.Bits(1, bit)) return -1;
        code |= static_cast<int>(bit);
        const int count = h.count[len];
        if (code - count < first) return h.symbol[index + (code - first)];
        index += count;
        first = (first + count) << 1;
        code <<= 1;
    }
    return -1;
}

// Indexed by symbol - 257, with the extra bits added to the base: symbol 266 is entry 9, base 13
// with one extra bit, so a length of 13 or 14.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Works as the lengths do: distance symbol 4 has base 5 and one extra bit, so it means 5 or 6.
constexpr std::array<std::uint16_t, 30> kDistBase = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                                     33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                                     1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                     6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

bool InflateCodes(BitReader& in, const Huffman& lit, const Huffman& dist, std::vector<std::uint8_t>& out,
                  std::size_t limit) {
    for (;;) {
        const int sym = DecodeSymbol(in, lit);
        if (sym < 0) return false;
        if (sym < 256) {
            if (out.size() >= limit) return false;
            out.push_back(static_cast<std::uint8_t>(sym));
            continue;
        }
        if (sym == 256) return true;
        const int li = sym - 257;
        // The fixed table also has codes for 286 and 287, which stand for no length; without this
        // test they would read past the tables.
        if (li >= 29) return false;
        std::uint32_t extra;
        if (!in.Bits(kLengthExtra[li], extra)) return false;
        const std::size_t length = kLengthBase[li] + extra;
        const int di = DecodeSymbol(in, dist);
        if (di < 0 || di >= 30) return false;
        if (!in.Bits(kDistExtra[di], extra)) return false;
        const std::size_t distance = kDistBase[di] + extra;
        // The output so far is the history that copies reach back into, so a distance may not go
        // beyond its start. The limit is tested before anything is written.
        if (distance > out.size() || out.size() + length > limit) return false;
        const std::size_t from = out.size() - distance;
        // Must go byte by byte from the front, since source and target may overlap: distance 1
        // with length 5 repeats the last byte five times.
        for (std::size_t k = 0; k < length; ++k) out.push_back(out[from + k]);
    }
}

bool InflateDynamic(BitReader& in, std::vector<std::uint8_t>& out, std::size_t limit) {
    std::uint32_t hlit, hdist, hclen;
    if (!in.Bits(5, hlit) || !in.Bits(5, hdist) || !in.Bits(4, hclen)) return false;
    hlit += 257;
    hdist += 1;
    hclen += 4;
    // The five-bit fields can reach 288 and 32, more than the symbols that have a meaning.
    if (hlit > 286 || hdist > 30) return false;
    // The code lengths arrive in this order, and those not sent stay 0: with hclen at 4, just 16,
    // 17, 18 and 0 are set.
    static constexpr std::array<std::uint8_t, 19> order = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5,
                                                           11, 4,  12, 3, 13, 2, 14, 1, 15};
    std::array<std::uint8_t, 320> lengths{};
    for (std::uint32_t i = 0; i < hclen; ++i) {
        std::uint32_t v;
        if (!in.Bits(3, v)) return false;
        lengths[order[i]] = static_cast<std::uint8_t>(v);
    }
    Huffman lencode;
    if (!BuildHuffman(lencode, lengths.data(), 19)) return false;
    // lencode has its own tables by now, so the array is free to take the literal and distance
    // lengths.
    lengths.fill(0);
    std::uint32_t index = 0;
    while (index < hlit + hdist) {
        const int sym = DecodeSymbol(in, lencode);
        if (sym < 0) return false;
        if (sym < 16) {
            lengths[index++] = static_cast<std::uint8_t>(sym);
            continue;
        }
        std::uint8_t value = 0;
        std::uint32_t repeat;
        if (sym == 16) {
            // Repeats the previous length 3 to 6 times, so there must be one. The two cases below
            // repeat zero, 3 to 10 and 11 to 138 times.
            if (index == 0 || !in.Bits(2, repeat)) return false;
            value = lengths[index - 1];
            repeat += 3;
        } else if (sym == 17) {
            if (!in.Bits(3, repeat)) return false;
            repeat += 3;
        } else {
            if (!in.Bits(7, repeat)) return false;
            repeat += 11;
        }
        // A run may cross from the literal lengths into the distance lengths, as both are one
        // sequence, but not past their joint end.
        if (index + repeat > hlit + hdist) return false;
        while (repeat-- > 0) lengths[index++] = value;
    }
    if (lengths[256] == 0) return false;  // a block must be able to end
    Huffman lit, dist;
    if (!BuildHuffman(lit, lengths.data(), static_cast<int>(hlit))) return false;
    if (!BuildHuffman(dist, lengths.data() + hlit, static_cast<int>(hdist))) return false;
    return InflateCodes(in, lit, dist, out, limit);
}

bool InflateFixed(BitReader& in, std::vector<std::uint8_t>& out, std::size_t limit) {
    // The fixed lengths never change, so both tables are built once: 288 literal and length codes,
    // then 30 distance codes of five bits. Those 30 leave two of the 32 patterns unused, which
    // BuildHuffman allows.
    static const auto tables = [] {
        std::array<std::uint8_t, 318> lengths{};
        int i = 0;
        for (; i < 144; ++i) lengths[i] = 8;
        for (; i < 256; ++i) lengths[i] = 9;
        for (; i < 280; ++i) lengths[i] = 7;
        for (; i < 288; ++i) lengths[i] = 8;
        for (; i < 318; ++i) lengths[i] = 5;
        std::pair<Huffman, Huffman> t;
        BuildHuffman(t.first, lengths.data(), 288);
        BuildHuffman(t.second, lengths.data() + 288, 30);
        return t;
    }();
    return InflateCodes(in, tables.first, tables.second, out, limit);
}

// A zlib stream into at most `limit` bytes.
bool Inflate(std::span<const std::uint8_t> zlib, std::vector<std::uint8_t>& out, std::size_t limit) {
    // Two header bytes and four of checksum are the least there can be. `out` must come in empty,
    // because the limit, the copy distances and the checksum all take in the whole of it.
    if (zlib.size() < 6) return false;
    const unsigned cmf = zlib[0], flg = zlib[1];
    // Asks for the deflate method and a header divisible by 31, and refuses a preset dictionary.
    if ((cmf & 0x0F) != 8 || (cmf * 256 + flg) % 31 != 0 || (flg & 0x20)) return false;
    BitReader in(zlib.subspan(2));
    std::uint32_t last = 0;
    while (!last) {
        std::uint32_t type;
        if (!in.Bits(1, last) || !in.Bits(2, type)) return false;
        if (type == 0) {
            in.AlignToByte();
            const auto d = in.Data();
            const std::size_t p = in.Position();
            if (p + 4 > d.size()) return false;
            const std::size_t len = d[p] | (d[p + 1] << 8);
            const std::size_t nlen = d[p + 2] | (d[p + 3] << 8);
            // The length is followed by its complement: 0x0005 goes with 0xFFFA. The sizes are
            // checked before the copy, which bypasses the bit reader; Skip then moves the reader
            // past it.
            if (len != (~nlen & 0xFFFF) || p + 4 + len > d.size() || out.size() + len > limit) return false;
            out.insert(out.end(), d.begin() + p + 4, d.begin() + p + 4 + len);
            in.Skip(4 + len);
        } else if (type == 1) {
            if (!InflateFixed(in, out, limit)) return false;
        } else if (type == 2) {
            if (!InflateDynamic(in, out, limit)) return false;
        } else {
            return false;
        }
    }
    in.AlignToByte();
    // The reader began after the two header bytes, so its position is two short of the offset in
    // `zlib`.
    const std::size_t p = in.Position() + 2;
    if (p + 4 > zlib.size()) return false;
    return GetU32(zlib.data() + p) == Adler32(out);
}

// Picks the neighbour closest to a + b - c. With a = 10, b = 20 and c = 12 the estimate is 18, the
// gaps are 8, 2 and 6, and b wins. Ties go to a, then b, and that order must stay or the rows
// decode wrongly.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

}  // namespace

std::vector<std::uint8_t> PngCodec::Encode(const PixelImage& image) {
    const std::uint32_t w = static_cast<std::uint32_t>(image.Width());
    const std::uint32_t h = static_cast<std::uint32_t>(image.Height());
    const std::size_t stride = std::size_t{w} * 4;

    std::vector<std::uint8_t> raw;
    raw.reserve((stride + 1) * h);
    for (std::uint32_t y = 0; y < h; ++y) {
        raw.push_back(0);  // filter: none
        const std::uint8_t* row = image.Data() + y * stride;
        raw.insert(raw.end(), row, row + stride);
    }

    // This header passes Inflate's own test: the low four bits of 0x78 are 8, and 0x7801 is 30721,
    // or 31 * 991.
    std::vector<std::uint8_t> z = {0x78, 0x01};
    std::size_t at = 0;
    do {
        // A stored block has a 16-bit length, so 70000 bytes become blocks of 65535 and 4465. The
        // loop tests at its end so that empty data still gets one final block.
        const std::size_t len = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + len == raw.size();
        // Bit 0 marks the last block and the next two bits, both 0, mean stored. Blocks start on a
        // byte boundary, so the header fills a byte of its own.
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(len));
        z.push_back(static_cast<std::uint8_t>(len >> 8));
        z.push_back(static_cast<std::uint8_t>(~len));
        z.push_back(static_cast<std::uint8_t>(~len >> 8));
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + len);
        at += len;
    } while (at < raw.size());
    PutU32(z, Adler32(raw));

    std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> ihdr;
    PutU32(ihdr, w);
    PutU32(ihdr, h);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", ihdr);
    PutChunk(out, "IDAT", z);
    PutChunk(out, "IEND", {});
    return out;
}

std::optional<PixelImage> PngCodec::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature.data(), 8) != 0) return std::nullopt;

    std::uint32_t width = 0, height = 0;
    int colorType = -1;
    std::vector<std::uint8_t> idat;
    std::vector<std::uint8_t> palette;
    std::vector<std::uint8_t> paletteAlpha;
    bool sawEnd = false;
    std::size_t p = 8;
    while (!sawEnd) {
        // Length, type and CRC take 12 bytes. With those known to be there, the subtraction below
        // cannot wrap around, and the length is tested without an addition that might.
        if (p + 12 > bytes.size()) return std::nullopt;
        const std::uint32_t length = GetU32(bytes.data() + p);
        if (length > bytes.size() - p - 12) return std::nullopt;
        const std::string_view type(reinterpret_cast<const char*>(bytes.data() + p + 4), 4);
        const auto body = bytes.subspan(p + 8, length);
        if (GetU32(bytes.data() + p + 8 + length) != Crc32(bytes.subspan(p + 4, length + 4))) return std::nullopt;
        if (type == "IHDR") {
            if (length != 13) return std::nullopt;
            width = GetU32(body.data());
            height = GetU32(body.data() + 4);
            const int depth = body[8];
            colorType = body[9];
            if (depth != 8 || body[10] != 0 || body[11] != 0 || body[12] != 0) return std::nullopt;
            if (colorType != 0 && colorType != 2 && colorType != 3 && colorType != 4 && colorType != 6)
                return std::nullopt;
        } else if (type == "PLTE") {
            palette.assign(body.begin(), body.end());
        } else if (type == "tRNS") {
            paletteAlpha.assign(body.begin(), body.end());
        } else if (type == "IDAT") {
            // The image data may be split over several chunks at any byte, so the pieces are
            // joined before inflating.
            idat.insert(idat.end(), body.begin(), body.end());
        } else if (type == "IEND") {
            // Ends the loop; bytes after this chunk are not looked at.
            sawEnd = true;
        } else if (!(type[0] & 0x20)) {
            return std::nullopt;  // an unknown chunk marked critical
        }
        p += 12 + length;
    }
    if (colorType < 0 || width == 0 || height == 0) return std::nullopt;
    // Computed in 64 bits so that the product cannot wrap. As neither side is 0, each is at most
    // 2^26 here, which keeps the casts to int below in range.
    if (std::uint64_t{width} * height > kMaxPixels) return std::nullopt;
    if (colorType == 3 && (palette.empty() || palette.size() % 3 != 0)) return std::nullopt;

    // Samples per pixel by colour type. Types 1 and 5, the zeros, were refused with the header.
    static constexpr int kChannels[7] = {1, 0, 3, 1, 2, 0, 4};
    const std::size_t bpp = static_cast<std::size_t>(kChannels[colorType]);
    const std::size_t stride = width * bpp;
    const std::size_t expected = (stride + 1) * height;
    std::vector<std::uint8_t> raw;
    raw.reserve(expected);
    // The limit stops a stream that is too long, and the size test catches one that is too short.
    if (!Inflate(idat, raw, expected) || raw.size() != expected) return std::nullopt;

    // Undo the row filters in place; row y's samples start at (stride + 1) * y + 1.
    for (std::uint32_t y = 0; y < height; ++y) {
        std::uint8_t* row = raw.data() + y * (stride + 1);
        const int filter = row[0];
        std::uint8_t* cur = row + 1;
        const std::uint8_t* prev = y > 0 ? cur - (stride + 1) : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            // The left, upper and upper-left bytes, already restored because the loop runs forward
            // through rows already done. Those outside the image count as 0, and "left" is a whole
            // pixel back, so red is predicted from red.
            const int a = i >= bpp ? cur[i - bpp] : 0;
            const int b = prev ? prev[i] : 0;
            const int c = (prev && i >= bpp) ? prev[i - bpp] : 0;
            int add = 0;
            switch (filter) {
                case 0: break;
                case 1: add = a; break;
                case 2: add = b; break;
                // Added as ints, so 200 and 100 average to 150 instead of wrapping first.
                case 3: add = (a + b) / 2; break;
                case 4: add = Paeth(a, b, c); break;
                default: return std::nullopt;
            }
            // The sum wraps at 256 on purpose: 250 + 10 gives 4, undoing the subtraction made when
            // filtering.
            cur[i] = static_cast<std::uint8_t>(cur[i] + add);
        }
    }

    PixelImage image(static_cast<int>(width), static_cast<int>(height));
    std::uint8_t* dst = image.Data();
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t* s = raw.data() + y * (stride + 1) + 1;
        for (std::uint32_t x = 0; x < width; ++x, s += bpp, dst += 4) {
            switch (colorType) {
                case 0: dst[0] = dst[1] = dst[2] = s[0]; dst[3] = 255; break;
                case 2: dst[0] = s[0]; dst[1] = s[1]; dst[2] = s[2]; dst[3] = 255; break;
                case 4: dst[0] = dst[1] = dst[2] = s[0]; dst[3] = s[1]; break;
                case 6: std::memcpy(dst, s, 4); break;
                case 3: {
                    const std::size_t k = s[0];
                    // Entry k needs bytes k * 3 to k * 3 + 2: index 5 needs a palette of at least
                    // 18 bytes.
                    if (k * 3 + 2 >= palette.size()) return std::nullopt;
                    dst[0] = palette[k * 3];
                    dst[1] = palette[k * 3 + 1];
                    dst[2] = palette[k * 3 + 2];
                    // The alpha list may be shorter than the palette; entries beyond it are
                    // opaque.
                    dst[3] = k < paletteAlpha.size() ? paletteAlpha[k] : 255;
                    break;
                }
            }
        }
    }
    return image;
}

}  // namespace pawpath::platform
