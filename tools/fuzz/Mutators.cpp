/*
 * Deterministic mutation engine: Rng is a SplitMix64 generator, InputSeed derives each input's
 * seed from the run seed, the target name and the index, Apply performs one mutation on a copy,
 * and Mutate chains 1 to 4 of them. The binary kinds change bytes, lengths and 2- or 4-byte
 * fields, favouring the first 256 bytes; the XML kinds find tag ends, texts, attribute values and
 * tag names by plain scanning and insert or replace there. All randomness comes from the Rng
 * passed in, so the same seed and input give the same output and the same mutation list.
 */
#include "Mutators.h"

#include <algorithm>

namespace fuzz {

namespace {

// Values at and next to common integer limits, written into bytes by ByteValues and into fields by
// SizeField.
const std::uint32_t kEdgeValues[] = {0,      1,      2,          0x7F,       0x80,       0xFF,      0x100,
                                     0x3FFF, 0x4000, 0x7FFF,     0x8000,     0xFFFF,     0x10000,   0x7FFFFFFF,
                                     0x80000000u, 0xFFFFFFFFu, 0xFFFFFFFEu, 0x40000000u, 0x00FFFFFFu};

// A uniform pick among the table's entries.
std::uint32_t EdgeValue(Rng& rng) { return kEdgeValues[rng.Below(sizeof kEdgeValues / sizeof kEdgeValues[0])]; }

// A position in the input: mostly within its first 256 bytes, where headers are.
size_t Position(const std::string& s, Rng& rng, bool end) {
    // With end, the position one past the last byte is allowed, so an insertion can append.
    const size_t n = s.size() + (end ? 1 : 0);
    if (n == 0) return 0;
    // On a 1000-byte input, one branch picks among 0..255 and the other among 0..999, so the head
    // gets about 63% of positions.
    return static_cast<size_t>(rng.OneIn(2) ? rng.Below(std::min<size_t>(n, 256)) : rng.Below(n));
}

std::string RandomBytes(Rng& rng, size_t n) {
    std::string b(n, '\0');
    // A third of the calls fill with one repeated byte, the rest use random bytes; fill is drawn
    // on every call whether or not it is used.
    const char fill = static_cast<char>(rng.Next());
    const bool same = rng.OneIn(3);
    for (char& c : b) c = same ? fill : static_cast<char>(rng.Next());
    return b;
}

// Positions just after the ">" of a start tag (not an empty-element tag): inside an
// element, where content may go.
std::vector<size_t> TagEnds(const std::string& s) {
    std::vector<size_t> at;
    // Closing tags, "<!" and "<?" are skipped, and a "<" with no ">" after it ends the scan; a "/"
    // just before ">" marks an empty-element tag, which is left out.
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != '<' || s[i + 1] == '/' || s[i + 1] == '!' || s[i + 1] == '?') continue;
        const size_t end = s.find('>', i);
        if (end == std::string::npos) break;
        // The position right after ">": in "<Count>12" it is the index of "1".
        if (s[end - 1] != '/') at.push_back(end + 1);
    }
    return at;
}

// Ranges of element texts: between a ">" and the next "<", not empty.
std::vector<std::pair<size_t, size_t>> Texts(const std::string& s) {
    std::vector<std::pair<size_t, size_t>> ranges;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '>') continue;
        // Whitespace between tags counts as a text too, such as "\r\n    " after "<Root
        // Version=\"1\">".
        const size_t end = s.find('<', i + 1);
        if (end != std::string::npos && end > i + 1) ranges.push_back({i + 1, end});
    }
    return ranges;
}

// Ranges of quoted attribute values inside start tags: from after the opening quote
// to the closing one.
std::vector<std::pair<size_t, size_t>> AttributeValues(const std::string& s) {
    std::vector<std::pair<size_t, size_t>> ranges;
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        // Only =" or =' opens a value; the same quote closes it, and the scan resumes after the
        // closing quote so nothing inside the value starts another range.
        if (s[i] != '=' || (s[i + 1] != '"' && s[i + 1] != '\'')) continue;
        const size_t end = s.find(s[i + 1], i + 2);
        if (end == std::string::npos) break;
        ranges.push_back({i + 2, end});
        i = end;
    }
    return ranges;
}

