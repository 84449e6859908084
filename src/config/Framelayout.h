#pragma once
// Where the settings window's frame puts its parts (client coordinates), and the
// captions of its page buttons and pages. The window builds itself from these, and
// the settings driver finds the page buttons by them.
namespace framelayout {

constexpr int kClientWidth = 640, kClientHeight = 476;
constexpr int kPageButtonsPanelWidth = 84;
constexpr int kBottomStripHeight = 39;
constexpr int kTitleHeight = 34;
constexpr int kPageCount = 6;

// Page buttons, top to bottom in the panel (the panel's client coordinates). Their
// tags are the page indices, given in that order.
constexpr int kPageButtonLeft = 2, kPageButtonTop = 4;
constexpr int kPageButtonWidth = kPageButtonsPanelWidth - 8, kPageButtonHeight = 66;
constexpr const char* kPageButtonCaptions[kPageCount] = {"Images", "Proverbs", "Calendar",
                                                        "EMail CHK", "Options", "About"};
// The captions of the pages, which the title shows.
constexpr const char* kPageCaptions[kPageCount] = {"Images", "Proverbs", "Calender",
                                                  "EMail Checker", "Options", "About"};

}  // namespace framelayout
