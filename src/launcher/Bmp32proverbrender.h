#pragma once
// The proverb renderer: the proverb's text and origin word-wrapped at the options'
// rectangle width, placed as a block at one of nine positions of the bitmap and drawn
// line by line, plain or with a shadow. TBmp32ProverbRenderForm is made for one render
// and never shown: its two memos do the word wrapping.
#include <string>
#include <vector>

#include "Bitmap32.h"
#include "Forms.h"
#include "Graphics.h"
#include "Memo.h"
#include "Proverboptions.h"
#include "Proverbrec.h"
#include "Renderlayout.h"

// The most bytes of a proverb's text and of its origin that are laid out; a longer
// text (a scheme file written by hand or by another program) is drawn cut there, never
// inside a line break or a double-byte character. An edit control lays a long text out
// in time that grows with its square (Wine's takes seconds for 16 KB), so the bound keeps
// a render to a moment whatever the scheme holds. Ten times what the settings window's
// boxes take by typing (400 and 200 characters, at most two bytes each), so that every
// text a user typed is drawn whole.
constexpr int kProverbTextLayoutLimit = 4000;
constexpr int kProverbOriginLayoutLimit = 2000;

class TBmp32ProverbRenderForm : public classlib::TForm {
public:
    explicit TBmp32ProverbRenderForm(classlib::TComponent* owner);

    classlib::TMemo* TextMemo;
    classlib::TMemo* OriginMemo;  // right-justified

    // Wraps text and origin (the origin only with ShowOrigin), each cut at its layout
    // limit, and returns the placed proverb block; the wrapped lines stay for the drawing.
    classlib::TRect LayoutProverb(const bitmap32::TBitmap32& bitmap, const CProverbRec& proverb,
                                  const CProverbOptions& options);
    // Draw the lines that LayoutProverb left into the block: plain, or each line first
    // in the shadow colour moved by the shadow distance, then in its font's colour.
    void DrawProverbText(bitmap32::TBitmap32& bitmap, const CProverbRec& proverb, const classlib::TRect& block,
                         const CProverbOptions& options);
    void DrawProverbTextShadowed(bitmap32::TBitmap32& bitmap, const CProverbRec& proverb,
                                 const classlib::TRect& block, const CProverbOptions& options);

    // The lines of the last layout: the memo's lines, where the control left one wider
    // than its wrapping width (it does not wrap at all below about one character's
    // width) broken further so that each holds at least one character.
    const std::vector<std::string>& TextLines() const { return textLines_; }
    const std::vector<std::string>& OriginLines() const { return originLines_; }

private:
    void DrawLines(bitmap32::TBitmap32& bitmap, const classlib::TRect& block, const CProverbOptions& options,
                   bool shadowed);

    std::vector<std::string> textLines_;
    std::vector<std::string> originLines_;
};

// Draws the proverb onto the bitmap. The form made for it is owned by owner (which may be
// null) and freed before the call returns, also when the render raises.
void RenderProverb(classlib::TComponent* owner, bitmap32::TBitmap32& bitmap, const CProverbRec& proverb,
                   const CProverbOptions& options);
// The same on a class-library bitmap, through a 32-bit copy; the bitmap becomes pf32bit.
void RenderProverbToBitmap(classlib::TComponent* owner, classlib::TBitmap& bitmap, const CProverbRec& proverb,
                           const CProverbOptions& options);