// Positions just after an element's name in its start tag.
std::vector<size_t> StartTagNames(const std::string& s) {
    std::vector<size_t> at;
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != '<' || s[i + 1] == '/' || s[i + 1] == '!' || s[i + 1] == '?') continue;
        size_t j = i + 1;
        while (j < s.size() && s[j] != ' ' && s[j] != '>' && s[j] != '/' && s[j] != '\t' && s[j] != '\r' && s[j] != '\n') ++j;
        // A name that runs to the end of the input gives s.size().
        at.push_back(j);
    }
    return at;
}

// One of the places, or none; by value, as the list is made for the one call.
template <typename T>
bool Pick(const std::vector<T>& v, Rng& rng, T& picked) {
    if (v.empty()) return false;
    // A uniform pick among the places.
    picked = v[static_cast<size_t>(rng.Below(v.size()))];
    return true;
}

// A reference the parser reads as another byte, as a NUL, or not at all.
std::string BadReference(Rng& rng) {
    static const char* const kEntities[] = {"&#x0;", "&#0;",  "&#x100;", "&#xFFFFFFFF;", "&#x110000;",
                                            "&bogus;", "&",    "&#;",     "&#x;",         "&amp",
                                            "&#x41",   "&lt",  "&#-1;",   "&#x1x0;",      "&#99999999999;"};
    return kEntities[rng.Below(sizeof kEntities / sizeof kEntities[0])];
}

std::string LongRun(Rng& rng) {
    static const size_t kLengths[] = {1000, 10000, 100000, 1000000};
    // The counts 4 and 6 are written out and must match the arrays' sizes.
    const size_t n = kLengths[rng.Below(4)];
    static const char* const kPieces[] = {"W", "ab ", "&amp;", "&#x41;", "  ", "\xE9"};
    const std::string piece = kPieces[rng.Below(6)];
    std::string out;
    out.reserve(n + piece.size());
    while (out.size() < n) out += piece;
    return out;
}

}  // namespace

