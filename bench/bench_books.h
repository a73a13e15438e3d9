// Synthetic reference books for the benchmarks: made once in ~/.cache/sentavia-bench (or
// $SENTAVIA_BENCH_CACHE) and reused by later runs.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "synthetic_dict.h"

inline std::string benchDatabase(std::size_t count, bool indexed = true) {
    const char* configured = std::getenv("SENTAVIA_BENCH_CACHE");
    const char* home = std::getenv("HOME");
    const std::filesystem::path folder =
        configured ? configured : std::filesystem::path(home ? home : "/tmp") / ".cache" / "sentavia-bench";
    std::filesystem::create_directories(folder);
    // The name says which generator made the book: books of an older one are not reused.
    const std::string path =
        (folder / ("dict-v2-" + std::to_string(count) + (indexed ? "" : "-noindex") + ".dat")).string();
    if (!std::filesystem::exists(path)) {
        std::fprintf(stderr, "making %s ...\n", path.c_str());
        dictdb::writeSyntheticDict(path, count, indexed);
    }
    return path;
}
