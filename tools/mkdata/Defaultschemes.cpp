/*
 * Holds the default proverb table and writes the two default schemes of a fresh install by filling
 * a CImageSet or CProverbSet and saving it with SaveToXMLFile. Both writers work the same way: add
 * records in the order given, save, and on failure turn the set's ErrMsg text into an error that
 * names the path. Nothing here keeps state between calls, so the writers may be called in any
 * order and more than once. The proverb count is read from the same table the proverb writer
 * walks, so the two always agree.
 */
#include "Defaultschemes.h"

#include "Imageset.h"
#include "Proverbset.h"

namespace mkdata {

namespace {

// One row of the proverb list: both fields point at string literals in the static table, so they
// live for the whole run and are handed straight to CProverbRec.
struct Saying {
    const char* text;
    const char* origin;
};

// Traditional sayings in common English renderings; a Latin one keeps its own
// words first. Each is one line, as the proverb list shows a row.
const Saying kSayings[] = {
    {"A journey of a thousand miles begins with a single step.", "Lao Tzu"},
    {"Fall seven times, stand up eight.", "Japanese proverb"},
    {"Rome wasn't built in a day.", "English proverb"},
    {"Fortune favours the bold.", "Latin proverb"},
    {"Little by little, the bird builds its nest.", "French proverb"},
    {"When you drink water, remember the spring.", "Chinese proverb"},
    {"Measure seven times, cut once.", "Russian proverb"},
    {"Festina lente: make haste slowly.", "Latin proverb"},
    {"The dogs bark, but the caravan goes on.", "Arabic proverb"},
    {"Actions speak louder than words.", "English proverb"},
    {"He who goes slowly goes safely, and goes far.", "Italian proverb"},
    {"Even monkeys fall from trees.", "Japanese proverb"},
    {"Tell me who your friends are, and I will tell you who you are.", "Spanish proverb"},
    {"Every beginning is hard.", "German proverb"},
    {"When elephants fight, it is the grass that suffers.", "Swahili proverb"},
    {"Know thyself.", "Greek proverb"},
    {"Where there's a will, there's a way.", "English proverb"},
    {"Failure is the mother of success.", "Chinese proverb"},
    {"There is no bad weather, only bad clothes.", "Norwegian proverb"},
    {"Per aspera ad astra: through hardships to the stars.", "Latin proverb"},
    {"Even dust, piled up, becomes a mountain.", "Japanese proverb"},
    {"Still waters run deep.", "English proverb"},
    {"Trust, but verify.", "Russian proverb"},
    {"The morning hour has gold in its mouth.", "German proverb"},
    {"Praise the young and they will flourish.", "Irish proverb"},
    {"An inch of time is an inch of gold, but an inch of gold cannot buy an inch of time.",
     "Chinese proverb"},
    {"Necessity is the mother of invention.", "English proverb"},
    {"Trust in God, but tie your camel.", "Arabic proverb"},
    {"Nothing in excess.", "Greek proverb"},
    {"Hurry, hurry has no blessing.", "Swahili proverb"},
    {"Many hands make light work.", "English proverb"},
    {"Man plans, and God laughs.", "Yiddish proverb"},
    {"Even a stone grows warm if you sit on it for three years.", "Japanese proverb"},
    {"What's for you won't go by you.", "Scottish proverb"},
    {"To err is human.", "Latin proverb"},
    {"All that glitters is not gold.", "English proverb"},
    {"A single spark can start a prairie fire.", "Chinese proverb"},
    {"Between saying and doing lies the sea.", "Italian proverb"},
    {"Soft water striking hard stone bores through it in the end.", "Portuguese proverb"},
    {"Make hay while the sun shines.", "English proverb"},
    {"Not my circus, not my monkeys.", "Polish proverb"},
    {"Even if the sky falls, there is a hole to rise through.", "Korean proverb"},
    {"The pen is mightier than the sword.", "Edward Bulwer-Lytton"},
    {"He who does not honour the small is not worthy of the great.", "Dutch proverb"},
    {"The world is one family.", "Sanskrit saying"},
    {"A stitch in time saves nine.", "English proverb"},
    {"Tempus fugit: time flies.", "Latin proverb"},
    {"Don't look a gift horse in the mouth.", "English proverb"},
    {"Two heads are better than one.", "English proverb"},
    {"Every cloud has a silver lining.", "English proverb"},
};

}  // namespace

// Worked out at compile time from the array's size (50 rows as the table stands), so it follows
// any row added or removed with no number to keep in step by hand.
int DefaultProverbCount() { return static_cast<int>(sizeof kSayings / sizeof kSayings[0]); }

// Records go in the order of the vector, which becomes the order of the scheme; an empty vector
// still saves a scheme, just one with no images.
bool WriteImageScheme(const std::vector<std::string>& images, const std::string& path, std::string& error) {
    CImageSet set;
    for (const std::string& image : images) set.Add(CImageRec(image));
    // On success error is left as it was; callers should read it only after a false return.
    if (set.SaveToXMLFile(path)) return true;
    // The set's own message is appended so the reason comes from the scheme class that failed, not
    // just the path.
    error = "cannot write " + path + ": " + set.ErrMsg.Text;
    return false;
}

// Every row of kSayings is added, in table order, so the scheme lists the proverbs exactly as the
// table does.
bool WriteProverbScheme(const std::string& path, std::string& error) {
    CProverbSet set;
    for (const Saying& s : kSayings) set.Add(CProverbRec(s.text, s.origin));
    if (set.SaveToXMLFile(path)) return true;
    error = "cannot write " + path + ": " + set.ErrMsg.Text;
    return false;
}

}  // namespace mkdata
