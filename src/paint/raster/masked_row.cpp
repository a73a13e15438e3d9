#include "paint/raster/masked_row.h"

#include "paint/raster/masked_copy.h"

#include <array>
#include <bit>
#include <cstring>

#if defined(SENTAVIA_ROW_KERNEL_DISPATCH)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace paint {

namespace {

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

// 32 pixels a step: three vectors of each row whose byte compares give 96 bits, bit 3p set for
// a key pixel p.
__attribute__((target("avx2"))) int mixRowAvx2(std::uint8_t* dst, const std::uint8_t* picture, const std::uint8_t* mask,
                                               int pixels, KeyPixel* keys)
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

// D := (D * M + S * (256 - M)) >> 8 for 64 bytes. The even and the odd bytes of each 16-bit
// lane are worked apart with masks and shifts rather than unpacked and packed: 512-bit shuffles
// are the scarce ones.
__attribute__((target("avx512bw"))) inline __m512i mixBytes(__m512i old, __m512i p, __m512i k)
{
    const __m512i low = _mm512_set1_epi16(0x00FF);
    const __m512i high = _mm512_set1_epi16(short(0xFF00));
    // S * 256 + (D - S) * M in 16-bit lanes that wrap: the mix is its high byte.
    const __m512i evenSum = _mm512_add_epi16(
        _mm512_slli_epi16(p, 8),
        _mm512_mullo_epi16(_mm512_sub_epi16(_mm512_and_si512(old, low), _mm512_and_si512(p, low)), _mm512_and_si512(k, low)));
    const __m512i oddSum = _mm512_add_epi16(
        _mm512_and_si512(p, high),
        _mm512_mullo_epi16(_mm512_sub_epi16(_mm512_srli_epi16(old, 8), _mm512_srli_epi16(p, 8)), _mm512_srli_epi16(k, 8)));
    // The even mix shifted down to the low byte, or the odd one kept in the high byte (0xF8: A | B & C).
    return _mm512_ternarylogic_epi32(_mm512_srli_epi16(evenSum, 8), oddSum, high, 0xF8);
}

// Mixes 64 bytes and answers which of the picture's bytes match the key's (`key`), leaving the
// destination's bytes from before in `old`.
__attribute__((target("avx512bw"))) inline std::uint64_t mixVector(std::uint8_t* dst, const std::uint8_t* picture,
                                                                   const std::uint8_t* mask, __m512i key, __m512i& old)
{
    const __m512i p = _mm512_loadu_si512(picture);
    old = _mm512_loadu_si512(dst);
    _mm512_storeu_si512(dst, mixBytes(old, p, _mm512_loadu_si512(mask)));
    return _mm512_cmpeq_epi8_mask(p, key);
}

__attribute__((target("avx512bw"))) void maskRowAvx512(std::uint8_t* dst, const std::uint8_t* picture,
                                                       const std::uint8_t* mask, int bytes)
{
    int k = 0;
    for (; k + 64 <= bytes; k += 64)
        _mm512_storeu_si512(dst + k, mixBytes(_mm512_loadu_si512(dst + k), _mm512_loadu_si512(picture + k),
                                              _mm512_loadu_si512(mask + k)));
    // The tail through masked loads and a masked store.
    if (k < bytes) {
        const __mmask64 m = (__mmask64(1) << (bytes - k)) - 1;
        _mm512_mask_storeu_epi8(dst + k, m,
                                mixBytes(_mm512_maskz_loadu_epi8(m, dst + k), _mm512_maskz_loadu_epi8(m, picture + k),
                                         _mm512_maskz_loadu_epi8(m, mask + k)));
    }
}

// 64 pixels a step: the byte compares of three vectors come as masks, 192 bits with bit 3p set
// for a key pixel p.
__attribute__((target("avx512bw"))) int mixRowAvx512(std::uint8_t* dst, const std::uint8_t* picture,
                                                     const std::uint8_t* mask, int pixels, KeyPixel* keys)
{
    // The key's bytes, 0xFF 0x00 0xFF, over three vectors.
    static constexpr auto kFuchsia = [] {
        std::array<std::uint8_t, 192> bytes{};
        for (std::size_t t = 0; t < bytes.size(); ++t) bytes[t] = t % 3 == 1 ? 0x00 : 0xFF;
        return bytes;
    }();
    const __m512i key0 = _mm512_loadu_si512(kFuchsia.data());
    const __m512i key1 = _mm512_loadu_si512(kFuchsia.data() + 64);
    const __m512i key2 = _mm512_loadu_si512(kFuchsia.data() + 128);
    int n = 0, i = 0;
    for (; i + 64 <= pixels; i += 64) {
        // Named vectors, not an array: GCC copies an array of them through the stack.
        const int at = 3 * i;
        __m512i old0, old1, old2;
        const std::uint64_t m0 = mixVector(dst + at, picture + at, mask + at, key0, old0);
        const std::uint64_t m1 = mixVector(dst + at + 64, picture + at + 64, mask + at + 64, key1, old1);
        const std::uint64_t m2 = mixVector(dst + at + 128, picture + at + 128, mask + at + 128, key2, old2);
        // Pixels 0 to 21 start in the first word, 22 to 42 in the second and 43 to 63 in the
        // third; pixels 21 and 42 straddle two words, their later bytes coming in from the next.
        const std::uint64_t found0 = m0 & (m0 >> 1 | m1 << 63) & (m0 >> 2 | m1 << 62) & 0x9249249249249249ULL;
        const std::uint64_t found1 = m1 & (m1 >> 1 | m2 << 63) & (m1 >> 2 | m2 << 62) & 0x4924924924924924ULL;
        const std::uint64_t found2 = m2 & m2 >> 1 & m2 >> 2 & 0x2492492492492492ULL;
        if ((found0 | found1 | found2) == 0) continue;
        std::uint8_t before[192];
        _mm512_storeu_si512(before, old0);
        _mm512_storeu_si512(before + 64, old1);
        _mm512_storeu_si512(before + 128, old2);
        n = noteKeys(found0, i, before, keys, n);
        // Shifted down to pixel starts: bit 66 is pixel 22, bit 129 pixel 43.
        n = noteKeys(found1 >> 2, i + 22, before + 66, keys, n);
        n = noteKeys(found2 >> 1, i + 43, before + 129, keys, n);
    }
    return mixBySixteen(dst, picture, mask, i, pixels, keys, n);
}

#endif

}  // namespace

int mixRowFindingKeys(RowIsa isa, std::uint8_t* dst, const std::uint8_t* picture, const std::uint8_t* mask, int pixels,
                      KeyPixel* keys)
{
#if defined(SENTAVIA_ROW_KERNEL_DISPATCH)
    if (isa == RowIsa::Avx512) return mixRowAvx512(dst, picture, mask, pixels, keys);
    if (isa == RowIsa::Avx2) return mixRowAvx2(dst, picture, mask, pixels, keys);
#else
    (void)isa;
#endif
    return mixBySixteen(dst, picture, mask, 0, pixels, keys, 0);
}

void maskRowOn(RowIsa isa, std::uint8_t* dst, const std::uint8_t* picture, const std::uint8_t* mask, int bytes)
{
#if defined(SENTAVIA_ROW_KERNEL_DISPATCH)
    if (isa == RowIsa::Avx512) return maskRowAvx512(dst, picture, mask, bytes);
#else
    (void)isa;
#endif
    maskRow(dst, picture, mask, bytes);
}

}  // namespace paint
