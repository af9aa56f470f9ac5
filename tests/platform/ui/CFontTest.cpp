// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CFont: Windows face names drawn with families of the same metrics, the LOGFONT height
// conventions at 96 dpi, text metrics that add up, and the enumeration of the installed families.
#include "ui/CDC.h"
#include "ui/CFont.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// The memset leaves every field not named here at zero, so the mapper sees no stray style or
// character set. The face must fit in LF_FACESIZE characters with its terminator.
LOGFONT makeLogFont(const char* face, int height, int weight = FW_NORMAL, BYTE pitchAndFamily = DEFAULT_PITCH)
{
    LOGFONT lf;
    std::memset(&lf, 0, sizeof lf);
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfPitchAndFamily = pitchAndFamily;
    std::strcpy(lf.lfFaceName, face);
    return lf;
}

// Measures a font by selecting it into a memory device context, so no window is needed.
TEXTMETRIC metricsOf(const LOGFONT& lf)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont font;
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(font.CreateFontIndirect(&lf));
    CFont* old = dc.SelectObject(&font);
    TEXTMETRIC tm;
    std::memset(&tm, 0, sizeof tm);
    dc.GetTextMetrics(&tm);
    // The font must be out of the context before it goes: locals are destroyed in reverse order,
    // so font ends before dc.
    dc.SelectObject(old);
    return tm;
}
} // namespace

TEST(CFontTest, WindowsFacesMapToFamiliesWithTheSameMetrics)
{
    struct Case
    {
        const char* face;
        BYTE pitchAndFamily;
        const char* family;
    };
    // A known face decides by its name, whatever its case. With an empty or unknown name the pitch
    // and family bits decide: FIXED_PITCH or FF_MODERN gives the mono family, FF_ROMAN the serif
    // one, and anything else here the sans one.
    const Case cases[] = {
        {"Arial", DEFAULT_PITCH, "Liberation Sans"},
        {"MS Sans Serif", DEFAULT_PITCH, "Liberation Sans"},
        {"ms shell dlg", DEFAULT_PITCH, "Liberation Sans"},
        {"Tahoma", DEFAULT_PITCH, "Liberation Sans"},
        {"Verdana", DEFAULT_PITCH, "Liberation Sans"},
        {"Times New Roman", DEFAULT_PITCH, "Liberation Serif"},
        {"Courier New", DEFAULT_PITCH, "Liberation Mono"},
        {"Courier", DEFAULT_PITCH, "Liberation Mono"},
        {"Fixedsys", DEFAULT_PITCH, "Liberation Mono"},
        {"Terminal", DEFAULT_PITCH, "Liberation Mono"},
        {"", FIXED_PITCH, "Liberation Mono"},
        {"", FF_ROMAN, "Liberation Serif"},
        {"No Such Face", DEFAULT_PITCH, "Liberation Sans"},
        {"No Such Face", FF_MODERN, "Liberation Mono"},
        {"DejaVu Sans", DEFAULT_PITCH, "DejaVu Sans"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFont::MapFaceName(c.face, c.pitchAndFamily), c.family) << "face \"" << c.face << "\"";
}

// The sign of lfHeight chooses what is measured: negative is the character height without internal
// leading, positive is the whole cell.
TEST(CFontTest, HeightsFollowTheLogFontConventions)
{
    struct Case
    {
        const char* id;
        LOGFONT lf;
    };
    const Case cases[] = {
        {"Arial -13", makeLogFont("Arial", -13)},
        {"Arial 16 cell", makeLogFont("Arial", 16)},
        {"Courier New -12", makeLogFont("Courier New", -12)},
        {"Times bold -20", makeLogFont("Times New Roman", -20, FW_BOLD)},
        {"Tahoma -11", makeLogFont("Tahoma", -11)},
    };
    for (const Case& c : cases)
    {
        const TEXTMETRIC tm = metricsOf(c.lf);
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight) << c.id;
        EXPECT_GT(tm.tmAveCharWidth, 0) << c.id;
        EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth) << c.id;
        // For -13 the height less the internal leading must be 13, so tmHeight itself may be
        // larger; for 16 tmHeight must be exactly 16.
        if (c.lf.lfHeight < 0)
            EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -c.lf.lfHeight) << c.id << ": character height";
        else
            EXPECT_EQ(tm.tmHeight, c.lf.lfHeight) << c.id << ": cell height";
    }

    // Arial's widths: an average of about 6 pixels at 13 pixels, as on Windows.
    const TEXTMETRIC arial = metricsOf(makeLogFont("Arial", -13));
    EXPECT_GE(arial.tmAveCharWidth, 5);
    EXPECT_LE(arial.tmAveCharWidth, 7);
    EXPECT_EQ(metricsOf(makeLogFont("Courier New", -12)).tmPitchAndFamily & TMPF_FIXED_PITCH, 0)
        << "a fixed-pitch font clears TMPF_FIXED_PITCH";
    EXPECT_NE(arial.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
    EXPECT_EQ(metricsOf(makeLogFont("Arial", -13, FW_BOLD)).tmWeight, FW_BOLD);
}

