// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: ATemplateTreeCtrl, the script template tree on the work bar's Adaptor templates page.
// It shows the private and team template folders of one server kind at a time (the Templates
// preferences), filled by the template reader thread (CUIThreadReadTemplates). From it the user
// runs a script, hands it to the script editor, and binds it to a key combination.
//
// Key bindings: the layout and key texts of AAdaptorKeyManager.h.
//
// The reader's changes to the tree are carried to this tree's thread and checked there against
// the load they belong to: a new load cancels the running one, so the tree never mixes two kinds.
// User-interface thread only.
#pragma once

#include "Dialogs/Controls/ATreeCtrl.h"

#include "core/CString.h"

class TBalloon;

class ATemplateTreeCtrl : public ATreeCtrl
{
    DECLARE_DYNAMIC(ATemplateTreeCtrl)
public:
    enum : UINT
    {
        kRefreshCommand = 32848,
        kOracleCommand = 1160,
        kMySQLCommand = 1161,
        kInterbaseCommand = 1162,
        kBirdstepCommand = 1163,
        kPostgreSQLCommand = 1164,
        kMSSQLCommand = 1165,
        kDB2Command = 1181,
        kExecuteCommand = 1175,
        kEditCommand = 1176,
        kDefineKeyCommand = 1177,
        kDeleteKeyCommand = 1145,
        kWhatsThisCommand = 33010,
    };
    enum : int
    {
        kFolderImage = 43,
        kPrivateScriptImage = 179,
        kTeamScriptImage = 180,
        kOtherFileImage = 56,
    };
    // Messages the template reader sends to the tree (carried to the tree's thread). wParam: the
    // load's number; a load that is no longer the current one is refused (result 0).
    enum : UINT
    {
        kReaderClear = WM_APP + 0x114, // empties the tree; 1 when the load is current
        kReaderInsert,                 // lParam: ReaderItem*; the new item, or 0
        kReaderDone,                   // lParam: the window to show (HWND) or 0
    };
    struct ReaderItem
    {
        HTREEITEM hParent;
        const char* pszLabel;
        int nImage;
    };
    ATemplateTreeCtrl();
    ~ATemplateTreeCtrl() override;

    // Starts a template reader for a kind: with bUsePreference the kind named by the preference
    // StartupDatabase ("Oracle" 1, "MySql" 2, "Birdstep(Velocis)" 3, "Interbase" 4, "PostgreSQL" 5,
    // "MSSQLServer" 6, "DB2" 7, exact; anything else -1), otherwise nKind unless it is -1. The
    // reader shows and repaints pShow (may be null) when it is done. A load still running is
    // cancelled.
    void LoadTemplates(BOOL bUsePreference, int nKind, CWnd* pShow);
    int GetServerKind() const { return m_nServerKind; }
    // TRUE from LoadTemplates until the reader of that load has finished.
    BOOL IsLoading() const { return m_bLoading; }
    // The number of the current load; a reader carries it with every change it asks for.
    int GetLoadNumber() const { return m_nLoad; }

    // The private or team folder of a kind from the Templates preferences, ending in "/"; "" for
    // a kind without folders or an empty setting. A relative setting lies below the folder of the
    // setting Template (empty when that is empty); a path starting with "/" is taken as it is.
    static CString GetTemplateFolder(BOOL bPrivate, int nKind);
    // Path and name of the selected item (see GetItemScriptPath); FALSE without a selection.
    BOOL GetScriptPath(CString& path, CString& name);
    // The template folder of the item's kind (private for image 179, team otherwise), the labels
    // of its ancestors below the root joined by "/", "/", the item's name and ".bas". The name is
    // the label up to the first " -", trailing blanks removed.
    void GetItemScriptPath(HTREEITEM hItem, CString& path, CString& name);
    // TRUE when the item is a script (image 179 or 180).
    BOOL IsScriptItem(HTREEITEM hItem);

    // Hands the file to the script engine (AUtil::LoadAdaptorScript); when it is loaded, sets the
    // main frame's running flag and script name, shows the "running" notice when asked and starts
    // the engine (a run it cannot start is over at once). FALSE when the loader refused.
    BOOL RunTemplate(const CString& path, BOOL bShowNotice);
    // Deletes the notice window of the last run, when it showed one.
    void CloseRunningNotice();
    TBalloon* GetRunningNotice() const { return m_pRunningNotice; }
    // The information dialog the last command 33010 opened while it is open; null otherwise.
    CWnd* GetInfoDialog() const;

    // ---- Key bindings (ATemplateKeys.cpp) ----
    // Command 1177: asks for a key combination and binds it to the selected script.
    void OnConnectKeyAdaptor();
    // TRUE when the combination stays with another script (the user answered No to 1412); Yes
    // removes the other binding first and gives FALSE.
    BOOL CheckKeyAlreadyUsed(const CString& scriptPath, const CString& keyText);
    // Deletes the value whose data equals pData (when given) or whose name equals the script path
    // (letter case ignored), then strips the key suffix from the label of the script item whose
    // path equals the value's name.
    void RemoveKeyAssignment(const CString& scriptPath, const CString* pData, const CString& keyText);
    // The label without its key suffix (cut at " - "), with " - " and the key text when given.
    static CString LabelWithKey(const CString& label, const CString& keyText);

    // Builds the tree's part of the context menu, then shows it.
    void TrackContextMenu() override;

protected:
    // Painted through a memory device context, so the tree does not flicker while the reader
    // inserts items.
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    // Stops the template readers of this tree and waits for them.
    afx_msg void OnDestroy();
    // The work bar dialog lays its pages out again after a child activation.
    afx_msg void OnChildActivate();
    afx_msg void OnDblClkTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRefresh();
    afx_msg void OnSwitchKind(UINT nID);
    afx_msg void OnExecute();
    afx_msg void OnEdit();
    afx_msg void OnDeleteKey();
    afx_msg void OnDefineKey();
    afx_msg void OnWhatsThis();
    afx_msg LRESULT OnReaderClear(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReaderInsert(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReaderDone(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The first item (pre-order) whose script path equals the path; null when none.
    HTREEITEM FindScriptItem(HTREEITEM hFirst, const CString& path);

    int m_nServerKind = -1;
    int m_nLoad = 0; // number of the current load; the reader carries it
    BOOL m_bLoading = FALSE;
    BOOL m_bShowNotice = FALSE;
    TBalloon* m_pRunningNotice = nullptr;
    HWND m_hInfoDialog = nullptr; // by handle: the dialog deletes itself
};
