/*
 * Exercises the utility routines: hex parsing, message boxes, last-error reporting, a byte-wise
 * insertion sort and the freeing of blocks attached to string lists and pointer lists. The dialog
 * tests run under a ScopedApplication. A DialogAnswerer presses the named button and records each
 * box's caption, text, icon and buttons, so the checks read the box as it was shown. The error
 * tests set the thread's last error just before each call, because the routines read it from
 * there.
 */
#include "Xutils.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Application.h"
#include "DialogWatch.h"
#include "Exceptions.h"
#include "List.h"
#include "Seams.h"
#include "StringList.h"
#include "Strings.h"

using namespace testsupport;

TEST(Xutils, HexToIntCountsEveryOtherCharacterAsZeroAndWraps) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"ff", 255},
        {"FF", 255},
        {"0x10", 16},
        {"", 0},
        {"1G", 16},
        {"\xE9" "1", 1},
        {"7FFFFFFF", INT_MAX},
        {"80000000", INT_MIN},
        {"FFFFFFFF", -1},
        // Only the last eight characters count.
        {"123456789", 0x23456789},
        {"fffffffffffffffffffff", -1},
    };
    // Characters outside 0-9, a-f and A-F count as the digit zero, so "0x10" reads as 0,0,1,0 = 16
    // and "1G" as 0x10. Only 32 bits are kept: "80000000" wraps to INT_MIN, and leading digits
    // beyond eight shift out.
    for (const auto& c : cases) EXPECT_EQ(c.expected, HexToInt(c.text)) << c.text;
}

TEST(Xutils, BoxesCarryTheTitleTheirIconAndTheAnswer) {
    ScopedApplication app;
    classlib::Application->SetTitle("Zelvo box test");
    static const char kText[] = "Text of the box";
    // Each row shows a box and names the button to press. The results 6, 7 and 2 are the Win32
    // IDYES, IDNO and IDCANCEL, and boxes with no answer return 0 from their lambda. The caption
    // must be the title set on the application above.
    const struct {
        std::function<int()> show;
        const char* press;
        LPCSTR icon;
        std::vector<std::string> buttons;
        int result;
    } boxes[] = {
        {[] { MsgBox(kText); return 0; }, "OK", IDI_ASTERISK, {"OK"}, 0},
        {[] { ErrBox(kText); return 0; }, "OK", IDI_HAND, {"OK"}, 0},
        {[] { return YesNoBox(kText) ? 1 : 0; }, "No", IDI_QUESTION, {"Yes", "No"}, 0},
        {[] { return YesNoBox(kText) ? 1 : 0; }, "Yes", IDI_QUESTION, {"Yes", "No"}, 1},
        {[] { return YesNoCancelBox(kText); }, "Yes", IDI_QUESTION, {"Yes", "No", "Cancel"}, 6},
        {[] { return YesNoCancelBox(kText); }, "No", IDI_QUESTION, {"Yes", "No", "Cancel"}, 7},
        {[] { return YesNoCancelBox(kText); }, "Cancel", IDI_QUESTION, {"Yes", "No", "Cancel"}, 2},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(std::string("pressing ") + box.press + " of " + std::to_string(box.buttons.size()));
        // The answerer is created before the box appears so that it is watching; it presses the
        // named button and keeps what it saw.
        DialogAnswerer answerer({box.press});
        EXPECT_EQ(box.result, box.show());
        // ASSERT stops the row before Dialogs()[0] is read when no box was seen.
        ASSERT_EQ(1u, answerer.Count());
        const DialogInfo d = answerer.Dialogs()[0];
        EXPECT_EQ("Zelvo box test", d.caption);
        EXPECT_EQ(kText, d.text);
        // The box's icon handle must equal the stock icon that LoadIconA returns for the expected
        // id.
        EXPECT_EQ(LoadIconA(nullptr, box.icon), d.icon);
        std::vector<std::string> shown;
        // Labels are compared in their StripAccelerators form.
        for (const std::string& b : d.buttons) shown.push_back(StripAccelerators(b));
        EXPECT_EQ(box.buttons, shown);
    }
}

