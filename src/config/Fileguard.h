#pragma once
// CFileGuard: the settings window's care for option and scheme files that exist but
// do not load (a parse error, a wrong root, a version this program refuses: a hand
// edit gone wrong or a newer program's file). Such a file is noted when it is loaded;
// before anything replaces a noted file the old one is kept as "<file>.bak", and a
// noted scheme file is not written at all while its list was not touched, so neither
// a hand edit nor a newer version's file is ever lost. Missing files are not noted.
// One guard serves every page of the window.
#include <string>
#include <vector>

class AXMLSerializable;

class CFileGuard {
public:
    enum TFileKind { fkOption, fkScheme };
    struct TNotedFile {
        std::string FileName;
        std::string Error;  // the object's error text at the failed load
        TFileKind Kind;
        // The file loaded, but its list lost entries on the way to the page.
        bool DroppedEntries = false;
    };

    // Loads the object from the file; a file that exists but does not load, or a
    // folder in its place, is noted with the error text, which error (when given)
    // receives too. True when it loaded; a load forgets a dropped-entries note.
    bool Load(AXMLSerializable& object, const std::string& fileName, TFileKind kind,
              std::string* error = nullptr);
    // Notes a scheme file that loaded but whose list left some of its entries out, so
    // that the next save keeps the old file as "<file>.bak" first.
    void NoteDroppedEntries(const std::string& fileName);
    // Writes the object to the file. A noted file is kept as "<file>.bak" first (and
    // not written when that copy fails); with touched false a noted file is left as
    // it is and true returned (a dropped-entries note is written all the same). A
    // written file is no longer noted. A folder in the file's place is never written.
    // False with the reason in error.
    bool Save(AXMLSerializable& object, const std::string& fileName, std::string& error,
              bool touched = true);
    // Keeps a noted file as "<file>.bak", for whoever replaces or deletes it next;
    // true when it is not noted or was copied. The note stays until the file is saved.
    bool KeepBackup(const std::string& fileName, std::string& error) const;

    bool IsNoted(const std::string& fileName) const;
    // Forgets a note (a file the user deleted, say).
    void Forget(const std::string& fileName);
    // The noted files of one kind, in the order they were noted.
    std::vector<TNotedFile> Noted(TFileKind kind) const;

    static std::string BackupName(const std::string& fileName) { return fileName + ".bak"; }
    // The error of a folder that stands where a file should be.
    static const char* const kFolderInPlace;

private:
    int Find(const std::string& fileName) const;
    void Note(TNotedFile file);
    std::vector<TNotedFile> noted_;
};
