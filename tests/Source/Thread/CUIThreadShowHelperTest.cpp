// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the describe worker with stand-in describe dialogs (constructor, preparation, chosen
// text) on a fixed clock: the chosen entry inserted at the editor's caret through command 1166, on
// a clone of the editor's connection; a key within two seconds shows nothing; a second request of
// the same kind ends at once while a dialog is open; a failed preparation, Cancel and other server
// kinds show or insert nothing.
#include "Source/Editor/TextViewWindowTest.h"

#include "Connection/AConnection.h"
#include "DBUtilities/AWorkerThreads.h"
#include "Forms/CUIThreadShowHelper.h"

#include "core/KernelObjects.h"
#include "core/TestHooks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
// A connection of a given kind whose clones are connections of the same kind.
class KindConnection : public AConnection
{
public:
    explicit KindConnection(int nKind, KindConnection* pSource = nullptr) : m_pSource(pSource)
    {
        m_nKind = nKind;
    }
    AConnection* clone(AConnection*) override { return new KindConnection(m_nKind, this); }
    KindConnection* m_pSource; // null for the editor's own connection
};

// What the stand-in dialogs saw.
struct DialogRecord
{
    std::mutex lock;
    int nMade = 0;
    AConnection* pConnection = nullptr;
    bool bOnClone = false;
    CString schema, object, preparedSchema, preparedObject;
    int x = 0, y = 0;
    CWnd* pEditor = nullptr;
    int nShown = 0;
};

class StandInDescribeDlg : public CUIThreadShowHelper::DescribeDialog
{
public:
    StandInDescribeDlg(DialogRecord& record, BOOL bFound, INT_PTR nAnswer, std::shared_future<void> release)
        : m_record(record), m_bFound(bFound), m_nAnswer(nAnswer), m_release(std::move(release))
    {
    }
    BOOL Prepare(const CString& schema, const CString& object) override
    {
        std::lock_guard<std::mutex> guard(m_record.lock);
        m_record.preparedSchema = schema;
        m_record.preparedObject = object;
        return m_bFound;
    }
    INT_PTR DoModal() override
    {
        {
            std::lock_guard<std::mutex> guard(m_record.lock);
            ++m_record.nShown;
        }
        if (m_release.valid())
            m_release.wait();
        return m_nAnswer;
    }
    CString GetChosenText() const override { return "ENAME"; }

private:
    DialogRecord& m_record;
    BOOL m_bFound;
    INT_PTR m_nAnswer;
    std::shared_future<void> m_release;
};

class CUIThreadShowHelperTest : public ViewWindowTest<TestEditView>
{
protected:
    void SetUp() override
    {
        ViewWindowTest<TestEditView>::SetUp();
        // Sleeps move the fixed clock on: the two idle seconds pass without waiting.
        AfxSetTestClock(1700000000000LL, 5000);
        Show({"select e."});
        Place(CPoint(9, 0));
        m_view.SetKeyPressed(FALSE); // as the editor leaves it when it asks for a description
    }
    void TearDown() override
    {
        for (int nKind : {DBKIND_ORACLE, DBKIND_MYSQL, DBKIND_MSSQL})
            CUIThreadShowHelper::SetDescribeDialogFactory(nKind, {});
        AfxResetTestClock();
        ViewWindowTest<TestEditView>::TearDown();
    }
    // Installs the stand-in dialog for the kind.
    void Install(int nKind, BOOL bFound = TRUE, INT_PTR nAnswer = IDOK, std::shared_future<void> release = {})
    {
        CUIThreadShowHelper::SetDescribeDialogFactory(
            nKind,
            [this, bFound, nAnswer, release](AConnection* pConnection, const CString& schema,
                                             const CString& object, int x, int y,
                                             CWnd* pEditor) -> CUIThreadShowHelper::DescribeDialog*
            {
                std::lock_guard<std::mutex> guard(m_record.lock);
                ++m_record.nMade;
                m_record.pConnection = pConnection;
                auto* pKind = dynamic_cast<KindConnection*>(pConnection);
                m_record.bOnClone = pKind && pKind->m_pSource != nullptr;
                m_record.schema = schema;
                m_record.object = object;
                m_record.x = x;
                m_record.y = y;
                m_record.pEditor = pEditor;
                return new StandInDescribeDlg(m_record, bFound, nAnswer, release);
            });
    }
    // Starts a worker as a connection does; its thread's handle, to wait for (the worker deletes
    // itself).
    HANDLE Start(AConnection* pConnection, const char* pszSchema = "SCOTT", const char* pszObject = "EMP")
    {
        auto* pWorker = new CUIThreadShowHelper;
        pWorker->Prepare(pConnection, pszSchema, pszObject, 40, 60, &m_view);
        EXPECT_TRUE(pWorker->CreateThread(CREATE_SUSPENDED));
        HANDLE hThread = nullptr;
        EXPECT_TRUE(::DuplicateHandle(::GetCurrentProcess(), pWorker->m_hThread, ::GetCurrentProcess(),
                                      &hThread, 0, FALSE, DUPLICATE_SAME_ACCESS));
        pWorker->ResumeThread();
        return hThread;
    }
    // Waits for the worker's end, serving the calls it carries to this thread meanwhile.
    static void Finish(HANDLE hThread)
    {
        EXPECT_EQ(::WaitForSingleObject(hThread, INFINITE), WAIT_OBJECT_0);
        ::CloseHandle(hThread);
    }
    CString Line() { return CString(m_buffer.GetLineText(0), m_buffer.GetLineLength(0)); }

