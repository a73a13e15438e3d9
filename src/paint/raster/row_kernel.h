#pragma once

// Pixel row kernels are compiled twice, for the baseline processor and for AVX2, and the loader
// picks the one the processor runs: the compiler vectorises each at its own width, so the mixes
// run at twice the bytes per instruction where AVX2 is there. Sanitizer builds keep one copy.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SENTAVIA_ROW_KERNEL_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SENTAVIA_ROW_KERNEL_SANITIZED 1
#endif

#if defined(__x86_64__) && defined(__GNUC__) && !defined(SENTAVIA_ROW_KERNEL_SANITIZED)
#define SENTAVIA_ROW_KERNEL __attribute__((target_clones("avx2", "default")))
// Kernels written with AVX2 intrinsics come as a target("avx2") and a target("default")
// version of one function, picked the same way.
#define SENTAVIA_ROW_KERNEL_DISPATCH 1
#else
#define SENTAVIA_ROW_KERNEL
#endif

namespace paint {

// The vector instructions a hand-written row kernel may use, narrowest first. Kernels take it as
// an argument, so that tests can run every version the processor has against the plain one.
enum class RowIsa { Plain, Avx2, Avx512 };

// The widest this processor runs; Plain in builds without the dispatch.
RowIsa machineRowIsa();

}  // namespace paint
