/*
 * Tests TRegistry against a scratch key that ScratchRegistryKey fills and reads directly, outside
 * TRegistry, so each check compares the class with the raw registry. It covers how paths resolve
 * against the root or the open key, and when OpenKey creates keys. It also covers how a read-only
 * or closed key turns writes into ERegistryException, and how each read checks the stored type and
 * size. The last test covers switching the root key.
 */
#include "Registry.h"

#include <gtest/gtest.h>

#include <cstring>

#include "Exceptions.h"
#include "Registryguard.h"
#include "StringList.h"
#include "Strings.h"

using classlib::ERegistryException;
using classlib::TRegistry;
using classlib::TStringList;
using testsupport::ScratchRegistryKey;

namespace {
// Turns a value's in-memory bytes into raw registry data, so a DWORD gives four bytes and a double
// gives eight.
std::string Dword(DWORD v) { return std::string(reinterpret_cast<const char*>(&v), sizeof v); }
std::string Bytes(const void* p, size_t n) { return std::string(static_cast<const char*>(p), n); }
}  // namespace

// Each of the three nested keys holds a "where" value naming its own level, so each read shows
// which key is open.
TEST(TRegistry, LeadingBackslashCountsFromTheRootOtherPathsFromTheOpenKey) {
    ScratchRegistryKey scratch;
    scratch.Set("", "where", REG_SZ, std::string("top") + '\0');
    scratch.Set("a", "where", REG_SZ, std::string("a") + '\0');
    scratch.Set("a\\b", "where", REG_SZ, std::string("ab") + '\0');
    TRegistry reg;
    // Windows itself refuses the leading "\"; the class library reads it as the root.
    ASSERT_TRUE(reg.OpenKey("\\" + scratch.Path() + "\\a", false));
    EXPECT_EQ("a", reg.ReadString("where"));
    ASSERT_TRUE(reg.OpenKey("b", false));  // below the open key
    EXPECT_EQ("ab", reg.ReadString("where"));
    // A failed OpenKey leaves the previous key open rather than closing it.
    EXPECT_FALSE(reg.OpenKey("a", false));  // no "a" below a\b; the open key stays
    EXPECT_EQ("ab", reg.ReadString("where"));
    ASSERT_TRUE(reg.OpenKey("\\" + scratch.Path(), false));
    EXPECT_EQ("top", reg.ReadString("where"));
    reg.CloseKey();
    // With no key open, ValueExists answers false and ReadString gives an empty string rather than
    // raising.
    EXPECT_FALSE(reg.ValueExists("where"));
    EXPECT_EQ("", reg.ReadString("where"));
    ASSERT_TRUE(reg.OpenKey(scratch.Path() + "\\a\\b\\", false));  // from the root when none is open
    EXPECT_EQ("ab", reg.ReadString("where"));
}

TEST(TRegistry, OpenKeyCreatesOnlyWhenAsked) {
    ScratchRegistryKey scratch;
    TRegistry reg;
    // Without the create flag a missing path fails. With it, both new and new\deeper are made in
    // one call, as the value written below shows.
    EXPECT_FALSE(reg.OpenKey("\\" + scratch.Path() + "\\new\\deeper", false));
    ASSERT_TRUE(reg.OpenKey("\\" + scratch.Path() + "\\new\\deeper", true));
    reg.WriteString("v", "1");
    DWORD type = 0;
    std::string bytes;
    EXPECT_TRUE(scratch.Get("new\\deeper", "v", type, bytes));
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), type);
}

