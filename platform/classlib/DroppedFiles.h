#pragma once
// The names of a shell drop (WM_DROPFILES), read in one pass.
#include <windows.h>

#include <string>
#include <vector>

namespace classlib {

// Every name the drop holds, in order, as ANSI text (wide names converted as
// DragQueryFileA converts them). The block is walked once: DragQueryFileA seeks
// each name from the block's start, so a drop of n names read through it costs n²
// steps. A name cut short by the block's end is left out (it would name another
// file). A block that is not global memory (a program's own memory handed over as
// the drop, as DragQueryFileA takes it too) is read up to the end of its readable
// memory. Does not free the drop.
std::vector<std::string> DroppedFileNames(HDROP drop);

}  // namespace classlib
