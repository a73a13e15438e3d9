#include "paint/raster/masked_copy.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "paint/raster/row_kernel.h"

#if defined(SENTAVIA_ROW_KERNEL_DISPATCH)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace paint {

SENTAVIA_ROW_KERNEL void maskRow(std::uint8_t* dst, const std::uint8_t* picture, const std::uint8_t* mask, int bytes)
{
    // (D - S) * M + S * 256 is never negative and never above 255 * 256, so the shift needs
    // no clamp and the sum, worked in 16 bits that wrap, comes out exact with one multiply.
    for (int k = 0; k < bytes; ++k) {
        const std::uint16_t s = picture[k];
        const std::uint16_t product = std::uint16_t(std::uint16_t(dst[k] - s) * std::uint16_t(mask[k]));
        dst[k] = std::uint8_t(std::uint16_t(std::uint16_t(s << 8) + product) >> 8);
    }
}

namespace {

// A key pixel of the picture and the destination pixel it lay over before the mix.
struct KeyPixel {
    int column;
    std::uint8_t before[3];
};

bool isKey(const std::uint8_t* p) { return p[0] == 0xFF && p[1] == 0x00 && p[2] == 0xFF; }

// Notes the key pixels flagged in `found` (bit 3p for pixel p of a block starting at column
// `first`), taking what lay under them from `before`, the block's destination bytes.
[[gnu::always_inline]] inline int noteKeys(std::uint64_t found, int first, const std::uint8_t* before, KeyPixel* keys, int n)
{
    for (; found != 0; found &= found - 1) {
        const int p = std::countr_zero(found) / 3;
        keys[n].column = first + p;
        std::memcpy(keys[n].before, before + 3 * p, 3);
        ++n;
    }
    return n;
}

// Mixes the pixels from `first` on one at a time, noting the keys.
[[gnu::always_inline]] inline int mixSingly(std::uint8_t* dst, const std::uint8_t* picture, const std::uint8_t* mask, int first, int pixels,
              KeyPixel* keys, int n)
{
    for (int i = first; i < pixels; ++i) {
        if (isKey(picture + 3 * i)) {
            keys[n].column = i;
            std::memcpy(keys[n].before, dst + 3 * i, 3);
            ++n;
        }
        for (int c = 3 * i; c < 3 * i + 3; ++c) {
            const unsigned m = mask[c];
            dst[c] = std::uint8_t((dst[c] * m + picture[c] * (256 - m)) >> 8);
        }
    }
    return n;
}

#if defined(__SSE2__)
// Mixes sixteen pixels (48 bytes) and finds the key pixels among them in the same pass: bit 3p
// of the answer is set for a key pixel p, whose destination bytes are then left in `before`.
inline std::uint64_t mixSixteen(std::uint8_t* dst, const std::uint8_t* picture, const std::uint8_t* mask,
                                std::uint8_t before[48])
{
    static constexpr std::uint8_t kKeys[48] = {0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF,
                                               0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0,
                                               0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF};
    const __m128i zero = _mm_setzero_si128();
    std::uint64_t bytes = 0;
    __m128i old[3], out[3];
    for (int v = 0; v < 3; ++v) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(picture + 16 * v));
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + 16 * v));
        const __m128i key = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeys + 16 * v));
        old[v] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + 16 * v));
        bytes |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(p, key)))) << (16 * v);
        // S * 256 + (D - S) * M in 16-bit lanes that wrap: the true value lies in 0 .. 65280.
        const __m128i lo = _mm_add_epi16(_mm_unpacklo_epi8(zero, p),
                                         _mm_mullo_epi16(_mm_sub_epi16(_mm_unpacklo_epi8(old[v], zero), _mm_unpacklo_epi8(p, zero)),
                                                         _mm_unpacklo_epi8(m, zero)));
        const __m128i hi = _mm_add_epi16(_mm_unpackhi_epi8(zero, p),
                                         _mm_mullo_epi16(_mm_sub_epi16(_mm_unpackhi_epi8(old[v], zero), _mm_unpackhi_epi8(p, zero)),
                                                         _mm_unpackhi_epi8(m, zero)));
        out[v] = _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
    }
    for (int v = 0; v < 3; ++v) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 16 * v), out[v]);
    const std::uint64_t keys = bytes & (bytes >> 1) & (bytes >> 2) & 0x249249249249ULL;
    if (keys)
        for (int v = 0; v < 3; ++v) _mm_storeu_si128(reinterpret_cast<__m128i*>(before + 16 * v), old[v]);
    return keys;
}
#endif

