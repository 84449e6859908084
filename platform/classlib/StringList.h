#pragma once
// TStringList: an ordered list of texts, each with an attached pointer (its object,
// owned by whoever put it there). Indexes count from 0.
#include <string>
#include <vector>

namespace classlib {

class TStringList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // Appends the text (and its object) and answers its index.
    int Add(const std::string& text);
    int AddObject(const std::string& text, void* object);
    // Inserts before index; index Count() appends.
    void Insert(int index, const std::string& text);
    void Delete(int index);
    void Clear() { items_.clear(); }
    // Raise EListError "List index out of bounds (%d)" outside 0..Count()-1.
    const std::string& Strings(int index) const;
    const std::string& operator[](int index) const { return Strings(index); }
    void* Objects(int index) const;
    void SetObject(int index, void* object);
    // First index of a text equal ignoring ASCII case, or -1.
    int IndexOf(const std::string& text) const;

    // Every line followed by CR LF.
    std::string Text() const;
    // Replaces the lines with those of the text, split at CR LF, LF or CR; a final
    // line break starts no empty line.
    void SetText(const std::string& text);

    // The character between the texts of a delimited list; a comma unless set.
    char Delimiter() const { return delimiter_; }
    void SetDelimiter(char delimiter) { delimiter_ = delimiter; }

private:
    struct Item {
        std::string text;
        void* object = nullptr;
    };
    void CheckIndex(int index) const;
    std::vector<Item> items_;
    char delimiter_ = ',';
};

}  // namespace classlib
