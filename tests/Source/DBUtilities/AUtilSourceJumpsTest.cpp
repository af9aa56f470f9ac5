// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil's jumps to source positions: the word at a server's error position in an editor
// (line breaks counted once, characters rather than bytes), and stored units shown at a line by
// activating their window or opening one bound to the unit.
#include "DBUtilities/AUtil.h"

#include "CMainFrame.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "DBUtilities/AOracleUtil.h"
#include "Connection/AConnection.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Editor/CCrystalTextView.h"
#include "Windows/ViewContainer.h"
#include "WorkBarTestSupport.h"

#include "ui/CMDIChildWnd.h"
#include "ui/CView.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace
{
// An editor view over a buffer of the test.
class TestTextView : public CCrystalTextView
{
public:
    explicit TestTextView(std::initializer_list<const char*> lines)
    {
        m_buffer.InitNew(0, FALSE);
        for (const char* pszLine : lines)
            m_buffer.AddLine(pszLine);
    }
    CCrystalTextBuffer* LocateTextBuffer() override { return &m_buffer; }
    // The selected text.
    std::string Selected()
    {
        CPoint start, end;
        GetSelection(start, end);
        CString text;
        m_buffer.GetTextRange(start.y, start.x, end.y, end.x, text, "\n");
        return static_cast<LPCTSTR>(text);
    }

private:
    CCrystalTextBuffer m_buffer;
};
} // namespace

TEST(AUtilSourceJumpsTest, ErrorPositionMarksTheWordThere)
{
    struct Case
    {
        const char* pszId;
        int nPosition;
        int nLine, nColumn; // the caret after the jump (column in bytes)
        const char* pszWord;
    } const cases[] = {
        {"position 0: line 1, column 1", 0, 0, 6, "SELECT"},
        {"inside the first line", 7, 0, 8, "x"},
        {"one past the first line: start of line 2", 10, 1, 4, "FROM"},
        {"a line break counts once", 15, 1, 9, "dual"},
        {"at a character that is no word", 6, 0, 7, " "},
    };
    for (const Case& c : cases)
    {
        TestTextView view({"SELECT x,", "FROM dual"});
        AUtil().ShowCaretPosition(&view, c.nPosition);
        EXPECT_EQ(view.GetCursorPos(), CPoint(c.nColumn, c.nLine)) << c.pszId;
        EXPECT_EQ(view.Selected(), c.pszWord) << c.pszId;
    }
}

TEST(AUtilSourceJumpsTest, ErrorPositionCountsCharactersNotBytes)
{
    // A non-ASCII name before the error: the server counts "ä" as one character, not two bytes.
    TestTextView view({"SELECT \xC3\xA4pfel FROM t", "WHERE x"});
    AUtil().ShowCaretPosition(&view, 13);
    EXPECT_EQ(view.Selected(), "FROM");
    TestTextView second({"SELECT 'Gr\xC3\xBC\xC3\x9F"
                         "e'",
                         "FROM dual"});
    AUtil().ShowCaretPosition(&second, 15);
    EXPECT_EQ(second.Selected(), "FROM") << "a line after a line of non-ASCII text";
}

TEST(AUtilSourceJumpsTest, ErrorPositionCountsFromTheSelection)
{
    TestTextView view({"-- old", "SELECT a FROM b", "-- new"});
    view.SetSelection(CPoint(0, 1), CPoint(15, 1));
    AUtil().ShowCaretPosition(&view, 9);
    EXPECT_EQ(view.Selected(), "FROM");
    EXPECT_EQ(view.GetCursorPos().y, 1);

    TestTextView middle({"x; SELECT a FROM b"});
    middle.SetSelection(CPoint(3, 0), CPoint(18, 0));
    AUtil().ShowCaretPosition(&middle, 9);
    EXPECT_EQ(middle.Selected(), "FROM") << "on the selection's first line the column counts from its start";
}

