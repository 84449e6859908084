/*
 * LayoutProverb has the form's memos wrap the text and origin into textLines_ and originLines_,
 * measures those lines and places the block. The drawing calls re-measure the same lines from the
 * same options to get each line's position. They must therefore follow a LayoutProverb on the same
 * form and options. RenderProverb keeps that order on a form made for one call, and
 * RenderProverbToBitmap wraps it for class-library bitmaps.
 */
#include "Bmp32proverbrender.h"

using bitmap32::TBitmap32;
using classlib::TRect;

namespace {

// The widths and line heights of the laid-out lines in their fonts, measured on a
// class-library canvas.
CProverbMeasures Measure(const std::vector<std::string>& textLines, const std::vector<std::string>& originLines,
                         const CProverbOptions& options) {
    CProverbMeasures m;
    // A bare bitmap only provides a canvas to measure on; nothing is drawn on it.
    classlib::TBitmap measuring;
    classlib::TCanvas& canvas = measuring.Canvas();
    canvas.Font = options.TextFont;
    // "Wg" has a capital and a descender, so the height covers both.
    m.TextLineHeight = canvas.TextHeight("Wg");
    for (const std::string& line : textLines) m.TextWidths.push_back(canvas.TextWidth(line));
    // Without ShowOrigin the origin widths stay empty and the origin line height stays as
    // CProverbMeasures sets it.
    if (options.ShowOrigin) {
        canvas.Font = options.OriginFont;
        m.OriginLineHeight = canvas.TextHeight("Wg");
        for (const std::string& line : originLines) m.OriginWidths.push_back(canvas.TextWidth(line));
    }
    return m;
}

// The part of text that is laid out: at most limit bytes as the memo holds them (its
// line breaks made CR LF first), cut between whole characters.
std::string LaidOutPart(const std::string& text, int limit) {
    // Only the start can be laid out: a long text is not copied whole.
    const std::string start = text.substr(0, static_cast<size_t>(limit) + 1);
    // One byte past the limit is kept before line breaks become CR LF, which may lengthen the
    // text. Part then cuts the result back to at most limit bytes.
    return classlib::TLongText::Part(classlib::TMemo::NormalizeLineBreaks(start), limit);
}

// The memo's lines after wrapping the text's laid-out part at width in font.
std::vector<std::string> WrapInMemo(classlib::TMemo& memo, const std::string& text, int limit, int width,
                                    const classlib::TFont& font) {
    // Width and font are set before the text and the lines are read after it, so the lines are
    // wrapped for this call's width and font.
    memo.Clear();
    memo.SetWidth(width);
    memo.SetFont(font);
    memo.SetText(LaidOutPart(text, limit));
    classlib::TBitmap measuring;
    classlib::TCanvas& canvas = measuring.Canvas();
    canvas.Font = font;
    // The canvas measures in the memo's font, so FitLinesToWidth judges widths as the memo lays
    // them out.
    return FitLinesToWidth(memo.Lines(), memo.WrapWidth(),
                           [&canvas](const std::string& s) { return canvas.TextWidth(s); });
}

}  // namespace

// Never shown: its memos only wrap the text.
TBmp32ProverbRenderForm::TBmp32ProverbRenderForm(classlib::TComponent* owner)
    : TForm(owner, "TBmp32ProverbRenderForm", NeverShown{}) {
    // Both memos start at the default width; WrapInMemo sets each to options.RectWidth for every
    // layout.
    TextMemo = new classlib::TMemo(this);
    TextMemo->SetBounds(8, 8, CProverbOptions::kDefaultRectWidth, 89);
    OriginMemo = new classlib::TMemo(this, classlib::taRightJustify);
    OriginMemo->SetBounds(8, 104, CProverbOptions::kDefaultRectWidth, 89);
}

