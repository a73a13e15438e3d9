/*
 * Finds a caption's access key by scanning for a single '&' and upper-casing the character after
 * it. Typed characters are compared after the same upper-casing.
 */
#include "base/access_key.h"

#include "base/letter_case.h"
#include "base/utf8.h"

namespace base {

char32_t accessKeyOf(std::string_view caption) {
    // Stopping one short of the end means a trailing '&' gives no key. "&Find" gives 'F', while
    // "Save &&As" gives 0.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const DecodedCodePoint c = decodeUtf8(caption, i + 1);
        return c.valid ? toUpperCodePoint(c.codePoint) : 0;
    }
    return 0;
}

bool isAccessKey(std::string_view caption, char32_t typed) {
    const char32_t key = accessKeyOf(caption);
    return key != 0 && key == toUpperCodePoint(typed);
}

}  // namespace base