// The pixels from `first` on, sixteen at a time where they can be. Always inlined, so that it
// is built with the vector instructions of the kernel that ends with it: a call from AVX2 code
// into baseline SSE2 code pays for the switch.
[[gnu::always_inline]] inline int mixBySixteen(std::uint8_t* dst, const std::uint8_t* picture, const std::uint8_t* mask, int first, int pixels,
                 KeyPixel* keys, int n)
{
    int i = first;
#if defined(__SSE2__)
    for (; i + 16 <= pixels; i += 16) {
        std::uint8_t before[48];
        if (const std::uint64_t found = mixSixteen(dst + 3 * i, picture + 3 * i, mask + 3 * i, before))
            n = noteKeys(found, i, before, keys, n);
    }
#endif
    return mixSingly(dst, picture, mask, i, pixels, keys, n);
}

#if defined(SENTAVIA_ROW_KERNEL_DISPATCH)

// The versions are picked where they are called, so their caller lives in this file.
__attribute__((target("default"))) int mixRowFindingKeys(std::uint8_t* dst, const std::uint8_t* picture,
                                                         const std::uint8_t* mask, int pixels, KeyPixel* keys)
{
    return mixBySixteen(dst, picture, mask, 0, pixels, keys, 0);
}

// 32 pixels a step: three vectors of each row whose byte compares give 96 bits, bit 3p set for
// a key pixel p.
__attribute__((target("avx2"))) int mixRowFindingKeys(std::uint8_t* dst, const std::uint8_t* picture,
                                                      const std::uint8_t* mask, int pixels, KeyPixel* keys)
{
    static constexpr std::uint8_t kKeys[96] = {
        0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF,
        0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF,
        0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF,
        0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF};
    constexpr std::uint64_t kLowStarts = 0x9249249249249249ULL;  // pixels 0 to 21 start in bits 0 to 63
    constexpr std::uint64_t kHighStarts = 0x24924924ULL;         // pixels 22 to 31 in bits 66 to 93
    const __m256i zero = _mm256_setzero_si256();
    int n = 0, i = 0;
    for (; i + 32 <= pixels; i += 32) {
        std::uint64_t m[3];
        __m256i old[3];
        for (int v = 0; v < 3; ++v) {
            const int at = 3 * i + 32 * v;
            const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(picture + at));
            const __m256i k = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mask + at));
            old[v] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + at));
            m[v] = std::uint32_t(_mm256_movemask_epi8(
                _mm256_cmpeq_epi8(p, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kKeys + 32 * v)))));
            // Unpacking and packing both work within 128-bit halves, so the bytes come back in order.
            const __m256i lo = _mm256_add_epi16(
                _mm256_unpacklo_epi8(zero, p),
                _mm256_mullo_epi16(_mm256_sub_epi16(_mm256_unpacklo_epi8(old[v], zero), _mm256_unpacklo_epi8(p, zero)),
                                   _mm256_unpacklo_epi8(k, zero)));
            const __m256i hi = _mm256_add_epi16(
                _mm256_unpackhi_epi8(zero, p),
                _mm256_mullo_epi16(_mm256_sub_epi16(_mm256_unpackhi_epi8(old[v], zero), _mm256_unpackhi_epi8(p, zero)),
                                   _mm256_unpackhi_epi8(k, zero)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + at),
                                _mm256_packus_epi16(_mm256_srli_epi16(lo, 8), _mm256_srli_epi16(hi, 8)));
        }
        const std::uint64_t lo = m[0] | m[1] << 32, hi = m[2];
        // Pixel 21 straddles the two words: its later bytes come in from hi.
        const std::uint64_t lowKeys = lo & (lo >> 1 | hi << 63) & (lo >> 2 | hi << 62) & kLowStarts;
        const std::uint64_t highKeys = hi & hi >> 1 & hi >> 2 & kHighStarts;
        if ((lowKeys | highKeys) == 0) continue;
        std::uint8_t before[96];
        for (int v = 0; v < 3; ++v) _mm256_storeu_si256(reinterpret_cast<__m256i*>(before + 32 * v), old[v]);
        n = noteKeys(lowKeys, i, before, keys, n);
        // Bits 66 to 93 are pixels 22 to 31: shifted down by 66 they are pixels 0 to 9 of i + 22.
        n = noteKeys(highKeys >> 2, i + 22, before + 66, keys, n);
    }
    return mixBySixteen(dst, picture, mask, i, pixels, keys, n);
}

