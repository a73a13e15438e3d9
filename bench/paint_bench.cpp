// The raster helpers over the main window's 784 x 533, each beside a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "paint/raster/blend.h"
#include "paint/raster/fast24.h"
#include "paint/raster/gradient.h"
#include "paint/raster/key_copy.h"
#include "paint/raster/masked_copy.h"
#include "paint/skin_image/border_mask.h"
#include "paint/skin_image/section_background.h"
#include "skin/internal/internal_skin.h"
#include "skin/manager/skin_manager.h"

namespace {

// The main window's size; every full-window helper below works on a bitmap of 784 x 533.
constexpr int kW = 784;
constexpr int kH = 533;

gfx::Bitmap patterned(int w, int h, unsigned seed)
{
    // Every pixel is set from x, y and the seed, masked to 24 bits, so bitmaps made with different
    // seeds differ from one another.
    gfx::Bitmap b = paint::CreateBmp24(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel24(x, y, (x * 7 + y * 13 + seed) * 2654435761u & 0xFFFFFF);
    return b;
}

// Skin-like picture: a key-colour corner every few pixels of each row.
gfx::Bitmap keyed(int w, int h)
{
    // The four leftmost and the four rightmost columns of every row are set to the key colour: for
    // a width of 784, columns 0 to 3 and 780 to 783.
    gfx::Bitmap b = patterned(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 4; ++x) {
            b.setPixel24(x, y, gfx::kKeyColor);
            b.setPixel24(w - 1 - x, y, gfx::kKeyColor);
        }
    return b;
}

void BM_Memcpy(benchmark::State& state)
{
    gfx::Bitmap src = patterned(kW, kH, 1), dst = patterned(kW, kH, 2);
    for (auto _ : state) {
        // The baseline: one plain copy of the whole bitmap, against which the helpers' byte rates
        // are read.
        std::memcpy(dst.bits(), src.bits(), dst.byteSize());
        // Makes the written bytes count as used, so the copy cannot be dropped.
        benchmark::ClobberMemory();
    }
    // Each iteration counts as byteSize bytes, the same figure every benchmark below reports, so
    // the rates compare directly.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(dst.byteSize()));
}
BENCHMARK(BM_Memcpy);

void BM_SumBitmaps(benchmark::State& state)
{
    gfx::Bitmap src = patterned(kW, kH, 1), dst = patterned(kW, kH, 2);
    for (auto _ : state) {
        paint::SumBitmaps(dst, src, 100);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(dst.byteSize()));
}
BENCHMARK(BM_SumBitmaps);

void BM_BlendColorRect(benchmark::State& state)
{
    gfx::Bitmap dst = patterned(kW, kH, 2);
    for (auto _ : state) {
        paint::BlendColorRect(dst, {0, 0, kW - 1, kH - 1}, 50, 0x336699);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(dst.byteSize()));
}
BENCHMARK(BM_BlendColorRect);

void BM_CopyTransRect(benchmark::State& state)
{
    gfx::Bitmap src = keyed(kW, kH), dst = patterned(kW, kH, 2);
    for (auto _ : state) {
        // The source is the keyed bitmap, so its eight edge columns in each row are treated as the
        // key colour.
        paint::CopyTransRect(dst, src, 0, 0, gfx::kKeyColor, {0, 0, kW - 1, kH - 1});
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(dst.byteSize()));
}
BENCHMARK(BM_CopyTransRect);

void BM_CopyTransRectParent(benchmark::State& state)
{
    // A third bitmap stands as the parent, with the destination placed at 0, 0 in it.
    gfx::Bitmap src = keyed(kW, kH), dst = patterned(kW, kH, 2), parent = patterned(kW, kH, 5);
    const paint::TsParentCache cache{&parent, 0, 0, true};
    for (auto _ : state) {
        paint::CopyTransRectParent(dst, src, 0, 0, true, cache, gfx::kKeyColor, {0, 0, kW - 1, kH - 1});
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(dst.byteSize()));
}
BENCHMARK(BM_CopyTransRectParent);

void BM_CopyMaskedRect(benchmark::State& state)
{
    // The source is twice the height of the destination and the entry's SourceRect spans all of
    // it, while the copy fills a destination of 784 x 533.
    gfx::Bitmap src = keyed(kW, 2 * kH), dst = patterned(kW, kH, 2), parent = patterned(kW, kH, 5);
    skin::TsMaskData entry;
    entry.SourceRect = {0, 0, kW, 2 * kH};
    entry.MaskType = 1;
    const paint::TsParentCache cache{&parent, 0, 0, true};
    for (auto _ : state) {
        paint::CopyMaskedRect({0, 0, kW, kH}, {0, 0, kW, kH}, dst, entry, true, cache, gfx::kKeyColor, src);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(dst.byteSize()));
}
BENCHMARK(BM_CopyMaskedRect);

// The same without the parent: key pixels mix like the others, as in edges and centres.
void BM_CopyMaskedRectPlain(benchmark::State& state)
{
    gfx::Bitmap src = keyed(kW, 2 * kH), dst = patterned(kW, kH, 2);
    skin::TsMaskData entry;
    entry.SourceRect = {0, 0, kW, 2 * kH};
    entry.MaskType = 1;
    for (auto _ : state) {
        // Here no parent cache is given, only an empty one, and the flag beside it is false.
        paint::CopyMaskedRect({0, 0, kW, kH}, {0, 0, kW, kH}, dst, entry, false, {}, gfx::kKeyColor, src);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(dst.byteSize()));
}
BENCHMARK(BM_CopyMaskedRectPlain);

void BM_VerticalGradient(benchmark::State& state)
{
    gfx::Bitmap dst = patterned(kW, kH, 2);
    const skin::TsGradArray steps = {{15198183, 16777215, 97, 0, 0}, {16777215, 16777215, 0, 0, 0}};
    for (auto _ : state) {
        paint::PaintGradient(dst, dst.rect(), steps, 0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(dst.byteSize()));
}
BENCHMARK(BM_VerticalGradient);

// The internal skin, loaded as the program loads it at start.
class InternalSkin {
public:
    InternalSkin()
    {
        // The manager stays inactive while its warning, skin directory and internal archive are
        // set up, and is switched on only after the skin name is chosen.
        manager.SetActive(false);
        manager.SetWarning(nullptr);
        // Points at a path that does not exist, so the pushed internal archive is the skin that
        // gets selected by name.
        manager.SetSkinDirectory("/nonexistent/skins");
        const auto bytes = skin::internalSkinArchive();
        manager.InternalSkins().push_back({skin::kInternalSkinName, {bytes.begin(), bytes.end()}});
        manager.SetSkinName(skin::kInternalSkinName);
        manager.SetActive(true);
    }
    // Built with no owner, and initialised before the constructor body runs, which configures it.
    skin::TsSkinManager manager{nullptr};
};

// The main window's frame: "FORM"'s border mask around the whole window, its corners showing
// the parent.
void BM_FormBorderMask(benchmark::State& state)
{
    InternalSkin s;
    const int form = s.manager.GetSkinIndex("FORM");
    // Looks up the border mask of the FORM section, then takes that mask entry from the loaded
    // skin.
    const skin::TsMaskData& entry = s.manager.Skin()->ma.at(std::size_t(s.manager.GetMaskIndex(form, "FORM", "BORDERSMASK")));
    // The parent is 20 pixels larger in each direction and the cache is given 10, 10, so the
    // window sits inside it with a margin of 10 on every side.
    gfx::Bitmap dst = patterned(kW, kH, 2), parent = patterned(kW + 20, kH + 20, 5);
    const paint::TsParentCache cache{&parent, 10, 10, true};
    for (auto _ : state) {
        paint::PaintBorderMask(dst, dst.rect(), true, true, 1, entry, cache);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FormBorderMask)->Unit(benchmark::kMicrosecond);

// A whole panel's background (262 x 442, the main window's left panel), opaque and with its hot
// state's full transparency over the parent.
void BM_PanelBackground(benchmark::State& state)
{
    InternalSkin s;
    const int panel = s.manager.GetSkinIndex("PANEL");
    gfx::Bitmap dst = patterned(262, 442, 2), parent = patterned(kW, kH, 5);
    const paint::TsParentCache cache{&parent, 0, 0, true};
    // The argument picks the look: 0 for the opaque one, 1 for the hot state.
    const int look = int(state.range(0));
    for (auto _ : state) {
        paint::PaintSectionBG(panel, "PANEL", cache, gfx::kKeyColor, -1, -1, &s.manager, dst, {8, 40}, dst.rect(), look);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PanelBackground)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The column header's gradient background over a 262 x 442 area: the dearest fill of the skin.
void BM_GradientBackground(benchmark::State& state)
{
    InternalSkin s;
    const int header = s.manager.GetSkinIndex("COLHEADER");
    gfx::Bitmap dst = patterned(262, 442, 2);
    for (auto _ : state) {
        // No parent is given, so the gradient alone fills the area.
        paint::PaintSectionBG(header, "COLHEADER", {}, gfx::kKeyColor, -1, -1, &s.manager, dst, {}, dst.rect(), 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GradientBackground)->Unit(benchmark::kMicrosecond);

}  // namespace
