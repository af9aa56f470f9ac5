// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the script host against the run's PostgreSQL and MariaDB servers, in the started
// program: the script database cursors on a work-tree connection (rows and columns, the kind and
// statement refusals, the shared buffers, a 1,100-column result, closed and unknown handles, a
// fetch failing part-way, a disconnect under an open cursor, the end of a run), the View object
// on a browse window's editor and result grid, and the grid's filter row asking a script.
#include "ResultViewTestSupport.h"

#include "ATestNode.h"
#include "Adaptor/Extension/AScriptCursors.h"
#include "Adaptor/Extension/AdaptorEngine.h"
#include "Adaptor/Extension/cview_object.h"
#include "ResultView/ABrowseGridCtrl.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Tree/AWorkTree.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Kernel/AMySqlConnection.h"
#include "Kernel/APostgreSQLConnection.h"
#include "MariaDBTestDatabase.h"
#include "PostgreSQLTestDatabase.h"
#include "Windows/ViewContainer.h"

#include "basic/BasicApi.h"
#include "basic/c_engine.h"

#include "core/CObList.h"
#include "ui/MessageBoxTestHooks.h"

#include <fstream>
#include <string>
#include <vector>

namespace
{
// Calls the script functions as native procedures with hand-built arguments, and in a few tests
// through real scripts, against a live database holding 250 known rows. SetUp builds that
// database, starts the program and connects m_source; a cursor test then puts a connection under
// the active tree node, asks for its number and passes that number to the open call. Results are
// compared as prefixed text, so a test sees the type of an answer as well as its value. Cursors,
// value buffers, the caret and the selection outlive single calls, so the order of calls inside a
// test matters.
class AdaptorScriptServersTest : public ResultViewTest
{
protected:
    void SetUp() override
    {
        ResultViewTest::SetUp();
        ASSERT_TRUE(db.IsValid()) << db.Error();
        ASSERT_TRUE(db.Exec("CREATE TABLE item (id int, name text);"
                            "INSERT INTO item SELECT g, 'n' || g FROM generate_series(1, 250) g"));
        StartProgram();
        CString user(db.User().c_str()), password, host(db.Host().c_str()), port(db.Port().c_str()),
            database(db.Name().c_str());
        // A result of 0 means connected. The PostgreSQL class takes user and password before the
        // host, while the MySQL class used further down takes the host first.
        ASSERT_EQ(m_source.connect(&user, &password, &host, &port, &database), 0);
        m_pView->OpenOwnConnection(&m_source, DBKIND_POSTGRESQL);
        // The hook answers OK at once and keeps the text, so an unexpected box cannot block the
        // run and a test can assert that none was shown.
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                m_boxes.emplace_back(lpszText);
                return IDOK;
            });
    }
    void TearDown() override
    {
        // Cursors opened through Call belong to no script run whose end would close them, so they
        // are closed here, before the base class takes its own state down.
        AScriptCursors::Instance().EndRun();
        // The hook captures this fixture, so it must be gone before the fixture is destroyed.
        AfxSetMessageBoxHook({});
        ResultViewTest::TearDown();
    }
    AWorkBarDlg& WorkBar() { return *m_pMain->GetWorkBarDlg(); }
    // A top-level work-tree node on the connection, made the active node.
    ATestNode* AddNode(AConnection* pConnection, const char* pszName = "server")
    {
        auto* pNode = new ATestNode;
        pNode->SetName(pszName);
        pNode->SetConnection(pConnection);
        EXPECT_TRUE(pNode->Create(WorkBar().GetWorkTree(), pszName, 0, 0, nullptr));
        // Create has to come first: registering and selecting both use the tree item it makes. The
        // selection is what GetConnectionFromTree depends on later.
        WorkBar().AddElement(pNode, pNode->GetTreeItem());
        WorkBar().GetWorkTree()->SelectItem(pNode->GetTreeItem());
        return pNode;
    }
    // The arguments are taken by value because the procedure receives a writable array. If it sets
    // no result, the default variant comes back, which Typed shows as "i:0".
    static BasicVariant Call(BasicExtensionProc proc, std::vector<BasicVariant> args = {})
    {
        BasicVariant result;
        proc(static_cast<int32_t>(args.size()), args.data(), &result);
        return result;
    }
    static BasicVariant Text(const char* psz)
    {
        BasicVariant value;
        value.SetString(psz);
        return value;
    }
    static BasicVariant Number(int32_t n) { return BasicVariant(n); }
    static std::string Str(BasicVariant value) { return value.GetString(); }
    // "i:5" for an integer, "s:text" for a text.
    static std::string Typed(BasicVariant value)
    {
        // The prefix matters because the functions answer in both types: a fetch that got a row
        // gives the text "0", hence "s:0", while a refused open gives the number 0, hence "i:0".
        // Whatever is not a string gets "i:".
        return value.GetType() == BasicVariant::kString ? "s:" + Str(value) : "i:" + Str(value);
    }
    // Returns the typed text, so callers check the "i:" prefix or skip those two characters before
    // converting the handle, as in "i:7" to 7.
    std::string Open(int nKind, const std::string& connection, const char* pszSql)
    {
        return Typed(
            Call(&AdaptorEngine::OpenCursor, {Number(nKind), Text(connection.c_str()), Text(pszSql)}));
    }
    static std::string Fetch(int32_t nCursor)
    {
        return Typed(Call(&AdaptorEngine::FetchCursor, {Number(nCursor)}));
    }
    // Takes a position but no cursor: it reads the buffers that the latest successful fetch of
    // whichever cursor has filled. Positions count from 0.
    static std::string At(int32_t nPosition)
    {
        return Typed(Call(&AdaptorEngine::GetVarByPositionCursor, {Number(nPosition)}));
    }
    static std::string Fields(int32_t nConnection, int32_t nCursor)
    {
        return Typed(Call(&AdaptorEngine::GetFieldCountCursor, {Number(nConnection), Number(nCursor)}));
    }
    static std::string CloseCursor(int32_t nCursor)
    {
        return Typed(Call(&AdaptorEngine::CloseCursor, {Number(nCursor)}));
    }
    // The registry index of a window (0 the oldest entry); -1 when none.
    int IndexOf(CWnd* pWnd)
    {
        CObList* pList = m_app.GetViewContainerList();
        int nIndex = 0;
        // The walk runs from tail to head to give the number that View(index) expects; with three
        // entries the head is 2. Look the index up again after windows come or go.
        for (POSITION pos = pList->GetTailPosition(); pos; ++nIndex)
        {
            if (static_cast<ViewContainer*>(pList->GetPrev(pos))->GetWindow() == pWnd)
                return nIndex;
        }
        return -1;
    }
    // The browse window's document: the editor with the text first, the result grid second, both
    // registered.
    CSampleView* BrowseWindow(const char* pszText)
    {
        CSampleView* pEditor = Editor();
        // The container is added only when the view has none, so calling this twice does not
        // register the grid a second time.
        if (!m_pView->GetViewTag().GetContainer())
            m_pView->GetViewTag().SetContainer(new ViewContainer(m_pView));
        CCrystalTextBuffer* pBuffer = pEditor->LocateTextBuffer();
        pBuffer->DeleteAll(pEditor);
        int nEndLine = 0, nEndChar = 0;
        pBuffer->InsertText(pEditor, 0, 0, pszText, nEndLine, nEndChar);
        return pEditor;
    }
    cview_object* ViewObject()
    {
        return static_cast<cview_object*>(BasicGetObjectTable()->FindChild("View"));
    }
    // Selects the window anew before each call, so one call never depends on an earlier selection
    // of a window. The caret and the text selection live in the window itself and do carry over.
    std::string Member(int nIndex, const char* pszName, std::vector<BasicVariant> args = {})
    {
        cview_object* pObject = ViewObject();
        BasicVariant index(nIndex);
        pObject->Select(1, &index);
        BasicVariant result;
        pObject->CallFunction(pszName, static_cast<int32_t>(args.size()), args.data(), &result);
        return Typed(result);
    }
    // Runs the script through the engine until its thread has ended (serving its calls).
    void RunScript(const std::string& text)
    {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // expectations.
        ASSERT_TRUE(BasicLoadSource(text.c_str()));
        ASSERT_TRUE(BasicRun(1, -1));
        while (BasicGetEngine()->HasLiveThread())
            BasicGetEngine()->WaitForThread(50);
        // Messages still queued when the thread ends are dispatched here, before the caller looks
        // at the windows.
        AfxPumpTestEvents(1);
    }

    tarvik::test::PostgreSQLTestDatabase db;
    // Declared after db so that it is destroyed before it, while the database it is connected to
    // still exists.
    APostgreSQLConnection m_source;
    std::vector<std::string> m_boxes;
};
} // namespace