TEST(Xutils, LastErrorTextsNameTheSystemsMessageOrTheCode) {
    ScopedApplication app;
    {
        DialogAnswerer answerer({"OK"});
        // Set immediately before the call, since any API call in between may overwrite the
        // thread's last error.
        SetLastError(ERROR_FILE_NOT_FOUND);
        ShowLastError("Opening");
        ASSERT_EQ(1u, answerer.Count());
        const std::string text = answerer.Dialogs()[0].text;
        // The text must start with the given prefix and a colon, with something after it.
        EXPECT_EQ(0u, text.find("Opening: ")) << text;
        EXPECT_GT(text.size(), std::string("Opening: ").size()) << text;
    }
    try {
        SetLastError(ERROR_FILE_NOT_FOUND);
        RaiseLastError("Opening");
        FAIL() << "no exception";
    } catch (const classlib::Exception& e) {
        EXPECT_EQ(0u, e.Message().find("Opening: ")) << e.Message();
        // Not the bare code 2: a code the system knows becomes its message text.
        EXPECT_NE("Opening: 2", e.Message());
    }
    try {
        SetLastError(0x2FFFFFFF);  // a code the system has no message for
        RaiseLastError("Opening");
        FAIL() << "no exception";
    } catch (const classlib::Exception& e) {
        // Without a system message, the prefix is followed by the code in decimal, as IntToStr
        // writes it.
        EXPECT_EQ("Opening: " + classlib::IntToStr(0x2FFFFFFF), e.Message());
    }
}

TEST(Xutils, InsertionSortOrdersInPlace) {
    const struct {
        // The third case puts INT_MIN and a duplicate 2 among the values, so ordering is checked
        // at the bottom of the range and with equal keys.
        std::vector<std::int32_t> values, sorted;
    } cases[] = {
        {{3, 1, 2}, {1, 2, 3}},
        {{5}, {5}},
        {{2, -7, 2, INT_MIN, 0}, {INT_MIN, -7, 0, 2, 2}},
    };
    for (const auto& c : cases) {
        std::vector<std::int32_t> values = c.values;
        // The element size is passed in bytes, so the routine sorts any record; the compare
        // function receives pointers to whole elements.
        InsertionSort(values.data(), values.size(), sizeof(std::int32_t), IntegerSortCompareFunc);
        EXPECT_EQ(c.sorted, values);
    }
    std::int32_t untouched[] = {2, 1};
    // Counts of 0 and 1 have nothing to order and must leave the array as it was.
    InsertionSort(untouched, 0, sizeof(std::int32_t), IntegerSortCompareFunc);
    InsertionSort(untouched, 1, sizeof(std::int32_t), IntegerSortCompareFunc);
    EXPECT_EQ(2, untouched[0]);
    EXPECT_EQ(1, untouched[1]);

    // Elements wider than a word move whole.
    struct Wide {
        std::int32_t key;
        char tail[13];
    } wide[] = {{9, "nine"}, {4, "four"}};
    // IntegerSortCompareFunc reads only the leading int32, here key, while the whole Wide, tail
    // included, is moved.
    InsertionSort(wide, 2, sizeof(Wide), IntegerSortCompareFunc);
    EXPECT_STREQ("four", wide[0].tail);
    EXPECT_STREQ("nine", wide[1].tail);
    const std::int32_t a = -1, b = 1;
    EXPECT_EQ(-1, IntegerSortCompareFunc(&a, &b));
    EXPECT_EQ(1, IntegerSortCompareFunc(&b, &a));
    EXPECT_EQ(0, IntegerSortCompareFunc(&a, &a));
}

TEST(Xutils, FreeingAttachedBlocksClearsThePointers) {
    classlib::TStringList objects, texts;
    objects.AddObject("a", std::malloc(16));
    objects.Add("b");
    char* text = classlib::StrAlloc(8);
    std::strcpy(text, "pchar");
    texts.AddObject("c", text);
    // Each non-null object is freed and its slot cleared; the strings themselves stay, so Count is
    // still 2.
    FreeStringsObjects(objects);
    FreeStringsPChars(texts);
    EXPECT_EQ(nullptr, objects.Objects(0));
    EXPECT_EQ(nullptr, objects.Objects(1));
    EXPECT_EQ(nullptr, texts.Objects(0));
    EXPECT_EQ(2, objects.Count());

    classlib::TList pointers;
    pointers.Add(std::malloc(4));
    pointers.Add(nullptr);
    // A null item is passed over; the list keeps its length, and the freed item is set to null.
    FreeListPointers(pointers);
    EXPECT_EQ(2, pointers.Count());
    EXPECT_EQ(nullptr, pointers.Items(0));
}