TEST(TRegistry, OpenKeyReadOnlyReadsButWritesRaise) {
    ScratchRegistryKey scratch;
    scratch.Set("", "text", REG_SZ, std::string("x") + '\0');
    TRegistry reg;
    // Opening read-only never creates a key, so a missing one just fails.
    EXPECT_FALSE(reg.OpenKeyReadOnly("\\" + scratch.Path() + "\\missing"));
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\" + scratch.Path()));
    EXPECT_EQ("x", reg.ReadString("text"));
    try {
        reg.WriteString("text", "y");
        ADD_FAILURE() << "a write to a key opened for reading must raise";
    } catch (const ERegistryException& e) {
        // The registry's own refusal, with its status.
        EXPECT_EQ(classlib::Format("Failed to set data for 'text' (error %ld)", ERROR_ACCESS_DENIED), e.Message());
    }
    EXPECT_EQ("x", reg.ReadString("text"));
}

// A REG_SZ stored without its closing NUL still reads whole. A four-byte binary value is refused
// as a float, and so is a nine-byte one, although its first eight bytes hold a valid double.
TEST(TRegistry, ReadsCheckTheStoredType) {
    ScratchRegistryKey scratch;
    // 3.25 and 1.5 are exact in binary, so the exact equality checks on the values read back
    // cannot fail through rounding.
    const double pi = 3.25;
    const float single = 1.5f;
    scratch.Set("", "sz", REG_SZ, std::string("plain") + '\0');
    scratch.Set("", "expand", REG_EXPAND_SZ, std::string("%ProgramFiles%\\x") + '\0');
    scratch.Set("", "unterminated", REG_SZ, "abc");
    scratch.Set("", "dword", REG_DWORD, Dword(0xFFFFFFFE));
    scratch.Set("", "double", REG_BINARY, Bytes(&pi, sizeof pi));
    scratch.Set("", "float4", REG_BINARY, Bytes(&single, sizeof single));
    scratch.Set("", "nine", REG_BINARY, Bytes(&pi, sizeof pi) + '\0');
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\" + scratch.Path(), false));

    EXPECT_EQ("plain", reg.ReadString("sz"));
    EXPECT_EQ("%ProgramFiles%\\x", reg.ReadString("expand"));  // not expanded
    EXPECT_EQ("abc", reg.ReadString("unterminated"));
    EXPECT_EQ("", reg.ReadString("missing"));
    EXPECT_THROW(reg.ReadString("dword"), ERegistryException);
    EXPECT_THROW(reg.ReadString("double"), ERegistryException);

    // The unsigned 0xFFFFFFFE comes back as the signed int -2.
    EXPECT_EQ(-2, reg.ReadInteger("dword"));
    EXPECT_THROW(reg.ReadInteger("sz"), ERegistryException);
    EXPECT_THROW(reg.ReadInteger("float4"), ERegistryException);
    EXPECT_THROW(reg.ReadInteger("missing"), ERegistryException);

    EXPECT_EQ(pi, reg.ReadFloat("double"));
    for (const char* name : {"float4", "nine", "sz", "dword", "missing"})
        EXPECT_THROW(reg.ReadFloat(name), ERegistryException) << name;

    // The wrong-type message names the value but carries no registry status, unlike the failure
    // below.
    try {
        reg.ReadInteger("sz");
    } catch (const ERegistryException& e) {
        EXPECT_EQ("Invalid data type for 'sz'", e.Message());
    }
    // A value the registry cannot give names the registry's status.
    try {
        reg.ReadFloat("missing");
        ADD_FAILURE() << "a missing value must raise";
    } catch (const ERegistryException& e) {
        EXPECT_EQ(classlib::Format("Failed to get data for 'missing' (error %ld)", ERROR_FILE_NOT_FOUND), e.Message());
    }
}

