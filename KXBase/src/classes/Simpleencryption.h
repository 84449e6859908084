#pragma once
// Turns a short text into decimal digit groups behind a version tag and back, so
// that stored passwords are not readable at a glance. This hides, it does not
// protect: anyone with the key (it is built into the programs) reads them back.
#include <string>

namespace kx {
namespace encrypt {

class CSimpleEncryption {
public:
    // Made on first use, destroyed when the program ends.
    static CSimpleEncryption& GetInstance();
    virtual ~CSimpleEncryption() = default;

    // The tag followed by one "%03d" group per character (character plus key
    // character, both signed). False and output untouched for an empty key or one
    // with a character outside 32..126 (its sums would not fit in a group).
    bool Encrypt(const std::string& text, const std::string& key, std::string& output);
    // The inverse. False and output untouched for a wrong tag, a bad key, or a
    // group that is not a decimal number.
    bool Decrypt(const std::string& text, const std::string& key, std::string& output);

    // The tag "QVX01"; the argument is ignored.
    std::string VersionSerial(const std::string& text = std::string()) const;
    // The first five characters of a text longer than four, else empty.
    std::string ReadVersionSerial(const std::string& text) const;

    // The text of the last failure; a success never clears it.
    const std::string& LastError() const { return lastError_; }

private:
    CSimpleEncryption() = default;
    bool CheckKey(const std::string& key, const char* emptyMessage);

    std::string lastError_;
};

// The key of the stored mail passwords, fixed when the suite is built.
const std::string& MailScrambleKey();

}  // namespace encrypt
}  // namespace kx
