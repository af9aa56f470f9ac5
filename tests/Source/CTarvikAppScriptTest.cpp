// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the application object's scripting share: what it registers with the script engine
// and in which order, the refusal of a second registration, and the script workbench frame that
// start-up makes hidden and exit destroys together with the engine.
#include "CTarvikApp.h"

#include "Adaptor/CBasicEditWnd.h"
#include "Adaptor/Extension/AdaptorEngine.h"
#include "CMainFrame.h"
#include "DBUtilities/AUtil.h"
#include "basic/BasicApi.h"
#include "basic/c_engine.h"
#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "core/Diagnostics.h"
#include "ui/CFont.h"
#include "ui/CMenu.h"
#include "ui/CResourceManager.h"
#include "ui/CView.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/WinGdi.h"
#include "ui/WinMenu.h"

#include "MainFrameTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Checks what the application object adds to the script engine and who owns the engine and the
// script frame. The first two tests create the engine themselves and call RegisterScriptExtensions
// without a start-up; the others run InitInstance, which does both. The engine, its object table
// and its terminal font are reached through global Basic functions, so they are shared state that
// one test could leave to the next. The expected names, values and argument counts stand in tables
// that the tests walk through.
class CTarvikAppScriptTest : public StartedProgramTest
{
protected:
    void TearDown() override
    {
        // The first two tests leave their engine alive, so it is destroyed here before the base
        // class takes down the rest. After tests whose application has already removed the engine,
        // the call finds none.
        BasicDestroyEngine();
        StartedProgramTest::TearDown();
    }
};

// Global because the assertion hook is a plain function that cannot carry a counter of its own. A
// test sets it to 0 before it installs the hook.
int g_nAssertions = 0;
void countAssertion(LPCSTR, int, LPCSTR)
{
    ++g_nAssertions;
}

struct Constant
{
    const char* name;
    int value;
};
// The order is part of the test: entry i must be the engine's constant 3 + i. The _TYPE and
// _DATABASE names number the same products differently, for example ORACLE_TYPE is 2 but
// ORACLE_DATABASE is 1, so neither group can be derived from the other.
const Constant kConstants[] = {
    {"UNKNOWN_TYPE", -1},       {"CPP_TYPE", 1},       {"ORACLE_TYPE", 2},        {"JAVA_TYPE", 3},
    {"MYSQL_TYPE", 4},          {"INTERBASE_TYPE", 5}, {"BIRDSTEP_TYPE", 6},      {"POSTGRESQL_TYPE", 7},
    {"MSSQL_TYPE", 8},          {"DB2_TYPE", 27},      {"INGRES_TYPE", 28},       {"UNKNOWN_DATABASE", -1},
    {"ORACLE_DATABASE", 1},     {"MYSQL_DATABASE", 2}, {"INTERBASE_DATABASE", 4}, {"BIRDSTEP_DATABASE", 3},
    {"POSTGRESQL_DATABASE", 5}, {"MSSQL_DATABASE", 6}, {"DB2_DATABASE", 7},       {"INGRES_DATABASE", 8},
};

struct Function
{
    const char* name;
    int args;
};
// Compared by position as well as by name, so a function added to the registration needs its entry
// at the same place here and a new total in the tests.
const Function kFunctions[] = {
    {"GetViewCount", 0},
    {"GetActualViewIndex", 0},
    {"GetCurrentViewIndex", 0},
    {"CreateView", 1},
    {"Output", 1},
    {"PrepareStatusBar", 1},
    {"CloseStatusBar", 0},
    {"RefreshStatusBar", 1},
    {"Exec", 1},
    {"PrepareAutofilterReturn", 1},
    {"CheckExcel", 0},
    {"StartExcel", 0},
    {"StopExcel", 0},
    {"OpenSheet", 1},
    {"CloseSheet", 0},
    {"CreateSheet", 2},
    {"PutCell", 2},
    {"SaveSheet", 0},
    {"GetConnectionFromTree", 0},
    {"OpenCursor", 3},
    {"CloseCursor", 1},
    {"FetchCursor", 1},
    {"GetVarByPositionCursor", 1},
    {"GetFieldCountCursor", 2},
};

