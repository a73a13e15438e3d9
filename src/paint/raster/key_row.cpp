#include "paint/raster/key_row.h"

#include <bit>
#include <cstring>

#if defined(SENTAVIA_ROW_KERNEL_DISPATCH)
#include <immintrin.h>
#endif

namespace paint {

namespace {

struct KeyBytes {
    std::uint8_t b, g, r;
};

// Sixteen pixels a block through KeyScan, the rest one by one. Always inlined, so that it is
// built with the vector instructions of the version that ends with it.
[[gnu::always_inline]] inline void keyedBySixteen(std::uint8_t* dst, const std::uint8_t* src, const std::uint8_t* behind,
                                                  int first, int pixels, const KeyScan& scan, KeyBytes key)
{
    int i = first;
    for (; i + KeyScan::kPixels <= pixels; i += KeyScan::kPixels) {
        // Through a local block so that source and destination may overlap; the few key pixels
        // take what lies behind them before the block is written.
        std::uint8_t block[3 * KeyScan::kPixels];
        std::memcpy(block, src + 3 * i, sizeof block);
        for (std::uint64_t found = scan.sixteen(src + 3 * i); found != 0; found &= found - 1) {
            const int p = std::countr_zero(found) / 3;
            std::memcpy(block + 3 * p, behind + 3 * (i + p), 3);
        }
        std::memcpy(dst + 3 * i, block, sizeof block);
    }
    for (; i < pixels; ++i) {
        const std::uint8_t* s = src + 3 * i;
        const std::uint8_t* from = s[0] == key.b && s[1] == key.g && s[2] == key.r ? behind : src;
        if (from != dst) std::memmove(dst + 3 * i, from + 3 * i, 3);
    }
}

#if defined(SENTAVIA_ROW_KERNEL_DISPATCH)

// 32 pixels a step: three vectors whose byte compares with the key give 96 bits, bit 3p set for
// a key pixel p. Blocks without a key go straight from the registers to the destination.
__attribute__((target("avx2"))) void keyedRowAvx2(std::uint8_t* dst, const std::uint8_t* src, const std::uint8_t* behind,
                                                  int pixels, const std::uint8_t* pattern, const KeyScan& scan,
                                                  KeyBytes key)
{
    constexpr std::uint64_t kLowStarts = 0x9249249249249249ULL;  // pixels 0 to 21 start in bits 0 to 63
    constexpr std::uint64_t kHighStarts = 0x24924924ULL;         // pixels 22 to 31 in bits 66 to 93
    const __m256i key0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pattern));
    const __m256i key1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pattern + 32));
    const __m256i key2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pattern + 64));
    int i = 0;
    for (; i + 32 <= pixels; i += 32) {
        // Named vectors, not an array: GCC copies an array of them through the stack.
        const __m256i v0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 3 * i));
        const __m256i v1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 3 * i + 32));
        const __m256i v2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 3 * i + 64));
        const std::uint64_t lo = std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v0, key0))) |
                                 std::uint64_t(std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v1, key1)))) << 32;
        const std::uint64_t hi = std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v2, key2)));
        // Pixel 21 straddles the two words: its later bytes come in from hi.
        const std::uint64_t lowKeys = lo & (lo >> 1 | hi << 63) & (lo >> 2 | hi << 62) & kLowStarts;
        const std::uint64_t highKeys = hi & hi >> 1 & hi >> 2 & kHighStarts;
        std::uint8_t* out = dst + 3 * i;
        if ((lowKeys | highKeys) == 0) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), v0);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 32), v1);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 64), v2);
            continue;
        }
        // The key pixels take what lies behind them, read before the block is written.
        std::uint8_t taken[32][3];
        int column[32], n = 0;
        for (std::uint64_t found = lowKeys; found != 0; found &= found - 1, ++n) column[n] = std::countr_zero(found) / 3;
        for (std::uint64_t found = highKeys; found != 0; found &= found - 1, ++n) column[n] = (64 + std::countr_zero(found)) / 3;
        for (int k = 0; k < n; ++k) std::memcpy(taken[k], behind + 3 * (i + column[k]), 3);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), v0);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 32), v1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 64), v2);
        for (int k = 0; k < n; ++k) std::memcpy(out + 3 * column[k], taken[k], 3);
    }
    keyedBySixteen(dst, src, behind, i, pixels, scan, key);
}

#endif

void keyedRowBaseline(std::uint8_t* dst, const std::uint8_t* src, const std::uint8_t* behind, int pixels,
                      const KeyScan& scan, KeyBytes key)
{
    keyedBySixteen(dst, src, behind, 0, pixels, scan, key);
}

}  // namespace

KeyedRows::KeyedRows(gfx::Color key) : scan_(key), key_{gfx::blue(key), gfx::green(key), gfx::red(key)}
{
    for (int k = 0; k < 96; k += 3) std::memcpy(pattern_ + k, key_, 3);
}

void KeyedRows::copy(RowIsa isa, std::uint8_t* dst, const std::uint8_t* src, const std::uint8_t* behind, int pixels) const
{
    const KeyBytes key{key_[0], key_[1], key_[2]};
#if defined(SENTAVIA_ROW_KERNEL_DISPATCH)
    // AVX2 also where AVX-512 is there: 64-byte stores off their lines cost more than they save.
    if (isa >= RowIsa::Avx2) return keyedRowAvx2(dst, src, behind, pixels, pattern_, scan_, key);
#else
    (void)isa;
#endif
    keyedRowBaseline(dst, src, behind, pixels, scan_, key);
}

}  // namespace paint
