/*
 * Writes a dictionary of count generated entries through DictWriter. Each name is a capitalised
 * run of Latin or Cyrillic syllables followed by a number, and each description is words adding up
 * to at least 500 letters. A xorshift generator seeded from count makes the same count give the
 * same entries every time. Names at the middle of each block of kRareEvery get kRareFragment
 * inserted near their middle.
 */
#include "synthetic_dict.h"

#include <cstdint>
#include <iterator>

#include "base/letter_case.h"
#include "base/utf8.h"
#include "dict_writer.h"

namespace dictdb {
namespace {

// Syllables without the letters of kRareFragment, so only the marked names contain it.
constexpr const char* kLatin[] = {"ba", "ko", "ri", "mel", "dan", "tor", "vi", "sen", "lu", "mor",
                                  "pa", "ne", "st", "gra", "fi", "hol", "je", "wen", "cu", "bro"};
constexpr const char* kCyrillic[] = {"мо", "дуль", "ра", "ско", "вет", "пи", "ло", "на", "гре", "тур",
                                     "сен", "ка", "шу", "бор", "лей", "жи", "фа", "цо", "юн", "ще"};
constexpr const char* kWords[] = {"модуль", "данные", "запись", "файл", "поиск", "список", "окно", "поле",
                                  "module", "buffer", "record", "index", "stream", "value", "reader", "table",
                                  "хранит", "читает", "пишет", "строки", "значения", "таблицы", "для", "и"};

class Random {
public:
    // Seed 0 gives a state of 1 rather than 0, a state that xorshift would never leave.
    explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    template <typename T, std::size_t N>
    const T& pick(const T (&items)[N]) { return items[next() % N]; }

private:
    std::uint64_t state_;
};

std::string syntheticName(Random& random, std::size_t index) {
    std::string name;
    const bool cyrillic = random.next() % 2 == 0;
    // Cyrillic letters take two bytes in UTF-8, so 34 bytes against 18 gives names of about the
    // same length in letters.
    while (name.size() < (cyrillic ? 34u : 18u)) {  // about 20 letters either way
        name += cyrillic ? random.pick(kCyrillic) : random.pick(kLatin);
    }
    // The first letter is upper-cased, taking two bytes for a Cyrillic name and one for a Latin
    // name so no letter is split.
    name = base::toUpper(name.substr(0, cyrillic ? 2 : 1)) + name.substr(cyrillic ? 2 : 1);
    // This picks one index in each block of kRareEvery names, the one at half the block size.
    if (index % kRareEvery == kRareEvery / 2) {
        // In the middle, but between two letters: inside a two-byte letter it would damage the name.
        std::size_t at = name.size() / 2;
        while (at > 0 && (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) --at;
        // The index found never points into the middle of a two-byte letter; with at = 0 the
        // fragment becomes the prefix.
        name.insert(at, kRareFragment);
    }
    return name + " " + std::to_string(index % 1000);
}

std::string syntheticDescription(Random& random) {
    std::string text;
    // Length is counted in letters, not bytes, so Cyrillic and Latin texts come out equally long.
    while (base::utf8Length(text) < 500) {
        if (!text.empty()) text += ' ';
        text += random.pick(kWords);
        if (random.next() % 9 == 0) text += '.';
    }
    return text + ".";
}

}  // namespace

void writeSyntheticDict(const std::string& path, std::size_t count, bool indexNames) {
    DictWriter writer(path);
    // The generator is seeded from count, so runs with the same count repeat their names and
    // texts.
    Random random(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = syntheticName(random, i);
        writer.add(name, syntheticDescription(random));
    }
    // Whether the names are indexed is decided only when the file is finished, after every entry
    // has been added.
    writer.finish(indexNames);
}

}  // namespace dictdb
