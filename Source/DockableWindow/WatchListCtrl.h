// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Debugger bars: WatchListCtrl, the list of the watch bar: one row per entry of the application's
// watch list (variable, value, schema, object), and at least one: with no entries it shows the
// "(unknown)" entry. Insert adds an entry for the unit of the active editor; typing a letter or
// digit edits the marked row's variable, which is taken at the end of the edit; Delete and the
// menu (1124, 1125) remove the selected entries; text dropped on it (WatchListDropTarget) becomes
// a new entry's variable and is read at once. At every stop the values are read through the
// stopped session's thread, which the list remembers for a drop until that thread ends (the
// thread tells it, ForgetDebuggerThread). Keys are refused while the debugger steps by itself.
// User-interface thread.
#pragma once

#include "Dialogs/Controls/CDropTarget.h"

#include "ui/CListCtrl.h"

class AOracleDebuggerDebug;
class WatchListDropTarget;

class WatchListCtrl : public CListCtrl
{
    DECLARE_DYNAMIC(WatchListCtrl)

public:
    enum : UINT
    {
        kIdDeleteSelected = 1124,
        kIdDeleteAll = 1125,
    };

    WatchListCtrl();
    ~WatchListCtrl() override;

    // The rows anew from the application's watch list (value "<Variable not found>"); with no
    // entry, the "(unknown)" entry is added (AddWatch with nothing).
    void Fill();
    // Reads every entry's value through the thread (or, without one, the one remembered) and
    // updates the rows whose value changed; rows reading "(unknown)" are left. Nothing without
    // either thread.
    void RefreshValues(AOracleDebuggerDebug* pThread);
    // A new entry at the head of the list: owner and object when given ("(unknown)" when given
    // empty), namespace, variable and a non-zero kind when given; then the rows anew with row 0,
    // the new entry, selected and focused.
    void AddWatch(const CString* pOwner, const CString* pObject, const CString* pNamespace, int nKind,
                  const CString* pVariable);
    // Removes the selected entries; the "(unknown)" entry comes back after the last. The selection
    // goes to the row that was marked, or the nearest one above it.
    void DeleteSelected();
    // A dropped text: a new entry for the active editor's unit with the text as its variable,
    // then the values read through the remembered thread. TRUE.
    BOOL DropText(const CString& text);
    // The session's thread is gone: it is no longer read through.
    void ForgetDebuggerThread(AOracleDebuggerDebug* pThread);
    AOracleDebuggerDebug* GetLastThread() const { return m_pLastThread; }

    // The drag hover mark the drop target sets and clears.
    void SetDropHover(int bHover) { m_bDropHover = bHover; }
    int GetDropHover() const { return m_bDropHover; }
    WatchListDropTarget* GetDropTarget() const { return m_pDropTarget; }

    // Delete, Insert and the label edit's keys reach the list before the main frame's accelerators.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // The unit of the active editor: owner, object, kind and namespace; FALSE without an active
    // view that belongs to a window.
    struct Unit
    {
        CString owner, object, nameSpace;
        int nKind = 0;
        BOOL bNamespace = FALSE;
    };
    static BOOL ActiveUnit(Unit& unit);
    // Selects and focuses a row; FALSE when there is no such row.
    BOOL SelectRow(int nRow);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnDeleteCommand();
    DECLARE_MESSAGE_MAP()

    WatchListDropTarget* m_pDropTarget = nullptr; // null when registration failed
    CDropTarget m_dropTarget;                     // constructed with the control, not registered
    int m_bDropHover = 1;
    AOracleDebuggerDebug* m_pLastThread = nullptr; // valid only while that thread object exists
};
