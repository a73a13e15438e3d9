#include "paint/raster/blend_row.h"

#if defined(SENTAVIA_ROW_KERNEL_DISPATCH)
#include <immintrin.h>
#endif

namespace paint {

namespace {

// D * w + S * (255 - w) + 127 = S * 255 + (D - S) * w + 127 lies in 0 .. 65152: worked in
// 16-bit lanes that wrap it comes out exact with one multiply, and 16-bit lanes hold twice
// the bytes of 32-bit ones.
inline std::uint8_t blendByte(std::uint8_t d, std::uint8_t s, std::uint16_t w)
{
    const std::uint16_t product = std::uint16_t(std::uint16_t(d - s) * w);
    return std::uint8_t(std::uint16_t(std::uint16_t((s << 8) - s + 127) + product) >> 8);
}

SENTAVIA_ROW_KERNEL void blendRowPlain(std::uint8_t* dst, const std::uint8_t* src, int bytes, unsigned weight)
{
    const std::uint16_t w = std::uint16_t(weight);
    for (int k = 0; k < bytes; ++k) dst[k] = blendByte(dst[k], src[k], w);
}

#if defined(SENTAVIA_ROW_KERNEL_DISPATCH)

// The wide versions take D and S as interleaved byte pairs into one multiply-add with the pair
// (w, 255 - w): the weights are its unsigned side and the bytes, less 128, its signed side, so
// the sum, D * w + S * (255 - w) - 255 * 128, stays within 16 bits and the + 127 gets the
// 128s back.
constexpr short kBias = 255 * 128 + 127;

__attribute__((target("avx2"))) void blendRowAvx2(std::uint8_t* dst, const std::uint8_t* src, int bytes,
                                                  unsigned weight)
{
    const __m256i weights = _mm256_set1_epi16(short(weight | (255 - weight) << 8));
    const __m256i flip = _mm256_set1_epi8(char(0x80));
    const __m256i bias = _mm256_set1_epi16(kBias);
    int k = 0;
    for (; k + 32 <= bytes; k += 32) {
        const __m256i d = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + k)), flip);
        const __m256i s = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + k)), flip);
        // Unpacking and packing both work within 128-bit halves, so the bytes come back in order.
        const __m256i lo = _mm256_add_epi16(_mm256_maddubs_epi16(weights, _mm256_unpacklo_epi8(d, s)), bias);
        const __m256i hi = _mm256_add_epi16(_mm256_maddubs_epi16(weights, _mm256_unpackhi_epi8(d, s)), bias);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + k),
                            _mm256_packus_epi16(_mm256_srli_epi16(lo, 8), _mm256_srli_epi16(hi, 8)));
    }
    for (; k < bytes; ++k) dst[k] = blendByte(dst[k], src[k], std::uint16_t(weight));
}

__attribute__((target("avx512bw"))) inline __m512i mixVector(__m512i dst, __m512i src, __m512i weights)
{
    const __m512i flip = _mm512_set1_epi8(char(0x80));
    const __m512i bias = _mm512_set1_epi16(kBias);
    const __m512i d = _mm512_xor_si512(dst, flip);
    const __m512i s = _mm512_xor_si512(src, flip);
    const __m512i lo = _mm512_add_epi16(_mm512_maddubs_epi16(weights, _mm512_unpacklo_epi8(d, s)), bias);
    const __m512i hi = _mm512_add_epi16(_mm512_maddubs_epi16(weights, _mm512_unpackhi_epi8(d, s)), bias);
    return _mm512_packus_epi16(_mm512_srli_epi16(lo, 8), _mm512_srli_epi16(hi, 8));
}

__attribute__((target("avx512bw"))) void blendRowAvx512(std::uint8_t* dst, const std::uint8_t* src, int bytes,
                                                        unsigned weight)
{
    const __m512i weights = _mm512_set1_epi16(short(weight | (255 - weight) << 8));
    int k = 0;
    for (; k + 64 <= bytes; k += 64)
        _mm512_storeu_si512(dst + k, mixVector(_mm512_loadu_si512(dst + k), _mm512_loadu_si512(src + k), weights));
    // The tail through a masked load and store.
    if (k < bytes) {
        const __mmask64 m = (__mmask64(1) << (bytes - k)) - 1;
        _mm512_mask_storeu_epi8(dst + k, m,
                                mixVector(_mm512_maskz_loadu_epi8(m, dst + k), _mm512_maskz_loadu_epi8(m, src + k), weights));
    }
}

#endif

}  // namespace

void blendRowOn(RowIsa isa, std::uint8_t* dst, const std::uint8_t* src, int bytes, unsigned weight)
{
    // The wide versions read a whole vector before writing it back.
    const bool apart = dst == src || dst + bytes <= src || src + bytes <= dst;
#if defined(SENTAVIA_ROW_KERNEL_DISPATCH)
    if (apart && isa == RowIsa::Avx512) return blendRowAvx512(dst, src, bytes, weight);
    if (apart && isa == RowIsa::Avx2) return blendRowAvx2(dst, src, bytes, weight);
#else
    (void)isa;
    (void)apart;
#endif
    blendRowPlain(dst, src, bytes, weight);
}

}  // namespace paint