TEST_F(AdaptorScriptServersTest, PostgreSQLCursorReadsRowsAndColumnsAndRefusesWithoutABox)
{
    AddNode(&m_source);
    const std::string connection = Str(Call(&AdaptorEngine::GetConnectionFromTree));
    // The number arrives as text, and "0" stands for no connection.
    ASSERT_NE(connection, "0");
    const int32_t nConnection = std::atoi(connection.c_str());
    const std::string cursor =
        Open(DBKIND_POSTGRESQL, connection, "SELECT id, name FROM item WHERE id <= 3 ORDER BY id");
    ASSERT_EQ(cursor.substr(0, 2), "i:");
    const int32_t nCursor = std::atoi(cursor.c_str() + 2);
    ASSERT_GT(nCursor, 0);
    EXPECT_EQ(Fields(nConnection, nCursor), "s:2");
    std::vector<std::string> rows;
    // "s:0" says a row now lies in the buffers and "s:1" says there is none, so the loop stops at
    // the first answer other than "s:0". The values must be read before the next fetch overwrites
    // them.
    while (Fetch(nCursor) == "s:0")
        rows.push_back(Str(Call(&AdaptorEngine::GetVarByPositionCursor, {Number(0)})) + "," +
                       Str(Call(&AdaptorEngine::GetVarByPositionCursor, {Number(1)})));
    EXPECT_EQ(rows, (std::vector<std::string>{"1,n1", "2,n2", "3,n3"}));
    EXPECT_EQ(Fetch(nCursor), "s:1") << "after the last row";

    // Another kind than the connection's, a kind without cursors, a failing statement.
    EXPECT_EQ(Open(DBKIND_MYSQL, connection, "SELECT 1"), "i:0");
    EXPECT_EQ(Open(DBKIND_INGRES, connection, "SELECT 1"), "i:0");
    EXPECT_EQ(Open(DBKIND_POSTGRESQL, connection, "SELECT nope FROM nothing"), "i:0");
    EXPECT_EQ(Open(DBKIND_POSTGRESQL, "999", "SELECT 1"), "i:0") << "no such connection";
    // Only nCursor is counted: the four refused opens above have left no cursor behind.
    EXPECT_EQ(AScriptCursors::Instance().GetOpenCursorCount(), 1);
    // The streamed message is evaluated only when the assertion fails, so front() is not reached
    // on an empty list.
    EXPECT_TRUE(m_boxes.empty()) << m_boxes.front();

    // Closed and unknown handles; positions outside the buffers.
    EXPECT_EQ(CloseCursor(nCursor), "s:1");
    // The first close answers the text "1", and the second answers the number 0 because the handle
    // is no longer known.
    EXPECT_EQ(CloseCursor(nCursor), "i:0");
    // Zero, a closed handle and one never issued all answer as the end of the rows does, so a
    // script looping while the fetch gives "0" stops instead of spinning.
    for (int32_t nHandle : {0, nCursor, 4711})
        EXPECT_EQ(Fetch(nHandle), "s:1") << nHandle;
    EXPECT_EQ(Fields(nConnection, nCursor), "i:0");
    // There are 1024 buffers, at positions 0 to 1023. A position on either side of that range
    // gives an empty text rather than an error.
    EXPECT_EQ(At(-1), "s:");
    EXPECT_EQ(At(1024), "s:");
}

