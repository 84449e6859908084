#include "Commandlauncher.h"

#include "Bmp32calendarrender.h"
#include "Bmp32proverbrender.h"
#include "Commandlist.h"
#include "Changeschedule.h"
#include "Desktopctrl.h"
#include "Emailcheck.h"
#include "Exceptions.h"
#include "Files.h"
#include "Fittedpicture.h"
#include "Functions.h"
#include "Gr32utils.h"
#include "Graphics.h"
#include "Prjenv.h"
#include "Random.h"
#include "Registry.h"
#include "Stagelog.h"
#include "Stringmap.h"
#include "Strings.h"
#include "Wallpaperstyle.h"
#include "Wallpaperutils.h"
#include "Xgraphics.h"
#include "Xmlserialize.h"

using bitmap32::TBitmap32;
using classlib::TDateTime;

namespace {

const char kNoImageText[] =
    "Can't locate any specified wallpaper image files.\n"
    "These images may no longer exist in the original folder\n"
    "when it is recorded.\n"
    "\n"
    "Please remove them and add new wallpaper images in\n"
    "\"Zelvo! config\" program.";

const char kCalendarErrorText[] =
    "Calendar render exception!\n"
    "This error may caused by too large text font used in calendar.\n"
    "\n"
    "Please try to use smaller font.";

// Every box of the commands: a warning beep and a modal error box with OK.
void CommandError(const std::string& text) { ShowErrorBox(text, true); }

// A picture that could not be built: the command's text, the picture's name and
// why its reader refused it.
void BuildFailure(const std::string& imageName, const std::string& reason) {
    CommandError("Build wallpaper image failure.\n\"" + imageName + "\"\n" + reason + "\n");
}

bool HasGlassPane(const std::string& name) { return !name.empty() && name != "(None)"; }

}  // namespace

TCommandLauncherForm::TCommandLauncherForm(classlib::TComponent* owner)
    : classlib::TForm(owner, "TCommandLauncherForm"),
      LastImgChgDateTime(classlib::Now()),
      LastPvbChgDateTime(LastImgChgDateTime) {
    SetCaption("Command Launcher");
    SetBorderStyle(classlib::bsSingle);
    SetBorderIcons(0);
    classlib::TFont font;
    font.Name = "MS Sans Serif";
    font.Size = 8;
    SetFont(font);
    SetClientSize(312, 73);

    Label1 = new classlib::TLabel(this);
    classlib::TFont bold = Font();
    bold.Style.Include(classlib::fsBold);
    Label1->SetFont(bold);
    Label1->SetCaption("Current task in progress:");
    Label1->SetBounds(8, 8, Label1->Width(), Label1->Height());

    ProgressLabel = new classlib::TLabel(this);
    ProgressLabel->SetAutoSize(false);
    ProgressLabel->SetCaption("Preparing...");
    ProgressLabel->SetBounds(8, 32, 297, 13);

    ProgressBar = new classlib::TProgressBar(this);
    ProgressBar->SetBounds(8, 48, 297, 17);
    ProgressBar->SetRange(0, 100);

    OnCreate = [this](classlib::TObject* sender) { FormCreate(sender); };
}

TCommandLauncherForm::~TCommandLauncherForm() = default;

void TCommandLauncherForm::FormCreate(classlib::TObject*) {
    ImageChanged = false;
    // From here on relative image and pane names resolve against the install folder.
    classlib::SetCurrentDir(PrjEnv->GetInstallFolder());
    // Read once per form; a missing file leaves the defaults.
    LoadConfigFile(ZelvoOptions, PrjEnv->GetZelvoOptionsFile());
}

void TCommandLauncherForm::LoadConfigFile(AXMLSerializable& object, const std::string& fileName) {
    if (object.LoadFromXMLFile(fileName)) return;
    // The error text is this load's: a failed load always writes it.
    if (classlib::FileExists(fileName) && IsFileReadFailure(object.ErrMsg.Text)) CommandError(object.ErrMsg.Text);
}

