#pragma once
// The stored text of an edit box that may be longer than the user may type into it
// (its MaxLength). An edit control lays a long text out slowly (Wine's multi-line one
// in time quadratic in it: a 256 KB text never shows), so the box shows only the
// first MaxLength characters; until the user types into it, the box's text is still
// the whole one stored, so that it goes back unchanged.
#include <windows.h>

#include <string>

namespace classlib {

class TLongText {
public:
    // The part of text to show in a box of that limit (0: no limit, all of it), and
    // remembers the whole text when that is cut. A cut never splits a line break
    // (CR LF) or a double-byte character.
    std::string Show(const std::string& text, int limit);
    bool Cut() const { return cut_; }
    const std::string& Whole() const { return whole_; }
    // The user typed: the box's own text counts from now on.
    void Drop();

    // The first limit characters of text, cut as Show cuts; double-byte characters
    // are those of the code page (the system's by default).
    static std::string Part(const std::string& text, int limit, UINT codePage = CP_ACP);

private:
    std::string whole_;
    bool cut_ = false;
};

}  // namespace classlib