TEST_F(AdaptorScriptServersTest, AFetchFailingPartWayEndsTheRowsWithTheServersTextInTheScriptOutput)
{
    // The error of the second block of rows ended them as their end does: the script took the
    // first rows for the whole result.
    AddNode(&m_source);
    const std::string connection = Str(Call(&AdaptorEngine::GetConnectionFromTree));
    const std::string cursor =
        Open(DBKIND_POSTGRESQL, connection, "SELECT id FROM item WHERE 1 / (id - 150) > -1");
    ASSERT_EQ(cursor.substr(0, 2), "i:");
    const int32_t nCursor = std::atoi(cursor.c_str() + 2);
    ASSERT_GT(nCursor, 0);
    // Emptied first, so that text found afterwards can only come from the fetches below.
    m_pMain->GetOutputBar()->ClearAdaptorOutput();
    int nRows = 0;
    while (Fetch(nCursor) == "s:0")
        ++nRows;
    // Ids 102 to 148 would also pass the filter, but they belong to the block whose read fails, so
    // the script gets none of them.
    EXPECT_EQ(nRows, 101) << "the first block and the row read with it";
    CString shown;
    m_pMain->GetOutputBar()->GetAdaptorPane().GetWindowText(shown);
    EXPECT_NE(shown.Find("division by zero"), -1) << shown.GetString();
    EXPECT_TRUE(m_boxes.empty()) << m_boxes.front();
    // A failed fetch ends the rows but not the cursor, which still has to be closed and still
    // answers "1".
    EXPECT_EQ(CloseCursor(nCursor), "s:1");

    // A whole result writes nothing there.
    m_pMain->GetOutputBar()->ClearAdaptorOutput();
    const int32_t nWhole = std::atoi(Open(DBKIND_POSTGRESQL, connection, "SELECT id FROM item").c_str() + 2);
    while (Fetch(nWhole) == "s:0")
        ;
    m_pMain->GetOutputBar()->GetAdaptorPane().GetWindowText(shown);
    EXPECT_TRUE(shown.IsEmpty()) << shown.GetString();
}