// Each write stores the type its read expects: REG_SZ with its closing NUL, REG_DWORD, and an
// eight-byte REG_BINARY for a double. So every value round-trips through the matching read, and
// 45000.125 is exact in binary.
TEST(TRegistry, WritesStoreTheTypesTheReadsWant) {
    ScratchRegistryKey scratch;
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\" + scratch.Path(), false));
    reg.WriteString("s", "text");
    reg.WriteInteger("i", -7);
    reg.WriteFloat("f", 45000.125);
    DWORD type = 0;
    std::string bytes;
    ASSERT_TRUE(scratch.Get("", "s", type, bytes));
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), type);
    EXPECT_EQ(std::string("text") + '\0', bytes);
    ASSERT_TRUE(scratch.Get("", "i", type, bytes));
    EXPECT_EQ(static_cast<DWORD>(REG_DWORD), type);
    ASSERT_TRUE(scratch.Get("", "f", type, bytes));
    EXPECT_EQ(static_cast<DWORD>(REG_BINARY), type);
    EXPECT_EQ(8u, bytes.size());
    EXPECT_EQ("text", reg.ReadString("s"));
    EXPECT_EQ(-7, reg.ReadInteger("i"));
    EXPECT_EQ(45000.125, reg.ReadFloat("f"));

    // Once the key is closed, every write raises, with a message saying no key is open.
    reg.CloseKey();
    try {
        reg.WriteString("s", "x");
        ADD_FAILURE() << "a write without an open key must raise";
    } catch (const ERegistryException& e) {
        EXPECT_EQ("Failed to set data for 's': no key is open", e.Message());
    }
    EXPECT_THROW(reg.WriteInteger("i", 1), ERegistryException);
    EXPECT_THROW(reg.WriteFloat("f", 1), ERegistryException);
    try {
        // ReadString gave an empty string with no key open, but ReadInteger raises instead.
        reg.ReadInteger("i");
        ADD_FAILURE() << "a read without an open key must raise";
    } catch (const ERegistryException& e) {
        EXPECT_EQ("Failed to get data for 'i': no key is open", e.Message());
    }
}

// GetValueNames clears the list even when no key is open. With a key open it lists only that key's
// own values, the unnamed default among them, and none from subkeys.
TEST(TRegistry, ListsExistsAndDeletesValues) {
    ScratchRegistryKey scratch;
    scratch.Set("", "", REG_SZ, std::string("default") + '\0');
    scratch.Set("", "one", REG_DWORD, Dword(1));
    scratch.Set("sub\\deep", "two", REG_DWORD, Dword(2));
    TRegistry reg;
    TStringList names;
    names.Add("stale");
    reg.GetValueNames(names);  // no key open
    EXPECT_EQ(0, names.Count());

    ASSERT_TRUE(reg.OpenKey("\\" + scratch.Path(), false));
    reg.GetValueNames(names);
    ASSERT_EQ(2, names.Count());
    EXPECT_NE(-1, names.IndexOf(""));
    // Found as "ONE" although stored as "one", so IndexOf here ignores case.
    EXPECT_NE(-1, names.IndexOf("ONE"));
    EXPECT_EQ("default", reg.ReadString(""));
    // Indexing past Count raises EListError.
    EXPECT_THROW(names[2], classlib::EListError);

    EXPECT_TRUE(reg.ValueExists("one"));
    EXPECT_TRUE(reg.DeleteValue("one"));
    EXPECT_FALSE(reg.ValueExists("one"));
    // Deleting a value that is already gone reports false rather than raising.
    EXPECT_FALSE(reg.DeleteValue("one"));

    // The unnamed default value counts as existing, like any named value.
    EXPECT_TRUE(reg.ValueExists(""));
}

TEST(TRegistry, RootKeyChangeClosesTheOpenKey) {
    ScratchRegistryKey scratch;
    scratch.Set("", "here", REG_SZ, std::string("x") + '\0');
    TRegistry reg(KEY_READ);
    // The user's key is the root at first.
    ASSERT_TRUE(reg.OpenKey("\\" + scratch.Path(), false));
    ASSERT_TRUE(reg.ValueExists("here"));
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    // SetRootKey closed the open key, so the value is no longer visible before any other key is
    // opened.
    EXPECT_FALSE(reg.ValueExists("here"));
    // Under HKLM Wine stores this one as REG_EXPAND_SZ.
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion"));
    // REG_EXPAND_SZ data comes back as stored, with the variable left in.
    EXPECT_EQ("%ProgramFiles%", reg.ReadString("ProgramFilesPath"));
}