    DialogRecord m_record;
};
} // namespace

TEST_F(CUIThreadShowHelperTest, TheChosenEntryGoesToTheCaretThroughTheDialogOnAClone)
{
    KindConnection connection(DBKIND_ORACLE);
    Install(DBKIND_ORACLE);
    Finish(Start(&connection));
    EXPECT_EQ(m_record.nMade, 1);
    EXPECT_TRUE(m_record.bOnClone) << "the editor's own session stays the editor's";
    EXPECT_EQ(m_record.schema, "SCOTT");
    EXPECT_EQ(m_record.object, "EMP");
    EXPECT_EQ(m_record.preparedSchema, "SCOTT");
    EXPECT_EQ(m_record.preparedObject, "EMP");
    EXPECT_EQ(m_record.x, 40);
    EXPECT_EQ(m_record.y, 60);
    EXPECT_EQ(m_record.pEditor, &m_view);
    EXPECT_EQ(m_record.nShown, 1);
    EXPECT_EQ(Line(), "select e.ENAME");
}

TEST_F(CUIThreadShowHelperTest, AKeyWithinTwoSecondsShowsNothing)
{
    KindConnection connection(DBKIND_MYSQL);
    Install(DBKIND_MYSQL);
    m_view.SetKeyPressed(TRUE);
    Finish(Start(&connection));
    EXPECT_EQ(m_record.nMade, 0);
    EXPECT_EQ(Line(), "select e.");
}

TEST_F(CUIThreadShowHelperTest, ASecondRequestOfTheSameKindEndsAtOnceWhileADialogIsOpen)
{
    KindConnection connection(DBKIND_MSSQL);
    std::promise<void> release;
    Install(DBKIND_MSSQL, TRUE, IDOK, release.get_future().share());
    HANDLE hFirst = Start(&connection);
    ASSERT_TRUE(AfxPumpTestEventsUntil(
        [&]
        {
            std::lock_guard<std::mutex> guard(m_record.lock);
            return m_record.nShown == 1;
        },
        30000));
    Finish(Start(&connection));
    EXPECT_EQ(m_record.nMade, 1) << "no second dialog";

    // Another kind is not kept out by it.
    KindConnection oracle(DBKIND_ORACLE);
    DialogRecord other;
    CUIThreadShowHelper::SetDescribeDialogFactory(
        DBKIND_ORACLE, [&other](AConnection*, const CString&, const CString&, int, int, CWnd*)
        { return new StandInDescribeDlg(other, TRUE, IDCANCEL, {}); });
    Finish(Start(&oracle));
    EXPECT_EQ(other.nShown, 1);

    release.set_value();
    Finish(hFirst);
    EXPECT_EQ(Line(), "select e.ENAME");
    // With the first dialog closed, the kind shows again.
    Finish(Start(&connection));
    EXPECT_EQ(m_record.nMade, 2);
}

