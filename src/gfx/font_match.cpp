/*
 * Finds a scalable font file for a face name, weight and slant through fontconfig. matchFontFile
 * first tries the table's families for the face and accepts only exact family matches. If the
 * table has no entry, it tries the face name itself and accepts any substitute. Last of all it
 * tries kDefaultFamily. Each try goes through matchFamily, which builds a pattern, applies
 * substitutions, asks for the best match and copies its file, face index, family, boldness and
 * slant into a FontFile. fontconfig is initialised once, on first use.
 */
#include "gfx/font_match.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "base/letter_case.h"
#include "gfx/font_face_table.h"

namespace gfx {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// Loads fontconfig's configuration once; it is released at exit, or leak checkers would report
// what fontconfig keeps from its initialisation.
bool fontconfigReady()
{
    // A function-local static is initialised once even under concurrent first calls. A failed
    // FcInit is remembered, so it is never retried.
    static const bool ready = [] {
        if (!FcInit()) return false;
        std::atexit([] { FcFini(); });
        return true;
    }();
    return ready;
}

// fontconfig's best match for a family; `requireFamily` rejects substitutes for another family.
bool matchFamily(const std::string& family, int weight, bool italic, bool requireFamily,
                 FontFile& out)
{
    if (!fontconfigReady()) return false;
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) return false;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Weights are OpenType values, kept within 1 to 1000 before conversion to fontconfig's scale.
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(std::clamp(weight, 1, 1000)));
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern.get(), FC_WIDTH, FC_WIDTH_NORMAL);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // The configuration's substitutions and then the defaults must be applied to the pattern
    // before FcFontMatch, or the match ignores them.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match) return false;

    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return false;
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedFamily) != FcResultMatch || !matchedFamily)
        return false;
    const std::string familyName = reinterpret_cast<const char*>(matchedFamily);
    // fontconfig always returns some font, so this check is what makes a table family count as
    // missing when it is not installed.
    if (requireFamily && !base::equalsIgnoreCase(familyName, family)) return false;

    // These starting values stand in for elements the match does not carry.
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    int matchedWeight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &matchedWeight);
    int matchedSlant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match.get(), FC_SLANT, 0, &matchedSlant);

    out.path = reinterpret_cast<const char*>(file);
    out.index = index;
    out.family = familyName;
    // Weights below demibold, such as medium, count as not bold.
    out.bold = matchedWeight >= FC_WEIGHT_DEMIBOLD;
    out.italic = matchedSlant != FC_SLANT_ROMAN;
    return true;
}

}  // namespace

FontFile matchFontFile(std::string_view face, int weight, bool italic)
{
    FontFile out;
    const std::vector<std::string> candidates = familyCandidates(face);
    for (const std::string& family : candidates)
        if (matchFamily(family, weight, italic, true, out)) return out;
    // When the table lists families but none is installed, the face name itself is not tried, and
    // the default family comes next.
    if (candidates.empty() && !face.empty() && matchFamily(std::string(face), weight, italic, false, out))
        return out;
    if (matchFamily(std::string(kDefaultFamily), weight, italic, false, out)) return out;
    // An empty FontFile means that even the default family could not be matched.
    return {};
}

}  // namespace gfx