TEST_F(AdaptorScriptServersTest, TwoCursorsShareTheBuffersAndAWideResultBindsTheFirst1024)
{
    AddNode(&m_source);
    const std::string connection = Str(Call(&AdaptorEngine::GetConnectionFromTree));
    // This row fills positions 0 to 2. The one-column row fetched next replaces position 0 only,
    // so "b1" and "c1" remain readable although they belong to another cursor.
    const int32_t nFirst =
        std::atoi(Open(DBKIND_POSTGRESQL, connection, "SELECT 'a1', 'b1', 'c1'").c_str() + 2);
    ASSERT_EQ(Fetch(nFirst), "s:0");
    const int32_t nSecond = std::atoi(Open(DBKIND_POSTGRESQL, connection, "SELECT 'x2'").c_str() + 2);
    ASSERT_EQ(Fetch(nSecond), "s:0");
    EXPECT_EQ(At(0), "s:x2");
    EXPECT_EQ(At(1), "s:b1");
    EXPECT_EQ(At(2), "s:c1");
    // Both cursors are open on the same connection at this point, yet one cloned session carries
    // them.
    EXPECT_EQ(AScriptCursors::Instance().GetCloneCount(), 1) << "one session serves the run";

    // Column n holds the number n, so position p must read p + 1: position 1023 gives 1024, and a
    // wrong offset would show at once.
    std::string sql = "SELECT 1";
    for (int i = 2; i <= 1100; ++i)
        sql += ", " + std::to_string(i);
    const int32_t nWide = std::atoi(Open(DBKIND_POSTGRESQL, connection, sql.c_str()).c_str() + 2);
    ASSERT_GT(nWide, 0);
    // The field count reports the whole width of the result, not the number of columns that have a
    // buffer.
    EXPECT_EQ(Fields(std::atoi(connection.c_str()), nWide), "s:1100");
    ASSERT_EQ(Fetch(nWide), "s:0");
    EXPECT_EQ(At(1023), "s:1024");
    EXPECT_EQ(At(1024), "s:");
}

