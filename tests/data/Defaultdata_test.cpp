// The shipped default data: the default schemes in the suite's own file form, the
// pictures they name readable by their headers and spread over the style rules,
// the glass panes as intensity masks, the new-mail sound, and the data being
// exactly what the generator makes.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <map>
#include <set>

#include <jpeglib.h>

#include "Defaultdata.h"
#include "Emailchkoptions.h"
#include "Files.h"
#include "Imageoptions.h"
#include "Imageset.h"
#include "InstallFolder.h"
#include "Processes.h"
#include "Proverboptions.h"
#include "Proverbset.h"
#include "ScratchDir.h"

namespace {

// relative is appended as it is, so it is written without a leading separator, as in
// "config\\...".
std::string Data(const std::string& relative) { return testsupport::DefaultDataFolder() + relative; }

std::string Bytes(const std::string& path) { return classlib::ReadFileBytes(path); }

// Reads n bytes at offset at as an unsigned little-endian number, last byte first: bytes 10 00
// give 16. b.at throws when the range runs past the end.
uint32_t LE(const std::string& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b.at(at + i));
    return v;
}

// Bytes are lowered one by one as unsigned char, so an extension of ".JPG" compares equal to
// ".jpg".
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return s;
}

// A JPEG decoded to RGB rows; empty when the bytes are no JPEG.
struct Decoded {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // The mean of the red, green and blue bytes, 0 to 255; rows lie width * 3 bytes apart.
    int Intensity(int x, int y) const {
        const unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return (p[0] + p[1] + p[2]) / 3;
    }
};

// manager comes first, so the jpeg_error_mgr pointer that libjpeg holds can be cast back to the
// whole struct in JpegExit.
struct JpegFailure {
    jpeg_error_mgr manager;
    jmp_buf back;
};

// Replaces libjpeg's default error exit, which ends the process, with a jump back into DecodeInto.
void JpegExit(j_common_ptr cinfo) { longjmp(reinterpret_cast<JpegFailure*>(cinfo->err)->back, 1); }

