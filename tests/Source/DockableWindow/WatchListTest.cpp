// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the watch bar in the started program: the "(unknown)" row of an empty list, Insert for
// the active editor's unit, a typed letter that starts the label edit and the variable taken at
// its end, Delete and both menu entries, the row selected after a delete, dropped text (plain and
// the program's own format) and the drop hover mark; without the application object the list
// stays empty instead of calling itself without end. Values read at a stop are tested end to end
// with the debugger (AOracleDbmsDebuggerTest).
#include "DockableWindow/WatchList.h"

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/Controls/CDropTarget.h"
#include "DockableWindow/WatchListDropTarget.h"
#include "DBUtilities/Base/AOracleWatchList.h"
#include "SqlEditorTestSupport.h"
#include "Windows/ViewContainer.h"

#include "core/WinMemory.h"
#include "ui/CEdit.h"
#include "ui/COleDataSource.h"
#include "ui/DragDropTestHooks.h"
#include "ui/WinClipboard.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
class WatchListTest : public SqlEditorTest
{
protected:
    void SetUp() override
    {
        SqlEditorTest::SetUp();
        AOracleUtil().DeleteAllWatches();
        m_pMain->ShowWatchList(TRUE);
        AfxPumpTestEvents(10);
        List()->Fill();
    }
    void TearDown() override
    {
        AfxClearTestDrags();
        AOracleUtil().DeleteAllWatches();
        SqlEditorTest::TearDown();
    }
    WatchListCtrl* List() { return m_pMain->GetWatchList()->GetListCtrl(); }
    std::vector<std::string> Row(int nRow)
    {
        std::vector<std::string> texts;
        for (int nColumn = 0; nColumn < 4; ++nColumn)
            texts.emplace_back(List()->GetItemText(nRow, nColumn).GetString());
        return texts;
    }
    // Owner, object, namespace, variable, kind of entry n of the application's list.
    static std::vector<std::string> Entry(int n)
    {
        AOracleWatchList* pEntry = AOracleUtil().GetWatchAt(n);
        if (pEntry == nullptr)
            return {"<none>"};
        return {pEntry->GetOwner().GetString(), pEntry->GetObject().GetString(),
                pEntry->GetNamespace().GetString(), pEntry->GetVariable().GetString(),
                pEntry->GetKind().GetString()};
    }
    static int Entries()
    {
        int n = 0;
        while (AOracleUtil().GetWatchAt(n) != nullptr)
            ++n;
        return n;
    }
    void AddVariable(const char* pszName)
    {
        const CString name(pszName);
        List()->AddWatch(nullptr, nullptr, nullptr, 0, &name);
    }
    void SelectOnly(std::initializer_list<int> rows)
    {
        for (int i = 0; i < List()->GetItemCount(); ++i)
            List()->SetItemState(i, 0, LVIS_SELECTED);
        for (int nRow : rows)
            List()->SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
    }
    int Selected() { return List()->GetNextItem(-1, LVNI_SELECTED); }
    // An active editor of a stored unit of SCOTT, as a unit's editor window describes itself.
    CSampleView* UnitEditor(const char* pszName, int nKind)
    {
        CSampleView* pEditor = Editor("BEGIN NULL; END;");
        ViewContainer* pContainer = pEditor ? ViewContainer::Find(pEditor) : nullptr;
        if (pContainer == nullptr)
            return nullptr;
        pContainer->SetObject("SCOTT", pszName);
        pContainer->SetElementType(nKind);
        return pEditor;
    }
    // A text in a global block, as a drag source offers it.
    static HGLOBAL TextBlock(const std::string& text)
    {
        HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
        std::memcpy(::GlobalLock(hMem), text.c_str(), text.size() + 1);
        ::GlobalUnlock(hMem);
        return hMem;
    }
};
} // namespace

TEST_F(WatchListTest, AnEmptyListShowsTheUnknownRow)
{
    ASSERT_EQ(List()->GetItemCount(), 1);
    EXPECT_EQ(Row(0),
              (std::vector<std::string>{"(unknown)", "<Variable not found>", "(unknown)", "(unknown)"}));
    EXPECT_EQ(Entry(0), (std::vector<std::string>{"(unknown)", "(unknown)", "0", "(unknown)", "0"}));
    EXPECT_EQ(Entries(), 1);
    EXPECT_EQ(Selected(), 0);
    List()->RefreshValues(nullptr);
    EXPECT_EQ(Row(0)[1], "<Variable not found>") << "no thread read anything";
}

