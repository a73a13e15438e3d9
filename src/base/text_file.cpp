/*
 * Converts between file bytes and UTF-8 text and records the detected encoding, so a file can be
 * written back the same way. Reading tries a UTF-8 byte-order mark, then valid UTF-8, then falls
 * back to Windows-1251. Writing takes the matching path for the encoding given.
 */
#include "base/text_file.h"

#include "base/cp1251.h"
#include "base/file.h"
#include "base/utf8.h"

namespace base {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

TextFile decodeText(std::string_view bytes) {
    // Text after the byte-order mark is taken as UTF-8 even when its sequences are damaged; it
    // goes through toValidUtf8.
    if (bytes.starts_with(kUtf8Bom)) {
        bytes.remove_prefix(kUtf8Bom.size());
        return {toValidUtf8(bytes), TextEncoding::Utf8Bom};
    }
    // Plain ASCII is valid UTF-8, so it reads as Utf8 without a mark.
    if (isValidUtf8(bytes)) return {std::string(bytes), TextEncoding::Utf8};
    // Any bytes that are not valid UTF-8 are read as Windows-1251.
    return {cp1251ToUtf8(bytes), TextEncoding::Windows1251};
}

std::string encodeText(std::string_view text, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Windows1251:
            return utf8ToCp1251(text);
        case TextEncoding::Utf8Bom:
            return std::string(kUtf8Bom) + toValidUtf8(text);
        case TextEncoding::Utf8:
            // Utf8 leaves the switch and is written without a mark.
            break;
    }
    return toValidUtf8(text);
}

TextFile readTextFile(const std::string& path) { return decodeText(readFileBytes(path)); }

void writeTextFile(const std::string& path, std::string_view text, TextEncoding encoding) {
    writeFileBytes(path, encodeText(text, encoding));
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch != '\r' && ch != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        // CR LF counts as one break, while a lone CR or LF each end a line.
        if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A last line without a break is still kept, and a trailing break adds no empty line:
    // "a\r\nb\n" gives a and b, while "a\n\nb" gives a, an empty line and b.
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

}  // namespace base
