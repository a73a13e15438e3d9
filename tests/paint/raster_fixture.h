/*
 * Shared helpers for the paint tests: 24-bit bitmaps of one colour or of pseudo-random pixels, the
 * row-kernel instruction sets this machine can run, a count of differing pixels, and saving a
 * bitmap as PNG in the test output directory.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/png_file.h"
#include "paint/raster/fast24.h"
#include "paint/raster/row_kernel.h"

namespace paint_test {

inline gfx::Bitmap filled(int w, int h, gfx::Color c)
{
    gfx::Bitmap b = paint::CreateBmp24(w, h);
    b.fill(c);
    return b;
}

// Every pixel different, channels spread over the whole byte range.
inline gfx::Bitmap noise(int w, int h, unsigned seed)
{
    gfx::Bitmap b = paint::CreateBmp24(w, h);
    // Scrambling the seed with one multiplication makes nearby seeds start the sequence far apart.
    std::uint32_t s = seed * 2654435761u + 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            // Each pixel takes one step of a 32-bit linear congruential sequence and keeps its top
            // 24 bits as the colour.
            b.setPixel24(x, y, s >> 8);
        }
    return b;
}

// Every version of the row kernels that this processor runs, the plain one first.
inline std::vector<paint::RowIsa> runnableIsas()
{
    std::vector<paint::RowIsa> isas{paint::RowIsa::Plain};
    // The comparisons rely on RowIsa values being ordered, with Avx512 above Avx2 above Plain.
    if (paint::machineRowIsa() >= paint::RowIsa::Avx2) isas.push_back(paint::RowIsa::Avx2);
    if (paint::machineRowIsa() >= paint::RowIsa::Avx512) isas.push_back(paint::RowIsa::Avx512);
    return isas;
}

// Walks only a's width and height, so b must be at least as large.
inline int countDiffering(const gfx::Bitmap& a, const gfx::Bitmap& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel24(x, y) != b.pixel24(x, y);
    return n;
}

inline void savePng(const gfx::Bitmap& b, const std::string& name)
{
    // The output directory is created first so that even the first run can write into it.
    std::filesystem::create_directories(SENTAVIA_TEST_OUT);
    const auto bytes = gfx::writePng(b);
    std::ofstream(std::string(SENTAVIA_TEST_OUT) + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace paint_test
