#pragma once
// TCommandLauncherForm: carries out a command list command by command behind a
// small progress window (ClearWallpaper, SetWallpaper, ChangePreview, ChangeNow),
// keeps the last-change state of images and proverbs in the registry between runs,
// and holds the work steps the commands share: choosing the image and proverb,
// composing the wallpaper, setting it and applying the desktop icon options.
//
// Made by Create/MakeOwned (its OnCreate reads the program options and makes the
// install folder the current directory), run once, freed by its creator. No message
// loop runs meanwhile: the window repaints itself after each step.
#include <windows.h>

#include <string>

#include "Bitmap32.h"
#include "Calendaroptions.h"
#include "ComCtrls.h"
#include "DateTime.h"
#include "Emailacntset.h"
#include "Emailchkoptions.h"
#include "Forms.h"
#include "Imageoptions.h"
#include "Imageset.h"
#include "Proverboptions.h"
#include "Proverbset.h"
#include "StdCtrls.h"
#include "Wallpaperstyleex.h"
#include "Zelvooptions.h"

class CCommandList;
class CStringMap;

class TCommandLauncherForm : public classlib::TForm {
public:
    explicit TCommandLauncherForm(classlib::TComponent* owner);
    ~TCommandLauncherForm() override;

    // ReadState, the window unless the options hide it, every known command in
    // order, "Done!", WriteState. An exception ends the run at once (no "Done!",
    // no WriteState) and reaches the caller.
    void RunCommands(const CCommandList& list);
    // Label and bar, repainted at once; nothing while the window is hidden.
    virtual void ShowProgress(const std::string& text, int percent);
    // HKCU "Software\Brenlow\Zelvo\CommandLauncher": the two times as 8-byte
    // REG_BINARY doubles, the two indices as REG_DWORD. Any value that cannot be
    // read, or a time that is no date, resets all four to now, now, 1, 1.
    void ReadState();
    // Raises when a value cannot be written.
    virtual void WriteState();

    // The commands.
    void ClearWallpaper();
    void SetWallpaper(const CStringMap& parameters);  // IMAGE, STYLE, BKGCOLOR
    void ChangePreview();                             // a new image and proverb now
    void ChangeNow();                                 // by the schedules, then the mail check

    // Image and proverb choice; they move the launcher state.
    bool SelectImage(std::string& imageFileName, bool force);
    bool SelectProverb(CProverbRec& proverb, bool force);

    // Wallpaper composition on the form's bitmaps. A JPEG file is decoded straight
    // into WallpaperBitmap through its fit (Fittedpicture); after a failed build the
    // wallpaper may have changed.
    // BuildError says why a build failed (the reader's or the decoder's message).
    bool BuildWallpaper(const std::string& imageFileName, classlib::TColor bkgColor, const CWallpaperStyleEx& style);
    bool ApplyGrayscale(bitmap32::TBitmap32& bitmap, bool enable);
    void ApplyGlassPane(bitmap32::TBitmap32& bitmap, const std::string& paneFileName, int alpha);
    bool DrawProverb(bitmap32::TBitmap32& bitmap, const CProverbRec& proverb);
    void DrawCalendar(bitmap32::TBitmap32& bitmap);
    // The mail step (Emailcheck): false when it is off; a failing account ends
    // neither the step nor the run.
    bool CheckEmail();

    // WallpaperBitmap saved as the install folder's "TmpWPImg.BMP", set as the
    // wallpaper and the file deleted again.
    bool SetWallpaperImage();
    bool ApplyDesktopEffects();

    classlib::TLabel* Label1 = nullptr;
    classlib::TLabel* ProgressLabel = nullptr;
    classlib::TProgressBar* ProgressBar = nullptr;

    bitmap32::TBitmap32 WallpaperBitmap;  // the wallpaper at desktop size
    bool ImageChanged = false;  // SelectImage picked a new image in this form's life
    std::string BuildError;     // why the last BuildWallpaper failed
    CImageSet ImageSet;
    CImageOptions ImageOptions;
    CProverbSet ProverbSet;
    CProverbOptions ProverbOptions;
    CCalendarOptions CalendarOptions;
    CEmailAcntSet EmailAcntSet;
    CEmailChkOptions EmailChkOptions;
    CZelvoOptions ZelvoOptions;

    classlib::TDateTime LastImgChgDateTime;
    classlib::TDateTime LastPvbChgDateTime;
    int LastChgImgIndex = 1;
    int LastChgPvbIndex = 1;

    static constexpr const char* kStateKey = "Software\\Brenlow\\Zelvo\\CommandLauncher";
    static constexpr const char* kTempImageName = "TmpWPImg.BMP";

protected:
    // The size of the virtual desktop over all monitors, taken afresh at each build.
    virtual SIZE DesktopSize() const;

private:
    void FormCreate(classlib::TObject* sender);
    // Loads one option or scheme file. A missing file, or one whose text is refused,
    // leaves the object as it was, silently; a file that is there but cannot be read
    // (another program holds it past the load's wait) is told in an error box with the
    // load's reason, and the object is left as it was too.
    void LoadConfigFile(AXMLSerializable& object, const std::string& fileName);
    void ReadConfiguration(bool mailFiles);
    void ChangeWallpaper(bool preview);
    void ResetState();
};