TEST_F(WatchListTest, InsertAddsAnEntryForTheActiveEditorsUnitAndATypedLetterEditsIt)
{
    ASSERT_NE(UnitEditor("PKG", 114), nullptr);
    List()->SetFocus();
    ASSERT_TRUE(AfxTestKeyPress(List(), "Insert"));
    ASSERT_EQ(List()->GetItemCount(), 2);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"(unknown)", "<Variable not found>", "SCOTT", "PKG"}));
    EXPECT_EQ(Entry(0), (std::vector<std::string>{"SCOTT", "PKG", "1", "(unknown)", "114"}));
    EXPECT_EQ(Selected(), 0) << "the new entry";
    EXPECT_EQ(List()->GetSelectionMark(), 0);

    // A letter opens the label editor with that letter; the entry's variable is taken at the end.
    ASSERT_TRUE(AfxTestKeyPress(List(), "V"));
    CEdit* pEdit = List()->GetEditControl();
    ASSERT_NE(pEdit, nullptr);
    CString text;
    pEdit->GetWindowText(text);
    EXPECT_STREQ(text, "V");
    ASSERT_TRUE(AfxTestTypeText(pEdit, "_COUNT"));
    ASSERT_TRUE(AfxTestKeyPress(pEdit, "Return"));
    EXPECT_EQ(List()->GetEditControl(), nullptr);
    EXPECT_EQ(Entry(0), (std::vector<std::string>{"SCOTT", "PKG", "1", "V_COUNT", "114"}));
    EXPECT_EQ(Row(0), (std::vector<std::string>{"V_COUNT", "<Variable not found>", "SCOTT", "PKG"}));
    EXPECT_EQ(Selected(), 0);

    // Escape leaves the entry as it was.
    ASSERT_TRUE(AfxTestKeyPress(List(), "W"));
    ASSERT_NE(List()->GetEditControl(), nullptr);
    ASSERT_TRUE(AfxTestKeyPress(List()->GetEditControl(), "Escape"));
    EXPECT_EQ(Entry(0)[3], "V_COUNT");
}

TEST_F(WatchListTest, DeleteTakesTheSelectedEntriesAndTheUnknownRowComesBack)
{
    AddVariable("A");
    AddVariable("B");
    AddVariable("C");
    ASSERT_EQ(List()->GetItemCount(), 4); // C, B, A, (unknown)
    // Delete on the last row: the mark moves up to the row above.
    SelectOnly({3});
    List()->SetSelectionMark(3);
    List()->SetFocus();
    ASSERT_TRUE(AfxTestKeyPress(List(), "Delete"));
    ASSERT_EQ(List()->GetItemCount(), 3);
    EXPECT_EQ(Entries(), 3);
    EXPECT_EQ(Selected(), 2);

    // Both menu entries delete only the selected rows.
    for (UINT nCommand : {WatchListCtrl::kIdDeleteAll, WatchListCtrl::kIdDeleteSelected})
    {
        AfxSetTrackPopupMenuHook([nCommand](HMENU, UINT, int, int, HWND) { return nCommand; });
        SelectOnly({0});
        List()->SetSelectionMark(0);
        const int nBefore = List()->GetItemCount();
        List()->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(List()->GetSafeHwnd()),
                            MAKELPARAM(5, 5));
        AfxPumpTestEvents(10); // the menu posts its command
        EXPECT_EQ(List()->GetItemCount(), nBefore - 1) << nCommand;
    }
    ASSERT_EQ(List()->GetItemCount(), 1);
    EXPECT_EQ(Row(0)[0], "A");

    // The last one: the "(unknown)" row comes back, selected.
    SelectOnly({0});
    ASSERT_TRUE(AfxTestKeyPress(List(), "Delete"));
    ASSERT_EQ(List()->GetItemCount(), 1);
    EXPECT_EQ(Row(0)[0], "(unknown)");
    EXPECT_EQ(Entries(), 1);
    EXPECT_EQ(Selected(), 0);
}

TEST_F(WatchListTest, ADroppedTextBecomesAnEntryOfTheActiveEditorsUnit)
{
    ASSERT_NE(UnitEditor("PROC", 118), nullptr);
    ASSERT_NE(List()->GetDropTarget(), nullptr) << "registered although the list got a client edge later";
    EXPECT_EQ(List()->GetDropHover(), 1) << "as constructed";
    for (CLIPFORMAT format : {static_cast<CLIPFORMAT>(CF_TEXT), static_cast<CLIPFORMAT>(CF_TARVIK_DRAGTEXT)})
    {
        const std::string variable = format == CF_TEXT ? "v_plain" : "v_own";
        COleDataSource source;
        source.CacheGlobalData(format, TextBlock(variable));
        EXPECT_EQ(AfxTestDragIn(source, DROPEFFECT_COPY | DROPEFFECT_MOVE, {{List(), 20, 30}}),
                  static_cast<DROPEFFECT>(DROPEFFECT_COPY))
            << variable;
        EXPECT_EQ(Entry(0), (std::vector<std::string>{"SCOTT", "PROC", "1", variable, "118"}));
        EXPECT_EQ(Row(0)[0], variable);
        EXPECT_EQ(List()->GetDropHover(), 0) << "cleared by the drop";
    }

    // Data without text is refused and leaves the mark cleared.
    COleDataSource other;
    other.CacheGlobalData(RegisterClipboardFormat("Other Data"), TextBlock("x"));
    const int nBefore = Entries();
    EXPECT_EQ(AfxTestDragIn(other, DROPEFFECT_COPY, {{List(), 20, 30}}),
              static_cast<DROPEFFECT>(DROPEFFECT_NONE));
    EXPECT_EQ(Entries(), nBefore);
    EXPECT_EQ(List()->GetDropHover(), 0);
}

// Symptom: without the application object, AddWatch and Fill called each other without end.
TEST(WatchListCtrlTest, WithoutTheApplicationTheListStaysEmpty)
{
    ASSERT_EQ(TarvikApp(), nullptr);
    CRecorderWnd owner;
    ASSERT_TRUE(owner.CreateTop(300, 200));
    WatchListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 200, 100), &owner, 1087));
    list.InsertColumn(0, "Variable");
    list.Fill();
    EXPECT_EQ(list.GetItemCount(), 0);
    const CString variable = "X";
    list.AddWatch(nullptr, nullptr, nullptr, 0, &variable);
    EXPECT_EQ(list.GetItemCount(), 0);
    list.DestroyWindow();
    owner.DestroyWindow();
}
