/*
 * Checks file-type registration under HKEY_CLASSES_ROOT and default-value access through a
 * TRegistry. SetAssociatedExecutable writes the extension key and the file-type key with its
 * description, icon and verb command. GetAssociatedExecutable reads them back by extension or by
 * file type, giving the program without quotes or parameters and with environment names expanded.
 * Each test works on its own extension, removed before and after.
 */
#include "Xregistry.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "Exceptions.h"
#include "Registry.h"
#include "Registryguard.h"

namespace {
// The test's own kind of file in HKEY_CLASSES_ROOT, gone before and after.
class PrivateFileKind {
public:
    // Removing in the constructor clears keys left by an earlier run that stopped midway; the
    // destructor leaves nothing behind even when an assertion ends the test.
    PrivateFileKind() { Remove(); }
    ~PrivateFileKind() { Remove(); }

private:
    static void Remove() {
        for (const char* key : {".zlvtst", "zlvtstfile", "ZelvoTestDoc"}) RegDeleteTreeA(HKEY_CLASSES_ROOT, key);
    }
};

// An empty name reads the key's default value.
std::string ClassesText(const std::string& key, const std::string& name = "") {
    return testsupport::ReadRegistryString(HKEY_CLASSES_ROOT, key, name);
}

const char kViewer[] = "C:\\Program Files\\Zelvo Test\\viewer.exe";
}  // namespace

TEST(Xregistry, SetAssociatedExecutableRegistersAQuotedProgram) {
    PrivateFileKind kind;
    // The extension is given without its dot and the file type left empty, so the test expects
    // ".zlvtst" and the derived type "zlvtstfile". A bare program path is quoted and given "%1" as
    // its argument, and the path with ",0" becomes the default icon.
    ASSERT_TRUE(SetAssociatedExecutable("zlvtst", "", "Zelvo test file", "text/x-zlvtst", kViewer, "open"));
    EXPECT_EQ("zlvtstfile", ClassesText(".zlvtst"));
    EXPECT_EQ("text/x-zlvtst", ClassesText(".zlvtst", "Content Type"));
    EXPECT_EQ("Zelvo test file", ClassesText("zlvtstfile"));
    EXPECT_EQ(std::string(kViewer) + ",0", ClassesText("zlvtstfile\\DefaultIcon"));
    // Unquoted, the shell would start "C:\Program" with "Files\..." as arguments.
    EXPECT_EQ("\"" + std::string(kViewer) + "\" \"%1\"", ClassesText("zlvtstfile\\shell\\open\\command"));

    std::string description = "unchanged", contentType = "unchanged", command = "x";
    GetAssociatedExecutable(".zlvtst", description, contentType, "open", command);
    EXPECT_EQ("Zelvo test file", description);
    EXPECT_EQ("text/x-zlvtst", contentType);
    EXPECT_EQ(kViewer, command);
    // By file type, and a verb that is not there.
    description = contentType = "unchanged";
    // Looked up by file type, the description is found but the content type stays untouched, since
    // it lives on the extension key. A verb with no command clears the command.
    GetAssociatedExecutable("zlvtstfile", description, contentType, "print", command);
    EXPECT_EQ("Zelvo test file", description);
    EXPECT_EQ("unchanged", contentType);
    EXPECT_EQ("", command);
}

TEST(Xregistry, AGivenCommandLineAndEnvironmentVariables) {
    PrivateFileKind kind;
    // A command text that already holds arguments is stored exactly as given, environment names
    // and all; only reading expands %SystemRoot% and drops the parameters.
    ASSERT_TRUE(SetAssociatedExecutable(".zlvtst", "ZelvoTestDoc", "", "",
                                        "%SystemRoot%\\system32\\notepad.exe /p \"%1\"", "print"));
    EXPECT_EQ("ZelvoTestDoc", ClassesText(".zlvtst"));
    EXPECT_EQ("", ClassesText(".zlvtst", "Content Type"));
    EXPECT_EQ("%SystemRoot%\\system32\\notepad.exe /p \"%1\"", ClassesText("ZelvoTestDoc\\shell\\print\\command"));
    char root[MAX_PATH] = {};
    GetEnvironmentVariableA("SystemRoot", root, MAX_PATH);
    std::string description, contentType, command;
    GetAssociatedExecutable(".zlvtst", description, contentType, "print", command);
    EXPECT_EQ(std::string(root) + "\\system32\\notepad.exe", command);
}

TEST(Xregistry, NothingIsWrittenOrFoundWithoutTheParts) {
    PrivateFileKind kind;
    // An empty program or an empty extension writes nothing and returns false.
    EXPECT_FALSE(SetAssociatedExecutable("zlvtst", "", "d", "", "", "open"));
    EXPECT_FALSE(SetAssociatedExecutable("", "", "d", "", kViewer, "open"));
    HKEY key = nullptr;
    EXPECT_NE(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CLASSES_ROOT, ".zlvtst", 0, KEY_READ, &key));

    std::string description = "kept", contentType = "kept", command = "old";
    // A missing extension leaves description and content type as they were but still clears the
    // command.
    GetAssociatedExecutable(".zlvtst", description, contentType, "open", command);
    EXPECT_EQ("kept", description);
    EXPECT_EQ("kept", contentType);
    EXPECT_EQ("", command);
    GetAssociatedExecutable("", description, contentType, "open", command);
    EXPECT_EQ("", command);
}

TEST(Xregistry, DefaultValuesOfKeys) {
    testsupport::ScratchRegistryKey scratch;
    classlib::TRegistry registry;
    // The leading backslash makes the path absolute from the registry's root key.
    const std::string key = "\\" + scratch.Path() + "\\Sub";
    EXPECT_EQ("", ReadKeyDefaultValue(registry, key));
    // Reading a missing key returns empty text without creating the key.
    EXPECT_FALSE(registry.OpenKey(key, false));  // reading made no key
    EXPECT_TRUE(WriteKeyDefaultValue(registry, key, "value"));
    EXPECT_EQ("value", ReadKeyDefaultValue(registry, key));
    // Both leave no key open behind them.
    try {
        registry.WriteString("", "stray");  // only an open key takes it
        ADD_FAILURE() << "a key was left open";
    } catch (const classlib::ERegistryException& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("no key is open")) << e.what();
    }
    const DWORD number = 5;
    // A default value of type REG_DWORD reads as empty: only string values count.
    scratch.Set("Sub", "", REG_DWORD, std::string(reinterpret_cast<const char*>(&number), sizeof number));
    EXPECT_EQ("", ReadKeyDefaultValue(registry, key));
}