#else

int mixRowFindingKeys(std::uint8_t* dst, const std::uint8_t* picture, const std::uint8_t* mask, int pixels,
                      KeyPixel* keys)
{
    return mixBySixteen(dst, picture, mask, 0, pixels, keys, 0);
}

#endif

}  // namespace

void CopyMaskedRect(gfx::Rect destinationRect, gfx::Rect sourceRect, gfx::Bitmap& destination,
                    const skin::TsMaskData& entry, bool showParent, const TsParentCache& parent,
                    gfx::Color parentColor, const gfx::Bitmap& source)
{
    if (destination.bitsPerPixel() != 24 || source.bitsPerPixel() != 24) return;
    const int half = std::max(0, entry.SourceRect.height() / 2);
    gfx::Rect d = destinationRect;
    gfx::Rect s = sourceRect;
    // Negative edges move both rectangles inward together.
    const int inX = std::max({0, -d.left, -s.left});
    const int inY = std::max({0, -d.top, -s.top});
    d.left += inX; s.left += inX;
    d.top += inY; s.top += inY;
    const int w = std::min({d.width(), s.width(), destination.width() - d.left, source.width() - s.left});
    // The mask rows must lie inside the source too.
    const int h = std::min({d.height(), s.height(), destination.height() - d.top, source.height() - half - s.top});
    if (w <= 0 || h <= 0) return;

    // Rows run upwards, which for bottom-up bitmaps reads memory forwards.
    if (!showParent) {
        for (int j = h - 1; j >= 0; --j)
            maskRow(destination.row(d.top + j) + 3 * d.left, source.row(s.top + j) + 3 * s.left,
                    source.row(s.top + half + j) + 3 * s.left, 3 * w);
        return;
    }

    // Key pixels show the parent's pixel where its cache covers them; without a ready parent
    // they show its colour, and otherwise they stay as they were.
    const gfx::Bitmap* cache = parent.usable() && parent.Bitmap->bitsPerPixel() == 24 ? parent.Bitmap : nullptr;
    const std::uint8_t fill[3] = {gfx::blue(parentColor), gfx::green(parentColor), gfx::red(parentColor)};
    // The columns whose parent pixel lies inside the cache: [from, to).
    int from = 0, to = 0;
    const long long cx0 = static_cast<long long>(parent.X) + d.left;
    if (cache) {
        from = int(std::clamp<long long>(-cx0, 0, w));
        to = int(std::clamp<long long>(cache->width() - cx0, from, w));
    }
    std::vector<KeyPixel> keys(static_cast<std::size_t>(w));
    for (int j = h - 1; j >= 0; --j) {
        std::uint8_t* dp = destination.row(d.top + j) + 3 * d.left;
        // One pass mixes the row and notes its key pixels, which are then put right.
        const int found = mixRowFindingKeys(dp, source.row(s.top + j) + 3 * s.left,
                                            source.row(s.top + half + j) + 3 * s.left, w, keys.data());
        if (found == 0) continue;
        const long long cy = static_cast<long long>(parent.Y) + d.top + j;
        const std::uint8_t* cacheRow =
            cache && cy >= 0 && cy < cache->height() && from < to ? cache->row(int(cy)) + 3 * cx0 : nullptr;
        for (int n = 0; n < found; ++n) {
            const KeyPixel& key = keys[std::size_t(n)];
            const std::uint8_t* behind = key.before;
            if (cacheRow && key.column >= from && key.column < to) {
                behind = cacheRow + 3 * key.column;
                // Pictures keep their keys in the same columns row after row: ask for the
                // parent's pixels a few rows on before they are needed.
                if (cy >= 4) __builtin_prefetch(cache->row(int(cy) - 4) + 3 * (cx0 + key.column));
            } else if (!cache && !parent.Ready) {
                behind = fill;
            }
            std::memcpy(dp + 3 * key.column, behind, 3);
        }
    }
}

}  // namespace paint
