// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AOracleUtil's debugger support in the started program with the stand-in OCI: the
// namespace and value texts, the display form of a value, the self check reading the bound flag,
// the run state of the debugger thread, and the editor of a debug stop: an open one brought
// forward with the marks moved to it, the run's own editor for an anonymous block, a new editor
// by type, and the box for a kind without one.
#include "Frames/AChildFrm.h"
#include "ResultView/CMyGridView.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Kernel/AOracleConnection.h"
#include "OracleConnectedTest.h"
#include "SqlEditor/CUIThreadOracleDebugger.h"
#include "Windows/ViewContainer.h"

#include "ui/CMDIChildWnd.h"
#include "ui/CMultiDocTemplate.h"

#include <memory>
#include <string>

// The stored-unit editor as the debugger sees it, standing in for the templates' view.
class TestUnitView : public CSampleView
{
    // SetUp puts this runtime class into the document templates, which can create a view from it
    // only because the class is dynamically creatable.
    DECLARE_DYNCREATE(TestUnitView)
};
IMPLEMENT_DYNCREATE(TestUnitView, CSampleView)

namespace
{
// A result view without a window that stands for the one owning the debugger thread.
class TestGridView : public CMyGridView
{
public:
    TestGridView() = default;
};

class AOracleUtilDebugTest : public OracleConnectedTest
{
protected:
    void SetUp() override
    {
        OracleConnectedTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the code below would go on without a working connection.
        if (HasFatalFailure())
            return;
        // K gets a PACKAGE row and no PACKAGE BODY row, and T a TYPE row alone; the stops in a
        // body and in a type start from this dictionary.
        for (const char* sql :
             {"INSERT INTO sys.all_objects(owner, object_name, object_type) VALUES('APP','P','PROCEDURE')",
              "INSERT INTO sys.all_objects(owner, object_name, object_type) VALUES('APP','K','PACKAGE')",
              "INSERT INTO sys.all_objects(owner, object_name, object_type) VALUES('APP','T','TYPE')"})
        {
            CString error;
            ASSERT_TRUE(standIn.Sql(sql, &error)) << error;
        }
        // The procedure, function, package, package body and type editors.
        for (int n = 2; n <= 6; ++n)
            m_pApp->GetTemplateMember(n)->m_pViewClass = RUNTIME_CLASS(TestUnitView);
    }
    void TearDown() override
    {
        // The tests register grids that live on their own stack and are gone by the time this
        // runs, so the application has to drop its pointers first.
        m_pApp->SetDebugViews(nullptr, nullptr);
        OracleConnectedTest::TearDown();
    }
    // Null both when no view is active and when the active view is of another class.
    CSampleView* ActiveEditor() { return dynamic_cast<CSampleView*>(AUtil().GetActiveView()); }
    // A view without a text buffer counts as writable.
    static BOOL ReadOnly(CSampleView* pView)
    {
        CCrystalTextBuffer* pBuffer = pView->LocateTextBuffer();
        return pBuffer && pBuffer->IsReadOnly();
    }
    AChildFrm* FrameOf(CView* pView) { return dynamic_cast<AChildFrm*>(pView->GetParentFrame()); }
    // Opens a stored-unit editor of the kind bound to the unit, with three lines of text.
    CSampleView* OpenEditor(const char* owner, const char* name, const char* kind)
    {
        // The call tells only whether it succeeded; the new editor is then found as the active
        // view.
        if (!AUtil().OpenStoredUnitAt(owner, name, "", "", kind, connection.get()))
            return nullptr;
        CSampleView* pView = ActiveEditor();
        if (pView)
        {
            pView->ReplaceAllText("line 1\r\nline 2\r\nline 3");
            pView->GetDocument()->SetModifiedFlag(FALSE); // closes without the save question
        }
        return pView;
    }
    // Walks the sibling chain of the MDI client's direct children until it ends in null, so an
    // empty client gives 0. Comparing the number before and after a stop tells a reused editor
    // from a new one.
    int ChildCount()
    {
        int n = 0;
        for (HWND hChild = ::GetWindow(Main()->m_hWndMDIClient, GW_CHILD); hChild;
             hChild = ::GetWindow(hChild, GW_HWNDNEXT))
            ++n;
        return n;
    }
};
} // namespace

