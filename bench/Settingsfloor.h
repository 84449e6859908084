#pragma once
// What the floor program of the settings window's opening makes (settings_floor.exe):
// the settings window's child windows by kind, as counted in the running window with
// every page made, and its client size. settingsopen_bench prints the window's own
// counts beside these.
namespace settingsfloor {

constexpr const char* kTitle = "Zelvo floor";
constexpr int kClientWidth = 640, kClientHeight = 476;

constexpr int kButtons = 79;          // push buttons, check boxes, radio buttons
constexpr int kEdits = 22;
constexpr int kComboBoxes = 9;
constexpr int kListBoxes = 1;
constexpr int kReportLists = 3;
constexpr int kTabControls = 5;
constexpr int kUpDowns = 13;
constexpr int kTrackBars = 2;
constexpr int kMonthCalendars = 1;
constexpr int kPanels = 62;           // panels, group boxes and tab sheets

}  // namespace settingsfloor