// Looked up by name, so the order is free here. No total is compared either: a method that is
// registered but not listed goes unnoticed.
const Function kViewMethods[] = {
    {"Locate", 2},
    {"GetCursorRow", 0},
    {"GetCursorCol", 0},
    {"GetLineCount", 0},
    {"GetLineLength", 1},
    {"ReadLine", 1},
    {"AppendLine", 1},
    {"InsertLine", 2},
    {"SetEditType", 1},
    {"DeleteLine", 1},
    {"FindString", 1},
    {"FindNextString", 1},
    {"GetSelection", 0},
    {"DeleteSelection", 0},
    {"ReplaceSelection", 1},
    {"SetSelection", 4},
    {"InsertString", 3},
    {"ReplaceLine", 2},
    {"GetSelectionStartLine", 0},
    {"GetSelectionStartPos", 0},
    {"GetSelectionEndLine", 0},
    {"GetSelectionEndPos", 0},
    {"SetRedrawOn", 0},
    {"SetRedrawOff", 0},
    {"SetCursorBusyOn", 0},
    {"SetCursorBusyOff", 0},
    {"GetGridValue", 2},
    {"GetGridColumnCount", 0},
    {"GetGridHeader", 1},
    {"GetGridValueByColumnString", 2},
    {"GetGridRowCount", 0},
    {"GetGridActualRow", 0},
    {"GetGridActualCol", 0},
    {"GetGridAutoFilterCol", 0},
    {"GetGridAutoFilterRow", 0},
};
} // namespace

TEST_F(CTarvikAppScriptTest, RegistrationAddsConstantsFunctionsAndViewInOrder)
{
    CTarvikApp app;
    // The engine has to exist before the registration, which adds to its tables. No start-up runs
    // here to create it.
    ASSERT_EQ(BasicCreateEngine(nullptr), 1);
    app.RegisterScriptExtensions();
    c_engine* pEngine = BasicGetEngine();

    // The host's constants follow TRUE, FALSE and pi; a script sees the database numbering.
    const c_const_table& constants = pEngine->GetConstants();
    // The three built-in constants take indexes 0 to 2, so the host's 20 take 3 to 22.
    ASSERT_EQ(constants.GetCount(), 3 + 20);
    for (int i = 0; i < 20; ++i)
    {
        SCOPED_TRACE(kConstants[i].name);
        BasicVariant value;
        value.Assign(*constants.GetAt(3 + i));
        EXPECT_STREQ(constants.GetAt(3 + i)->GetName(), kConstants[i].name);
        EXPECT_EQ(value.GetType(), BasicVariant::kInteger);
        EXPECT_EQ(value.GetInteger(), kConstants[i].value);
    }

    // The host's functions follow the built-ins.
    const c_ext_func_table& functions = pEngine->GetFunctions();
    // Taken from the engine, so a new built-in function moves the expected positions without a
    // change here.
    const int nFirst = c_engine::kBuiltinFunctionCount;
    ASSERT_EQ(functions.GetCount(), nFirst + 24);
    for (int i = 0; i < 24; ++i)
    {
        SCOPED_TRACE(kFunctions[i].name);
        EXPECT_STREQ(functions.GetAt(nFirst + i)->szName, kFunctions[i].name);
        EXPECT_EQ(functions.GetAt(nFirst + i)->nArgCount, kFunctions[i].args);
        EXPECT_NE(functions.GetAt(nFirst + i)->pProc, nullptr);
    }
    EXPECT_EQ(functions.GetAt(nFirst + 1)->pProc, functions.GetAt(nFirst + 2)->pProc)
        << "GetActualViewIndex and GetCurrentViewIndex are one procedure";
    EXPECT_EQ(functions.GetAt(nFirst + 1)->pProc, &AdaptorEngine::GetActualViewIndex);

    cobject* pTable = BasicGetObjectTable();
    ASSERT_EQ(pTable->GetChildCount(), 1);
    // Asked for in lower case on purpose: the lookup ignores case, while the name keeps its
    // capital letter.
    cobject* pView = pTable->FindChild("view");
    ASSERT_NE(pView, nullptr);
    EXPECT_STREQ(pView->GetName(), "View");
    EXPECT_EQ(pView->GetDimensionCount(), 1);
    for (const Function& method : kViewMethods)
    {
        SCOPED_TRACE(method.name);
        EXPECT_EQ(pView->IsFunction(method.name), 1);
        EXPECT_EQ(pView->GetFunctionArgCount(method.name), method.args);
    }
    EXPECT_EQ(pView->IsFunction("NoSuchMethod"), 0);
    // Subs return no value and are kept apart from functions, so they have their own lookup and
    // argument count.
    for (const char* sub : {"Clear", "Redraw"})
    {
        EXPECT_EQ(pView->IsSub(sub), 1) << sub;
        EXPECT_EQ(pView->GetSubArgCount(sub), 0) << sub;
    }

    LOGFONT lf = {};
    // The registration also makes the terminal font. The negative height asks for characters 12
    // units high, where a positive one would mean the whole cell.
    ASSERT_NE(BasicGetTerminalFont(), nullptr);
    ASSERT_NE(CFont::FromHandle(BasicGetTerminalFont())->GetLogFont(&lf), 0);
    EXPECT_EQ(lf.lfHeight, -12);
    EXPECT_EQ(lf.lfWeight, FW_MEDIUM);
    EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
    EXPECT_STREQ(lf.lfFaceName, "Courier New");
}