TEST_F(AdaptorScriptServersTest, ADisconnectUnderAnOpenCursorLeavesTheDefaultsAndARunEndClosesItsCursors)
{
    ATestNode* pNode = AddNode(&m_source);
    const std::string connection = Str(Call(&AdaptorEngine::GetConnectionFromTree));
    const int32_t nCursor = std::atoi(Open(DBKIND_POSTGRESQL, connection, "SELECT id FROM item").c_str() + 2);
    ASSERT_GT(nCursor, 0);
    ASSERT_EQ(Fetch(nCursor), "s:0");
    // Takes the node's connection away from the scripts while the cursor is in the middle of its
    // rows.
    WorkBar().UnregisterElement(pNode);
    EXPECT_EQ(Fetch(nCursor), "s:1");
    EXPECT_EQ(Fields(std::atoi(connection.c_str()), nCursor), "i:0");
    // The number 0, not the text "1": the disconnect has already closed the cursor, so there is
    // nothing left to close.
    EXPECT_EQ(CloseCursor(nCursor), "i:0");
    // The old connection number is refused from now on, although m_source itself stays connected
    // and serves the next node.
    EXPECT_EQ(Open(DBKIND_POSTGRESQL, connection, "SELECT 1"), "i:0");
    EXPECT_EQ(AScriptCursors::Instance().GetOpenCursorCount(), 0);
    EXPECT_EQ(AScriptCursors::Instance().GetCloneCount(), 0);

    // A script that leaves its cursor open: the run's end closes it and its session.
    AddNode(&m_source, "again");
    RunScript("c = GetConnectionFromTree()\r\nh = OpenCursor(5, c, \"SELECT id FROM item\")\r\n"
              "r = FetchCursor(h)\r\nif h > 0 then Output(\"opened\")\r\n"
              "if r = \"0\" then Output(\"fetched\")\r\n");
    // The two words in adjacent lines prove that the script really held an open cursor with a row
    // read; without that, the zero counts below would prove nothing.
    EXPECT_NE(m_pMain->GetOutputBar()->GetPaneText(AOutputPaneEdit::kAdaptorPane).Find("opened\nfetched"), -1)
        << m_pMain->GetOutputBar()->GetPaneText(AOutputPaneEdit::kAdaptorPane).GetString();
    EXPECT_EQ(AScriptCursors::Instance().GetOpenCursorCount(), 0);
    EXPECT_EQ(AScriptCursors::Instance().GetCloneCount(), 0);
}

TEST_F(AdaptorScriptServersTest, MariaDBCursorReadsRowsAndColumns)
{
    tarvik::test::MariaDBTestDatabase maria;
    ASSERT_TRUE(maria.IsValid()) << maria.Error();
    // Declared after maria, so the connection is destroyed before the test database.
    AMySqlConnection mysql;
    CString host(maria.Host().c_str()), user(maria.User().c_str()), pass(maria.Password().c_str()),
        port(maria.Port().c_str());
    ASSERT_EQ(mysql.connect(&host, &user, &pass, &port), 0) << mysql.GetError();
    AddNode(&mysql, "maria");
    const std::string connection = Str(Call(&AdaptorEngine::GetConnectionFromTree));
    EXPECT_EQ(Open(DBKIND_POSTGRESQL, connection, "SELECT 1"), "i:0") << "the connection's kind only";
    const int32_t nCursor = std::atoi(
        Open(DBKIND_MYSQL, connection, "SELECT 1 AS a, 'x' AS b UNION ALL SELECT 2, 'y'").c_str() + 2);
    ASSERT_GT(nCursor, 0);
    EXPECT_EQ(Fields(std::atoi(connection.c_str()), nCursor), "s:2");
    // Values go through At with their prefix here, which shows that the numeric column also
    // reaches the script as text: "s:1", not "i:1".
    std::vector<std::string> rows;
    while (Fetch(nCursor) == "s:0")
        rows.push_back(At(0) + "," + At(1));
    EXPECT_EQ(rows, (std::vector<std::string>{"s:1,s:x", "s:2,s:y"}));
    EXPECT_EQ(Open(DBKIND_MYSQL, connection, "SELECT nope FROM nothing"), "i:0");
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(CloseCursor(nCursor), "s:1");
    // The connection and the database are locals that are gone before TearDown runs, so the cloned
    // session has to be closed here.
    AScriptCursors::Instance().EndRun();
}