TEST_F(CUIThreadShowHelperTest, NothingFoundCancelAndOtherKindsInsertNothing)
{
    KindConnection oracle(DBKIND_ORACLE);
    Install(DBKIND_ORACLE, FALSE);
    Finish(Start(&oracle));
    EXPECT_EQ(m_record.nMade, 1);
    EXPECT_EQ(m_record.nShown, 0) << "an object the preparation does not find shows nothing";

    Install(DBKIND_ORACLE, TRUE, IDCANCEL);
    Finish(Start(&oracle));
    EXPECT_EQ(m_record.nShown, 1);
    EXPECT_EQ(Line(), "select e.") << "Cancel inserts nothing";

    KindConnection postgres(DBKIND_POSTGRESQL);
    Install(DBKIND_POSTGRESQL);
    Finish(Start(&postgres));
    EXPECT_EQ(m_record.nMade, 2) << "no describe list for PostgreSQL";
}

// A helper still waiting for an idle keyboard when its connection or the program went was
// neither stopped nor waited for: asked to stop, it ends without a dialog and is waited for.
TEST_F(CUIThreadShowHelperTest, AStoppedHelperEndsWithoutADialogAndIsWaitedFor)
{
    AfxResetTestClock(); // the two idle seconds would pass only in real time
    KindConnection connection(DBKIND_ORACLE);
    Install(DBKIND_ORACLE);
    ASSERT_NE(CUIThreadShowHelper::Start(&connection, "SCOTT", "EMP", 40, 60, &m_view), nullptr);
    AWorkerThreads::StopAll(&connection);
    EXPECT_EQ(AWorkerThreads::GetRunningCount(), 0);
    EXPECT_EQ(m_record.nMade, 0);
    EXPECT_EQ(Line(), "select e.");
}

// The statement a describe dialog looks aliases up in is read when the worker is made: the
// selection or the whole text, starting at the last "select" (a word of its own) before the caret.
TEST_F(CUIThreadShowHelperTest, TheStatementIsTheSelectionOrTheTextFromTheNearestSelect)
{
    const auto read = [this]
    {
        CString text = CUIThreadShowHelper::ReadStatement(&m_view);
        text.Remove('\r');
        return std::string(text.GetString());
    };
    m_buffer.FreeAll();
    FillBuffer(m_buffer, {"update t set a = 1;", "SELECT e.", "  FROM emp e"});
    m_view.AttachToBuffer();
    Place(CPoint(9, 1));
    EXPECT_EQ(read(), "SELECT e.\n  FROM emp e");
    Place(CPoint(4, 2));
    EXPECT_EQ(read(), "SELECT e.\n  FROM emp e") << "the range always ends at the end of the text";
    // A selection above every "select" stays the selection.
    m_view.SetSelection(CPoint(0, 0), CPoint(6, 0));
    EXPECT_EQ(read(), "update");
    m_buffer.FreeAll();
    FillBuffer(m_buffer, {"delete from t"});
    m_view.AttachToBuffer();
    Place(CPoint(3, 0));
    EXPECT_EQ(read(), "delete from t") << "no select: the whole text";
    // Two statements on the caret's line, the second indented: the one before the caret counts,
    // a word that only begins with "select" does not, and none is looked for past the start.
    m_buffer.FreeAll();
    FillBuffer(m_buffer,
               {"select 1 from dual;", "  select a.selected, b. from t a, u b; select c. from v c"});
    m_view.AttachToBuffer();
    Place(CPoint(23, 1));
    EXPECT_EQ(read(), "select a.selected, b. from t a, u b; select c. from v c");
    Place(CPoint(48, 1));
    EXPECT_EQ(read(), "select c. from v c");
    Place(CPoint(5, 0));
    EXPECT_EQ(read(), "select 1 from dual;\n  select a.selected, b. from t a, u b; select c. from v c")
        << "inside the first select: the whole text";
    EXPECT_EQ(CUIThreadShowHelper::ReadStatement(nullptr), "");
}
