/*
 * Maps a requested face name to an ordered list of substitute font families, comparing names
 * without regard to letter case. familyCandidates scans the fixed table and returns the first
 * matching entry's non-empty families in order. An unknown face gives an empty list, which callers
 * can tell apart from a listed face.
 */
#include "gfx/font_face_table.h"

#include <array>

#include "base/letter_case.h"

namespace gfx {

namespace {

struct FaceEntry {
    std::string_view face;
    // Each face lists at most two families, most preferred first.
    std::array<std::string_view, 2> families;  // empty entries unused
};

constexpr FaceEntry kFaces[] = {
    {"MS Sans Serif", {"DejaVu Sans", ""}},
    {"MS Shell Dlg", {"DejaVu Sans", ""}},
    {"MS Shell Dlg 2", {"DejaVu Sans", ""}},
    {"Tahoma", {"DejaVu Sans", ""}},
    {"Verdana", {"DejaVu Sans", ""}},
    {"System", {"DejaVu Sans", ""}},
    {"Microsoft Sans Serif", {"DejaVu Sans", ""}},
    {"Segoe UI", {"DejaVu Sans", ""}},
    {"Arial", {"Liberation Sans", "DejaVu Sans"}},
    {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
    {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
    {"Courier", {"Liberation Mono", "DejaVu Sans Mono"}},
    {"Fixedsys", {"Liberation Mono", "DejaVu Sans Mono"}},
};

}  // namespace

std::vector<std::string> familyCandidates(std::string_view face)
{
    for (const FaceEntry& e : kFaces) {
        // The first entry whose face matches wins, so the same face listed twice would use only
        // its first entry.
        if (!base::equalsIgnoreCase(e.face, face)) continue;
        std::vector<std::string> out;
        for (std::string_view f : e.families)
            if (!f.empty()) out.emplace_back(f);
        return out;
    }
    return {};
}

}  // namespace gfx