TEST(CFontTest, PointFontsUseNinetySixDotsPerInch)
{
    CFont font;
    // The size is in tenths of a point: 100 is 10 points, and 10 * 96 / 72 = 13.33 gives 13
    // pixels, stored as a negative character height.
    ASSERT_TRUE(font.CreatePointFont(100, "Arial"));
    LOGFONT lf;
    ASSERT_EQ(font.GetLogFont(&lf), static_cast<int>(sizeof(LOGFONT)));
    EXPECT_EQ(lf.lfHeight, -13);
    EXPECT_STREQ(lf.lfFaceName, "Arial") << "the face name as given, not the mapped family";

    CFont eight;
    // 8 points are 10.67 pixels and must give 11, so the size is rounded to the nearest pixel and
    // not cut off.
    eight.CreatePointFont(80, "MS Sans Serif");
    eight.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -11);
}

TEST(CFontTest, BoldTextIsWiderAndStockFontsExist)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont normal;
    CFont bold;
    const LOGFONT n = makeLogFont("Arial", -13);
    const LOGFONT b = makeLogFont("Arial", -13, FW_BOLD);
    normal.CreateFontIndirect(&n);
    bold.CreateFontIndirect(&b);
    CFont* old = dc.SelectObject(&normal);
    const int normalWidth = dc.GetTextExtent("Database", 8).cx;
    dc.SelectObject(&bold);
    // Same face, height and text, so the weight alone accounts for the difference in width.
    EXPECT_GT(dc.GetTextExtent("Database", 8).cx, normalWidth);

    for (int stock : {DEFAULT_GUI_FONT, ANSI_VAR_FONT, ANSI_FIXED_FONT, SYSTEM_FONT, OEM_FIXED_FONT})
    {
        // Returns the object that was selected before, so null would mean that the stock font
        // could not be selected.
        ASSERT_NE(dc.SelectStockObject(stock), nullptr) << stock;
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        EXPECT_GT(tm.tmHeight, 8) << stock;
    }
    // Puts the first font back before normal and bold are destroyed, as both end before dc does.
    dc.SelectObject(old);
}

namespace
{
// Gathers what the enumeration reports. The three vectors grow together, so one index describes
// one font in all of them.
struct Listed
{
    std::vector<std::string> names;
    std::vector<DWORD> types;
    std::vector<BYTE> pitch;
    int stopAfter = -1; // answer 0 after this many fonts
};

// Gets its Listed through lParam, the only channel the enumeration offers for the caller's data.
int CALLBACK CollectFont(const LOGFONT* lplf, const TEXTMETRIC* lptm, DWORD dwType, LPARAM lParam)
{
    auto* listed = reinterpret_cast<Listed*>(lParam);
    listed->names.emplace_back(lplf->lfFaceName);
    listed->types.push_back(dwType);
    listed->pitch.push_back(lplf->lfPitchAndFamily);
    // The two structures say the same thing with opposite signs: TMPF_FIXED_PITCH is clear for a
    // fixed-pitch font, while FIXED_PITCH is set for one.
    EXPECT_EQ((lptm->tmPitchAndFamily & TMPF_FIXED_PITCH) == 0, (lplf->lfPitchAndFamily & FIXED_PITCH) != 0);
    // With stopAfter = 1 the first font makes the size 1, and 1 < 1 is false, so the answer is 0
    // and the listing ends. A negative stopAfter never ends it.
    return listed->stopAfter < 0 || static_cast<int>(listed->names.size()) < listed->stopAfter ? 1 : 0;
}
} // namespace

TEST(CFontTest, EnumFontFamiliesListsEachInstalledFamilyWithItsKindAndPitch)
{
    LOGFONT lf;
    std::memset(&lf, 0, sizeof lf);
    lf.lfCharSet = ANSI_CHARSET;
    Listed all;
    // The function returns the callback's last answer, so 1 means that the listing ran to its end.
    EXPECT_EQ(EnumFontFamiliesEx(nullptr, &lf, CollectFont, reinterpret_cast<LPARAM>(&all), 0), 1);
    ASSERT_FALSE(all.names.empty());
    for (size_t i = 0; i < all.names.size(); ++i)
    {
        // Strictly less, because LF_FACESIZE counts the terminator too.
        EXPECT_LT(all.names[i].size(), static_cast<size_t>(LF_FACESIZE)) << all.names[i];
        EXPECT_FALSE(all.types[i] & DEVICE_FONTTYPE) << "no printer device fonts";
        if (all.names[i] == "Liberation Mono")
        {
            EXPECT_EQ(all.types[i], static_cast<DWORD>(TRUETYPE_FONTTYPE));
            // The low two bits hold the pitch and the higher ones the family, so the mask leaves
            // FIXED_PITCH or VARIABLE_PITCH to compare.
            EXPECT_EQ(all.pitch[i] & 0x3, FIXED_PITCH);
        }
        if (all.names[i] == "Liberation Sans")
        {
            EXPECT_EQ(all.pitch[i] & 0x3, VARIABLE_PITCH);
        }
    }

    // A face name lists that family only; a zero answer ends the enumeration.
    std::strcpy(lf.lfFaceName, "liberation mono");
    Listed one;
    // The search ignores case, but the callback gets the family's own spelling.
    EnumFontFamiliesEx(nullptr, &lf, CollectFont, reinterpret_cast<LPARAM>(&one), 0);
    EXPECT_EQ(one.names, std::vector<std::string>{"Liberation Mono"});
    // An empty face name asks for all families again, so that stopping after the first one is a
    // real cut.
    lf.lfFaceName[0] = 0;
    Listed first;
    first.stopAfter = 1;
    EXPECT_EQ(EnumFontFamiliesEx(nullptr, &lf, CollectFont, reinterpret_cast<LPARAM>(&first), 0), 0);
    EXPECT_EQ(first.names.size(), 1u);
    // Without a callback there is nobody to report to, and the result is 0.
    EXPECT_EQ(EnumFontFamiliesEx(nullptr, &lf, nullptr, 0, 0), 0);
}

