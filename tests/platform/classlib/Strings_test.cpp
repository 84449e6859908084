// The sort key of AnsiCompareText: keys compare as bytes the way the texts compare,
// equal exactly when the texts are, for the letters, marks and signs that file names
// and proverbs hold.
#include "Strings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace classlib;

namespace {
int Sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }
}  // namespace

TEST(AnsiCompareTextKeyTest, KeysCompareAsTheTextsDo) {
    const std::vector<std::string> texts = {
        "", "a", "A", "b", "ab", "aB", "Ab", "a b", "a-b", "ab-", "-ab", "a'b", "co-op", "coop", "Co-Op",
        "C:\\Images\\Red.bmp", "c:\\images\\red.BMP", "C:\\Images\\Red.bmp ", "C:/Images/Red.bmp",
        "images\\red.bmp", "C:\\Images\\Red1.bmp", "C:\\Images\\Red10.bmp", "C:\\Images\\Red2.bmp",
        "\xe9t\xe9", "\xc9T\xc9", "ete", "ETE", "\xdf", "ss", "SS", "\xe6", "ae", "\xc6", "AE",
        "\xfc" "ber", "\xdc" "BER", "uber", "na\xefve", "naive", "x\xady", "xy", "x\x01y", "a\tb", "a  b",
        "1", "01", "10", "9", "_a", "~a", "[a]", "(a)", "a.b", "a,b", "\xa0" "a", " a",
    };
    for (const std::string& a : texts)
        for (const std::string& b : texts) {
            const int byKey = Sign(AnsiCompareTextKey(a).compare(AnsiCompareTextKey(b)));
            EXPECT_EQ(Sign(AnsiCompareText(a, b)), byKey) << "\"" << a << "\" against \"" << b << "\"";
        }
}

TEST(AnsiCompareTextKeyTest, LongTextsHaveWholeKeys) {
    const std::string a(5000, 'x'), b = a + "y";
    EXPECT_FALSE(AnsiCompareTextKey(a).empty());
    EXPECT_LT(AnsiCompareTextKey(a), AnsiCompareTextKey(b));
    EXPECT_EQ(AnsiCompareTextKey(a), AnsiCompareTextKey(std::string(5000, 'X')));
}

// The key's hash, made on the stack for a path, is the hash of the key itself at
// every length: on each side of the stack's room, and far past it.
TEST(AnsiCompareTextKeyTest, TheHashIsTheKeysHash) {
    std::vector<std::string> texts = {"", "a", "A", "co-op", "\xe9t\xe9", "\xdf", "x\x01y", "C:\\Images\\Red.bmp"};
    for (size_t length : {123u, 124u, 125u, 126u, 1019u, 1020u, 1021u, 1022u, 5000u}) {
        texts.push_back(std::string(length, 'x'));
        texts.push_back(std::string(length - 1, 'X') + "\xe9");
    }
    for (const std::string& t : texts)
        EXPECT_EQ(std::hash<std::string>()(AnsiCompareTextKey(t)), AnsiCompareTextKeyHash(t)) << t.size() << " chars";
}
