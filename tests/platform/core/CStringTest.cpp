// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CString: MFC clamping and return values, UTF-8 text (case, comparison, reversal,
// character sets), formatting with CString arguments, buffer access and string resources.
#include "core/CString.h"
#include "core/StringTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{

// Shows bytes >= 0x80 as \xNN so a failing case with invalid UTF-8 stays readable.
std::string visible(const CString& s)
{
    std::string out;
    // The bytes are taken as unsigned char: as a signed char, a byte of 0x80 or more would be
    // negative and fail the first test below.
    for (unsigned char c : s.str())
    {
        // An escape takes four characters and a terminating zero, so 8 bytes are enough. Control
        // characters below 0x20 are shown the same way.
        char buf[8];
        if (c >= 0x80 || c < 0x20)
            std::snprintf(buf, sizeof buf, "\\x%02X", c), out += buf;
        else
            out += static_cast<char>(c);
    }
    return out;
}

} // namespace

TEST(CStringTest, ExtractionClampsLikeMfc)
{
    const CString s("Grüße"); // G r ü(2) ß(2) e: 7 bytes
    // Byte offsets are G 0, r 1, ü 2-3, ß 4-5, e 6. A negative first index counts as 0 without
    // shortening the count, so Mid(-3, 2) gives "Gr"; a count past the end is cut, so Mid(6, 50)
    // gives "e".
    const struct
    {
        const char* id;
        CString got;
        const char* want;
    } cases[] = {
        {"mid on byte indexes", s.Mid(2, 2), "ü"},
        {"mid to end", s.Mid(4), "ße"},
        {"mid negative first", s.Mid(-3, 2), "Gr"},
        {"mid count past end", s.Mid(6, 50), "e"},
        {"mid first at end", s.Mid(7), ""},
        {"mid first past end", s.Mid(9, 2), ""},
        {"mid negative count", s.Mid(1, -1), ""},
        {"left", s.Left(4), "Grü"},
        {"left negative", s.Left(-1), ""},
        {"left past end", s.Left(100), "Grüße"},
        {"right", s.Right(3), "ße"},
        {"right zero", s.Right(0), ""},
        {"right past end", s.Right(100), "Grüße"},
        {"span including", CString("123abc").SpanIncluding("0123456789"), "123"},
        {"span including none", CString("abc").SpanIncluding("0123456789"), ""},
        {"span excluding", CString("key=value").SpanExcluding("=:"), "key"},
        {"span excluding all", CString("key").SpanExcluding("=:"), "key"},
        {"span including non-ascii set", CString("äüöx").SpanIncluding("üä"), "äü"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.id;
}

TEST(CStringTest, SearchGivesByteIndexesOrMinusOne)
{
    // Byte offsets: T 0, ü 1-2, r 3, space 4, z 5, u 6, r 7, space 8, T 9, ü 10-11, r 12, which
    // makes 13 bytes.
    const CString s("Tür zur Tür");
    EXPECT_EQ(s.Find('r'), 3);
    EXPECT_EQ(s.Find('r', 4), 7);
    // A negative start is not clamped to 0 but finds nothing. The start itself is searched, so 12
    // still finds the last "r", while 13 is the end of the text.
    EXPECT_EQ(s.Find('r', -1), -1);
    EXPECT_EQ(s.Find('r', 12), 12);
    EXPECT_EQ(s.Find('r', 13), -1);
    EXPECT_EQ(s.Find("Tür"), 0);
    EXPECT_EQ(s.Find("Tür", 1), 9);
    EXPECT_EQ(s.Find("Tür", 13), -1);
    // An empty pattern matches at the start, whereas a null one finds nothing.
    EXPECT_EQ(s.Find(""), 0);
    EXPECT_EQ(s.Find(nullptr), -1);
    EXPECT_EQ(s.ReverseFind('r'), 12);
    EXPECT_EQ(s.ReverseFind('x'), -1);
    // The space at 4 comes before the "z" at 5; the order of characters within the set does not
    // matter.
    EXPECT_EQ(s.FindOneOf(" z"), 4);
    EXPECT_EQ(s.FindOneOf("xy"), -1);
    // "ä" and "ü" share their first byte: a set must match whole characters.
    EXPECT_EQ(CString("xü").FindOneOf("ä"), -1);
    EXPECT_EQ(CString("xü").FindOneOf("öü"), 1);
}

TEST(CStringTest, ReplaceCountsMatchesLeftToRightWithoutOverlap)
{
    // The search goes on behind each match in the old text and does not look at what was put in.
    // "aaa" with "aa" to "b" matches once at 0 and keeps the last "a", giving "ba"; "a" to "aa"
    // matches three times and ends.
    const struct
    {
        const char* id;
        const char* text;
        const char* from;
        const char* to;
        int count;
        const char* want;
    } cases[] = {
        {"overlapping", "aaa", "aa", "b", 1, "ba"},
        {"adjacent", "aaaa", "aa", "b", 2, "bb"},
        {"adjacent longer", "abab", "ab", "xyz", 2, "xyzxyz"},
        {"same length", "a-b-c", "-", "+", 2, "a+b+c"},
        {"replacement contains old", "aaa", "a", "aa", 3, "aaaaaa"},
        {"growing many", "x.y.z.", ".", "::", 3, "x::y::z::"},
        {"delete", "a, b, c", ", ", "", 2, "abc"},
        {"null new deletes", "a, b", ", ", nullptr, 1, "ab"},
        {"empty old does nothing", "abc", "", "x", 0, "abc"},
        {"null old does nothing", "abc", nullptr, "x", 0, "abc"},
        {"no match", "abc", "d", "x", 0, "abc"},
        {"non-ascii", "Grüße, Grüße", "ü", "ue", 2, "Grueße, Grueße"},
    };
    for (const auto& c : cases)
    {
        CString s(c.text);
        EXPECT_EQ(s.Replace(c.from, c.to), c.count) << c.id;
        EXPECT_EQ(s, c.want) << c.id;
    }

    CString chars("a.b.c");
    EXPECT_EQ(chars.Replace('.', '/'), 2);
    EXPECT_EQ(chars, "a/b/c");
    // Replacing a character by itself changes nothing and is reported as 0, although there are two
    // slashes.
    EXPECT_EQ(chars.Replace('/', '/'), 0);

    // Arguments taken from the string itself.
    CString self("abcabc");
    // The second argument points at "bc" inside the very buffer that is rewritten, so its text has
    // to be secured before the buffer changes. Both "abc" become "bc", which gives "bcbc".
    EXPECT_EQ(self.Replace(self.Mid(0, 3), self.GetString() + 4), 2);
    EXPECT_EQ(self, "bcbc");
    CString whole("ab");
    // Here the text to find is the string itself and the replacement is its own last character.
    EXPECT_EQ(whole.Replace(whole, whole.GetString() + 1), 1);
    EXPECT_EQ(whole, "b");
}

TEST(CStringTest, RemoveInsertAndDeleteReturnWhatMfcReturns)
{
    CString s("a-b-c");
    // Remove returns how many characters went; Insert and Delete return the new length.
    EXPECT_EQ(s.Remove('-'), 2);
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(s.Insert(1, "XY"), 5);
    EXPECT_EQ(s, "aXYbc");
    // Insert clamps the index to the text: -5 puts the character in front and 100 puts it at the
    // end.
    EXPECT_EQ(s.Insert(-5, '<'), 6);
    EXPECT_EQ(s.Insert(100, '>'), 7);
    EXPECT_EQ(s, "<aXYbc>");
    EXPECT_EQ(s.Insert(3, ""), 7);
    EXPECT_EQ(s.Delete(2, 2), 5);
    EXPECT_EQ(s, "<abc>");
    // Index 3 is "c", and the count of 100 is cut to the two characters left, so "<ab" remains.
    EXPECT_EQ(s.Delete(3, 100), 3);
    EXPECT_EQ(s, "<ab");
    // The negative index counts as 0 and the default count is 1, so only "<" goes.
    EXPECT_EQ(s.Delete(-2), 2);
    EXPECT_EQ(s, "ab");
    // An index past the end or a negative count deletes nothing, and the unchanged length 2 comes
    // back.
    EXPECT_EQ(s.Delete(5, 1), 2);
    EXPECT_EQ(s.Delete(0, -1), 2);
    EXPECT_EQ(s, "ab");

    CString w("ab");
    w.SetAt(1, 'x');
    EXPECT_EQ(w, "ax");
    w.Append("cd\0ef", 5); // stops at the terminating zero, as MFC does
    EXPECT_EQ(w, "axcd");
    // Takes two of the four characters. The null pointer on the next line adds nothing, whatever
    // its count.
    w.Append("efgh", 2);
    w.Append(nullptr, 3);
    EXPECT_EQ(w, "axcdef");
}

TEST(CStringTest, TrimRemovesWhitespaceAndCharacterSets)
{
    const struct
    {
        const char* id;
        // A CString of its own, so the result outlives the temporary string that was trimmed.
        CString got;
        const char* want;
    } cases[] = {
        {"default whitespace", CString(" \t\r\n\v\fx y\f\v\n\r\t ").Trim(), "x y"},
        {"left only", CString("  x  ").TrimLeft(), "x  "},
        {"right only", CString("  x  ").TrimRight(), "  x"},
        {"all whitespace", CString(" \t ").Trim(), ""},
        {"one char", CString("--x-y--").Trim('-'), "x-y"},
        {"set", CString("*-x-*").Trim("*-"), "x"},
        {"set left", CString("*-x-*").TrimLeft("-*"), "x-*"},
        {"set right", CString("*-x-*").TrimRight("-*"), "*-x"},
        {"empty set does nothing", CString(" x ").Trim(""), " x "},
        {"non-ascii set", CString("äöxäö").Trim("öä"), "x"},
        {"non-ascii set right", CString("xüä").TrimRight("ä"), "xü"},
        // "ö" and "ä" share their first byte: "ä" must not eat half of "ö".
        {"set keeps other characters whole", CString("öxö").Trim("ä"), "öxö"},
        {"a target inside only", CString("xa x").Trim("a "), "xa x"},
    };
    // Both sides go through visible, so a character cut in half shows up as bytes in the failure
    // message.
    for (const auto& c : cases)
        EXPECT_EQ(visible(c.got), visible(c.want)) << c.id;
}

TEST(CStringTest, CaseMappingCoversWholeCharacters)
{
    // Each row is read in both directions, so it must be a pair that maps back and forth. The
    // literals with \xFF are split because "c" and "d" are hex digits and would otherwise be taken
    // into the escape.
    const struct
    {
        const char* lower;
        const char* upper;
    } cases[] = {
        {"select * from dual", "SELECT * FROM DUAL"},
        {"é", "É"},
        {"äöü straße", "ÄÖÜ STRAßE"}, // ß has no single upper-case character
        {"привет, мир", "ПРИВЕТ, МИР"},
        {"αβγ δ", "ΑΒΓ Δ"},
        {"ab\xFF"
         "cd\xC3",
         "AB\xFF"
         "CD\xC3"}, // invalid bytes stay as they are
    };
    for (const auto& c : cases)
    {
        CString up(c.lower);
        EXPECT_EQ(visible(up.MakeUpper()), visible(c.upper)) << c.lower;
        // The way back: "STRAßE" must give "straße" again, and the invalid bytes must be the same
        // ones as before.
        CString down(c.upper);
        EXPECT_EQ(visible(down.MakeLower()), visible(c.lower)) << c.upper;
    }
}

TEST(CStringTest, CompareNoCaseFoldsWholeCharacters)
{
    // Folding to lower case decides the order of "_" (0x5F) and "a" (0x61): "_" comes first, but
    // it would come after "A" (0x41). Likewise "a" sorts before "B", although its raw byte is the
    // larger one.
    const struct
    {
        const char* a;
        const char* b;
        int want;
    } cases[] = {
        {"Select", "sELECT", 0},
        {"ÄÖÜ", "äöü", 0},
        {"ΣΑΣ", "σας", 0}, // final sigma
        {"Привет", "пРИВЕТ", 0},
        {"a", "B", -1},
        {"_", "a", -1}, // compares lower case, as the C runtime does
        {"abc", "ABCD", -1},
        {"abcd", "ABC", 1},
        {"é", "F", 1},
        {"\xE9", "\xC9", 1}, // invalid bytes are not guessed to be Latin-1
        {"", "", 0},
    };
    for (const auto& c : cases)
    {
        const CString a(c.a);
        EXPECT_EQ(a.CompareNoCase(c.b), c.want) << c.a << " vs " << c.b;
        // Swapping the operands must flip the sign exactly, because the results are -1, 0 or 1 and
        // not just any negative or positive number.
        EXPECT_EQ(CString(c.b).CompareNoCase(c.a), -c.want) << c.b << " vs " << c.a;
    }
    EXPECT_EQ(CString("abc").Compare("abd"), -1);
    // Null is accepted and sorts before a text that is not empty.
    EXPECT_EQ(CString("abc").Compare(nullptr), 1);
    EXPECT_EQ(CString("abc").Collate("abc"), 0);
    // Only the sign is checked here, unlike for Compare, which is held to exactly -1.
    EXPECT_LT(CString("abc").Collate("abd"), 0);
    EXPECT_EQ(CString("ÄBC").CollateNoCase("äbc"), 0);
    EXPECT_GT(CString("abd").CollateNoCase("ABC"), 0);
}

TEST(CStringTest, MakeReverseKeepsEachCharacterWhole)
{
    // The second row mixes characters of 1, 2, 3 and 4 bytes. Reversing byte by byte would put
    // continuation bytes first and break each of them but "a". Literals are split where "b" or "a"
    // would be read as part of the hex escape.
    const struct
    {
        const char* text;
        const char* want;
    } cases[] = {
        {"abc", "cba"},
        {"aé€😀", "😀€éa"},
        {"Grüße", "eßürG"},
        {"a\xC3"
         "b\xFF",
         "\xFF"
         "b\xC3"
         "a"}, // invalid bytes count as one character each
        {"", ""},
    };
    for (const auto& c : cases)
    {
        CString s(c.text);
        EXPECT_EQ(visible(s.MakeReverse()), visible(c.want)) << c.text;
    }
}

TEST(CStringTest, TokenizeSkipsDelimitersAndEndsWithMinusOne)
{
    // Runs of delimiters give no empty tokens. In "  a,b;;c " the two leading spaces, the double
    // ";" and the last space are all skipped, leaving a, b and c.
    const struct
    {
        const char* id;
        const char* text;
        const char* delimiters;
        std::vector<std::string> tokens;
    } cases[] = {
        {"leading, repeated and trailing delimiters", "  a,b;;c ", ",; ", {"a", "b", "c"}},
        {"only delimiters", ",,,", ",", {}},
        {"empty text", "", ",", {}},
        {"non-ascii delimiter", "a·bb·€", "·", {"a", "bb", "€"}},
        {"delimiter sharing a first byte", "xäyöz", "ö", {"xäy", "z"}},
    };
    for (const auto& c : cases)
    {
        const CString text(c.text);
        std::vector<std::string> got;
        int pos = 0;
        // The loop ends on pos and not on an empty token. Each call starts at pos and moves it on,
        // and the call that finds no further token sets it to -1.
        for (CString token = text.Tokenize(c.delimiters, pos); pos != -1;
             token = text.Tokenize(c.delimiters, pos))
        {
            got.push_back(token.str());
            // Stops a loop in which pos never becomes -1; the cases have three tokens at most.
            ASSERT_LE(got.size(), 10u) << c.id;
        }
        EXPECT_EQ(got, c.tokens) << c.id;
    }

    // The last call gives an empty string and -1; so does a call after it.
    int pos = 0;
    const CString one("x");
    // The token reaches the end of the text, yet pos must not be -1 yet, or a loop like the one
    // above would drop the last token.
    EXPECT_EQ(one.Tokenize(",", pos), "x");
    EXPECT_EQ(one.Tokenize(",", pos), "");
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(one.Tokenize(",", pos), "");
    EXPECT_EQ(pos, -1);
    // Without delimiters the rest is one token, and the next call ends the loop (it used to
    // return the same token for ever).
    pos = 1;
    // Starting at 1, the rest is "bc". The second call starts at the end of the text, finds
    // nothing and sets pos to -1.
    EXPECT_EQ(CString("abc").Tokenize("", pos), "bc");
    EXPECT_EQ(CString("abc").Tokenize("", pos), "");
    EXPECT_EQ(pos, -1);
}

TEST(CStringTest, BufferAccessTakesTheLengthTheCallerLeaves)
{
    CString s("old text");
    // Asks for room for 40 characters, more than the old text has. The pointer is good only until
    // ReleaseBuffer, so each step below fetches a new one.
    char* p = s.GetBuffer(40);
    std::strcpy(p, "new");
    // Without an argument the length is found from the terminating zero that strcpy wrote, here 3.
    s.ReleaseBuffer();
    EXPECT_EQ(s, "new");
    EXPECT_EQ(s.GetLength(), 3);

    p = s.GetBuffer(10);
    std::memcpy(p, "abcdefghij", 10);
    // The bytes copied contain no terminating zero, so the length has to be passed; of the ten
    // characters written, four stay.
    s.ReleaseBuffer(4);
    EXPECT_EQ(s, "abcd");

    p = s.GetBuffer(0); // the current text, changed in place
    p[0] = 'X';
    s.ReleaseBuffer();
    EXPECT_EQ(s, "Xbcd");

    // Sets the length to 6 at once. The copy writes no terminating zero, so the one behind the
    // sixth character must already be there for ReleaseBuffer to stop at.
    p = s.GetBufferSetLength(6);
    std::memcpy(p, "123456", 6);
    s.ReleaseBuffer();
    EXPECT_EQ(s, "123456");

    // Shortens the text to 3 and keeps its beginning, since nothing is written before the release.
    p = s.GetBufferSetLength(3);
    s.ReleaseBuffer(99); // never longer than the buffer
    EXPECT_EQ(s, "123");
}

TEST(CStringTest, FormatTakesCStringArguments)
{
    const CString table("Kunden");
    const CString percent("100%d %s");
    CString s;
    s.Format("%s.%s: %d", CString("dbo"), table, 42);
    EXPECT_EQ(s, "dbo.Kunden: 42");
    // The percent signs inside the argument are plain text and are not read as a format.
    // "Kunden_alt" has ten characters, more than the width of 8, so it is neither padded nor cut.
    s.Format("[%s] [%-8s]", percent, table + "_alt");
    EXPECT_EQ(s, "[100%d %s] [Kunden_alt]");
    s.AppendFormat(" %s%c%u", "x", 'y', 7u);
    EXPECT_EQ(s, "[100%d %s] [Kunden_alt] xy7");

    // The string itself as an argument or as the format.
    CString self("abc");
    // The string is read as an argument and written as the target, so the result must be complete
    // before the old text is replaced.
    self.Format("<%s>", self);
    EXPECT_EQ(self, "<abc>");
    // Each %s must give the text from before the call: 5 characters plus 4 times 5 make five
    // copies, not a doubling.
    self.AppendFormat("%s%s%s%s", self, self, self, self);
    EXPECT_EQ(self, "<abc><abc><abc><abc><abc>");
    CString fmt("%d-%s");
    // Format, argument and target are one string. %d takes the 5 and %s the old format text, whose
    // own placeholders stay as they are.
    fmt.Format(fmt, 5, fmt);
    EXPECT_EQ(fmt, "5-%d-%s");
}

namespace
{

// Plays the string table for the tests: 100 has a text with a placeholder, 101 exists but is
// empty, and other numbers fail. TRUE with an empty text therefore differs from a missing entry.
BOOL testLoader(UINT nID, CString& rString)
{
    switch (nID)
    {
    case 100:
        rString = "Verbindung %s";
        return TRUE;
    case 101:
        rString = "";
        return TRUE;
    default:
        rString = "half"; // a failing loader's leftovers must not show
        return FALSE;
    }
}

// Installs the test loader for one test and restores the previous one.
class StringLoaderScope
{
public:
    // AfxSetStringLoader returns the loader it replaces. Keeping it here lets the destructor put
    // it back even when a test ends early, and lets scopes nest as long as the inner one ends
    // first.
    explicit StringLoaderScope(AFX_STRING_LOADER loader) : m_previous(AfxSetStringLoader(loader)) {}
    ~StringLoaderScope() { AfxSetStringLoader(m_previous); }

private:
    AFX_STRING_LOADER m_previous;
};

} // namespace

TEST(CStringTest, LoadStringGoesThroughTheStringTableLoader)
{
    CString s("before");
    {
        // With no loader installed, loading fails and still clears the old text "before". The
        // block ends this scope before the version number is read.
        StringLoaderScope none(nullptr);
        EXPECT_FALSE(s.LoadString(100));
        EXPECT_EQ(s, "");
    }

    // Read after the scope above has restored its loader, so the difference checked below comes
    // from installing testLoader alone.
    const unsigned nBefore = AfxStringTableVersion();
    StringLoaderScope loader(testLoader);
    EXPECT_NE(AfxStringTableVersion(), nBefore) << "another loader, other texts";
    EXPECT_TRUE(s.LoadString(100));
    EXPECT_EQ(s, "Verbindung %s");
    EXPECT_TRUE(s.LoadString(101));
    EXPECT_EQ(s, "");
    // Set again because the string is already empty at this point; without it, a failed load that
    // left the target alone would pass.
    s = "before";
    EXPECT_FALSE(s.LoadString(999));
    EXPECT_EQ(s, "");

    // The unsigned number selects the overload that loads its format from the string table: text
    // 100 is "Verbindung %s", filled with "ora1". An unknown number gives an empty string.
    s.Format(100u, CString("ora1"));
    EXPECT_EQ(s, "Verbindung ora1");
    s.Format(999u, 1);
    EXPECT_EQ(s, "");
    EXPECT_EQ(AfxLoadText(100), "Verbindung %s");
    EXPECT_EQ(AfxLoadText(999), "");
}

TEST(CStringTest, InvalidUtf8NeverBreaksAnOperation)
{
    // Every operation that steps over characters, on text cut anywhere and on bytes that never
    // occur in UTF-8: it must end, and a round trip must give back the same bytes.
    const char* texts[] = {"\xC3",       "\xE2\x82",     "\xF0\x9F\x98",     "\x80\x80\x80", "\xFF\xFE",
                           "a\xC0\xAFz", "\xED\xA0\x80", "\xF4\x90\x80\x80", "ä\xA4ä",       "€\x82\xAC"};
    for (const char* text : texts)
    {
        const CString s(text);
        CString r(s);
        // Reversing once may move stray bytes next to others, so the second pass has to split the
        // text into the same units for the original to come back.
        EXPECT_EQ(r.MakeReverse().MakeReverse(), s) << visible(s);
        CString u(s);
        // Upper-casing must neither drop nor widen invalid bytes; "ä" and "Ä" take two bytes each,
        // so the valid parts keep their length too.
        EXPECT_EQ(u.MakeUpper().GetLength(), s.GetLength()) << visible(s);
        // u is already in upper case, so lower-casing it must end at the same text as lower-casing
        // the original directly.
        EXPECT_EQ(CString(s).MakeLower(), u.MakeLower()) << visible(s);
        EXPECT_EQ(s.CompareNoCase(s), 0) << visible(s);
        EXPECT_EQ(CString(s).Trim("ä€").GetLength() <= s.GetLength(), true) << visible(s);
        EXPECT_EQ(s.SpanExcluding("ä").GetLength() <= s.GetLength(), true) << visible(s);
        int pos = 0;
        int tokens = 0;
        // The texts are at most five bytes long, so ten tokens can only come from a loop that does
        // not move on. The limit ends that loop, and the check below reports it.
        for (CString t = s.Tokenize("ä€", pos); pos != -1 && tokens < 10; t = s.Tokenize("ä€", pos))
            ++tokens;
        EXPECT_LT(tokens, 10) << visible(s);
    }
}
