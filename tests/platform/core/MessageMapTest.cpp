// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of message maps: command routing through a view/document/frame/application chain,
// update handlers, ranges, overriding entries, notifications, registered and user messages, and
// window-message entries built the way the window layer builds its ON_WM_ macros.
#include "core/CCmdTarget.h"
#include "core/AfxRes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Every handler appends "who:what " here, so a test sees which handlers ran in which order.
std::string g_log;

// The blank after the text separates entries, so expected logs end with one too, as in "view:Copy
// ". The string outlives a test, so a test clears it before the calls whose order it compares.
void Log(const char* text)
{
    g_log += text;
    g_log += ' ';
}

// Records the decisions of update handlers, as the window layer's menu and toolbar items will.
class ATestCmdUI : public CCmdUI
{
public:
    // The id is what DoUpdate routes by, so setting it is enough to stand for a menu item here.
    explicit ATestCmdUI(UINT nID) { m_nID = nID; }
    int nEnabled = -1; // -1 untouched, else 0/1
    int nCheck = -1;
    // DoUpdate also comes through here when it sets the state itself, which is how an item without
    // an update handler still ends with nEnabled 1 or 0. The decision is recorded first, then the
    // base does its own work.
    void Enable(BOOL bOn) override
    {
        nEnabled = bOn ? 1 : 0;
        CCmdUI::Enable(bOn);
    }
    // Records the state without calling the base, so a value other than -1 proves that an update
    // handler ran SetCheck.
    void SetCheck(int nCheckState) override { nCheck = nCheckState; }
};