TEST_F(AdaptorScriptServersTest, ViewReadsAndEditsTheEditorText)
{
    CSampleView* pEditor = BrowseWindow("first\r\n\r\nthird");
    const int nIndex = IndexOf(pEditor);
    ASSERT_GE(nIndex, 0);
    struct Case
    {
        const char* id;
        const char* name;
        std::vector<BasicVariant> args;
        const char* expected;
    };
    // The rows form one sequence and cannot be reordered, since caret and selection carry over.
    // After Locate(1, 3) the caret is past the start of "first", so finding it would need a wrap
    // and gives 0. A refused Locate still moves the caret. The end column of a selection is
    // exclusive: columns 2 to 4 of "first" give "ir". An existing empty line reads as one space, a
    // line outside the text as an empty text.
    const Case reads[] = {
        {"a line", "ReadLine", {Number(1)}, "s:first"},
        {"an empty line", "ReadLine", {Number(2)}, "s: "},
        {"line 0", "ReadLine", {Number(0)}, "s:"},
        {"beyond the end", "ReadLine", {Number(4)}, "s:"},
        {"line count", "GetLineCount", {}, "i:3"},
        {"line length", "GetLineLength", {Number(3)}, "i:5"},
        {"length outside", "GetLineLength", {Number(9)}, "i:0"},
        {"locate beyond the last line", "Locate", {Number(9), Number(2)}, "i:0"},
        {"... goes to the last line", "GetCursorRow", {}, "i:3"},
        {"locate beyond the line's end", "Locate", {Number(1), Number(99)}, "i:0"},
        {"... goes to column 1", "GetCursorCol", {}, "i:1"},
        {"locate exactly", "Locate", {Number(1), Number(3)}, "i:1"},
        {"a match only by wrapping", "FindNextString", {Text("first")}, "i:0"},
        {"a match after the caret", "FindNextString", {Text("third")}, "i:1"},
        {"... the caret at its start", "GetCursorRow", {}, "i:3"},
        {"find from the start", "FindString", {Text("irst")}, "i:1"},
        {"... column", "GetCursorCol", {}, "i:2"},
        {"not found", "FindString", {Text("nothing")}, "i:0"},
        {"select", "SetSelection", {Number(1), Number(2), Number(1), Number(4)}, "i:1"},
        {"the selection", "GetSelection", {}, "s:ir"},
        {"its start", "GetSelectionStartPos", {}, "i:2"},
        {"its end line", "GetSelectionEndLine", {}, "i:1"},
        {"a selection beyond the text", "SetSelection", {Number(1), Number(1), Number(7), Number(1)}, "i:0"},
        {"the edit type", "SetEditType", {Number(7)}, "i:0"},
        {"an unknown function keeps the result", "NoSuchMember", {}, "i:0"},
    };
    for (const Case& c : reads)
        EXPECT_EQ(Member(nIndex, c.name, c.args), c.expected) << c.id;

    EXPECT_EQ(Member(nIndex, "InsertLine", {Number(0), Text("zero")}), "i:1");
    EXPECT_EQ(Member(nIndex, "InsertLine", {Number(99), Text("before last")}), "i:1");
    EXPECT_EQ(Member(nIndex, "InsertString", {Number(1), Number(1), Text("X")}), "i:0")
        << "it acts all the same";
    EXPECT_EQ(Member(nIndex, "ReplaceLine", {Number(3), Text("two")}), "i:1") << "an empty line";
    EXPECT_EQ(Member(nIndex, "AppendLine", {Text("appended")}), "i:1");
    CString all;
    // CPoint holds the character first and then the line, both from 0, whereas the script
    // functions count from 1. This range covers the whole text.
    pEditor->GetTextRange(
        CPoint(0, 0),
        CPoint(pEditor->GetLineLength(pEditor->GetLineCount() - 1), pEditor->GetLineCount() - 1), all);
    EXPECT_EQ(std::string(all.GetString()), "Xzero\r\nfirst\r\ntwo\r\nbefore last\r\nappended\r\nthird");
    EXPECT_EQ(Member(nIndex, "DeleteLine", {Number(6)}), "i:1") << "a non-empty last line is emptied";
    EXPECT_EQ(Member(nIndex, "ReadLine", {Number(6)}), "s: ");
    EXPECT_EQ(Member(nIndex, "DeleteLine", {Number(6)}), "i:0") << "an empty last line";
    EXPECT_EQ(Member(nIndex, "DeleteLine", {Number(1)}), "i:1");
    EXPECT_EQ(Member(nIndex, "ReadLine", {Number(1)}), "s:first");

    // An index beyond the registry, then a window closed after it was selected.
    EXPECT_EQ(Member(999, "ReadLine", {Number(1)}), "i:0");
    EXPECT_EQ(Member(999, "GetSelection"), "s:");
    auto* pDoc = static_cast<CSampleDoc*>(RUNTIME_CLASS(CSampleDoc)->CreateObject());
    ASSERT_TRUE(pDoc->OnNewDocument());
    auto* pOther = static_cast<CSampleView*>(RUNTIME_CLASS(CSampleView)->CreateObject());
    pDoc->AddView(pOther);
    ASSERT_TRUE(pOther->Create(nullptr, "", WS_CHILD, CRect(0, 0, 200, 100), m_pFrame, 1202));
    pOther->OnInitialUpdate();
    // Member would select again on each call, so the object is used directly: the selection has to
    // be made before the window goes and used after.
    cview_object* pObject = ViewObject();
    BasicVariant other(IndexOf(pOther));
    pObject->Select(1, &other);
    BasicVariant line(1), result;
    pObject->CallFunction("GetLineCount", 0, nullptr, &result);
    // An empty text counts as one line. The answer also proves that the selection worked while the
    // window was open.
    EXPECT_EQ(result.GetInteger(), 1);
    pOther->DestroyWindow();
    // Clears the 1 left by GetLineCount; otherwise an untouched result would read "i:1".
    result.SetInteger(0);
    pObject->CallFunction("ReadLine", 1, &line, &result);
    EXPECT_EQ(Typed(result), "i:0") << "the closed window counts as no selection";
}