std::uint64_t Rng::Next() {
    // The state advances by a fixed odd constant on every call, and the output is the new state
    // put through two multiply-xorshift rounds.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// n == 0 returns 0 without a draw, so the stream is not advanced in that case.
std::uint64_t Rng::Below(std::uint64_t n) { return n == 0 ? 0 : Next() % n; }

std::uint64_t InputSeed(std::uint64_t runSeed, const std::string& target, std::uint64_t index) {
    // The name is hashed with 64-bit FNV-1a, the index is scaled by an odd constant, and one Rng
    // step mixes the three together.
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the name
    for (unsigned char c : target) h = (h ^ c) * 1099511628211ull;
    Rng mix(runSeed ^ h ^ (index * 0xD1B54A32D192ED03ull));
    return mix.Next();
}

// Every kind has a case; "?" is reached only by a value outside the enum cast in.
const char* MutationName(Mutation m) {
    switch (m) {
        case Mutation::BitFlips: return "bit flips";
        case Mutation::ByteValues: return "byte values";
        case Mutation::Insert: return "insertion";
        case Mutation::Delete: return "deletion";
        case Mutation::Truncate: return "truncation";
        case Mutation::SizeField: return "size field";
        case Mutation::DuplicateChunk: return "duplicated chunk";
        case Mutation::DeepNesting: return "deep nesting";
        case Mutation::LongText: return "long text";
        case Mutation::LongAttribute: return "long attribute";
        case Mutation::BadEntity: return "bad entity";
        case Mutation::WrongType: return "wrong type";
        case Mutation::MarkupInValue: return "markup in a value";
    }
    return "?";
}

std::string Apply(Mutation m, const std::string& input, Rng& rng) {
    // Works on a copy, so the caller's input stays as it was.
    std::string s = input;
    switch (m) {
        case Mutation::BitFlips: {
            // Empty input comes back unchanged for the kinds that need a byte to touch.
            if (s.empty()) return s;
            // 1 to 8 single-bit flips at head-biased positions; the same bit can be flipped twice
            // and so restored.
            for (std::uint64_t k = 1 + rng.Below(8); k > 0; --k)
                s[Position(s, rng, false)] ^= static_cast<char>(1u << rng.Below(8));
            return s;
        }
        case Mutation::ByteValues: {
            if (s.empty()) return s;
            for (std::uint64_t k = 1 + rng.Below(4); k > 0; --k)
                s[Position(s, rng, false)] = static_cast<char>(rng.OneIn(2) ? EdgeValue(rng) : rng.Next());
            return s;
        }
        case Mutation::Insert:
            // 1 to 64 random bytes at any position, the end included; on empty input this is the
            // only kind that adds anything.
            return s.insert(Position(s, rng, true), RandomBytes(rng, 1 + rng.Below(64)));
        case Mutation::Delete: {
            if (s.empty()) return s;
            const size_t at = Position(s, rng, false);
            // Removes 1 to min(remaining, 64) bytes: at position 990 of 1000, up to 10.
            return s.erase(at, 1 + rng.Below(std::max<size_t>(1, std::min<size_t>(s.size() - at, 64))));
        }
        case Mutation::Truncate:
            // Keeps 0 to size bytes, so the whole input may survive.
            return s.substr(0, static_cast<size_t>(rng.Below(s.size() + 1)));
        case Mutation::SizeField: {
            // A field of 2 or 4 bytes; an input shorter than the width comes back unchanged.
            const size_t width = rng.OneIn(2) ? 2 : 4;
            if (s.size() < width) return s;
            // Clamped so the field fits: with 10 bytes and width 4, the field starts at 6 at the
            // latest.
            const size_t at = std::min(Position(s, rng, false), s.size() - width);
            std::uint32_t v = EdgeValue(rng);
            // A quarter of the time a random 32-bit value replaces the edge value; with width 2
            // only its low 16 bits are written.
            if (rng.OneIn(4)) v = static_cast<std::uint32_t>(rng.Next());
            const bool bigEndian = rng.OneIn(2);
            for (size_t i = 0; i < width; ++i) {
                // Big-endian takes bits from the top first: with width 4, byte 0 gets v >> 24.
                const size_t shift = 8 * (bigEndian ? width - 1 - i : i);
                s[at + i] = static_cast<char>((v >> shift) & 0xFF);
            }
            return s;
        }
        case Mutation::DuplicateChunk: {
            if (s.empty()) return s;
            const size_t from = Position(s, rng, false);
            // A chunk of 1 to min(remaining, 256) bytes, inserted right after itself half the
            // time, making a repeat, and otherwise at any position.
            const size_t length = 1 + static_cast<size_t>(rng.Below(std::min<size_t>(s.size() - from, 256)));
            const std::string chunk = s.substr(from, length);
            const size_t to = rng.OneIn(2) ? from + length : Position(s, rng, true);
            return s.insert(to, chunk);
        }
        case Mutation::DeepNesting: {
            size_t at = 0;
            // The run goes only just inside a start tag that is not empty-element, so the tags
            // around are untouched; without such a tag the input comes back unchanged.
            if (!Pick(TagEnds(s), rng, at)) return s;
            static const size_t kDepths[] = {50, 300, 3000, 30000};
            const size_t depth = kDepths[rng.Below(4)];
            std::string open, close;
            // At depth 30000 the run is 210000 characters (3 + 4 per level); open and close are
            // built apart so that the closing tags follow all the opening ones.
            for (size_t i = 0; i < depth; ++i) open += "<N>", close += "</N>";
            return s.insert(at, open + close);
        }
        case Mutation::LongText: {
            std::pair<size_t, size_t> text;
            // A text, when there is one, is replaced whole; otherwise the run goes just inside an
            // element, and with neither the input comes back unchanged.
            if (Pick(Texts(s), rng, text)) return s.replace(text.first, text.second - text.first, LongRun(rng));
            size_t at = 0;
            return Pick(TagEnds(s), rng, at) ? s.insert(at, LongRun(rng)) : s;
        }
        case Mutation::LongAttribute: {
            size_t at = 0;
            if (!Pick(StartTagNames(s), rng, at)) return s;
            // Half the time one long attribute; otherwise 10 to 20009 attributes named A0, A1 and
            // on, each with the value "1".
            if (rng.OneIn(2)) return s.insert(at, " Long=\"" + LongRun(rng) + "\"");
            std::string many;
            for (std::uint64_t i = 0, n = 10 + rng.Below(20000); i < n; ++i) many += " A" + std::to_string(i) + "=\"1\"";
            return s.insert(at, many);
        }
        case Mutation::BadEntity: {
            const std::string entity = BadReference(rng);
            std::pair<size_t, size_t> text;
            if (Pick(Texts(s), rng, text))
                return s.insert(text.first + static_cast<size_t>(rng.Below(text.second - text.first + 1)), entity);
            size_t at = 0;
            // Without a text, the reference goes into a new attribute after a tag name.
            return Pick(StartTagNames(s), rng, at) ? s.insert(at, " Bad=\"" + entity + "\"") : s;
        }
        case Mutation::MarkupInValue: {
            // Markup that opens nothing inside a quoted value, and opens where it
            // stands in a text; what follows it is read or not as the parser reads.
            static const char* const kMarks[] = {"<!--", "-->", "<![CDATA[", "]]>", "<?x ", "?>",
                                                 "<!DOCTYPE x ", "<!", ">", "'", "\"", "&lt;!--"};
            std::string piece = kMarks[rng.Below(sizeof kMarks / sizeof kMarks[0])];
            // Three times in four, "b", a bad reference and "c" follow the mark.
            if (!rng.OneIn(4)) piece += "b" + BadReference(rng) + "c";
            std::pair<size_t, size_t> range;
            // A third of the draws look among texts, the rest among attribute values; a pick among
            // texts that finds none falls back to attribute values.
            if (!Pick(rng.OneIn(3) ? Texts(s) : AttributeValues(s), rng, range) && !Pick(AttributeValues(s), rng, range))
                return s;
            // Anywhere from the range's start through its end, so the piece can land right before
            // the closing quote or the next "<".
            return s.insert(range.first + static_cast<size_t>(rng.Below(range.second - range.first + 1)), piece);
        }
        case Mutation::WrongType: {
            static const char* const kTexts[] = {"",         "maybe",     "12a",       "-1",   "99999999999999999999",
                                                 "0x10",     "TRUE",      "1e9",       " ",    "-2147483649",
                                                 "2147483648", "NaN",     "FFFFFFFFF", "#GGG", "\"Arial\", -7, [X], [$Z]"};
            std::pair<size_t, size_t> text;
            if (!Pick(Texts(s), rng, text)) return s;
            // Replaces a whole text, whitespace texts included, with a value of another type, out
            // of range or empty.
            return s.replace(text.first, text.second - text.first, kTexts[rng.Below(sizeof kTexts / sizeof kTexts[0])]);
        }
    }
    return s;
}

std::string Mutate(const std::string& seed, Rng& rng, InputForm form, std::vector<Mutation>* applied) {
    // The arithmetic requires the binary kinds to be numbered from 0 through DuplicateChunk and
    // the XML kinds to follow them up to MarkupInValue.
    const std::uint64_t binaryKinds = static_cast<std::uint64_t>(Mutation::DuplicateChunk) + 1;
    const std::uint64_t xmlKinds = static_cast<std::uint64_t>(Mutation::MarkupInValue) + 1 - binaryKinds;
    std::string s = seed;
    bool xmlDone = false;
    // 1 to 4 mutations, each applied to the result of the one before.
    for (std::uint64_t k = 1 + rng.Below(4); k > 0; --k) {
        // An XML input takes at most one of its own mutations (they make large inputs,
        // and one is enough to reach the loaders' limits), on half of its inputs.
        Mutation m = static_cast<Mutation>(rng.Below(binaryKinds));
        if (form == InputForm::Xml && !xmlDone && rng.OneIn(2)) {
            m = static_cast<Mutation>(binaryKinds + rng.Below(xmlKinds));
            xmlDone = true;
        }
        s = Apply(m, s, rng);
        // One entry per round, in the order applied.
        if (applied) applied->push_back(m);
    }
    return s;
}

}  // namespace fuzz
