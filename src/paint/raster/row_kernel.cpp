#include "paint/raster/row_kernel.h"

namespace paint {

namespace {
RowIsa detect()
{
#if defined(SENTAVIA_ROW_KERNEL_DISPATCH)
    // The processor's answers include whether the system saves the wide registers.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512bw")) return RowIsa::Avx512;
    if (__builtin_cpu_supports("avx2")) return RowIsa::Avx2;
#endif
    return RowIsa::Plain;
}
}  // namespace

RowIsa machineRowIsa()
{
    static const RowIsa isa = detect();
    return isa;
}

}  // namespace paint