TEST_F(AdaptorScriptServersTest, GridFunctionsReadTheBrowseGridAndFetchPendingRows)
{
    BrowseWindow("SELECT id, name FROM item ORDER BY id");
    Run("SELECT id, name FROM item ORDER BY id");
    // The query has loaded only part of the 250 rows, which is what the row count below must
    // complete.
    ASSERT_TRUE(m_pView->HasMoreRows());
    const int nGrid = IndexOf(m_pView);
    ASSERT_GE(nGrid, 0);
    // The qualification is needed because the fixture's own Text, which builds a variant, hides
    // the base class function that reads a grid cell.
    const std::string header = ResultViewTest::Text(0, 2);
    EXPECT_EQ(Member(nGrid, "GetGridColumnCount"), "i:2");
    EXPECT_EQ(Member(nGrid, "GetGridHeader", {Number(2)}), "s:" + header);
    EXPECT_EQ(Member(nGrid, "GetGridValue", {Number(3), Number(1)}), "s:3");
    EXPECT_EQ(Member(nGrid, "GetGridValue", {Number(-1), Number(1)}), "s:");
    EXPECT_EQ(Member(nGrid, "GetGridValueByColumnString", {Number(4), Text(header.c_str())}), "s:n4");
    EXPECT_EQ(Member(nGrid, "GetGridValueByColumnString", {Number(4), Text("no such header")}), "s:");
    Grid().SetFocusCell(5, 1);
    // Asking for the count fetches the pending rows first, so the answer is the size of the whole
    // result and not of the part loaded so far.
    EXPECT_EQ(Member(nGrid, "GetGridRowCount"), "i:250");
    EXPECT_FALSE(m_pView->HasMoreRows());
    EXPECT_EQ(Member(nGrid, "GetGridActualRow"), "i:5") << "the focus cell is kept";
    EXPECT_EQ(Member(nGrid, "GetGridActualCol"), "i:1");
    // The editor entry of the same window selects the same document.
    EXPECT_EQ(Member(IndexOf(Editor()), "GetGridValue", {Number(250), Number(2)}), "s:n250");
}

