#include "paint/raster/masked_copy.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "paint/raster/row_kernel.h"

#if defined(__SSE2__)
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

#if defined(__SSE2__)
// Mixes sixteen pixels (48 bytes) in one pass that also finds the key pixels among them: bit 3p
// of the answer is set for a key pixel p, whose destination bytes are then left in `before`.
inline std::uint64_t maskSixteen(std::uint8_t* dst, const std::uint8_t* picture, const std::uint8_t* mask,
                                 const __m128i key[3], std::uint8_t before[48])
{
    const __m128i zero = _mm_setzero_si128();
    std::uint64_t bytes = 0;
    __m128i old[3], out[3];
    for (int v = 0; v < 3; ++v) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(picture + 16 * v));
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + 16 * v));
        old[v] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + 16 * v));
        bytes |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(p, key[v])))) << (16 * v);
        // S * 256 + (D - S) * M in 16-bit lanes that wrap: the true value lies in 0 .. 65280.
        const __m128i pl = _mm_unpacklo_epi8(p, zero), ph = _mm_unpackhi_epi8(p, zero);
        const __m128i lo = _mm_add_epi16(_mm_slli_epi16(pl, 8), _mm_mullo_epi16(_mm_sub_epi16(_mm_unpacklo_epi8(old[v], zero), pl),
                                                                               _mm_unpacklo_epi8(m, zero)));
        const __m128i hi = _mm_add_epi16(_mm_slli_epi16(ph, 8), _mm_mullo_epi16(_mm_sub_epi16(_mm_unpackhi_epi8(old[v], zero), ph),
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

bool isKey(const std::uint8_t* p) { return p[0] == 0xFF && p[1] == 0x00 && p[2] == 0xFF; }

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

    const gfx::Bitmap* cache =
        showParent && parent.usable() && parent.Bitmap->bitsPerPixel() == 24 ? parent.Bitmap : nullptr;
    const std::uint8_t fill[3] = {gfx::blue(parentColor), gfx::green(parentColor), gfx::red(parentColor)};
#if defined(__SSE2__)
    __m128i keyVectors[3];
    {
        std::uint8_t pattern[48];
        for (int p = 0; p < 16; ++p) {
            pattern[3 * p] = 0xFF;
            pattern[3 * p + 1] = 0x00;
            pattern[3 * p + 2] = 0xFF;
        }
        for (int v = 0; v < 3; ++v) keyVectors[v] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pattern + 16 * v));
    }
#endif
    for (int j = 0; j < h; ++j) {
        const std::uint8_t* sp = source.row(s.top + j) + 3 * s.left;
        const std::uint8_t* mp = source.row(s.top + half + j) + 3 * s.left;
        std::uint8_t* dp = destination.row(d.top + j) + 3 * d.left;
        if (!showParent) {
            maskRow(dp, sp, mp, 3 * w);
            continue;
        }
        // One pass mixes the picture in and finds its key pixels, which then show what lies
        // behind them: the parent's pixel, its colour, or the destination as it was.
        const long long cy = static_cast<long long>(parent.Y) + d.top + j;
        const bool cacheRow = cache && cy >= 0 && cy < cache->height();
        auto showBehind = [&](int k, const std::uint8_t* original) {
            const std::uint8_t* behind = original;
            if (!cache) {
                if (!parent.Ready) behind = fill;
            } else {
                const long long cx = static_cast<long long>(parent.X) + d.left + k;
                if (cacheRow && cx >= 0 && cx < cache->width()) {
                    behind = cache->row(int(cy)) + 3 * cx;
                    // Pictures keep their keys in the same columns row after row: ask for the
                    // parent's pixels a few rows on before they are needed.
                    if (cy + 4 < cache->height()) __builtin_prefetch(cache->row(int(cy) + 4) + 3 * cx);
                }
            }
            std::memcpy(dp + 3 * k, behind, 3);
        };
        int i = 0;
#if defined(__SSE2__)
        for (; i + 16 <= w; i += 16) {
            std::uint8_t before[48];
            for (std::uint64_t keys = maskSixteen(dp + 3 * i, sp + 3 * i, mp + 3 * i, keyVectors, before); keys != 0;
                 keys &= keys - 1) {
                const int p = std::countr_zero(keys) / 3;
                showBehind(i + p, before + 3 * p);
            }
        }
#endif
        for (; i < w; ++i) {
            if (isKey(sp + 3 * i)) {
                std::uint8_t original[3];
                std::memcpy(original, dp + 3 * i, 3);
                showBehind(i, original);
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                const unsigned m = mp[3 * i + c];
                dp[3 * i + c] = std::uint8_t((dp[3 * i + c] * m + sp[3 * i + c] * (256 - m)) >> 8);
            }
        }
    }
}

}  // namespace paint
