// Drives a running settings window from outside, as a user would, for the demo's
// screenshots:
//   zelvo-settings-driver [--timeout MS] STEP...
// Steps, run in order:
//   wait                  until the window "Zelvo! config" shows; meanwhile a box of
//                         its process is answered by the --answer rules
//   --answer TEXT BUTTON  a rule: a box whose text begins with TEXT gets BUTTON
//   page CAPTION          clicks that page button by mouse messages and waits until
//                         the title shows its page
//   tab INDEX[/INDEX]...  turns the page's own tabs (the largest visible tab control)
//                         to the tab of that index, as the keyboard does, and waits
//                         until it shows; each further index turns the largest tab
//                         control inside the tab shown
//   type INDEX TEXT       types TEXT, key by key, into the visible edit box of that
//                         index (0 first, in the window's tab order)
//   rect                  prints the window's rectangle as "window WxH+X+Y"
//   close                 WM_CLOSE, then waits until the window is gone
// Ends with 0 when every step was done, 1 when one failed (its reason on stderr),
// 2 on a bad command line.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Framelayout.h"
#include "Outsidewindow.h"
#include "Strings.h"

namespace {

const char kTitle[] = "Zelvo! config";

struct Answer {
    std::string text, button;
};

struct Driver {
    DWORD timeout = 30000;
    std::vector<Answer> answers;
    HWND window = nullptr;
    DWORD process = 0;
};

bool Fail(const std::string& reason) {
    std::fprintf(stderr, "zelvo-settings-driver: %s\n", reason.c_str());
    return false;
}

using outsidewindow::ClassOf;
using outsidewindow::TextOf;

// "&Yes" -> "Yes", "&&" -> "&".
std::string Unaccelerated(const std::string& caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') ++i;
        if (i < caption.size()) out += caption[i];
    }
    return out;
}

// Visible top-level windows of the class (any class for "") and of the process (any
// for 0).
std::vector<HWND> TopWindows(const std::string& cls, DWORD process) {
    struct Ctx {
        std::string cls;
        DWORD process;
        std::vector<HWND> found;
    } ctx{cls, process, {}};
    EnumWindows(
        [](HWND w, LPARAM p) -> BOOL {
            auto* c = reinterpret_cast<Ctx*>(p);
            DWORD pid = 0;
            GetWindowThreadProcessId(w, &pid);
            if (IsWindowVisible(w) && (!c->process || pid == c->process) && (c->cls.empty() || ClassOf(w) == c->cls))
                c->found.push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&ctx));
    return ctx.found;
}

// The static texts of a box joined by "\n", and its buttons.
void ReadBox(HWND box, std::string& text, std::vector<HWND>& buttons) {
    struct Ctx {
        std::string* text;
        std::vector<HWND>* buttons;
    } ctx{&text, &buttons};
    EnumChildWindows(
        box,
        [](HWND w, LPARAM p) -> BOOL {
            auto* c = reinterpret_cast<Ctx*>(p);
            const std::string cls = classlib::UpperCase(ClassOf(w));
            if (cls == "STATIC") {
                const std::string t = TextOf(w);
                if (!t.empty()) *c->text += (c->text->empty() ? "" : "\n") + t;
            } else if (cls == "BUTTON") {
                c->buttons->push_back(w);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&ctx));
}

// Answers the boxes of the settings process that a rule names; true when one was.
bool AnswerBoxes(const Driver& d, DWORD process) {
    bool answered = false;
    for (HWND box : TopWindows("#32770", process)) {
        std::string text;
        std::vector<HWND> buttons;
        ReadBox(box, text, buttons);
        for (const Answer& a : d.answers) {
            if (text.compare(0, a.text.size(), a.text) != 0) continue;
            for (HWND b : buttons)
                if (classlib::SameText(Unaccelerated(TextOf(b)), a.button)) {
                    PostMessageA(GetParent(b), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(b), BN_CLICKED),
                                 reinterpret_cast<LPARAM>(b));
                    std::printf("answered \"%s\" with %s\n", a.text.c_str(), a.button.c_str());
                    answered = true;
                }
        }
    }
    return answered;
}

bool Wait(Driver& d) {
    const ULONGLONG start = GetTickCount64();
    while (GetTickCount64() - start < d.timeout) {
        HWND w = FindWindowA(nullptr, kTitle);
        DWORD process = 0;
        if (w) GetWindowThreadProcessId(w, &process);
        if (w && IsWindowVisible(w) && !IsIconic(w) && TopWindows("#32770", process).empty()) {
            d.window = w;
            d.process = process;
            Sleep(500);  // let it paint
            return true;
        }
        // Boxes come before the window shows: look in every process.
        AnswerBoxes(d, 0);
        Sleep(100);
    }
    return Fail("the settings window did not show");
}

bool Page(Driver& d, const std::string& caption) {
    if (!d.window) return Fail("page: no window (wait first)");
    const int page = outsidewindow::PageOfCaption(caption);
    if (page < 0) return Fail("page: no page button \"" + caption + "\"");
    POINT at;
    HWND panel = outsidewindow::PageButtonTarget(d.window, page, at);
    if (!panel) return Fail("page: no button panel");
    outsidewindow::Click(panel, at);
    HWND title = outsidewindow::TitleOf(d.window);
    const std::string wanted = framelayout::kPageCaptions[page];
    const ULONGLONG start = GetTickCount64();
    while (GetTickCount64() - start < d.timeout) {
        if (title && TextOf(title) == wanted) {
            Sleep(300);
            std::printf("page %s\n", wanted.c_str());
            return true;
        }
        Sleep(50);
    }
    return Fail("page: the title did not turn to \"" + wanted + "\"");
}

