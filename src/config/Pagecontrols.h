#pragma once
// Small makers of the controls that the settings window's pages lay out: each made
// on its parent at its place, with its caption.
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "Buttons.h"
#include "StdCtrls.h"

namespace classlib {
class TListView;
class TPageControl;
class TTabSheet;
class TUpDown;
}  // namespace classlib

template <typename T>
T* Placed(T* control, int left, int top, int width, int height) {
    control->SetBounds(left, top, width, height);
    return control;
}

// A label of its text's size.
classlib::TLabel* MakeLabel(classlib::TControl* parent, int left, int top, const std::string& caption);
classlib::TGroupBox* MakeGroup(classlib::TControl* parent, int left, int top, int width, int height,
                               const std::string& caption);
// Checked as designed: before any handler is bound.
classlib::TCheckBox* MakeCheckBox(classlib::TControl* parent, int left, int top, int width,
                                  const std::string& caption, bool checked);
// A button 25 high; no hint for "".
classlib::TBitBtn* MakeButton(classlib::TControl* parent, int left, int top, int width, const std::string& caption,
                              const std::string& hint);
// A list's Up or Down speed button, 26 x 25, with its arrow glyph.
classlib::TSpeedButton* MakeArrowButton(classlib::TControl* parent, int left, int top, bool up,
                                        const std::string& hint);
// One of a group's nine place buttons, 24 x 24, with the place's glyph; its Tag is
// the place (0..8, row by row).
classlib::TSpeedButton* MakePositionButton(classlib::TControl* parent, int left, int top, int groupIndex, int place,
                                           const std::string& hint);
// A number box: the edit (at most maxLength characters; no hint for "") with its
// up-down at its right, holding min..max. The edit grows to the right where its
// width beside the up-down would not show maxLength digits whole.
std::pair<classlib::TEdit*, classlib::TUpDown*> MakeNumberBox(classlib::TControl* parent, int left, int top,
                                                             int width, int maxLength, int min, int max,
                                                             const std::string& hint);

// A page control with its tabs that fills its parent (a page's sheet) but for a
// margin of 4.
classlib::TPageControl* MakeSubPageControl(classlib::TControl* parent, const std::vector<std::string>& tabs);
// A page's record list at its place, with its columns (caption, width; -1 fills the rest).
classlib::TListView* MakeRecordList(classlib::TControl* parent, const RECT& place,
                                    const std::vector<std::pair<std::string, int>>& columns);
// Whether the sheet is the one the window shows: the active one of its page
// control, and so on up through the sheets that hold it.
bool SheetShowing(const classlib::TTabSheet* sheet);
