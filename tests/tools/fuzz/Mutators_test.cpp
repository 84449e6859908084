// The fuzz harness's mutations: the same inputs on every run, the binary ones
// change bytes as they say, and the XML ones keep the document around them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Mutators.h"

using fuzz::Apply;
using fuzz::InputForm;
using fuzz::Mutate;
using fuzz::Mutation;
using fuzz::Rng;

namespace {
// Counts matches that do not overlap: the search resumes after each match, so "aaaa" holds "aa"
// twice.
size_t Count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + what.size())) ++n;
    return n;
}
// A start tag with one attribute, two text elements and CRLF whitespace gives every XML mutation a
// place to work on.
const std::string kXml = "<Root Version=\"1\">\r\n    <Count>12</Count>\r\n    <Name>abc</Name>\r\n</Root>";
}  // namespace

TEST(FuzzMutators, ARunRepeatsAndEveryInputHasItsOwnSeed) {
    // Equal seeds must give equal streams.
    Rng a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(), b.Next());
    // Changing the index, the target name or the run seed must each give a different input seed.
    EXPECT_NE(fuzz::InputSeed(1, "gif", 0), fuzz::InputSeed(1, "gif", 1));
    EXPECT_NE(fuzz::InputSeed(1, "gif", 0), fuzz::InputSeed(1, "bmp", 0));
    EXPECT_NE(fuzz::InputSeed(1, "gif", 0), fuzz::InputSeed(2, "gif", 0));
    const std::string seed(300, 'x');
    for (std::uint64_t i = 0; i < 50; ++i) {
        Rng r1(fuzz::InputSeed(7, "bmp", i)), r2(fuzz::InputSeed(7, "bmp", i));
        std::vector<Mutation> m1, m2;
        // The same derived seed must give the same output and the same list of mutations, and
        // Mutate applies between 1 and 4 of them.
        ASSERT_EQ(Mutate(seed, r1, InputForm::Binary, &m1), Mutate(seed, r2, InputForm::Binary, &m2));
        ASSERT_EQ(m1, m2);
        ASSERT_GE(m1.size(), 1u);
        ASSERT_LE(m1.size(), 4u);
        // The binary kinds come first in the enum, up to DuplicateChunk, so any value above it is
        // an XML kind.
        for (Mutation m : m1) ASSERT_LE(m, Mutation::DuplicateChunk) << "an XML mutation on a binary input";
    }
}

TEST(FuzzMutators, BinaryMutationsChangeWhatTheySay) {
    std::string seed;
    // Since 7 and 256 share no factor, i * 7 cast to char takes every byte value; 1000 bytes also
    // reach positions past the head-biased first 256.
    for (int i = 0; i < 1000; ++i) seed += static_cast<char>(i * 7);
    for (std::uint64_t i = 0; i < 200; ++i) {
        Rng rng(i);
        // All calls share one rng, so each mutation draws from a different part of the stream.
        EXPECT_NE(Apply(Mutation::BitFlips, seed, rng), seed);
        EXPECT_EQ(Apply(Mutation::ByteValues, seed, rng).size(), seed.size());
        EXPECT_GT(Apply(Mutation::Insert, seed, rng).size(), seed.size());
        EXPECT_LT(Apply(Mutation::Delete, seed, rng).size(), seed.size());
        // Truncation may keep the whole input, hence LE rather than LT.
        EXPECT_LE(Apply(Mutation::Truncate, seed, rng).size(), seed.size());
        const std::string field = Apply(Mutation::SizeField, seed, rng);
        EXPECT_EQ(field.size(), seed.size());
        const std::string doubled = Apply(Mutation::DuplicateChunk, seed, rng);
        EXPECT_GT(doubled.size(), seed.size());
    }
    // Nothing to mutate stays nothing, never a crash.
    Rng rng(1);
    // On empty input every kind returns it empty except Insert, which adds 1 to 64 bytes, hence
    // the bound of 64.
    for (int m = 0; m <= static_cast<int>(Mutation::MarkupInValue); ++m)
        EXPECT_LE(Apply(static_cast<Mutation>(m), "", rng).size(), 64u);
}

TEST(FuzzMutators, XmlMutationsKeepTheDocumentAroundThem) {
    for (std::uint64_t i = 0; i < 50; ++i) {
        Rng rng(i);
        const std::string deep = Apply(Mutation::DeepNesting, kXml, rng);
        // The smallest depth is 50, and every level adds one opening and one closing tag, so the
        // two counts match.
        EXPECT_GE(Count(deep, "<N>"), 50u);
        EXPECT_EQ(Count(deep, "<N>"), Count(deep, "</N>"));
        // The nesting goes inside an element, so "</Root>" (7 characters) still ends the document.
        EXPECT_EQ(deep.rfind("</Root>"), deep.size() - 7);

        const std::string text = Apply(Mutation::LongText, kXml, rng);
        // The shortest long run is 1000 characters and the longest text in kXml is six ("\r\n
        // "), so the input grows by at least 994.
        EXPECT_GE(text.size(), kXml.size() + 900);
        EXPECT_EQ(Count(text, "<Count>"), 1u);

        const std::string attribute = Apply(Mutation::LongAttribute, kXml, rng);
        // The two forms LongAttribute inserts: one Long attribute, or a run of attributes starting
        // with A0="1".
        EXPECT_TRUE(attribute.find(" Long=\"") != std::string::npos || attribute.find(" A0=\"1\"") != std::string::npos);

        const std::string entity = Apply(Mutation::BadEntity, kXml, rng);
        EXPECT_NE(entity, kXml);
        EXPECT_EQ(Count(entity, "</Name>"), 1u);

        const std::string wrong = Apply(Mutation::WrongType, kXml, rng);
        // WrongType only replaces a text, so both start tags survive.
        EXPECT_EQ(Count(wrong, "<Count>") + Count(wrong, "<Name>"), 2u);

        // In the Version value or in a text, the tags around left alone.
        const std::string markup = Apply(Mutation::MarkupInValue, kXml, rng);
        EXPECT_NE(markup, kXml);
        // In kXml, both an attribute value and every text begin after "<Root Version=", so an
        // insertion never lands before it.
        EXPECT_EQ(markup.find("<Root Version="), 0u);
        EXPECT_EQ(Count(markup, "</Name>") + Count(markup, "</Count>") + Count(markup, "</Root>"), 3u);
    }
    // XML inputs get their own mutations too, one at most.
    int withXml = 0;
    for (std::uint64_t i = 0; i < 200; ++i) {
        Rng rng(i);
        std::vector<Mutation> applied;
        Mutate(kXml, rng, InputForm::Xml, &applied);
        // Kinds above DuplicateChunk are the XML mutations.
        const auto own = std::count_if(applied.begin(), applied.end(), [](Mutation m) { return m > Mutation::DuplicateChunk; });
        EXPECT_LE(own, 1);
        withXml += own > 0;
    }
    // Mutate tries for an XML kind on half its draws, so well over 50 of the 200 inputs should
    // carry one.
    EXPECT_GT(withXml, 50);
}
