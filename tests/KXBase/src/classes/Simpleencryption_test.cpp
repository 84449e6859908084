// The scrambled password form: tag, one "%03d" group per character, the key used
// in turn from its second character.
#include <gtest/gtest.h>

#include "Simpleencryption.h"

using kx::encrypt::CSimpleEncryption;

namespace {
// One shared instance serves every test, so LastError carries from one call, and one test, to the
// next.
CSimpleEncryption& Scrambler() { return CSimpleEncryption::GetInstance(); }
}  // namespace

// Each group is the sum of a text byte and a key byte taken as signed chars: 'a' (97) + 'B' (66) =
// 163 and 'c' (99) + 'A' (65) = 164, while 0xFF counts as -1, so -1 + ' ' (32) = 31 is written
// 031.
TEST(SimpleEncryption, ScrambledFormsBothWays) {
    const struct { std::string plain, key, scrambled; } cases[] = {
        {"", "Kxbren312", "QVX01"},
        // Text 1..5 pairs with key 2, 3, 1, 2, 3.
        {"abcde", "ABC", "QVX01163165164166168"},
        {"xy", "A", "QVX01185186"},
        // Bytes above 0x7F count as negative: 0xDB + ' ' = -5, 0x80 + ' ' = -96.
        {"\xDB\x80\xFF", " ", "QVX01-05-96031"},
        // The suite's key: stored account files depend on this exact form.
        {"pw", kx::encrypt::MailScrambleKey(), "QVX01232217"},
    };
    for (const auto& c : cases) {
        // The output starts non-empty, so each check shows that it is replaced and not appended
        // to.
        std::string out = "old";
        EXPECT_TRUE(Scrambler().Encrypt(c.plain, c.key, out));
        EXPECT_EQ(out, c.scrambled) << c.plain;
        out = "old";
        EXPECT_TRUE(Scrambler().Decrypt(c.scrambled, c.key, out));
        EXPECT_EQ(out, c.plain) << c.scrambled;
    }
    EXPECT_EQ(kx::encrypt::MailScrambleKey(), "Kxbren312");
}

TEST(SimpleEncryption, EveryByteSurvivesWithTheMailKey) {
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    std::string scrambled, back;
    ASSERT_TRUE(Scrambler().Encrypt(all, kx::encrypt::MailScrambleKey(), scrambled));
    // Five tag characters plus three per byte: the key is printable, so every sum stays within
    // -99..999 and each group, signed or not, is exactly three characters wide.
    EXPECT_EQ(scrambled.size(), 5 + 3 * all.size());
    ASSERT_TRUE(Scrambler().Decrypt(scrambled, kx::encrypt::MailScrambleKey(), back));
    EXPECT_EQ(back, all);
}

// A last group shorter than three digits is still read as a number, and the byte is its difference
// with the key character, kept to the low eight bits.
TEST(SimpleEncryption, ShortLastGroupIsReadLikeTheOthers) {
    std::string out;
    ASSERT_TRUE(Scrambler().Decrypt("QVX0116397", "AB", out));  // 163-'B', 97-'A'
    EXPECT_EQ(out, "a ");
    ASSERT_TRUE(Scrambler().Decrypt("QVX011", "A", out));  // (1 - 65) & 0xFF
    EXPECT_EQ(out, "\xC0");
}

TEST(SimpleEncryption, FailuresLeaveTheOutput) {
    const struct { bool encrypt; std::string text, key, error; } cases[] = {
        {true, "x", "", "Empty key is not allowed for encryption."},
        {true, "x", "ab\x1F", "Only printable characters are allowed in the key."},
        {true, "x", "ab\x7F", "Only printable characters are allowed in the key."},
        {true, "x", "caf\xE9", "Only printable characters are allowed in the key."},
        {false, "qvx01065", "A", "Version serial not supported."},
        {false, "QVX02065", "A", "Version serial not supported."},
        {false, "QVX0", "A", "Version serial not supported."},
        {false, "", "A", "Version serial not supported."},
        {false, "QVX01065", "", "Empty key is not allowed for decryption."},
        {false, "QVX01065", "\t", "Only printable characters are allowed in the key."},
        // A bad group anywhere: nothing of the text is given out.
        {false, "QVX011661x2", "AB", "'1x2' is not a valid integer value"},
        {false, "QVX01166 12", "AB", "' 12' is not a valid integer value"},
    };
    // Per the rows, the tag must match in full and in this letter case, and key bytes below 0x20,
    // 0x7F and bytes above it are refused.
    for (const auto& c : cases) {
        std::string out = "old";
        const bool ok = c.encrypt ? Scrambler().Encrypt(c.text, c.key, out) : Scrambler().Decrypt(c.text, c.key, out);
        EXPECT_FALSE(ok) << c.text;
        EXPECT_EQ(out, "old") << c.text;
        EXPECT_EQ(Scrambler().LastError(), c.error) << c.text;
    }
    // A success keeps the last failure's text.
    std::string out;
    // This comes after the last row, so the message it must still report is that row's; reordering
    // the rows changes the expected text.
    EXPECT_TRUE(Scrambler().Encrypt("x", "A", out));
    EXPECT_EQ(Scrambler().LastError(), "' 12' is not a valid integer value");
}

// VersionSerial ignores its argument and gives the tag; ReadVersionSerial gives the first five
// characters of its input, or empty text when there are fewer.
TEST(SimpleEncryption, VersionSerial) {
    EXPECT_EQ(Scrambler().VersionSerial("ignored"), "QVX01");
    EXPECT_EQ(Scrambler().ReadVersionSerial("QVX01123"), "QVX01");
    EXPECT_EQ(Scrambler().ReadVersionSerial("abcde"), "abcde");
    EXPECT_EQ(Scrambler().ReadVersionSerial("abcd"), "");
}