// ---- A routing chain shaped like the window classes: the frame asks its active view first
// (which asks its document), then itself, then the application.
class ATestApp : public CCmdTarget
{
protected:
    afx_msg void OnAppAbout() { Log("app:About"); }
    // The view handles the same id, so this entry must stay silent while a view is in the chain.
    afx_msg void OnEditCopy() { Log("app:Copy"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ATestApp, CCmdTarget)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
END_MESSAGE_MAP()

class ATestDoc : public CCmdTarget
{
public:
    // Starts FALSE, so the Save item updates to disabled until a test sets it.
    BOOL m_bModified = FALSE;

protected:
    afx_msg void OnFileSave() { Log("doc:Save"); }
    // Enable is called for both states, so the item's state comes from here and not from
    // DoUpdate's fallback.
    afx_msg void OnUpdateFileSave(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bModified); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ATestDoc, CCmdTarget)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
END_MESSAGE_MAP()

class ATestView : public CCmdTarget
{
public:
    ATestDoc* m_pDocument = nullptr;
    // CCmdTarget::OnCmdMsg searches this class's own map; the document is asked only when that
    // answers FALSE. A view without a document ends its part of the route there, and the frame
    // goes on with itself.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

private:
    afx_msg void OnEditCopy() { Log("view:Copy"); }
    // ContinueRouting makes the update count as unanswered, so the search moves on past the view
    // and the document to the frame's handler. Without it the frame would not be asked and the
    // item would not be disabled.
    afx_msg void OnUpdateEditCut(CCmdUI* pCmdUI)
    {
        Log("view:UpdateCut");
        pCmdUI->ContinueRouting();
    }
    // For an ON_COMMAND_EX entry the return value decides: FALSE means the command is still open,
    // so the frame's OnWindowNew runs after this one. TRUE would end the route here.
    afx_msg BOOL OnWindowNew(UINT nID)
    {
        Log("view:NewEx");
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ATestView, CCmdTarget)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
ON_COMMAND_EX(ID_WINDOW_NEW, OnWindowNew)
END_MESSAGE_MAP()

class ATestFrame : public CCmdTarget
{
public:
    // Plain pointers to objects owned by ATestChain; a null one is skipped in the route.
    ATestView* m_pActiveView = nullptr;
    ATestApp* m_pApp = nullptr;
    // The order of the three steps is what the tests check. ID_EDIT_COPY has entries in both the
    // view and the application; the view answers TRUE first, so the application's is not reached.
    // Moving the application up would turn "view:Copy " into "app:Copy ".
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (m_pActiveView != nullptr && m_pActiveView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        return m_pApp != nullptr && m_pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

protected:
    afx_msg void OnEditCut() { Log("frame:Cut"); }
    // Reached only because the view's handler for the same id continues routing. It decides the
    // final state, 0.
    afx_msg void OnUpdateEditCut(CCmdUI* pCmdUI)
    {
        Log("frame:UpdateCut");
        pCmdUI->Enable(FALSE);
    }
    afx_msg void OnWindowNew() { Log("frame:New"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ATestFrame, CCmdTarget)
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
END_MESSAGE_MAP()

struct ATestChain
{
    ATestApp app;
    ATestDoc doc;
    ATestView view;
    ATestFrame frame;
    // Links the four members to each other by address, so a chain has to stay where it was built.
    // Clearing the log here gives each new chain an empty one, which the case loop below relies
    // on.
    ATestChain()
    {
        view.m_pDocument = &doc;
        frame.m_pActiveView = &view;
        frame.m_pApp = &app;
        g_log.clear();
    }
};
} // namespace

// Each case runs twice over one chain: first as a command, then as a menu item update. The two
// logs are kept apart so that a command handler called by mistake during the update would show.
TEST(MessageMapTest, CommandGoesToFirstTargetWithAHandlerAndUpdateHandlersDecideEnabling)
{
    struct Case
    {
        const char* id;
        UINT nCommand;
        BOOL bHandled;         // what OnCmdMsg of the frame answers
        const char* runLog;    // handlers run by the command
        const char* updateLog; // handlers run by DoUpdate(frame, TRUE)
        // With TRUE passed to DoUpdate, an item without an update handler is enabled if some
        // target handles its command and disabled if none does: ID_APP_ABOUT gives 1,
        // ID_EDIT_PASTE gives 0.
        int nEnabled;          // state DoUpdate leaves on the item
    };
    const Case cases[] = {
        {"only the application handles it", ID_APP_ABOUT, TRUE, "app:About ", "", 1},
        {"the view comes before the application", ID_EDIT_COPY, TRUE, "view:Copy ", "", 1},
        {"the document's update handler disables", ID_FILE_SAVE, TRUE, "doc:Save ", "", 0},
        {"nobody handles it", ID_EDIT_PASTE, FALSE, "", "", 0},
        {"the view's update handler routes on to the frame's", ID_EDIT_CUT, TRUE, "frame:Cut ",
         "view:UpdateCut frame:UpdateCut ", 0},
        {"an _EX handler answering FALSE routes on", ID_WINDOW_NEW, TRUE, "view:NewEx frame:New ", "", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        ATestChain chain;
        // CN_COMMAND with null handler info runs the handler that is found, rather than just
        // naming it.
        EXPECT_EQ(chain.frame.OnCmdMsg(c.nCommand, CN_COMMAND, nullptr, nullptr), c.bHandled);
        EXPECT_EQ(g_log, c.runLog);

        // Drops what the command logged; otherwise the update log would start with it.
        g_log.clear();
        ATestCmdUI item(c.nCommand);
        item.DoUpdate(&chain.frame, TRUE);
        // For ID_APP_ABOUT this is empty although the item gets enabled: DoUpdate finds the
        // command handler without running it.
        EXPECT_EQ(g_log, c.updateLog);
        EXPECT_EQ(item.nEnabled, c.nEnabled);
    }
}

// With FALSE, an item nobody handles keeps its state, so nEnabled is still the untouched -1 and
// DoUpdate answers FALSE.
TEST(MessageMapTest, ItemWithoutHandlersIsLeftAloneUnlessAskedToDisable)
{
    ATestChain chain;
    ATestCmdUI item(ID_EDIT_PASTE);
    EXPECT_FALSE(item.DoUpdate(&chain.frame, FALSE));
    EXPECT_EQ(item.nEnabled, -1);

    // The document's update handler decides even when asked to disable unhandled items.
    chain.doc.m_bModified = TRUE;
    ATestCmdUI save(ID_FILE_SAVE);
    EXPECT_TRUE(save.DoUpdate(&chain.frame, TRUE));
    EXPECT_EQ(save.nEnabled, 1);
}

// Passing an AFX_CMDHANDLERINFO turns OnCmdMsg into a question: it answers TRUE and fills in the
// target and the map entry, but the handler does not run, which the empty log proves.
TEST(MessageMapTest, HandlerInfoNamesTheTargetWithoutCallingIt)
{
    ATestChain chain;
    AFX_CMDHANDLERINFO info = {nullptr, nullptr};
    EXPECT_TRUE(chain.frame.OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, &info));
    // The frame was asked, but the target is the document, two steps down the route.
    EXPECT_EQ(info.pTarget, &chain.doc);
    ASSERT_NE(info.pEntry, nullptr);
    EXPECT_EQ(info.pEntry->nID, static_cast<UINT>(ID_FILE_SAVE));
    EXPECT_EQ(g_log, "");
}

namespace
{
// Ids received by range handlers, in call order. The dialog tests further down use it too, so a
// test clears it first.
std::vector<UINT> g_ids;

class ARecentFiles : public CCmdTarget
{
    afx_msg void OnOpenRecentFile(UINT nID) { g_ids.push_back(nID); }
    // The comparison gives 1 for the second file and 0 for the others, so one handler can set a
    // different check for each item in the range.
    afx_msg void OnUpdateRecentFile(CCmdUI* pCmdUI) { pCmdUI->SetCheck(pCmdUI->m_nID == ID_FILE_MRU_FILE2); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ARecentFiles, CCmdTarget)
ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnUpdateRecentFile)
END_MESSAGE_MAP()
} // namespace

// Both ends of a range belong to it: the first and last ids arrive, and the id just below the
// first is refused.
TEST(MessageMapTest, RangeHandlersReceiveTheCommandId)
{
    g_ids.clear();
    ARecentFiles target;
    EXPECT_TRUE(target.OnCmdMsg(ID_FILE_MRU_FILE1, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(ID_FILE_MRU_FILE3, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(ID_FILE_MRU_FILE16, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(target.OnCmdMsg(ID_FILE_MRU_FILE1 - 1, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(target.OnCmdMsg(ID_FILE_MRU_LAST + 1, CN_COMMAND, nullptr, nullptr));
    // The refused ids leave no trace, so the list holds exactly the three handled ones in call
    // order.
    EXPECT_EQ(g_ids, (std::vector<UINT>{ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE3, ID_FILE_MRU_FILE16}));

    // Two items go through the same update handler and must get different results, which works
    // only if the handler sees the item's own id.
    ATestCmdUI second(ID_FILE_MRU_FILE2), third(ID_FILE_MRU_FILE3);
    second.DoUpdate(&target, TRUE);
    third.DoUpdate(&target, TRUE);
    EXPECT_EQ(second.nCheck, 1);
    EXPECT_EQ(third.nCheck, 0);
    EXPECT_EQ(third.nEnabled, 1); // no Enable in the update handler: the range handler enables it
}

namespace
{
// Holds single-id entries and one range, so that the derived class can override either kind with
// the other.
class ABaseTarget : public CCmdTarget
{
public:
    afx_msg void OnFileNew() { Log("base:New"); }
    afx_msg void OnFileOpen() { Log("base:Open"); }
    // Virtual, so the base's map entry ends in a derived override even though the derived map has
    // no entry for this id.
    afx_msg virtual void OnFileClose() { Log("base:Close"); }
    afx_msg void OnFilePrint() { Log("base:Print"); }
    // Its range runs from ID_EDIT_CLEAR to ID_EDIT_REDO and takes in both copy and cut.
    afx_msg void OnEdit(UINT nID) { Log("base:Edit"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ABaseTarget, CCmdTarget)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
ON_COMMAND_RANGE(ID_EDIT_CLEAR, ID_EDIT_REDO, OnEdit)
END_MESSAGE_MAP()

class AMiddleTarget : public ABaseTarget
{
    // no map of its own: the derived class's map links through to the base's
};

// Overrides in three ways: OnFileNew by an entry for the same id, OnFileClose by a plain virtual
// override without an entry, and the print and copy ids by entries of the other kind. OnFileNew
// only hides the base's non-virtual function, so it is the map entry that makes it run.
class ADerivedTarget : public AMiddleTarget
{
    afx_msg void OnFileNew() { Log("derived:New"); }
    void OnFileClose() override { Log("derived:Close"); }
    // ID_FILE_PRINT lies inside this range, so the range wins over the base's single entry for it.
    afx_msg void OnPrint(UINT nID) { Log("derived:Print"); }
    afx_msg void OnEditCopy() { Log("derived:Copy"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ADerivedTarget, AMiddleTarget)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND_RANGE(ID_FILE_PRINT_SETUP, ID_FILE_PRINT_PREVIEW, OnPrint)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_FILE_SAVE_AS, ABaseTarget::OnFileOpen) // a base's handler, named with its class
END_MESSAGE_MAP()
} // namespace

TEST(MessageMapTest, DerivedEntryOverridesTheBaseEntryAndOtherBaseEntriesStillWork)
{
    ABaseTarget base;
    ADerivedTarget derived;
    g_log.clear();
    // Base first, so a cached answer for the base's map must not leak into the derived class's.
    base.OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr);
    derived.OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr);
    // Asks the base again after the derived class, so an answer remembered for the derived map
    // must not leak back either.
    base.OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr);
    derived.OnCmdMsg(ID_FILE_OPEN, CN_COMMAND, nullptr, nullptr);
    // Same log text as the line before, by another path: ID_FILE_OPEN is found in the base's map,
    // ID_FILE_SAVE_AS in the derived map with the base's function as handler.
    derived.OnCmdMsg(ID_FILE_SAVE_AS, CN_COMMAND, nullptr, nullptr);
    // The base's entry calls a virtual handler virtually, as MFC does.
    derived.OnCmdMsg(ID_FILE_CLOSE, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(g_log, "base:New derived:New base:New base:Open base:Open derived:Close ");
    // The entry belongs to the derived map, so the base class must not find it.
    EXPECT_FALSE(base.OnCmdMsg(ID_FILE_SAVE_AS, CN_COMMAND, nullptr, nullptr));

    // Ranges and single ids override each other the same way, whichever kind sits in the base.
    g_log.clear();
    // Print is a single id in the base and a range in the derived class; copy is the reverse. In
    // both the derived entry wins. Cut has no derived entry and falls through to the base's range.
    derived.OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr);
    derived.OnCmdMsg(ID_EDIT_COPY, CN_COMMAND, nullptr, nullptr);
    derived.OnCmdMsg(ID_EDIT_CUT, CN_COMMAND, nullptr, nullptr);
    // The base still answers from its own entries after the derived class has handled the same
    // ids.
    base.OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr);
    base.OnCmdMsg(ID_EDIT_COPY, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(g_log, "derived:Print derived:Copy base:Edit base:Print base:Edit ");
}

namespace
{
// The list and tree ids are neighbours, so the right-click range from 1001 to 1002 covers just
// these two, and the tests hit its first and last id.
const UINT IDC_LIST = 1001;
const UINT IDC_TREE = 1002;
const UINT IDC_OPTION_FIRST = 1010;
const UINT IDC_OPTION_LAST = 1019;
const UINT IDC_NAME = 1020;
const UINT IDC_KIND = 1021;

// A parent window's side of notifications: entries match on code and control id together. The
// combo box has two entries that differ only by code.
class ATestDialog : public CCmdTarget
{
    // Writes the sender's id to the result, so a test can see that both the header and the result
    // pointer came through.
    afx_msg void OnDblclkList(NMHDR* pNMHDR, LRESULT* pResult)
    {
        Log("dlg:DblclkList");
        *pResult = static_cast<LRESULT>(pNMHDR->idFrom);
    }
    afx_msg void OnRclick(UINT nID, NMHDR* pNMHDR, LRESULT* pResult) { Log("dlg:Rclick"); }
    // The handler runs and logs, but FALSE leaves the notification unhandled, so OnCmdMsg answers
    // FALSE although the log is not empty.
    afx_msg BOOL OnReturnTree(UINT nID, NMHDR* pNMHDR, LRESULT* pResult)
    {
        Log("dlg:ReturnTree");
        return FALSE;
    }
    afx_msg void OnOption(UINT nID) { g_ids.push_back(nID); }
    afx_msg void OnChangeName() { Log("dlg:ChangeName"); }
    afx_msg void OnErrspaceKind() { Log("dlg:ErrspaceKind"); }
    afx_msg void OnSelchangeKind() { Log("dlg:SelchangeKind"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ATestDialog, CCmdTarget)
ON_NOTIFY(NM_DBLCLK, IDC_LIST, OnDblclkList)
ON_NOTIFY_RANGE(NM_RCLICK, IDC_LIST, IDC_TREE, OnRclick)
ON_NOTIFY_EX(NM_RETURN, IDC_TREE, OnReturnTree)
ON_CONTROL_RANGE(BN_CLICKED, IDC_OPTION_FIRST, IDC_OPTION_LAST, OnOption)
ON_EN_CHANGE(IDC_NAME, OnChangeName)
ON_CBN_ERRSPACE(IDC_KIND, OnErrspaceKind)
ON_CBN_SELCHANGE(IDC_KIND, OnSelchangeKind)
END_MESSAGE_MAP()

// A control that handles its own notifications before its parent sees them.
class ATestListCtrl : public CCmdTarget
{
    // The reflect form takes no control id, since the control is handling its own notification.
    afx_msg void OnClick(NMHDR* pNMHDR, LRESULT* pResult)
    {
        Log("list:Click");
        *pResult = 7;
    }
    // Answers FALSE so that the notification counts as unhandled, as a control does when its
    // parent should still see it.
    afx_msg BOOL OnSetfocus(NMHDR* pNMHDR, LRESULT* pResult) { return FALSE; }
    afx_msg void OnKillfocusEdit() { Log("list:Killfocus"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ATestListCtrl, CCmdTarget)
ON_NOTIFY_REFLECT(NM_CLICK, OnClick)
ON_NOTIFY_REFLECT_EX(NM_SETFOCUS, OnSetfocus)
ON_CONTROL_REFLECT(EN_KILLFOCUS, OnKillfocusEdit)
END_MESSAGE_MAP()

// Sends a WM_NOTIFY the way CWnd::OnNotify will: code and message packed into nCode.
BOOL Notify(CCmdTarget& target, UINT nMessage, UINT nID, UINT nCode, LRESULT* pResult)
{
    // The header and the AFX_NOTIFY live on this stack frame, so handlers may use the pointers
    // only during the call. The header keeps the full 32-bit code, while OnCmdMsg gets just its
    // low word.
    NMHDR hdr = {nullptr, nID, nCode};
    AFX_NOTIFY notify = {pResult, &hdr};
    // The low word is the code and the high word the message. NM_CLICK is -2, so with WM_NOTIFY
    // (0x004E) the packed value is 0x004EFFFE; the lookup has to compare 16-bit codes for negative
    // ones to match.
    return target.OnCmdMsg(nID, static_cast<int>(MAKELONG(nCode, nMessage)), &notify, nullptr);
}
} // namespace

// Each case changes the id or the code on its own, so an entry that matched on just one of them
// would be caught.
TEST(MessageMapTest, NotificationsMatchCodeAndId)
{
    struct Case
    {
        const char* id;
        UINT nControl;
        UINT nCode;
        BOOL bHandled;
        const char* log;
    };
    const Case cases[] = {
        {"code and id match", IDC_LIST, NM_DBLCLK, TRUE, "dlg:DblclkList "},
        {"same code, other id", IDC_TREE, NM_DBLCLK, FALSE, ""},
        {"same id, other code", IDC_LIST, NM_CLICK, FALSE, ""},
        {"range, first id", IDC_LIST, NM_RCLICK, TRUE, "dlg:Rclick "},
        {"range, last id", IDC_TREE, NM_RCLICK, TRUE, "dlg:Rclick "},
        {"_EX answering FALSE", IDC_TREE, NM_RETURN, FALSE, "dlg:ReturnTree "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // A fresh dialog and an empty log keep the cases independent.
        ATestDialog dialog;
        g_log.clear();
        LRESULT result = -1;
        EXPECT_EQ(Notify(dialog, WM_NOTIFY, c.nControl, c.nCode, &result), c.bHandled);
        EXPECT_EQ(g_log, c.log);
    }

    // The loop checks who ran; this checks the result value, which goes from -1 to the list's id,
    // 1001.
    ATestDialog dialog;
    LRESULT result = -1;
    Notify(dialog, WM_NOTIFY, IDC_LIST, NM_DBLCLK, &result);
    EXPECT_EQ(result, static_cast<LRESULT>(IDC_LIST));
}

TEST(MessageMapTest, ControlNotificationsMatchCodeAndId)
{
    ATestDialog dialog;
    g_log.clear();
    g_ids.clear();
    // CWnd::OnCommand passes HIWORD(wParam) as the code.
    EXPECT_TRUE(dialog.OnCmdMsg(IDC_OPTION_FIRST + 2, BN_CLICKED, nullptr, nullptr));
    // These codes arrive without a message in the high word and without a header, so pExtra is
    // null.
    EXPECT_TRUE(dialog.OnCmdMsg(IDC_NAME, EN_CHANGE, nullptr, nullptr));
    // Same control, but EN_UPDATE has no entry.
    EXPECT_FALSE(dialog.OnCmdMsg(IDC_NAME, EN_UPDATE, nullptr, nullptr));
    // CBN_ERRSPACE is -1, but HIWORD yields 65535. The entry must match all the same, and must not
    // be confused with the selection entry for the same combo box.
    EXPECT_TRUE(dialog.OnCmdMsg(IDC_KIND, HIWORD(MAKEWPARAM(IDC_KIND, CBN_ERRSPACE)), nullptr, nullptr));
    EXPECT_TRUE(dialog.OnCmdMsg(IDC_KIND, CBN_SELCHANGE, nullptr, nullptr));
    // One id, 1012: the handler gets the actual button, not the start of the range.
    EXPECT_EQ(g_ids, std::vector<UINT>{IDC_OPTION_FIRST + 2});
    EXPECT_EQ(g_log, "dlg:ChangeName dlg:ErrspaceKind dlg:SelchangeKind ");
}

// Reflection adds WM_REFLECT_BASE to the message number, which keeps a control's own entries apart
// from those a parent has for its children.
TEST(MessageMapTest, ReflectedNotificationsReachTheControlsOwnHandlers)
{
    ATestListCtrl list;
    g_log.clear();
    LRESULT result = 0;
    // The reflect macros name no control id, so 0 is passed as the id.
    EXPECT_TRUE(Notify(list, WM_REFLECT_BASE + WM_NOTIFY, 0, NM_CLICK, &result));
    EXPECT_EQ(result, 7);
    // The handler for this code answers FALSE, and so does the dispatch.
    EXPECT_FALSE(Notify(list, WM_REFLECT_BASE + WM_NOTIFY, 0, NM_SETFOCUS, &result));
    // A plain WM_NOTIFY of the same code is the parent's business, not the reflected entry's.
    EXPECT_FALSE(Notify(list, WM_NOTIFY, 0, NM_CLICK, &result));
    // A reflected control notification has no NMHDR, so it is packed by hand instead of going
    // through Notify.
    EXPECT_TRUE(list.OnCmdMsg(0, static_cast<int>(MAKELONG(EN_KILLFOCUS, WM_REFLECT_BASE + WM_COMMAND)),
                              nullptr, nullptr));
    EXPECT_EQ(g_log, "list:Click list:Killfocus ");
}

namespace
{
// Registered while the program's globals are initialised, so the number is known before a test
// dispatches it.
UINT g_nFindMessage = RegisterWindowMessage("tarvik.test.find");
UINT g_nUnsetMessage = 0; // a registered-message variable not yet set

// Covers the message kinds whose handlers take the raw WPARAM and LPARAM: a fixed user number,
// numbers held in variables, and a thread message.
class AMessageTarget : public CCmdTarget
{
public:
    WPARAM m_lastWParam = 0;
    LPARAM m_lastLParam = 0;

protected:
    // The sum shows that both parameters arrive and that the return value travels back: 3 and 4
    // give 7.
    afx_msg LRESULT OnBrowseDone(WPARAM wParam, LPARAM lParam)
    {
        return static_cast<LRESULT>(wParam + lParam);
    }
    afx_msg LRESULT OnFind(WPARAM wParam, LPARAM lParam) { return 42; }
    afx_msg LRESULT OnUnset(WPARAM wParam, LPARAM lParam) { return 13; }
    // Returns nothing, so the parameters are stored in the object for the test to read.
    afx_msg void OnCollect(WPARAM wParam, LPARAM lParam)
    {
        m_lastWParam = wParam;
        m_lastLParam = lParam;
    }
    DECLARE_MESSAGE_MAP()
};
// The entry with the unset variable stands before the one for g_nFindMessage, so the search has to
// pass over it to reach OnFind.
BEGIN_MESSAGE_MAP(AMessageTarget, CCmdTarget)
ON_MESSAGE(WM_USER + 100, OnBrowseDone)
ON_REGISTERED_MESSAGE(g_nUnsetMessage, OnUnset)
ON_REGISTERED_MESSAGE(g_nFindMessage, OnFind)
ON_THREAD_MESSAGE(WM_USER + 53, OnCollect)
END_MESSAGE_MAP()
} // namespace

TEST(MessageMapTest, UserAndRegisteredMessagesReturnTheHandlersResult)
{
    AMessageTarget target;
    LRESULT result = -1;
    EXPECT_TRUE(target.DispatchMessageMap(WM_USER + 100, 3, 4, &result));
    EXPECT_EQ(result, 7);
    EXPECT_TRUE(target.DispatchMessageMap(g_nFindMessage, 0, 0, &result));
    EXPECT_EQ(result, 42);

    // Set back to -1 so the check after the three misses shows that an unmatched message leaves
    // the result alone.
    result = -1;
    EXPECT_FALSE(target.DispatchMessageMap(WM_USER + 101, 0, 0, &result));
    EXPECT_FALSE(target.DispatchMessageMap(WM_NULL, 0, 0, &result)); // the unset variable holds 0
    // A neighbouring number must not match: registered entries compare for equality, not as a
    // range.
    EXPECT_FALSE(target.DispatchMessageMap(g_nFindMessage + 1, 0, 0, &result));
    EXPECT_EQ(result, -1);

    // A null result pointer is accepted here, since the handler has no value to give back.
    EXPECT_TRUE(target.DispatchMessageMap(WM_USER + 53, 5, 6, nullptr));
    EXPECT_EQ(target.m_lastWParam, 5u);
    EXPECT_EQ(target.m_lastLParam, 6);
}

TEST(MessageMapTest, RegisteredMessageNumbersAreSharedByNameAcrossThreads)
{
    UINT nFind = RegisterWindowMessage("tarvik.test.find");
    EXPECT_EQ(nFind, g_nFindMessage);
    EXPECT_EQ(RegisterWindowMessage("TARVIK.Test.Find"), nFind); // names ignore ASCII case
    // Registered messages get numbers from 0xC000 to 0xFFFF, above the WM_USER and WM_APP ranges,
    // so they cannot collide with fixed message numbers.
    EXPECT_GE(nFind, 0xC000u);
    EXPECT_LE(nFind, 0xFFFFu);
    EXPECT_NE(RegisterWindowMessage("tarvik.test.other"), nFind);
    // Empty and null names are refused with 0, which is also the value of a variable not yet set.
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
    EXPECT_EQ(RegisterWindowMessage(nullptr), 0u);

    // Threads registering the same new names at once must all get the same numbers.
    const int kThreads = 4, kNames = 50;
    // Rows and columns exist before the threads start and a thread writes only to its own row, so
    // the vectors need no lock.
    std::vector<std::vector<UINT>> numbers(kThreads, std::vector<UINT>(kNames));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        // t is captured by value because the loop changes it while the threads run.
        threads.emplace_back(
            [t, &numbers]
            {
                for (int i = 0; i < kNames; ++i)
                    numbers[t][i] = RegisterWindowMessage(("tarvik.test.race." + std::to_string(i)).c_str());
            });
    }
    // The rows may be compared only after the threads have ended.
    for (std::thread& thread : threads)
        thread.join();
    // Every other row must equal the first: for one name, the thread that came first and those
    // that came later got the same number.
    for (int t = 1; t < kThreads; ++t)
        EXPECT_EQ(numbers[t], numbers[0]);
    // Equal rows could still hold one number for two names. After sorting, equal numbers are
    // neighbours, so adjacent_find reaching the end proves the 50 numbers distinct.
    std::vector<UINT> sorted = numbers[0];
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

// ---- Window-message entries as the window layer defines them (see MessageMap.h).
#define ON_WM_TIMER()                                                                                        \
    AFX_MSG_ENTRY(                                                                                           \
        WM_TIMER, 0, 0, 0,                                                                                   \
        AFX_MSG_THUNK(void(UINT_PTR), OnTimer, (pThis_->*pmf_)((UINT_PTR)call_.wParam); return TRUE;))
// The low word of lParam is the width and the high word the height: 640 by 480 arrives as
// 0x01E00280 and is split into 0x0280 and 0x01E0. TRUE reports the message as handled.
#define ON_WM_SIZE()                                                                                         \
    AFX_MSG_ENTRY(WM_SIZE, 0, 0, 0,                                                                          \
                  AFX_MSG_THUNK(void(UINT, int, int), OnSize,                                                \
                                (pThis_->*pmf_)((UINT)call_.wParam, (short)LOWORD(call_.lParam),             \
                                                (short)HIWORD(call_.lParam));                                \
                                return TRUE;))
// This handler returns a value, so it is stored in call_.lResult before TRUE ends the dispatch.
// GET_X_LPARAM keeps the sign: a low word of 0xFFFB becomes -5, not 65531, as needed for points
// left of the origin.
#define ON_WM_NCHITTEST()                                                                                    \
    AFX_MSG_ENTRY(WM_NCHITTEST, 0, 0, 0,                                                                     \
                  AFX_MSG_THUNK(LRESULT(POINT), OnNcHitTest,                                                 \
                                call_.lResult = (pThis_->*pmf_)(                                             \
                                    POINT{GET_X_LPARAM(call_.lParam), GET_Y_LPARAM(call_.lParam)});          \
                                return TRUE;))

namespace
{
// A template over its base class, so the map macro has to name the template parameter as well, and
// the search goes on in the map of whatever TBase is.
template <class TBase> class ATestWnd : public TBase
{
public:
    // Kept in the object rather than in g_log, so a new window starts empty without clearing.
    std::string m_events;

protected:
    afx_msg void OnTimer(UINT_PTR nIDEvent) { m_events += "timer " + std::to_string(nIDEvent) + ";"; }
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        m_events +=
            "size " + std::to_string(nType) + " " + std::to_string(cx) + "x" + std::to_string(cy) + ";";
    }
    // Tells negative from positive x, so a coordinate that lost its sign would give HTCLIENT
    // instead of HTLEFT.
    afx_msg LRESULT OnNcHitTest(POINT point) { return point.x < 0 ? HTLEFT : HTCLIENT; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_TEMPLATE_MESSAGE_MAP(ATestWnd, TBase, TBase)
ON_WM_TIMER()
ON_WM_SIZE()
ON_WM_NCHITTEST()
END_MESSAGE_MAP()
} // namespace

TEST(MessageMapTest, WindowMessageEntriesDecodeTheirParameters)
{
    ATestWnd<CCmdTarget> wnd;
    LRESULT result = -1;
    EXPECT_TRUE(wnd.DispatchMessageMap(WM_TIMER, 17, 0, &result));
    // SIZE_MAXIMIZED is 2, the first number in the expected "size 2 640x480;".
    EXPECT_TRUE(wnd.DispatchMessageMap(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(640, 480), &result));
    EXPECT_EQ(wnd.m_events, "timer 17;size 2 640x480;");
    EXPECT_TRUE(wnd.DispatchMessageMap(WM_NCHITTEST, 0, MAKELPARAM(-5, 10), &result));
    EXPECT_EQ(result, HTLEFT);
    EXPECT_TRUE(wnd.DispatchMessageMap(WM_NCHITTEST, 0, MAKELPARAM(5, 10), &result));
    EXPECT_EQ(result, HTCLIENT);
    // Neither the window's map nor the base's has an entry for WM_PAINT.
    EXPECT_FALSE(wnd.DispatchMessageMap(WM_PAINT, 0, 0, &result));
}