// No C++ object lives across the longjmp: the caller owns the buffer.
bool DecodeInto(const std::string& bytes, bool pixels, int* w, int* h, unsigned char* (*grow)(void*, size_t),
                void* owner) {
    jpeg_decompress_struct cinfo;
    JpegFailure err;
    cinfo.err = jpeg_std_error(&err.manager);
    err.manager.error_exit = JpegExit;
    // Any libjpeg error after this point lands here; the decoder is destroyed and the call reports
    // failure.
    if (setjmp(err.back)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // Reads only the header; image_width and image_height are known once it is done.
    jpeg_read_header(&cinfo, TRUE);
    *w = static_cast<int>(cinfo.image_width);
    *h = static_cast<int>(cinfo.image_height);
    // With pixels false, only the size is read, which is all ReadHeader needs.
    if (pixels) {
        cinfo.out_color_space = JCS_RGB;
        jpeg_start_decompress(&cinfo);
        // The owner allocates w * h * 3 bytes before any row is decoded, and each scanline is
        // written straight into its row.
        unsigned char* base = grow(owner, static_cast<size_t>(*w) * *h * 3);
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = base + static_cast<size_t>(cinfo.output_scanline) * *w * 3;
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
    }
    jpeg_destroy_decompress(&cinfo);
    return true;
}

Decoded DecodeJpeg(const std::string& bytes, bool pixels = true) {
    Decoded d;
    // A lambda with no capture converts to the plain function pointer that DecodeInto takes; it
    // resizes d.rgb and hands back its data.
    auto grow = [](void* owner, size_t n) {
        auto* v = static_cast<std::vector<unsigned char>*>(owner);
        v->resize(n);
        return v->data();
    };
    // Failure gives a fresh Decoded with width 0, never a half-filled one.
    if (!DecodeInto(bytes, pixels, &d.width, &d.height, grow, &d.rgb)) return Decoded();
    return d;
}

// The format that the file's first bytes show and the picture's size from its
// header, or an empty format when neither matches.
struct Header {
    std::string format;
    int width = 0, height = 0;
};

Header ReadHeader(const std::string& b) {
    Header h;
    // A JPEG is known by its FF D8 FF start. Its size comes from decoding the header, and a header
    // that fails to decode leaves the format empty.
    if (b.size() > 3 && b.compare(0, 3, "\xFF\xD8\xFF") == 0) {
        const Decoded d = DecodeJpeg(b, false);
        if (d.width > 0) h = {".jpg", d.width, d.height};
    } else if (b.size() > 54 && b.compare(0, 2, "BM") == 0 && LE(b, 2, 4) == b.size()) {
        h = {".bmp", static_cast<int>(LE(b, 18, 4)), std::abs(static_cast<int>(LE(b, 22, 4)))};
    } else if (b.size() > 13 && (b.compare(0, 6, "GIF87a") == 0 || b.compare(0, 6, "GIF89a") == 0) &&
               b.back() == ';') {
        // A GIF needs the ';' trailer as its last byte; the logical screen width and height are
        // 16-bit values at offsets 6 and 8.
        h = {".gif", static_cast<int>(LE(b, 6, 2)), static_cast<int>(LE(b, 8, 2))};
    }
    return h;
}

// What AUTO makes of a picture on the tests' 1280 x 1024 screen.
std::string AutoStyle(int w, int h) {
    // The area is divided by 1280 * 1024 = 1310720. 1280 x 1024 gives 1.0, stretch; 800 x 600
    // gives 0.37, bestfit; 800 x 480 gives 0.29, centre; 640 x 480 gives 0.23, tile.
    const float r = static_cast<float>(w * h) / static_cast<float>(1280 * 1024);
    if (r > 0.6) return "stretch";
    if (r > 0.35) return "bestfit";
    if (r > 0.25) return "centre";
    return "tile";
}

// Every file below a folder, by its path relative to it.
void ListFiles(const std::string& folder, const std::string& prefix, std::map<std::string, std::string>& out) {
    WIN32_FIND_DATAA fd;
    // folder must end in a backslash, since "*" is appended directly.
    HANDLE h = FindFirstFileA((folder + "*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = fd.cFileName;
        if (name == "." || name == ".." || name[0] == '.') continue;  // .gitattributes
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            ListFiles(folder + name + "\\", prefix + name + "\\", out);
        else
            out[prefix + name] = Bytes(folder + name);
    } while (FindNextFileA(h, &fd));
    FindClose(h);
}

}  // namespace

TEST(DefaultData, ImageSchemeNamesPicturesOfEveryFormatAndStyle) {
    const CImageOptions options;
    CImageSet set;
    // The scheme named by the default options' SchemeName must load; ErrMsg tells why when it does
    // not.
    ASSERT_TRUE(set.LoadFromXMLFile(Data("config\\" + options.SchemeName + ".ims"))) << set.ErrMsg.Text;
    ASSERT_GE(set.Count(), 5);
    std::set<std::string> formats, styles, names;
    for (int i = 0; i < set.Count(); ++i) {
        const std::string name = set.ItemAt(i)->ImageFileName;
        SCOPED_TRACE(name);
        // Relative to the install folder, so that the scheme works wherever it is installed.
        EXPECT_EQ(name.rfind("images\\", 0), 0u);
        EXPECT_EQ(name.find(':'), std::string::npos);
        // No picture is named twice.
        EXPECT_TRUE(names.insert(name).second);
        ASSERT_TRUE(classlib::FileExists(Data(name)));
        const Header h = ReadHeader(Bytes(Data(name)));
        // The format found in the header must agree with the file's extension, compared in lower
        // case.
        EXPECT_EQ(h.format, Lower(classlib::ExtractFileExt(name)));
        EXPECT_GE(h.width, 640);
        EXPECT_LE(h.width, 1920);
        EXPECT_GE(h.height, 480);
        EXPECT_LE(h.height, 1200);
        formats.insert(h.format);
        styles.insert(AutoStyle(h.width, h.height));
    }
    // Together the pictures cover all three formats and all four styles that AutoStyle can pick.
    EXPECT_EQ(formats, (std::set<std::string>{".bmp", ".gif", ".jpg"}));
    EXPECT_EQ(styles, (std::set<std::string>{"bestfit", "centre", "stretch", "tile"}));
}

TEST(DefaultData, SchemeFilesAreInTheSuitesExactFileForm) {
    testsupport::ScratchDir dir;
    const std::string ims = "config\\" + CImageOptions().SchemeName + ".ims";
    const std::string pbs = "proverbs\\" + CProverbOptions().SchemeName + ".pbs";
    CImageSet images;
    CProverbSet proverbs;
    ASSERT_TRUE(images.LoadFromXMLFile(Data(ims)));
    ASSERT_TRUE(proverbs.LoadFromXMLFile(Data(pbs)));
    ASSERT_TRUE(images.SaveToXMLFile(dir.File("a.ims")));
    ASSERT_TRUE(proverbs.SaveToXMLFile(dir.File("a.pbs")));
    // What the programs would write back is byte for byte what ships.
    EXPECT_EQ(dir.Read("a.ims"), Bytes(Data(ims)));
    EXPECT_EQ(dir.Read("a.pbs"), Bytes(Data(pbs)));
    for (const std::string& file : {ims, pbs}) {
        const std::string b = Bytes(Data(file));
        SCOPED_TRACE(file);
        for (size_t i = 0; i < b.size(); ++i) {
            // Only printable ASCII, CR and LF are allowed; every LF must follow a CR, and the file
            // must not end with a newline.
            ASSERT_TRUE((b[i] >= 0x20 && b[i] < 0x7F) || b[i] == '\r' || b[i] == '\n') << "byte " << i;
            if (b[i] == '\n') {
                ASSERT_TRUE(i > 0 && b[i - 1] == '\r') << "bare LF at " << i;
            }
        }
        EXPECT_NE(b.back(), '\n');
    }
}

TEST(DefaultData, ProverbSchemeHoldsWellKnownSayingsWithOrigins) {
    CProverbSet set;
    ASSERT_TRUE(set.LoadFromXMLFile(Data("proverbs\\" + CProverbOptions().SchemeName + ".pbs")));
    EXPECT_GE(set.Count(), 30);
    EXPECT_LE(set.Count(), 60);
    std::set<std::string> texts;
    for (int i = 0; i < set.Count(); ++i) {
        const CProverbRec& r = *set.ItemAt(i);
        SCOPED_TRACE(r.Text);
        EXPECT_TRUE(texts.insert(r.Text).second);
        EXPECT_FALSE(r.Origin.empty());
        // Short enough for the proverb block of a wallpaper.
        EXPECT_LE(r.Text.size(), 100u);
        // One line each: the list shows a break as a glyph in the row.
        EXPECT_EQ(r.Text.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(r.Origin.find_first_of("\r\n"), std::string::npos);
    }
}

TEST(DefaultData, GlassPanesAreClearInTheMiddleAndTintedAtTheEdges) {
    const std::string folder = Data("glasspanes\\");
    // The pane named by the default options must be among the files.
    EXPECT_TRUE(classlib::FileExists(folder + CImageOptions().GlassPaneName + ".jpg"));
    std::map<std::string, std::string> panes;
    ListFiles(folder, "", panes);
    EXPECT_GE(panes.size(), 3u);
    for (const auto& pane : panes) {
        SCOPED_TRACE(pane.first);
        EXPECT_EQ(classlib::ExtractFileExt(pane.first), ".jpg");
        const Decoded d = DecodeJpeg(pane.second);
        ASSERT_GT(d.width, 0);
        // The middle lets the picture through untouched: pure white.
        for (int y = d.height * 2 / 5; y < d.height * 3 / 5; y += 7)
            for (int x = d.width * 2 / 5; x < d.width * 3 / 5; x += 7) ASSERT_GE(d.Intensity(x, y), 254);
        // The outer edge is dark enough to show over the picture.
        long sum = 0, n = 0;
        // Samples two pixels in from each edge: rows 2 and height - 3, and columns 2 and width -
        // 3. n grows by two per step because each step adds two samples, and the mean must stay
        // below 160 of 255.
        for (int x = 0; x < d.width; ++x, n += 2) sum += d.Intensity(x, 2) + d.Intensity(x, d.height - 3);
        for (int y = 0; y < d.height; ++y, n += 2) sum += d.Intensity(2, y) + d.Intensity(d.width - 3, y);
        EXPECT_LT(sum / n, 160);
    }
}

TEST(DefaultData, NewMailSoundIsAShortPcmWave) {
    const std::string b = Bytes(Data("sound\\" + CEmailChkOptions().SoundName + ".wav"));
    // The file must be larger than the canonical 44-byte header, whose fields are read at fixed
    // offsets below.
    ASSERT_GT(b.size(), 44u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    // The RIFF size counts everything after its own first eight bytes.
    EXPECT_EQ(LE(b, 4, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(LE(b, 16, 4), 16u);
    EXPECT_EQ(LE(b, 20, 2), 1u);  // PCM
    const uint32_t channels = LE(b, 22, 2), rate = LE(b, 24, 4), bits = LE(b, 34, 2);
    EXPECT_EQ(channels, 1u);
    EXPECT_EQ(bits, 16u);
    // Byte rate and block align must agree with the format; mono 16-bit is 2 bytes per frame, so
    // 22050 Hz would need 44100 bytes per second.
    EXPECT_EQ(LE(b, 28, 4), rate * channels * bits / 8);
    EXPECT_EQ(LE(b, 32, 2), channels * bits / 8);
    ASSERT_EQ(b.substr(36, 4), "data");
    const uint32_t size = LE(b, 40, 4);
    // The data chunk runs to the end of the file, with no chunk after it.
    ASSERT_EQ(size, b.size() - 44);
    // Two bytes per mono 16-bit sample: 44100 data bytes at 22050 Hz last 1.0 s.
    const double seconds = static_cast<double>(size) / (rate * 2);
    EXPECT_GE(seconds, 0.8);
    EXPECT_LE(seconds, 2.5);
    // Loud enough to hear, and ending in silence rather than a click.
    int peak = 0;
    // Each sample is a little-endian int16, starting at byte 44.
    for (size_t i = 44; i + 1 < b.size(); i += 2) peak = std::max(peak, std::abs(static_cast<int16_t>(LE(b, i, 2))));
    EXPECT_GT(peak, 16000);
    EXPECT_LT(std::abs(static_cast<int16_t>(LE(b, b.size() - 2, 2))), 200);
}

TEST(DefaultData, GeneratorMakesExactlyTheShippedFiles) {
    testsupport::ScratchDir dir;
    const std::string tool = testsupport::ProgramPath("zelvo-mkdata.exe");
    // Runs the generator into a scratch folder and requires exit code 0.
    ASSERT_EQ(testsupport::RunProgram(testsupport::Quote(tool) + " " + testsupport::Quote(dir.Path() + "out"),
                                      300000),
              0)
        << tool;

    std::map<std::string, std::string> made, shipped;
    ListFiles(dir.Path() + "out\\", "", made);
    ListFiles(testsupport::DefaultDataFolder(), "", shipped);
    // Names are joined with | so that a mismatch prints both whole lists at once.
    std::string madeNames, shippedNames;
    for (const auto& f : made) madeNames += f.first + "|";
    for (const auto& f : shipped) shippedNames += f.first + "|";
    ASSERT_EQ(madeNames, shippedNames);
    // Only once the names match are the contents compared, file by file.
    for (const auto& f : made) EXPECT_TRUE(f.second == shipped[f.first]) << f.first << " differs";
}

TEST(DefaultData, GeneratorMakesTheScreenSaversPictureAndIconAsCommitted) {
    testsupport::ScratchDir dir;
    const std::string tool = testsupport::ProgramPath("zelvo-mkdata.exe");
    ASSERT_EQ(testsupport::RunProgram(testsupport::Quote(tool) + " --saver-art " + testsupport::Quote(dir.Path() + "art"),
                                      60000),
              0);
    // The committed art folder comes from the build as ZELVO_SAVER_ART_DIR; its forward slashes
    // become backslashes so it joins with the file names below.
    std::string committed = ZELVO_SAVER_ART_DIR;
    for (char& c : committed)
        if (c == '/') c = '\\';
    for (const char* name : {"ScrPreview.jpg", "Zelvoscr.ico"})
        EXPECT_TRUE(Bytes(dir.Path() + "art\\" + name) == Bytes(committed + name)) << name << " differs";
    // The preview window's picture: 152 x 112.
    const Header preview = ReadHeader(Bytes(committed + "ScrPreview.jpg"));
    EXPECT_EQ(preview.format, ".jpg");
    EXPECT_EQ(preview.width, 152);
    EXPECT_EQ(preview.height, 112);
    // An icon file of two 32-bit pictures, 32 and 16 pixels.
    const std::string icon = Bytes(committed + "Zelvoscr.ico");
    // Room for the 6-byte header and two 16-byte directory entries.
    ASSERT_GE(icon.size(), 6u + 2 * 16);
    // Header: a reserved 0, type 1 for an icon, then the picture count.
    EXPECT_EQ(LE(icon, 0, 2), 0u);
    EXPECT_EQ(LE(icon, 2, 2), 1u);
    ASSERT_EQ(LE(icon, 4, 2), 2u);
    for (int i = 0; i < 2; ++i) {
        const size_t entry = 6 + 16 * static_cast<size_t>(i);
        // Each entry's first byte is the width, 32 and then 16, and offset 6 holds the bit count.
        // The picture's size at offset 8 plus its offset at offset 12 must stay within the file.
        EXPECT_EQ(LE(icon, entry, 1), i == 0 ? 32u : 16u);
        EXPECT_EQ(LE(icon, entry + 6, 2), 32u);
        EXPECT_LE(LE(icon, entry + 12, 4) + LE(icon, entry + 8, 4), icon.size());
    }
}

TEST(DefaultData, InstallsIntoAnInstallFolder) {
    testsupport::TempInstallFolder dir;
    // InstallDefaultData must copy every shipped file with identical content and add nothing,
    // since the maps compare both names and bytes.
    ASSERT_TRUE(testsupport::InstallDefaultData(dir.Path()));
    std::map<std::string, std::string> installed, shipped;
    ListFiles(dir.Path(), "", installed);
    ListFiles(testsupport::DefaultDataFolder(), "", shipped);
    EXPECT_EQ(installed, shipped);
}
