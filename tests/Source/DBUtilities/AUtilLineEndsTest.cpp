// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the AUtil line-end helpers: detection, normalising, conversion, the preference and the
// line end of an editor view's buffer.
#include "DBUtilities/AUtil.h"
#include "Editor/CCrystalEditView.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Registry/APreferenceSettings.h"

#include <gtest/gtest.h>

// Taking "\r\n" as one end matters: replacing the \r alone would leave two line feeds after "a".
TEST(AUtilLineEndsTest, NormalizeTurnsEveryKindIntoSingleLineFeeds)
{
    CString text("a\r\nb\rc");
    AUtil().NormalizeLineEnds(text);
    EXPECT_EQ(text, CString("a\nb\nc"));
}

TEST(AUtilLineEndsTest, ConvertReplacesEachLineEndOnce)
{
    // Style 1 is CRLF, 2 is LF and 3 is CR; another number leaves the text alone. In
    // "a\r\nb\nc\rd" each of the three ends must become one \r, with no end converted a second
    // time. The literals with \x01 are split because a following 'b' would be read as a further
    // hex digit.
    struct Case
    {
        const char* id;
        int nStyle;
        const char* in;
        const char* out;
    } cases[] = {
        {"cr to crlf", 1, "a\rb\rc", "a\r\nb\r\nc"},
        {"crlf to lf", 2, "a\r\nb\r\n", "a\nb\n"},
        {"mixed to cr", 3, "a\r\nb\nc\rd", "a\rb\rc\rd"},
        {"lf lf stays two", 1, "a\n\nb", "a\r\n\r\nb"},
        {"unknown style", 5, "a\r\nb\n", "a\r\nb\n"},
        {"marker byte survives", 2,
         "a\x01"
         "b\r\n",
         "a\x01"
         "b\n"},
    };
    for (const Case& c : cases)
    {
        CString text(c.in);
        AUtil().ConvertLineEnds(c.nStyle, text);
        EXPECT_EQ(text, CString(c.out)) << c.id;
    }
}

// Mixed text gets the first kind found in this order, not the first in the text: "a\nb\r\nc" is
// style 1 although \n comes earlier. Without a line end the answer is -1.
TEST(AUtilLineEndsTest, DetectPrefersCrLfThenCrThenLf)
{
    AUtil util;
    EXPECT_EQ(util.DetectLineEndStyle("a\nb\r\nc"), 1);
    EXPECT_EQ(util.DetectLineEndStyle("a\nb\rc"), 3);
    EXPECT_EQ(util.DetectLineEndStyle("a\nb"), 2);
    EXPECT_EQ(util.DetectLineEndStyle("abc"), -1);
}

// Auto is asked first, then DOS, UNIX and MAC, and the first "1" decides. With UNIX and MAC both
// set the result is "\n"; with Auto also set it is "\r\n", although DOS is still "0". No flag set
// gives an empty string.
TEST(AUtilLineEndsTest, PreferenceFlagsDecideInOrder)
{
    APreferenceSettings settings;
    settings.m_sEndOfLineAuto = "0";
    settings.m_sEndOfLineDOS = "0";
    settings.m_sEndOfLineUNIX = "1";
    settings.m_sEndOfLineMAC = "1";
    EXPECT_EQ(AUtil().GetLineEnd(settings), CString("\n"));
    settings.m_sEndOfLineAuto = "1";
    EXPECT_EQ(AUtil().GetLineEnd(settings), CString("\r\n"));
    settings.m_sEndOfLineAuto = settings.m_sEndOfLineUNIX = settings.m_sEndOfLineMAC = "0";
    EXPECT_EQ(AUtil().GetLineEnd(settings), CString());
    EXPECT_EQ(AUtil().GetLineEnd(), CString()) << "no application, no preferences";
}

TEST(AUtilLineEndsTest, RemoveLineBreaksStripsTheMessageEnd)
{
    CString text("Access denied.\r\n");
    AUtil().RemoveLineBreaks(text);
    EXPECT_EQ(text, CString("Access denied."));
}

