#pragma once
// The mutations of the fuzz harness. Every input is made from a seed file by a few
// stacked mutations drawn from a fixed pseudo-random generator, so that a run
// repeats on every machine and any input can be made again from its number alone.
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// SplitMix64: small, fast and the same everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    std::uint64_t Below(std::uint64_t n);  // 0 .. n-1; 0 when n is 0
    bool OneIn(unsigned n) { return Below(n) == 0; }

private:
    std::uint64_t state_;
};

// The generator's seed for input `index` of a target in a run.
std::uint64_t InputSeed(std::uint64_t runSeed, const std::string& target, std::uint64_t index);

// Binary inputs get the byte-level mutations; XML inputs those and the ones that
// keep the document well-formed around what they change.
enum class InputForm { Binary, Xml };

enum class Mutation {
    BitFlips,        // 1 to 8 bits
    ByteValues,      // 1 to 4 bytes set to edge values or random ones
    Insert,          // random bytes inserted
    Delete,          // a range removed
    Truncate,        // the input cut
    SizeField,       // 16 or 32 bits, either byte order, set to 0, huge or negative
    DuplicateChunk,  // a range copied elsewhere
    // XML only:
    DeepNesting,     // thousands of nested elements inside an element
    LongText,        // a text of up to a megabyte
    LongAttribute,   // a long attribute value, or thousands of attributes
    BadEntity,       // references to 0, beyond 0xFF, unknown entities, a bare "&"
    WrongType,       // an element's text replaced: not a number, too big, empty, ...
    MarkupInValue,   // a comment, CDATA, declaration or quote mark, with a bad reference
                     // after it, in an attribute's value or an element's text
};
const char* MutationName(Mutation m);

// One mutation as it is.
std::string Apply(Mutation m, const std::string& input, Rng& rng);

// One to four mutations of the seed, stacked; the ones applied are added to
// `applied` when given.
std::string Mutate(const std::string& seed, Rng& rng, InputForm form, std::vector<Mutation>* applied = nullptr);

}  // namespace fuzz