SIZE TCommandLauncherForm::DesktopSize() const {
    return SIZE{GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

void TCommandLauncherForm::RunCommands(const CCommandList& list) {
    ReadState();
    if (!ZelvoOptions.HideChangerOnRun) {
        const SIZE desktop = SIZE{GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
        SetBounds((desktop.cx - Width()) / 2, (desktop.cy - Height()) / 2, Width(), Height());
        SetVisible(true);
        Repaint();
    }
    ShowProgress("Preparing...", 0);
    for (int i = 0; i < list.Count(); ++i) {
        const CCommandObject& command = *list.ItemAt(i);
        const auto is = [&](const char* name) { return classlib::AnsiCompareText(command.Command, name) == 0; };
        if (is("ClearWallpaper"))
            ClearWallpaper();
        else if (is("SetWallpaper"))
            SetWallpaper(command.Parameters);
        else if (is("ChangePreview"))
            ChangePreview();
        else if (is("ChangeNow"))
            ChangeNow();
    }
    ShowProgress("Done!", 100);
    WriteState();
}

void TCommandLauncherForm::ShowProgress(const std::string& text, int percent) {
    classlib::StageMark(text.c_str());
    if (!Visible()) return;
    ProgressLabel->SetCaption(text);
    ProgressBar->SetPosition(percent);
    // No message loop runs: the window and its controls are painted here and now.
    Invalidate();
    Repaint();
}

void TCommandLauncherForm::ResetState() {
    LastImgChgDateTime = classlib::Now();
    LastPvbChgDateTime = LastImgChgDateTime;
    LastChgImgIndex = 1;
    LastChgPvbIndex = 1;
}

void TCommandLauncherForm::ReadState() {
    classlib::TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (!registry.OpenKey(kStateKey, true)) return;
    try {
        LastImgChgDateTime = registry.ReadFloat("LastImgChgDateTime");
        LastPvbChgDateTime = registry.ReadFloat("LastPvbChgDateTime");
        LastChgImgIndex = registry.ReadInteger("LastChgImgIndex");
        LastChgPvbIndex = registry.ReadInteger("LastChgPvbIndex");
        // A time that is no date would make every later run fail before the state
        // is written again: it counts as a value that cannot be read.
        if (!classlib::IsRepresentable(LastImgChgDateTime) || !classlib::IsRepresentable(LastPvbChgDateTime))
            ResetState();
    } catch (const classlib::Exception&) {
        ResetState();
    }
}

void TCommandLauncherForm::WriteState() {
    classlib::TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (!registry.OpenKey(kStateKey, true)) return;
    registry.WriteFloat("LastImgChgDateTime", LastImgChgDateTime);
    registry.WriteFloat("LastPvbChgDateTime", LastPvbChgDateTime);
    registry.WriteInteger("LastChgImgIndex", LastChgImgIndex);
    registry.WriteInteger("LastChgPvbIndex", LastChgPvbIndex);
}

void TCommandLauncherForm::ClearWallpaper() {
    ShowProgress("Execute command [ClearWallpaper]...", 60);
    kx::win::CWallpaperUtils::GetInstance().ClearWallpaper();
}

void TCommandLauncherForm::SetWallpaper(const CStringMap& parameters) {
    ShowProgress("Execute command [SetWallpaper]...", 10);
    std::string image, styleText, bkgColor;
    if (!parameters.Lookup("IMAGE", image) || !parameters.Lookup("STYLE", styleText) ||
        !parameters.Lookup("BKGCOLOR", bkgColor)) {
        CommandError("Get param error.\n");
        return;
    }
    // Relative names resolve against the current directory, the install folder.
    const std::string imageFile = ExistingOrInInstallFolder(image, PrjEnv->GetInstallFolder());
    if (!classlib::FileExists(imageFile)) {
        CommandError("Image file does not exist error.\n\"" + image + "\"\n");
        return;
    }
    const classlib::TColor color = HexStrToColor(bkgColor);
    // A word that names no style leaves AUTO.
    CWallpaperStyleEx style;
    style.Value = CWallpaperStyleEx::wsAuto;
    style.FromString(styleText);

    ShowProgress("Building wallpaper image...", 30);
    if (!BuildWallpaper(imageFile, color, style)) {
        BuildFailure(image, BuildError);
        return;
    }
    ShowProgress("Setting desktopo wallpaper...", 80);
    if (!SetWallpaperImage()) {
        CommandError("Could not set wallpaper image error.\n");
        return;
    }
    ShowProgress("Setting desktop effects...", 95);
    ApplyDesktopEffects();
}

void TCommandLauncherForm::ReadConfiguration(bool mailFiles) {
    const CPrjEnv& env = *PrjEnv;
    LoadConfigFile(ImageOptions, env.GetImageOptionsFile());
    if (!ImageOptions.SchemeName.empty()) LoadConfigFile(ImageSet, env.GetImageSchemeFile(ImageOptions.SchemeName));
    LoadConfigFile(ProverbOptions, env.GetProverbOptionsFile());
    if (!ProverbOptions.SchemeName.empty())
        LoadConfigFile(ProverbSet, env.GetProverbSchemeFile(ProverbOptions.SchemeName));
    LoadConfigFile(CalendarOptions, env.GetCalendarOptionsFile());
    if (mailFiles) {
        LoadConfigFile(EmailAcntSet, env.GetEmailAccountsFile());
        LoadConfigFile(EmailChkOptions, env.GetEmailCheckOptionsFile());
    }
}

void TCommandLauncherForm::ChangePreview() { ChangeWallpaper(true); }

void TCommandLauncherForm::ChangeNow() { ChangeWallpaper(false); }

// ChangePreview (forced: a new image and proverb whatever the schedules) and
// ChangeNow (by the schedules, then the mail check) share their steps; they differ
// in the percentages and in what a failed set does.
void TCommandLauncherForm::ChangeWallpaper(bool preview) {
    const auto percent = [preview](int previewPercent, int nowPercent) { return preview ? previewPercent : nowPercent; };
    ShowProgress("Reading config data...", 10);
    ReadConfiguration(!preview);

    ShowProgress("Check and select new wallpaper image...", 20);
    std::string imageFile;
    if (SelectImage(imageFile, preview)) {
        ShowProgress("Building wallpaper image...", 30);
        if (BuildWallpaper(imageFile, ImageOptions.BkgColor, ImageOptions.WallpaperStyle)) {
            ShowProgress("Wallpaper image effect rendering...", percent(50, 40));
            ApplyGrayscale(WallpaperBitmap, ImageOptions.EnableGrayScale);

            ShowProgress("Glass pane effect rendering...", percent(60, 50));
            if (HasGlassPane(ImageOptions.GlassPaneName))
                ApplyGlassPane(WallpaperBitmap,
                               PrjEnv->GetGlassPaneFolder() + ImageOptions.GlassPaneName + PrjEnv->GetGlassPaneExt(),
                               ImageOptions.Alpha);

            ShowProgress("Proverb rendering...", percent(70, 60));
            CProverbRec proverb;
            if (SelectProverb(proverb, preview)) DrawProverb(WallpaperBitmap, proverb);

            ShowProgress("Calendar rendering...", percent(80, 70));
            DrawCalendar(WallpaperBitmap);

            ShowProgress("Setting wallpaper...", percent(90, 80));
            if (!SetWallpaperImage() && preview) {
                CommandError("Could not set wallpaper image error.\n");
                return;
            }
        } else {
            BuildFailure(imageFile, BuildError);
        }
    }
    ShowProgress("Setting desktop icon effects...", percent(95, 90));
    ApplyDesktopEffects();
    if (preview) return;

    ShowProgress("Email checking...", 95);
    if (ZelvoOptions.HideWhenCheckEmail) Hide();
    CheckEmail();
}

bool TCommandLauncherForm::SelectImage(std::string& imageFileName, bool force) {
    if (!ZelvoOptions.EnableWallpaperChanger) return false;
    const bool due = force || IsChangeDue(ImageOptions.ChangeFrequency, classlib::Date(), LastImgChgDateTime, true);
    const int count = ImageSet.Count();
    if (count == 0) return false;
    if (!due) {
        // The current image stays while its file is there.
        const CImageRec* current = ImageSet.ItemAt(LastChgImgIndex);
        if (current && classlib::FileExists(current->ImageFileName)) {
            imageFileName = current->ImageFileName;
            return true;
        }
    }

    // Each try moves the state, also one that then finds no file.
    const auto tried = [this](int index) {
        LastImgChgDateTime = classlib::Now();
        LastChgImgIndex = index;
    };
    const auto nameAt = [this](int index) { return ImageSet.ItemAt(index)->ImageFileName; };
    int index = LastChgImgIndex;
    std::string file;
    if (FindNextImageFile(LastChgImgIndex, count, ImageOptions.ChangeOrder.Value, PrjEnv->GetInstallFolder(), nameAt,
                          tried, index, file)) {
        ImageChanged = true;
        imageFileName = file;
        return true;
    }
    CommandError(kNoImageText);
    return false;
}

bool TCommandLauncherForm::SelectProverb(CProverbRec& proverb, bool force) {
    if (!ZelvoOptions.EnableWallpaperChanger || !ZelvoOptions.EnableProverbRender) return false;
    const bool due =
        force || IsChangeDue(ProverbOptions.ChangeFrequency, classlib::Date(), LastPvbChgDateTime, ImageChanged);
    const int count = ProverbSet.Count();
    if (count == 0) return false;
    if (due) {
        const std::uint32_t order = ProverbOptions.ChangeOrder.Value;
        LastChgPvbIndex = NextIndex(LastChgPvbIndex, count, order,
                                    NextIndexTakesRandom(count, order) ? classlib::RandomValue() : 0);
        LastPvbChgDateTime = classlib::Now();
    }
    // A stored index beyond a shorter set draws what the record holds (empty).
    if (const CProverbRec* current = ProverbSet.ItemAt(LastChgPvbIndex)) {
        proverb.Text = current->Text;
        proverb.Origin = current->Origin;
    }
    return true;
}

bool TCommandLauncherForm::BuildWallpaper(const std::string& imageFileName, classlib::TColor bkgColor,
                                          const CWallpaperStyleEx& style) {
    // A JPEG photo goes from its file into the wallpaper through its fit, decoded no
    // larger than it shows; the other formats are loaded whole first. A picture that
    // does not load leaves the wallpaper's size and, for the other formats, its pixels.
    return FitPictureFile(imageFileName, bitmap32::Color32(bkgColor), style.Value, DesktopSize(), WallpaperBitmap,
                          BuildError);
}

bool TCommandLauncherForm::ApplyGrayscale(TBitmap32& bitmap, bool enable) {
    if (!enable) return false;
    kx::graph::CGr32Utils::GetInstance().ToGrayscale(bitmap, bitmap);
    return true;
}

void TCommandLauncherForm::ApplyGlassPane(TBitmap32& bitmap, const std::string& paneFileName, int alpha) {
    TBitmap32 pane;
    kx::graph::CGr32Utils& utils = kx::graph::CGr32Utils::GetInstance();
    // A pane that does not load leaves the picture as it is.
    if (utils.LoadImageFile(paneFileName, pane, true)) utils.BlendIntensityMask(bitmap, pane, bitmap, alpha);
}

bool TCommandLauncherForm::DrawProverb(TBitmap32& bitmap, const CProverbRec& proverb) {
    // Nothing is caught here: an exception of the drawing ends the run.
    RenderProverb(this, bitmap, proverb, ProverbOptions);
    return true;
}

void TCommandLauncherForm::DrawCalendar(TBitmap32& bitmap) {
    if (!ZelvoOptions.EnableWallpaperChanger || !ZelvoOptions.EnableCalendarRender) return;
    // The renderer shows this form just outside the desktop when it is hidden.
    try {
        CBmp32CalendarRender render(this);
        render.Render(bitmap, CalendarOptions);
    } catch (const classlib::Exception&) {
        // A calendar too large to draw, say: the wallpaper keeps what was drawn
        // before and the command goes on. Anything else ends the run.
        CommandError(kCalendarErrorText);
    }
}

bool TCommandLauncherForm::CheckEmail() {
    return RunEmailCheck(ZelvoOptions.EnableEmailChecker, EmailChkOptions, EmailAcntSet, this);
}

bool TCommandLauncherForm::SetWallpaperImage() {
    const std::string tempFile = PrjEnv->GetInstallFolder() + kTempImageName;
    // Gone afterwards whatever happens, also when writing it raised half-way.
    struct RemoveFile {
        const std::string& name;
        ~RemoveFile() { classlib::DeleteFile(name); }
    } remove{tempFile};
    // Written straight from the wallpaper in large pieces: no second copy of the picture.
    WallpaperBitmap.SaveToBmpFile(tempFile);
    // The picture already has the desktop's size.
    return kx::win::CWallpaperUtils::GetInstance().SetWallpaper(tempFile, kx::win::CWallpaperStyle(kx::win::CWallpaperStyle::wsCenter));
}

bool TCommandLauncherForm::ApplyDesktopEffects() {
    if (!ZelvoOptions.EnableDesktopOptions) return false;
    kx::win::CDesktopCtrl* desktop = kx::win::CDesktopCtrl::GetInstance();
    if (!desktop) return false;
    desktop->ShowIcons(!ZelvoOptions.HideDesktopIcons);
    desktop->ShowProgman(ZelvoOptions.EnableDesktop);
    desktop->SetIconTextColor(ZelvoOptions.IconTextForColor);
    desktop->SetIconTextBkColor(ZelvoOptions.IconTextBkgColor);
    if (ZelvoOptions.TransparentIconText) desktop->SetIconTextTransparent(true);
    return true;
}