// The largest visible tab control with tabs below a window, or null.
HWND LargestTabControl(HWND window) {
    struct Ctx {
        HWND found = nullptr;
        long area = 0;
    } ctx;
    EnumChildWindows(
        window,
        [](HWND w, LPARAM p) -> BOOL {
            auto* c = reinterpret_cast<Ctx*>(p);
            RECT r;
            if (!IsWindowVisible(w) || classlib::UpperCase(ClassOf(w)) != "SYSTABCONTROL32" ||
                SendMessageA(w, TCM_GETITEMCOUNT, 0, 0) <= 0 || !GetWindowRect(w, &r))
                return TRUE;
            const long area = (r.right - r.left) * (r.bottom - r.top);
            if (area > c->area) {
                c->area = area;
                c->found = w;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&ctx));
    return ctx.found;
}

bool Tab(Driver& d, const std::string& path) {
    if (!d.window) return Fail("tab: no window (wait first)");
    HWND inside = d.window;
    size_t from = 0;
    while (from <= path.size()) {
        const size_t slash = std::min(path.find('/', from), path.size());
        const std::string indexText = path.substr(from, slash - from);
        from = slash + 1;
        const int index = classlib::StrToIntDef(indexText, -1);
        HWND tabs = LargestTabControl(inside);
        if (!tabs) return Fail("tab: no tabs to turn to " + indexText);
        if (index < 0 || index >= SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0))
            return Fail("tab: no tab " + indexText);
        // As the keyboard picks a tab: the control tells its parent, which turns the page.
        SendMessageA(tabs, TCM_SETCURFOCUS, static_cast<WPARAM>(index), 0);
        const ULONGLONG start = GetTickCount64();
        while (SendMessageA(tabs, TCM_GETCURSEL, 0, 0) != index) {
            if (GetTickCount64() - start >= d.timeout) return Fail("tab: the tab " + indexText + " did not show");
            Sleep(50);
        }
        inside = tabs;  // its sheets are its children
    }
    Sleep(300);
    std::printf("tab %s\n", path.c_str());
    return true;
}

bool Type(const Driver& d, const std::string& indexText, const std::string& text) {
    if (!d.window) return Fail("type: no window (wait first)");
    struct Ctx {
        std::vector<HWND> edits;
    } ctx;
    EnumChildWindows(
        d.window,
        [](HWND w, LPARAM p) -> BOOL {
            if (IsWindowVisible(w) && classlib::UpperCase(ClassOf(w)) == "EDIT")
                reinterpret_cast<Ctx*>(p)->edits.push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&ctx));
    const int index = classlib::StrToIntDef(indexText, -1);
    if (index < 0 || index >= static_cast<int>(ctx.edits.size())) return Fail("type: no edit box " + indexText);
    for (char c : text) SendMessageA(ctx.edits[static_cast<size_t>(index)], WM_CHAR, static_cast<unsigned char>(c), 0);
    std::printf("typed into edit box %d\n", index);
    return true;
}

bool Rect(const Driver& d) {
    RECT r;
    if (!d.window || !GetWindowRect(d.window, &r)) return Fail("rect: no window");
    std::printf("window %ldx%ld+%ld+%ld\n", r.right - r.left, r.bottom - r.top, r.left, r.top);
    return true;
}

bool Close(Driver& d) {
    if (!d.window) return Fail("close: no window");
    PostMessageA(d.window, WM_CLOSE, 0, 0);
    const ULONGLONG start = GetTickCount64();
    while (GetTickCount64() - start < d.timeout) {
        if (!IsWindow(d.window)) {
            std::printf("closed\n");
            d.window = nullptr;
            return true;
        }
        Sleep(50);
    }
    return Fail("close: the window stays");
}

}  // namespace

int main() {
    Driver d;
    const int n = classlib::ParamCount();
    for (int i = 1; i <= n; ++i) {
        const std::string step = classlib::ParamStr(i);
        bool ok = true;
        if (step == "--timeout" && i < n)
            d.timeout = static_cast<DWORD>(classlib::StrToIntDef(classlib::ParamStr(++i), 30000));
        else if (step == "--answer" && i + 1 < n) {
            d.answers.push_back({classlib::ParamStr(i + 1), classlib::ParamStr(i + 2)});
            i += 2;
        } else if (step == "wait")
            ok = Wait(d);
        else if (step == "page" && i < n)
            ok = Page(d, classlib::ParamStr(++i));
        else if (step == "tab" && i < n)
            ok = Tab(d, classlib::ParamStr(++i));
        else if (step == "type" && i + 1 < n) {
            ok = Type(d, classlib::ParamStr(i + 1), classlib::ParamStr(i + 2));
            i += 2;
        } else if (step == "rect")
            ok = Rect(d);
        else if (step == "close")
            ok = Close(d);
        else {
            std::fprintf(stderr, "zelvo-settings-driver: bad step \"%s\"\n", step.c_str());
            return 2;
        }
        std::fflush(stdout);
        if (!ok) return 1;
    }
    return 0;
}
