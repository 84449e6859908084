// Drives a running settings window from outside, as a user would, for the demo's
// screenshots:
//   zelvo-settings-driver [--timeout MS] STEP...
// Steps, run in order:
//   wait                  until the window "Zelvo! config" shows; meanwhile a box of
//                         its process is answered by the --answer rules
//   --answer TEXT BUTTON  a rule: a box whose text begins with TEXT gets BUTTON
//   page CAPTION          clicks that page button by mouse messages and waits until
//                         the title shows its page
//   rect                  prints the window's rectangle as "window WxH+X+Y"
//   close                 WM_CLOSE, then waits until the window is gone
// Ends with 0 when every step was done, 1 when one failed (its reason on stderr),
// 2 on a bad command line.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Framelayout.h"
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

std::string ClassOf(HWND w) {
    char name[256] = "";
    GetClassNameA(w, name, sizeof name);
    return name;
}

// The text the system keeps for a window (no message to a busy window).
std::string TextOf(HWND w) {
    char text[512] = "";
    GetWindowTextA(w, text, sizeof text);
    return text;
}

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

// The window below a point of the form's client area.
HWND ChildAt(HWND form, POINT client) {
    return ChildWindowFromPointEx(form, client, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
}

bool Page(Driver& d, const std::string& caption) {
    if (!d.window) return Fail("page: no window (wait first)");
    int page = -1;
    for (int i = 0; i < framelayout::kPageCount; ++i)
        if (classlib::SameText(caption, framelayout::kPageButtonCaptions[i])) page = i;
    if (page < 0) return Fail("page: no page button \"" + caption + "\"");
    POINT at{framelayout::kPageButtonLeft + framelayout::kPageButtonWidth / 2,
             framelayout::kPageButtonTop + page * framelayout::kPageButtonHeight +
                 framelayout::kPageButtonHeight / 2};
    HWND panel = ChildAt(d.window, at);
    if (!panel || panel == d.window) return Fail("page: no button panel");
    MapWindowPoints(d.window, panel, &at, 1);
    const LPARAM where = MAKELPARAM(at.x, at.y);
    PostMessageA(panel, WM_MOUSEMOVE, 0, where);
    PostMessageA(panel, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageA(panel, WM_LBUTTONUP, 0, where);
    POINT titleAt{framelayout::kPageButtonsPanelWidth + 20, framelayout::kTitleHeight / 2};
    HWND title = ChildAt(d.window, titleAt);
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
        else if (step == "rect")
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