namespace
{
// An editor view that shows the buffer it is given (or none).
class TestEditView : public CCrystalEditView
{
public:
    // The buffer is borrowed, not owned: it must outlive the view, so the tests declare it first.
    explicit TestEditView(CCrystalTextBuffer* pBuffer) : m_pBuffer(pBuffer) {}
    CCrystalTextBuffer* LocateTextBuffer() override { return m_pBuffer; }

private:
    CCrystalTextBuffer* m_pBuffer;
};
} // namespace

TEST(AUtilLineEndsTest, ViewLineEndComesFromItsBuffer)
{
    CCrystalTextBuffer buffer;
    TestEditView view(&buffer);
    TestEditView noBuffer(nullptr);
    AUtil util;
    const char* ends[] = {"\r\n", "\n", "\r"};
    // Buffer modes count from 0 and line-end styles from 1: mode 0 is style 1 (CRLF), mode 2 is
    // style 3 (CR).
    for (int nMode = 0; nMode < 3; ++nMode)
    {
        buffer.SetLineEndMode(nMode);
        EXPECT_EQ(util.GetViewLineEndStyle(&view), nMode + 1) << nMode;
        EXPECT_EQ(util.GetViewLineEnding(&view), CString(ends[nMode])) << nMode;
        EXPECT_EQ(util.GetBufferLineEnding(&buffer), CString(ends[nMode])) << nMode;
    }
    // Unset must stay -1; adding one as for the other modes would give 0, which is no style.
    buffer.SetLineEndMode(-1);
    EXPECT_EQ(util.GetViewLineEndStyle(&view), -1) << "unset mode";
    EXPECT_EQ(util.GetViewLineEndStyle(&noBuffer), -1);
    EXPECT_EQ(util.GetViewLineEndStyle(nullptr), -1);
    // Without a view, a buffer or a mode there is no line end to give, and callers get an empty
    // string instead of a default.
    EXPECT_EQ(util.GetViewLineEnding(&noBuffer), CString());
    EXPECT_EQ(util.GetViewLineEnding(nullptr), CString());
    EXPECT_EQ(util.GetBufferLineEnding(nullptr), CString());
}

TEST(AUtilLineEndsTest, AdaptGivesTheTextTheViewLineEnd)
{
    // The text's detected style is compared with the view's, and only a difference starts a
    // conversion. "a\r\nb\nc\rd" counts as CRLF, so in a view of mode 0 it keeps its single \n and
    // \r. In mode 2 the same mixture is converted, each end once.
    struct Case
    {
        const char* id;
        int nMode;
        const char* in;
        const char* out;
    } cases[] = {
        {"cr into crlf, no doubled cr", 0, "a\rb\r", "a\r\nb\r\n"},
        {"crlf into lf", 1, "a\r\nb", "a\nb"},
        {"mixed into cr, each end once", 2, "a\r\nb\nc", "a\rb\rc"},
        {"equal style untouched despite mixed ends", 0, "a\r\nb\nc\rd", "a\r\nb\nc\rd"},
        {"no line end", 0, "abc", "abc"},
        {"marker byte survives", 0,
         "a\x01"
         "b\n",
         "a\x01"
         "b\r\n"},
        {"unset mode leaves it", -1, "a\rb", "a\rb"},
    };
    CCrystalTextBuffer buffer;
    TestEditView view(&buffer);
    for (const Case& c : cases)
    {
        buffer.SetLineEndMode(c.nMode);
        CString text(c.in);
        AUtil().AdaptLineEnds(&view, text);
        EXPECT_EQ(text, CString(c.out)) << c.id;
    }
}

// Pasting text must still work when there is nothing to adapt it to, so both calls return with the
// \r in place.
TEST(AUtilLineEndsTest, AdaptWithoutViewOrBufferLeavesTheText)
{
    TestEditView noBuffer(nullptr);
    CString text("a\rb");
    AUtil().AdaptLineEnds(nullptr, text);
    AUtil().AdaptLineEnds(&noBuffer, text);
    EXPECT_EQ(text, CString("a\rb"));
}
