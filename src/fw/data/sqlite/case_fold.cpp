/*
 * Produces case-folded copies of UTF-8 text. ASCII letters are lowered inline, other valid
 * sequences are folded by ICU's u_foldCase with default options and re-encoded, and invalid bytes
 * are copied unchanged. CaseFolder precomputes, from U+0080 up, the encoded folds of code points
 * in a table indexed by code point minus 0x80. Its append then looks up two-byte sequences without
 * decoding or calling ICU.
 */
#include "fw/data/sqlite/case_fold.h"

#include <unicode/uchar.h>

#include "base/utf8.h"

namespace fw::sqlite {

namespace {

char foldedAscii(unsigned char byte) {
    return static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + 0x20 : byte);
}

// Folds the sequence at `i` (not ASCII) and answers its length.
std::size_t appendFoldedSequence(std::string& out, std::string_view text, std::size_t i) {
    const base::DecodedCodePoint decoded = base::decodeUtf8(text, i);
    if (decoded.valid)
        base::appendUtf8(out, static_cast<char32_t>(u_foldCase(static_cast<UChar32>(decoded.codePoint),
                                                               U_FOLD_CASE_DEFAULT)));
    else
        out.append(text.substr(i, decoded.length));
    return decoded.length;
}

}  // namespace

void appendCaseFolded(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {  // the common case, without a call
            out.push_back(foldedAscii(byte));
            ++i;
            continue;
        }
        i += appendFoldedSequence(out, text, i);
    }
}

std::string caseFolded(std::string_view text) {
    std::string out;
    // This is only a size hint, because folding can change a sequence's byte length.
    out.reserve(text.size());
    appendCaseFolded(out, text);
    return out;
}

CaseFolder::CaseFolder() {
    std::string bytes;
    for (std::size_t i = 0; i < twoByte_.size(); ++i) {
        bytes.clear();
        base::appendUtf8(bytes, static_cast<char32_t>(u_foldCase(static_cast<UChar32>(0x80 + i), U_FOLD_CASE_DEFAULT)));
        Fold& fold = twoByte_[i];
        fold.bytes = {};
        // std::string::copy stops at the array's size. The unused bytes stay zero from the line
        // above.
        bytes.copy(fold.bytes.data(), fold.bytes.size());
        fold.length = static_cast<std::uint8_t>(bytes.size());
    }
}

void CaseFolder::append(std::string& out, std::string_view text) const {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out.push_back(foldedAscii(byte));
            ++i;
            continue;
        }
        // A two-byte sequence that is not overlong: C2..DF then a continuation byte.
        if (byte >= 0xC2 && byte <= 0xDF && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if ((next & 0xC0) == 0x80) {
                // The code point is rebuilt from the two bytes and used as the index. For example,
                // C3 89 gives 0xC9, so index 0x49.
                const Fold& fold = twoByte_[(std::size_t(byte & 0x1F) << 6 | (next & 0x3F)) - 0x80];
                out.append(fold.bytes.data(), fold.length);
                i += 2;
                continue;
            }
        }
        // Three- and four-byte sequences, invalid lead bytes and truncated pairs take the decoding
        // path.
        i += appendFoldedSequence(out, text, i);
    }
}

}  // namespace fw::sqlite