TEST_F(CTarvikAppScriptTest, SecondRegistrationIsRefusedItemByItemAndKeepsOneView)
{
    CTarvikApp app;
    ASSERT_EQ(BasicCreateEngine(nullptr), 1);
    app.RegisterScriptExtensions();

    g_nAssertions = 0;
    // The hook counts the assertions of the second registration only. The previous hook is put
    // back before the checks, so that later assertions are handled as usual.
    AFX_ASSERT_HOOK previous = AfxSetAssertHook(countAssertion);
    app.RegisterScriptExtensions();
    AfxSetAssertHook(previous);

    // 45 in all: 20 constants, 24 functions and the View object. A registration that stopped at
    // the first refusal would give fewer.
    EXPECT_EQ(g_nAssertions, 20 + 24 + 1) << "each refusal is asserted and the next item goes on";
    EXPECT_EQ(BasicGetObjectTable()->GetChildCount(), 1);
    EXPECT_EQ(BasicGetEngine()->GetConstants().GetCount(), 3 + 20);
    EXPECT_EQ(BasicGetEngine()->GetFunctions().GetCount(), c_engine::kBuiltinFunctionCount + 24);
}

TEST_F(CTarvikAppScriptTest, StartupMakesTheScriptFrameHiddenAndExitDestroysItWithTheEngine)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CBasicEditWnd* pScriptFrame = app.GetScriptEditWnd();
    ASSERT_NE(pScriptFrame, nullptr);
    // The handle is kept because the frame's pointer cannot be used after the exit, while IsWindow
    // can still be asked about a handle.
    const HWND hScriptFrame = pScriptFrame->GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(hScriptFrame));
    EXPECT_FALSE(pScriptFrame->IsWindowVisible());
    EXPECT_TRUE(app.GetMainFrame()->IsWindowVisible());
    EXPECT_EQ(pScriptFrame->GetParent(), nullptr) << "a top-level frame, not a child of the main window";
    CString caption;
    pScriptFrame->GetWindowText(caption);
    EXPECT_EQ(caption, "Adaptor Script Management");

    // Menu 101: File with New, Open, Save and Save as.
    HMENU hMenu = ::GetMenu(hScriptFrame);
    ASSERT_NE(hMenu, nullptr);
    ASSERT_EQ(::GetMenuItemCount(hMenu), 1);
    HMENU hFile = ::GetSubMenu(hMenu, 0);
    ASSERT_NE(hFile, nullptr);
    // The command numbers in menu order; they do not rise from item to item, so they must not be
    // sorted.
    const UINT expectedIds[] = {40006, 40001, 40002, 40014};
    ASSERT_EQ(::GetMenuItemCount(hFile), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(::GetMenuItemID(hFile, i), expectedIds[i]) << "item " << i;

    EXPECT_EQ(BasicEngineExists(), 1);
    // The engine's host window is the script frame, not the main window.
    EXPECT_EQ(BasicGetHostWindow(), hScriptFrame);
    EXPECT_NE(BasicGetObjectTable()->FindChild("View"), nullptr);

    // Closing the frame only hides it: the application keeps it.
    pScriptFrame->SendMessage(WM_CLOSE);
    // WM_CLOSE destroys a window by default, so the frame has to handle the message itself for the
    // handle to stay valid.
    EXPECT_TRUE(::IsWindow(hScriptFrame));
    EXPECT_EQ(app.GetScriptEditWnd(), pScriptFrame);

    // A script asks for the active view: the main frame remembers it.
    ASSERT_TRUE(app.OpenProcedureTemplate());
    BasicVariant result;
    // Called as the engine would call it, with no arguments and a place for the result. The effect
    // looked at is the one on the main frame.
    AdaptorEngine::GetActualViewIndex(0, nullptr, &result);
    EXPECT_NE(app.GetMainFrame()->GetScriptView(), nullptr);
    EXPECT_EQ(app.GetMainFrame()->GetScriptView(), AUtil().GetActiveView());

    app.GetMainFrame()->DestroyWindow();
    app.ExitInstance();
    // The pointer must be cleared along with the window, or the getter would hand out a destroyed
    // frame.
    EXPECT_EQ(app.GetScriptEditWnd(), nullptr);
    EXPECT_FALSE(::IsWindow(hScriptFrame));
    EXPECT_EQ(BasicEngineExists(), 0);
    EXPECT_EQ(BasicGetTerminalFont(), nullptr);
}

