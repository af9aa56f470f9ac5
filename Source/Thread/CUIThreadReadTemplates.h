// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: CUIThreadReadTemplates, the self-deleting worker that fills the script
// template tree for one server kind: for kinds 1 to 7 it empties the tree and, for each of the
// private and team folders that is set, inserts a root item and lists the folder recursively
// (subfolders and files in listing order, files labelled with their name up to the last "." and
// the key text of their binding under "Software\Tarvik\AdaptorKeys"); then it expands all items
// and shows the given window. Other kinds leave the tree as it is.
//
// It never touches the tree object: every change is a message to the tree's window, carried to
// the tree's thread, which refuses it once a newer load has started (the reader then stops).
#pragma once

#include "core/CString.h"
#include "core/CWinThread.h"
#include "core/Registry.h"
#include "core/WinTypes.h"
#include "ui/WinTreeView.h"

class ATemplateTreeCtrl;
class CWnd;

class CUIThreadReadTemplates : public CWinThread
{
public:
    // Made with new for the tree's current load (takes the tree's window, the load's number and
    // the two folders of the kind on the calling thread); deletes itself when its run ends.
    CUIThreadReadTemplates(ATemplateTreeCtrl* pTree, int nKind, CWnd* pShow, int nLoad);

    int Run() override;

    const CString& GetPrivateFolder() const { return m_strPrivateFolder; }
    const CString& GetTeamFolder() const { return m_strTeamFolder; }

private:
    // Inserts the entries of the folder (path ending in "/") below hParent; FALSE once the tree
    // refused an insert.
    BOOL ListFolder(HKEY hKeys, const CString& folder, HTREEITEM hParent, int nScriptImage);
    HTREEITEM Insert(HTREEITEM hParent, const CString& label, int nImage);

    HWND m_hTree = nullptr;
    HWND m_hShow = nullptr;
    int m_nKind = -1;
    int m_nLoad = 0;
    CString m_strPrivateFolder;
    CString m_strTeamFolder;
};