// Face names stored by Windows programs ("Courier New" in preference.xml) must be choices of a font
// list; they are listed beside the installed families with the pitch of the family they map to.
TEST(CFontTest, EnumFontFamiliesListsTheMappedWindowsFaceNames)
{
    LOGFONT lf;
    std::memset(&lf, 0, sizeof lf);
    lf.lfCharSet = ANSI_CHARSET;
    Listed all;
    EnumFontFamiliesEx(nullptr, &lf, CollectFont, reinterpret_cast<LPARAM>(&all), 0);
    for (const char* face : {"Arial", "Courier New", "MS Sans Serif", "Tahoma", "Times New Roman"})
    {
        const auto it = std::find(all.names.begin(), all.names.end(), face);
        // Ends the test when a face is absent, since the index below would otherwise point past
        // the end of the vectors.
        ASSERT_NE(it, all.names.end()) << face;
        // A face must be listed once, even where it might come both from the installed families
        // and from the mapping.
        EXPECT_EQ(std::count(all.names.begin(), all.names.end(), face), 1) << face;
        const size_t i = static_cast<size_t>(it - all.names.begin());
        EXPECT_EQ(all.pitch[i] & 0x3, std::string(face) == "Courier New" ? FIXED_PITCH : VARIABLE_PITCH)
            << face;
    }
    std::strcpy(lf.lfFaceName, "courier new");
    Listed one;
    EnumFontFamiliesEx(nullptr, &lf, CollectFont, reinterpret_cast<LPARAM>(&one), 0);
    // The Windows name itself comes back, not the family it is drawn with, so a stored "Courier
    // New" can be found again in the list.
    EXPECT_EQ(one.names, std::vector<std::string>{"Courier New"});
}

// Unlike MapFaceName, which finds a family for any name, this tells whether the name itself is a
// valid choice; unknown, empty and blank names are not.
TEST(CFontTest, InstalledFacesAreTheFamiliesAndTheMappedWindowsFaces)
{
    struct Case
    {
        const char* face;
        BOOL installed;
    };
    const Case cases[] = {
        {"Liberation Mono", TRUE}, {"courier new", TRUE}, {"Arial", TRUE},
        {"No Such Font", FALSE},   {"", FALSE},           {"   ", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFont::IsFaceInstalled(c.face), c.installed) << "'" << c.face << "'";
    EXPECT_EQ(CFont::IsFaceInstalled(nullptr), FALSE);
}

// The editor's stand-in when its stored font cannot be drawn: the desktop's fixed-pitch family,
// not a few-pixel fallback.
TEST(CFontTest, SystemFixedFontIsAnInstalledFixedPitchFamilyAtTheDesktopSize)
{
    LOGFONT lf;
    // Filled with non-zero bytes instead of zeros, so a field that GetSystemFixedFont leaves
    // unset, such as lfItalic, shows up in the checks below.
    std::memset(&lf, 0x7f, sizeof lf);
    CFont::GetSystemFixedFont(&lf);
    EXPECT_TRUE(CFont::IsFaceInstalled(lf.lfFaceName)) << lf.lfFaceName;
    EXPECT_EQ(lf.lfPitchAndFamily, FIXED_PITCH | FF_MODERN);
    EXPECT_EQ(lf.lfWeight, FW_NORMAL);
    EXPECT_EQ(lf.lfItalic, 0);
    // A desktop's default size lies between 7 and 18 points (9 to 24 pixels at 96 dpi).
    EXPECT_LE(lf.lfHeight, -9);
    // Heights are negative here, so the largest size is the lower bound: 18 points * 96 / 72 = 24
    // pixels.
    EXPECT_GE(lf.lfHeight, -24);
    // Measures the font as it is really drawn, because the fields of the LOGFONT only state what
    // was asked for.
    const TEXTMETRIC tm = metricsOf(lf);
    EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0) << "the bit set means variable pitch";
}
