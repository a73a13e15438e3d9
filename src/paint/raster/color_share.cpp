#include "paint/raster/color_share.h"

#include <vector>

#if defined(SENTAVIA_ROW_KERNEL_DISPATCH)
#include <immintrin.h>
#endif

namespace paint {

namespace {

SENTAVIA_ROW_KERNEL void colorShareRow(std::uint8_t* p, const std::uint16_t* add, int bytes, std::uint16_t share,
                                       std::uint16_t hundred)
{
    for (int k = 0; k < bytes; ++k) p[k] = colorShareRounded(share, add[k], p[k], hundred);
}

// Rows of `bytes` bytes, `delta` apart; pattern holds the colour's bytes over and over.
struct ShareRows {
    std::uint8_t* first;
    std::ptrdiff_t delta;
    int rows;
    int bytes;
    int share;
    const std::uint8_t* pattern;  // 192 bytes
};

#if defined(SENTAVIA_ROW_KERNEL_DISPATCH)

// The wide versions take each old byte and its colour byte as a pair into one multiply-add with
// (share, 100 - share), which gives y = share * old + (100 - share) * colour, at most 25500.
// The high half of (2y + 100) * 41944 is (y + 50) / 100 with seven bits of fraction, exact
// enough that the fraction is 0 just when y + 50 divides by 100: an exact half then has its
// quotient taken down by its own low bit, to even.
constexpr short kTwiceHalf = 100, kReciprocal = short(41944);

__attribute__((target("avx2"))) inline __m256i shareHalf(__m256i pairs, __m256i weights)
{
    const __m256i y = _mm256_maddubs_epi16(pairs, weights);
    const __m256i h = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_add_epi16(y, y), _mm256_set1_epi16(kTwiceHalf)),
                                         _mm256_set1_epi16(kReciprocal));
    const __m256i odd = _mm256_and_si256(_mm256_srli_epi16(h, 7), _mm256_set1_epi16(1));
    return _mm256_srli_epi16(_mm256_sub_epi16(h, odd), 7);
}

__attribute__((target("avx2"))) void colorShareAvx2(const ShareRows& r)
{
    const __m256i weights = _mm256_set1_epi16(short(r.share | (100 - r.share) << 8));
    const std::uint16_t add[3] = {std::uint16_t((100 - r.share) * r.pattern[0] + 50),
                                  std::uint16_t((100 - r.share) * r.pattern[1] + 50),
                                  std::uint16_t((100 - r.share) * r.pattern[2] + 50)};
    for (int j = 0; j < r.rows; ++j) {
        std::uint8_t* p = r.first + j * r.delta;
        int k = 0;
        // Vector v starts at byte 32v, whose channel is that of byte 32 (v % 3).
        for (int v = 0; k + 32 <= r.bytes; k += 32, ++v) {
            const __m256i old = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + k));
            const __m256i colour = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r.pattern + 32 * (v % 3)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + k),
                                _mm256_packus_epi16(shareHalf(_mm256_unpacklo_epi8(old, colour), weights),
                                                    shareHalf(_mm256_unpackhi_epi8(old, colour), weights)));
        }
        for (; k < r.bytes; ++k) p[k] = colorShareRounded(std::uint16_t(r.share), add[k % 3], p[k], 100);
    }
}

__attribute__((target("avx512bw"))) inline __m512i shareHalf(__m512i pairs, __m512i weights)
{
    const __m512i y = _mm512_maddubs_epi16(pairs, weights);
    const __m512i h = _mm512_mulhi_epu16(_mm512_add_epi16(_mm512_add_epi16(y, y), _mm512_set1_epi16(kTwiceHalf)),
                                         _mm512_set1_epi16(kReciprocal));
    const __m512i odd = _mm512_and_si512(_mm512_srli_epi16(h, 7), _mm512_set1_epi16(1));
    return _mm512_srli_epi16(_mm512_sub_epi16(h, odd), 7);
}

__attribute__((target("avx512bw"))) inline __m512i shareBytes(__m512i old, __m512i colour, __m512i weights)
{
    return _mm512_packus_epi16(shareHalf(_mm512_unpacklo_epi8(old, colour), weights),
                               shareHalf(_mm512_unpackhi_epi8(old, colour), weights));
}

__attribute__((target("avx512bw"))) void colorShareAvx512(const ShareRows& r)
{
    const __m512i weights = _mm512_set1_epi16(short(r.share | (100 - r.share) << 8));
    // Vector v starts at byte 64v, whose channel is that of byte 64 (v % 3).
    const __m512i colour[3] = {_mm512_loadu_si512(r.pattern), _mm512_loadu_si512(r.pattern + 64),
                               _mm512_loadu_si512(r.pattern + 128)};
    const int bytes = r.bytes;
    for (int j = 0; j < r.rows; ++j) {
        std::uint8_t* p = r.first + j * r.delta;
        int k = 0, v = 0;
        for (; k + 64 <= bytes; k += 64, v = v == 2 ? 0 : v + 1)
            _mm512_storeu_si512(p + k, shareBytes(_mm512_loadu_si512(p + k), colour[v], weights));
        // The tail through a masked load and store.
        if (k < bytes) {
            const __mmask64 m = (__mmask64(1) << (bytes - k)) - 1;
            _mm512_mask_storeu_epi8(p + k, m, shareBytes(_mm512_maskz_loadu_epi8(m, p + k), colour[v], weights));
        }
    }
}

#endif

void colorSharePlain(const ShareRows& r)
{
    std::vector<std::uint16_t> add(static_cast<std::size_t>(r.bytes));
    for (int k = 0; k < r.bytes; ++k) add[std::size_t(k)] = std::uint16_t((100 - r.share) * r.pattern[k % 3] + 50);
    for (int j = 0; j < r.rows; ++j)
        colorShareRow(r.first + j * r.delta, add.data(), r.bytes, std::uint16_t(r.share), 100);
}

}  // namespace

void colorShareRect(RowIsa isa, gfx::Bitmap& bitmap, gfx::Rect r, int share, gfx::Color color)
{
    if (r.empty()) return;
    std::uint8_t pattern[192];
    const std::uint8_t channel[3] = {gfx::blue(color), gfx::green(color), gfx::red(color)};
    for (int k = 0; k < 192; ++k) pattern[k] = channel[k % 3];
    const ShareRows rows{bitmap.row(r.top) + 3 * r.left, bitmap.rowDelta(), r.height(), 3 * r.width(), share, pattern};
#if defined(SENTAVIA_ROW_KERNEL_DISPATCH)
    if (isa == RowIsa::Avx512) return colorShareAvx512(rows);
    if (isa == RowIsa::Avx2) return colorShareAvx2(rows);
#else
    (void)isa;
#endif
    colorSharePlain(rows);
}

}  // namespace paint