TEST_F(CTarvikAppScriptTest, ApplicationEndingWithoutExitLeavesNoScriptFrameOrEngine)
{
    // Declared outside the block so that the handle can be checked after the application object is
    // gone.
    HWND hScriptFrame = nullptr;
    {
        CTarvikApp app;
        ASSERT_TRUE(app.InitInstance());
        hScriptFrame = app.GetScriptEditWnd()->GetSafeHwnd();
        // ExitInstance is left out on purpose: the end of the block runs the destructor, which
        // alone has to remove the script frame and the engine.
        app.GetMainFrame()->DestroyWindow();
    }
    EXPECT_FALSE(::IsWindow(hScriptFrame));
    EXPECT_EQ(BasicEngineExists(), 0);
}

TEST_F(CTarvikAppScriptTest, RememberedScriptViewIsForgottenWhenItsWindowGoes)
{
    // A script that asked for the view after its window had closed was handed the freed view.
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    ASSERT_TRUE(app.OpenProcedureTemplate());
    // Sends the command straight to the frame, so the view is remembered without a script
    // procedure.
    pFrame->SendMessage(WM_COMMAND, AdaptorEngine::kIdRememberActiveView, 0);
    CView* pView = pFrame->GetScriptView();
    // Without this check the test could pass for the wrong reason, as a view that was never
    // remembered is null as well.
    ASSERT_NE(pView, nullptr);
    // Destroying the child frame takes the view with it. From here on pView dangles and must not
    // be used; only the frame's own pointer is asked for.
    pView->GetParentFrame()->DestroyWindow();
    EXPECT_EQ(pFrame->GetScriptView(), nullptr);
    pFrame->DestroyWindow();
    app.ExitInstance();
}
