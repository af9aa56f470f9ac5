// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: CUIThreadReadTemplates, the self-deleting worker that fills the script
// template tree for one server kind. For kinds 1 to 6 it empties the tree and, for each of the
// private and team folders that is set, inserts a root item with the kind's label and lists the
// folder recursively, sorted by name: sub-folders (image 43) and files, each file labelled with
// its name up to the last "." (image 179 in the private, 180 in the team folder for ".bas", 56
// for any other file) and " - " and the key text of its binding under
// HKEY_LOCAL_MACHINE "Software\Tarvik\AdaptorKeys" (value name: folder path, name, ".bas"). Then
// it expands all items and shows the given window. Other kinds (7, DB2, among them) leave the
// tree as it is.
//
// It never touches the tree object: every change is a message to the tree's window, carried to
// the tree's thread, which refuses it once a newer load has started (the reader then stops), so
// only the newest load fills the tree.
#pragma once

#include "core/CString.h"
#include "core/CWinThread.h"
#include "core/Registry.h"
#include "core/WinTypes.h"
#include "ui/WinTreeView.h"

#include <atomic>

class ATemplateTreeCtrl;
class CWnd;

class CUIThreadReadTemplates : public CWinThread
{
public:
    // Made with new; deletes itself when its run ends.
    CUIThreadReadTemplates();

    // Tree's thread, before CreateThread: the tree (its window and its current load), the server
    // kind, and the window to show when the tree is filled (may be null). The two folders of the
    // kind are taken from the preferences here.
    void Prepare(ATemplateTreeCtrl* pTree, int nKind, CWnd* pShow);

    int Run() override;

    // Inserts the entries of the folder (path ending in "/") below hParent; with a null hParent
    // first a root item labelled pszLabel ("Templates" when null). FALSE once the tree refused an
    // insert (a newer load runs).
    BOOL ReadFolder(BOOL bPrivate, const CString& folder, HTREEITEM hParent, const char* pszLabel);
    // The data of the script's binding; empty when it has none or the key cannot be opened.
    CString ReadHotKey(const CString& scriptPath);
    // The accelerator flags (0x10 Alt, 8 Ctrl, 4 Shift) and the key code of binding data such as
    // " CTRL  SHIFT 116".
    static void ParseHotKey(const CString& data, BYTE& fVirt, WORD& wKey);
    // The folder labels of kinds 1 to 6; null for any other kind.
    static const char* GetFolderLabel(BOOL bPrivate, int nKind);

    const CString& GetPrivateFolder() const { return m_strPrivateFolder; }
    const CString& GetTeamFolder() const { return m_strTeamFolder; }
    int IsDone() const { return m_nDone.load(); }
    int IsRunning() const { return m_nRunning.load(); }

private:
    HTREEITEM Insert(HTREEITEM hParent, const CString& label, int nImage);

    std::atomic<int> m_nDone{0};
    std::atomic<int> m_nRunning{0};
    int m_nKind = -1;
    HWND m_hTree = nullptr;
    HWND m_hShow = nullptr;
    int m_nLoad = 0;
    BOOL m_bHotKeys = FALSE; // the bindings' key could be opened
    CString m_strPrivateFolder;
    CString m_strTeamFolder;
};