TEST(AOracleUtilDebugTextsTest, NamespacesAndValueTexts)
{
    AOracleUtil util;
    CString text = "kept";
    EXPECT_TRUE(util.GetDebugNamespace(115, &text));
    EXPECT_EQ(text, "2");
    // A kind without a namespace returns FALSE and must leave the output alone, so the text is
    // still the 2 written for kind 115.
    EXPECT_FALSE(util.GetDebugNamespace(135, &text));
    EXPECT_EQ(text, "2");
    // Codes 5 and 0 have no text of their own and check the fallback.
    const struct
    {
        int nCode;
        const char* pszText;
    } cases[] = {
        {1, "(can not find frame)"},
        {2, "(no debug info found)"},
        {3, "(no such object found)"},
        {4, "(unknown type)"},
        {18, "(can not get an entire collection at once)"},
        {19, "(illegal collection index)"},
        {32, "(null)"},
        {40, "(collection is atomically null)"},
        {5, "<Variable not found>"},
        {0, "<Variable not found>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AOracleUtil::GetValueErrorText(c.nCode), c.pszText) << c.nCode;
}

TEST(AOracleUtilDebugTextsTest, TheDisplayFormOfAValueIsOneLineWithoutThePadding)
{
    // Control characters become blanks first and trailing blanks go afterwards: the tab and \001
    // separate a, b and c, while the final \177 turns into a blank that is cut off. In the same
    // way a lone CR LF ends up empty.
    const struct
    {
        const char* pszValue;
        const char* pszShown;
    } cases[] = {
        {"42", "42"},
        {"42      ", "42"},          // the blanks of the server's buffer
        {"  x", "  x"},              // leading blanks are the value's own
        {"a\r\nb\nc\rd", "a b c d"}, // each line break one blank
        {"a\tb\001c\177", "a b c"},  // other control characters too
        {"\r\n", ""},
        {"Grüße", "Grüße"}, // UTF-8 stays whole
    };
    for (const auto& c : cases)
        EXPECT_EQ(AOracleUtil::FormatDebugValue(c.pszValue), c.pszShown) << c.pszValue;
}

TEST_F(AOracleUtilDebugTest, SelfCheckIsTrueOnlyWhenTheBoundFlagChanged)
{
    // The out line gives the bound flag its value. With an empty script nothing writes the flag,
    // and that must count as a failed check, not as success. Only a server error brings up a box.
    const struct
    {
        const char* pszId;
        const char* pszScript;
        BOOL bResult;
        size_t nBoxes;
    } cases[] = {
        {"package answers", "statement BEGIN DBMS_DEBUG.SELF_CHECK*\nout 1 1\n", TRUE, 0},
        {"check fails inside the block", "statement BEGIN DBMS_DEBUG.SELF_CHECK*\nout 1 0\n", FALSE, 0},
        {"block left the flag alone", "", FALSE, 0},
        {"server error",
         "statement BEGIN DBMS_DEBUG.SELF_CHECK*\nerror 6550 PLS-00201: identifier must be declared\n", FALSE,
         1},
    };
    for (const auto& c : cases)
    {
        // The boxes pile up over the loop, so they are emptied to let nBoxes count this case
        // alone.
        boxes.clear();
        CString error;
        ASSERT_TRUE(standIn.LoadScript(CString("account scott tiger\nserver ORCL\n") + c.pszScript, &error))
            << error;
        EXPECT_EQ(util.SelfCheck(connection.get()), c.bResult) << c.pszId;
        EXPECT_EQ(boxes.size(), c.nBoxes) << c.pszId;
    }
}

TEST_F(AOracleUtilDebugTest, RunStateFollowsTheDebuggerThread)
{
    EXPECT_FALSE(util.IsDebugging()) << "no debug grid view";
    util.EndDebugRun(); // nothing to end

    TestGridView grid;
    CSampleView* pEditor = OpenEditor("APP", "P", "118");
    ASSERT_NE(pEditor, nullptr);
    // The grid is registered before it has a thread, which checks that a grid view alone does not
    // count as a running debugger.
    m_pApp->SetDebugViews(pEditor, &grid);
    EXPECT_FALSE(util.IsDebugging()) << "no debugger thread";

    CUIThreadOracleDebugger thread;
    grid.SetDebuggerThread(&thread);
    // The thread object is not started here; its session flag and the editor's running flag are
    // set by hand to imitate a run, and EndDebugRun has to clear both.
    thread.SetSessionRunning(TRUE);
    pEditor->SetRunning(TRUE);
    EXPECT_TRUE(util.IsDebugging());
    util.EndDebugRun();
    EXPECT_FALSE(util.IsDebugging());
    EXPECT_FALSE(thread.IsSessionRunning());
    EXPECT_FALSE(pEditor->IsRunning());
    // The thread is declared after the grid and so is destroyed before it; the grid must not keep
    // the pointer.
    grid.SetDebuggerThread(nullptr);
}

TEST_F(AOracleUtilDebugTest, StopInAnOpenEditorMovesTheMarksToIt)
{
    CSampleView* pUnit = OpenEditor("APP", "P", "118");
    ASSERT_NE(pUnit, nullptr);
    CSampleView* pPrevious = OpenEditor("APP", "K", "114");
    ASSERT_NE(pPrevious, nullptr);
    ASSERT_EQ(ActiveEditor(), pPrevious);
    // These three calls put the editor of K into the state a previous stop leaves behind: debug
    // mode, read-only text and a locked frame.
    pPrevious->SetDebugMode(TRUE);
    pPrevious->SetReadOnly(TRUE);
    FrameOf(pPrevious)->SetCloseLockMessage(355);
    TestGridView grid;
    CUIThreadOracleDebugger thread;
    grid.SetDebuggerThread(&thread);
    // No editor is registered for the run, so the previous one is known here only as the active
    // view.
    m_pApp->SetDebugViews(nullptr, &grid);
    const int nWindows = ChildCount();

    util.OpenStoredUnitTemplateDuringDebug(connection.get(), "APP", "P", "1", "3", 0);

    EXPECT_EQ(ChildCount(), nWindows) << "nothing opened";
    EXPECT_EQ(ActiveEditor(), pUnit);
    EXPECT_EQ(FrameOf(pUnit)->GetCloseLockMessage(), 355u);
    EXPECT_TRUE(ReadOnly(pUnit));
    EXPECT_TRUE(pUnit->GetDebugMode());
    EXPECT_EQ(pUnit->GetCurrentDebugLine(), 3);
    EXPECT_EQ(pUnit->GetCursorPos().y, 2);
    // The previous editor must be usable again: writable and free to close, with only the
    // debugged-once mark left as a trace of the stop.
    EXPECT_FALSE(pPrevious->GetDebugMode());
    EXPECT_FALSE(ReadOnly(pPrevious));
    EXPECT_EQ(FrameOf(pPrevious)->GetCloseLockMessage(), 0u);
    EXPECT_TRUE(pPrevious->IsDebuggedOnce());
    // The debugger thread must follow the stop as well, with its source view and frame now those
    // of P.
    EXPECT_EQ(thread.GetGridView(), &grid);
    EXPECT_EQ(thread.GetSourceView(), pUnit);
    EXPECT_EQ(thread.GetSourceFrame(), FrameOf(pUnit));
    EXPECT_EQ(m_pApp->GetDebugUnit().strLine, "") << "the unit was read back and emptied";
    EXPECT_EQ(m_pApp->GetDebugUnit().pConnection, connection.get());
    grid.SetDebuggerThread(nullptr);
}

TEST_F(AOracleUtilDebugTest, AnonymousBlockUsesTheRunsEditorWithoutLockingIt)
{
    CSampleView* pRun = OpenEditor("APP", "P", "118");
    ASSERT_NE(pRun, nullptr);
    ViewContainer* pContainer = ViewContainer::Find(pRun);
    ASSERT_NE(pContainer, nullptr);
    pContainer->SetObject("", ""); // an editor with a block of its own
    // Opening a second editor takes the activation away from the run's editor, so finding that one
    // active later proves that the stop switched back to it.
    OpenEditor("APP", "K", "114");
    // A stop with empty owner and name has no unit to search for; the editor registered here is
    // the one to be used.
    m_pApp->SetDebugViews(pRun, nullptr);

    util.OpenStoredUnitTemplateDuringDebug(connection.get(), "", "", "", "2", 0);

    EXPECT_EQ(ActiveEditor(), pRun);
    EXPECT_EQ(pRun->GetCurrentDebugLine(), 2);
    EXPECT_TRUE(pRun->GetDebugMode());
    // Unlike a stop in a stored unit, the block stays editable and its frame can be closed.
    EXPECT_FALSE(ReadOnly(pRun));
    EXPECT_EQ(FrameOf(pRun)->GetCloseLockMessage(), 0u);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleUtilDebugTest, StopInABodyWhoseSpecificationIsOpenOpensABodyEditor)
{
    CSampleView* pSpec = OpenEditor("APP", "K", "114");
    ASSERT_NE(pSpec, nullptr);
    // Counted after the specification is open, so the one extra window below can only come from
    // the stop.
    const int nWindows = ChildCount();

    util.OpenStoredUnitTemplateDuringDebug(connection.get(), "APP", "K", "2", "7", 0);

    EXPECT_EQ(ChildCount(), nWindows + 1);
    CSampleView* pBody = ActiveEditor();
    ASSERT_NE(pBody, nullptr);
    // Owner and name match the open specification, but namespace 2 asks for the body; showing the
    // stop in the specification would mark a line of the wrong source.
    EXPECT_NE(pBody, pSpec);
    ViewContainer* pContainer = ViewContainer::Find(pBody);
    ASSERT_NE(pContainer, nullptr);
    EXPECT_EQ(pContainer->GetSchema(), "APP");
    EXPECT_EQ(pContainer->GetObjectName(), "K");
    EXPECT_EQ(pContainer->GetElementType(), 115);
    EXPECT_EQ(FrameOf(pBody)->GetCloseLockMessage(), 355u);
    EXPECT_EQ(pBody->GetDebugNamespace(), "2");
    EXPECT_TRUE(ReadOnly(pBody));
    EXPECT_TRUE(pBody->GetDebugMode());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleUtilDebugTest, StopInAnObjectTypeWithoutEditorShowsTheBox)
{
    const int nWindows = ChildCount();
    util.OpenStoredUnitTemplateDuringDebug(connection.get(), "APP", "T", "1", "1", 0);
    EXPECT_EQ(ChildCount(), nWindows);
    // An ASSERT, because a wrong count must end the test before boxes[0] is read from an empty
    // list.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Can not open template in OpenStoredUnitTemplateDuringDebug");
}