TRect TBmp32ProverbRenderForm::LayoutProverb(const TBitmap32& bitmap, const CProverbRec& proverb,
                                             const CProverbOptions& options) {
    // The lines are kept in members because the drawing calls get only the block and rebuild
    // positions from these lines.
    textLines_ = WrapInMemo(*TextMemo, proverb.Text, kProverbTextLayoutLimit, options.RectWidth, options.TextFont);
    // Cleared so that with ShowOrigin off, no origin lines from an earlier layout reach the
    // drawing.
    originLines_.clear();
    if (options.ShowOrigin)
        originLines_ =
            WrapInMemo(*OriginMemo, proverb.Origin, kProverbOriginLayoutLimit, options.RectWidth, options.OriginFont);
    return ProverbBlock(bitmap.Width(), bitmap.Height(), Measure(textLines_, originLines_, options), options);
}

void TBmp32ProverbRenderForm::DrawProverbText(TBitmap32& bitmap, const CProverbRec&, const TRect& block,
                                              const CProverbOptions& options) {
    DrawLines(bitmap, block, options, false);
}

void TBmp32ProverbRenderForm::DrawProverbTextShadowed(TBitmap32& bitmap, const CProverbRec&, const TRect& block,
                                                      const CProverbOptions& options) {
    DrawLines(bitmap, block, options, true);
}

void TBmp32ProverbRenderForm::DrawLines(TBitmap32& bitmap, const TRect& block, const CProverbOptions& options,
                                        bool shadowed) {
    // Built from the same block and the same measures as the layout, so each line lands inside the
    // block LayoutProverb sized.
    const CProverbLayout layout = ProverbLinePositions(block, Measure(textLines_, originLines_, options), options);
    // Passed to every RenderText call, for shadows and text alike.
    const int level = options.AntiAlias ? 2 : 0;
    const CShadowEffect& shadow = options.ProverbEffect.ShadowEffect;
    const bitmap32::TColor32 shadowColor = bitmap32::Color32(shadow.ShadowColor);
    auto draw = [&](const std::vector<std::string>& lines, const std::vector<classlib::TPoint>& at,
                    const classlib::TFont& font) {
        bitmap.Font = font;
        const bitmap32::TColor32 color = bitmap32::Color32(font.Color);
        // Stops at the shorter of lines and positions, so any line without a position is not
        // drawn.
        for (size_t i = 0; i < lines.size() && i < at.size(); ++i) {
            // The shadow goes first so that the text in its own colour lies over it. For example,
            // a line at (100, 40) with distance 3 has its shadow at (103, 43).
            if (shadowed) {
                // In 64 bits: a distance from a hand-edited file may be anything.
                bitmap.RenderText(ClampRenderCoordinate(static_cast<long long>(at[i].x) + shadow.ShadowDistance),
                                  ClampRenderCoordinate(static_cast<long long>(at[i].y) + shadow.ShadowDistance),
                                  lines[i], level, shadowColor);
            }
            bitmap.RenderText(at[i].x, at[i].y, lines[i], level, color);
        }
    };
    // bitmap.Font is set on each call of draw, so the origin's font replaces the text's and stays
    // on the bitmap afterwards.
    draw(textLines_, layout.TextLines, options.TextFont);
    if (options.ShowOrigin) draw(originLines_, layout.OriginLines, options.OriginFont);
}

void RenderProverb(classlib::TComponent* owner, TBitmap32& bitmap, const CProverbRec& proverb,
                   const CProverbOptions& options) {
    classlib::Owned<TBmp32ProverbRenderForm> form = classlib::MakeOwned<TBmp32ProverbRenderForm>(owner);
    const TRect block = form->LayoutProverb(bitmap, proverb, options);
    CProverbEffect effect;
    effect.Assign(options.ProverbEffect);
    // Every effect type other than peShadow draws plain.
    if (effect.Type == CProverbEffect::peShadow) form->DrawProverbTextShadowed(bitmap, proverb, block, options);
    else form->DrawProverbText(bitmap, proverb, block, options);
}

void RenderProverbToBitmap(classlib::TComponent* owner, classlib::TBitmap& bitmap, const CProverbRec& proverb,
                           const CProverbOptions& options) {
    TBitmap32 work;
    work.Assign(bitmap);
    RenderProverb(owner, work, proverb, options);
    // If the render throws, this copy back never runs and the bitmap keeps its old pixels.
    work.AssignTo(bitmap);
}