TEST(AUtilSourceJumpsTest, DebugNamespaceOfEachKind)
{
    AOracleUtil util;
    for (const auto& [nKind, pszNamespace] : std::initializer_list<std::pair<int, const char*>>{
             {105, "1"}, {114, "1"}, {118, "1"}, {132, "1"}, {115, "2"}, {166, "2"}, {130, "3"}})
    {
        CString text;
        EXPECT_TRUE(util.GetDebugNamespace(nKind, &text)) << nKind;
        EXPECT_EQ(text, pszNamespace) << nKind;
    }
    CString kept = "x";
    EXPECT_FALSE(util.GetDebugNamespace(135, &kept));
    EXPECT_FALSE(util.GetDebugNamespace(133, &kept));
    EXPECT_EQ(kept, "x");
}

namespace
{
class StoredUnitJumpTest : public WorkBarTest
{
protected:
    void SetUp() override
    {
        WorkBarTest::SetUp();
        Start(m_app);
    }
    void TearDown() override
    {
        if (m_app.GetMainFrame())
            m_app.GetMainFrame()->DestroyWindow();
        WorkBarTest::TearDown();
    }
    int childCount()
    {
        int n = 0;
        for (HWND hChild = ::GetWindow(m_app.GetMainFrame()->m_hWndMDIClient, GW_CHILD); hChild;
             hChild = ::GetWindow(hChild, GW_HWNDNEXT))
            ++n;
        return n;
    }
    CView* activeView()
    {
        CMDIChildWnd* pChild = m_app.GetMainFrame()->MDIGetActive();
        return pChild ? pChild->GetActiveView() : nullptr;
    }
    CTarvikApp m_app;
};
} // namespace

TEST_F(StoredUnitJumpTest, AnOpenBodyIsActivatedInsteadOfOpenedAgain)
{
    AUtil util;
    AConnection connection;
    ASSERT_TRUE(util.OpenStoredUnitAt("SCOTT", "PKG", "12", "3", "115", &connection));
    CView* pBody = activeView();
    ASSERT_NE(pBody, nullptr);
    ViewContainer* pContainer = ViewContainer::Find(pBody);
    ASSERT_NE(pContainer, nullptr);
    EXPECT_EQ(pContainer->GetElementType(), 115);
    EXPECT_EQ(pContainer->GetDisplayName(), "SCOTT.PKG");
    // The unit's editor took the handed-over position (and cleared it for the next window).
    auto* pEditor = dynamic_cast<CSampleView*>(pBody);
    ASSERT_NE(pEditor, nullptr);
    EXPECT_EQ(pEditor->GetDebugUnitType(), "2");
    EXPECT_EQ(m_app.GetDebugUnit().pConnection, nullptr);

    ASSERT_TRUE(util.OpenStoredUnitAt("SCOTT", "PKG", "1", "1", "114", &connection));
    CView* pSpec = activeView();
    EXPECT_NE(pSpec, pBody) << "the package head is another window";
    const int nWindows = childCount();

    ASSERT_TRUE(util.OpenStoredUnitAt("SCOTT", "PKG", "40", "1", "115", &connection));
    EXPECT_EQ(childCount(), nWindows) << "no second body window";
    EXPECT_EQ(activeView(), pBody) << "the body's window is active again";
    EXPECT_EQ(m_app.GetDebugUnit().strOwner, "SCOTT");
    EXPECT_EQ(m_app.GetDebugUnit().strName, "PKG");
}

TEST_F(StoredUnitJumpTest, TypeBodiesAreBoundAs166AndOtherKindsAreRefused)
{
    AUtil util;
    ASSERT_TRUE(util.OpenStoredUnitAt("SCOTT", "T_ADDR", "1", "1", "133", nullptr));
    ViewContainer* pContainer = ViewContainer::Find(activeView());
    ASSERT_NE(pContainer, nullptr);
    EXPECT_EQ(pContainer->GetElementType(), 166);
    const int nWindows = childCount();
    ASSERT_TRUE(util.OpenStoredUnitAt("SCOTT", "T_ADDR", "5", "1", "166", nullptr));
    EXPECT_EQ(childCount(), nWindows) << "the kind-133 window shows the type body already";

    EXPECT_FALSE(util.OpenStoredUnitAt("SCOTT", "X", "1", "1", "120", nullptr));
    EXPECT_FALSE(util.OpenStoredUnitAt("SCOTT", "X", "1", "1", "", nullptr));
    EXPECT_EQ(childCount(), nWindows) << "nothing opened";
}