TEST_F(AdaptorScriptServersTest, FilterRowKeepsTheRowsTheColumnsScriptAccepts)
{
    BrowseWindow("SELECT id FROM item WHERE id <= 12 ORDER BY id");
    Run("SELECT id FROM item WHERE id <= 12 ORDER BY id");
    // The filter row goes in at row 1, directly under the header, and the data then starts at row
    // 2.
    m_pView->OnAutoFilter();
    ASSERT_EQ(Grid().GetItemText(1, 0), "Autofilter");
    const std::string folder = tarvik::test::SettingsFolder();
    const std::string even = folder + "/even.bas";
    const std::string silent = folder + "/silent.bas";
    const std::string index = std::to_string(IndexOf(m_pView));
    // The stream is a temporary, so the file is closed and complete when the statement ends,
    // before the grid runs it. The script is asked about one row at a time: for id 3, 3 mod 2 is
    // 1, it returns 0 and the row is hidden.
    std::ofstream(even) << "r = View(" << index << ").GetGridAutoFilterRow()\n"
                        << "v = AsInteger(View(" << index << ").GetGridValue(r, 1))\n"
                        << "if v mod 2 = 0 then PrepareAutofilterReturn(1) else PrepareAutofilterReturn(0)\n"
                        << "print v\n";
    // Never calls PrepareAutofilterReturn; a row on which the script gives no verdict stays
    // visible.
    std::ofstream(silent) << "v = 1\n";
    struct Case
    {
        const std::string* script;
        std::vector<std::string> shown;
    };
    for (const Case& c : {Case{&even, {"2", "4", "6", "8", "10", "12"}},
                          Case{&silent, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}}})
    {
        ABrowseGridCtrl* pGrid = m_pView->GetBrowseGridCtrl();
        // Brings back the rows hidden by the previous case, which would otherwise be missing from
        // this one.
        pGrid->ShowAllRows();
        pGrid->SetItemText(1, 1, "<User defined>");
        pGrid->SetColumnFilter(1, -1, -1, "", "", TRUE, CString(c.script->c_str()), "script");
        // Stands in for the user picking the entry in the filter cell; this call applies the
        // script to the rows.
        pGrid->OnInPlaceListSelChange(nullptr, 1, 1);
        std::vector<std::string> shown;
        for (int row = 2; row < pGrid->GetRowCount(); ++row)
        {
            // A rejected row stays in the grid with height 0, so the row count does not show what
            // was filtered; the height does.
            if (pGrid->GetRowHeight(row) > 0)
                shown.push_back(pGrid->GetItemText(row, 1).GetString());
        }
        EXPECT_EQ(shown, c.shown) << *c.script;
        // The filter scripts must have finished by the time the call returns, leaving no run
        // behind.
        EXPECT_FALSE(m_pMain->IsAdaptorScriptRunning());
    }
}
