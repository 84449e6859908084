#pragma once
// When an image or proverb is due for a change, and which entry comes next: the
// rules of the launcher's choice (and of the screen saver's own index), kept apart
// from the state they work on so that every case can be checked by a table.
#include <cstdint>
#include <functional>
#include <string>

#include "DateTime.h"

class CChangeFrequency;

// Whether a change is due by the schedule. Only whole dates count: today's date
// against the date of lastChange, both without their time of day. sameAsImageDue
// is the answer for SAMEASIMAGE (for images always true; for proverbs whether this
// run picked a new image). A last change dated after today counts as due, so that a
// clock once set ahead cannot stop the changes until that date.
bool IsChangeDue(const CChangeFrequency& schedule, classlib::TDateTime today,
                 classlib::TDateTime lastChange, bool sameAsImageDue);

// The entry after current among count entries (count >= 1; 0 otherwise) in the
// CChangeOrder order. RANDOM with three or more entries moves on by 1 + randomValue
// mod (count - 2), so it never keeps the current entry nor goes back to the one
// before it. Worked in 64 bits, so that any stored index is safe.
int NextIndex(int current, int count, std::uint32_t order, int randomValue);
// Whether NextIndex uses its random value for this count and order.
bool NextIndexTakesRandom(int count, std::uint32_t order);

// The file an image name stands for: the name itself when that file exists (a
// relative name against the current directory), else installFolder + the name.
std::string ExistingOrInInstallFolder(const std::string& fileName, const std::string& installFolder);
// The same with the answer: found is the file that exists (one look when the name
// itself does); false when neither does.
bool FindExistingOrInInstallFolder(const std::string& fileName, const std::string& installFolder, std::string& found);

// The image choice's tries, shared by the launcher and the screen saver. Steps from
// index from by NextIndex (a random value of the process's generator drawn for each
// step that takes one) up to 3 x count times; for RANDOM one sweep in
// order follows, since random steps can miss the only entry whose file exists.
// Each index stepped to is handed to tried, and the entry's file (nameAt(index)
// by ExistingOrInInstallFolder) is taken when it exists. True with index and file
// of the entry taken; false when no try found a file, index then the last one tried
// (from itself for count 0).
bool FindNextImageFile(int from, int count, std::uint32_t order, const std::string& installFolder,
                       const std::function<std::string(int index)>& nameAt,
                       const std::function<void(int index)>& tried, int& index, std::string& file);
