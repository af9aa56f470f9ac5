// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tree host: ATreeHost, what the tree nodes, the work tree, the views, frames and forms, the server
// families and the helpers ask of the window that holds the work tree: its element list (add,
// find, remove), its nodes as plain values (ATreeNodeValues) and the tree's selection, the active
// node, the tree control, the context menu the nodes fill, the project's state and items, and the
// templates page the editors switch. Windows-and-controls floor; the work bar (AWorkBarDlg)
// implements it, and the floors below reach it through AMainFrameServices::GetTreeHost,
// TarvikTreeHost() for short (null until the work bar has initialised). UI thread only.
#pragma once

#include "core/CPoint.h"
#include "core/CString.h"
#include "ui/WinTreeView.h"

#include <cstddef>
#include <vector>

class AConnection;
class AMenu;
class ATreeElement;
class AWorkTree;
class CWnd;
struct AElementEntry;

// What those who know no node class (the helpers, the windows that take the current node)
// read of a node.
struct ATreeNodeValues
{
    ATreeElement* pNode = nullptr; // not owned; null for no node
    int nElementType = 0;
    CString strSchema;
    CString strObjectName;
    AConnection* pConnection = nullptr; // not owned
    CString strConnectionInfo1;         // ATreeElement::GetConnectionInfo1 (Oracle: the login's user)
    int nImage = 0;                     // the node's image in the tree's image list
    HTREEITEM hTreeItem = nullptr;      // the node's item now (null when it has none)
    ATreeElement* pParent = nullptr;    // not owned; null for a root
    CString strParentName;              // the parent's object name; empty without a parent
};

class ATreeHost
{
public:
    // ---- The window ----
    // The tree control of the Project page.
    virtual AWorkTree* GetWorkTree() = 0;
    // The host's own window (for the keys that reach it while a long read runs).
    virtual CWnd* GetHostWindow() = 0;
    // 1 while a connection root is being made and inserted; the work tree reads it on selection
    // changes and drags.
    virtual int IsInsertingRoot() const = 0;

    // ---- Element list ----
    // The first record (in registration order), null when none is registered; the records link
    // through AElementEntry::m_pNext.
    virtual AElementEntry* GetElementList() const = 0;
    // Appends a record for the node and its item; the list owns the node from now on.
    virtual AElementEntry* AddElement(ATreeElement* pElement, HTREEITEM hItem) = 0;
    // The node of the first record with that item, or null. An item whose node waits
    // (AddWaitingRows) gets it made and registered now.
    virtual ATreeElement* GetElement(HTREEITEM hItem) const = 0;
    // Listed rows whose nodes are made when first asked for: the folder whose list gave them,
    // the node they go under and the count each was listed with. The lister inserts an item for
    // each row with Tag(i) as its data and hands the items made to TakeItems (null for a row
    // whose insert failed); until then the rows wait for nothing.
    struct WaitingRows
    {
        ATreeElement* pFolder = nullptr;
        ATreeElement* pParent = nullptr;
        int nCount = 0;
        std::vector<std::vector<CString>> rows;
        std::vector<HTREEITEM> items; // by row; null once its node is made or dropped
        size_t nWaiting = 0;
        LPARAM Tag(size_t nRow) const { return reinterpret_cast<LPARAM>(&rows[nRow]); }
    };
    virtual WaitingRows& AddWaitingRows(ATreeElement* pFolder, ATreeElement* pParent, int nCount,
                                        std::vector<std::vector<CString>>&& rows) = 0;
    virtual void TakeItems(WaitingRows& waiting, std::vector<HTREEITEM>&& items) = 0;
    // The first record holding the node, or null.
    virtual AElementEntry* FindElementEntry(const ATreeElement* pElement) const = 0;
    // The first registered node that works on the connection and has the element type (any type
    // for -1); null when none and for a null connection.
    virtual ATreeElement* FindElementByConnection(const AConnection* pConnection,
                                                  int nElementType = -1) const = 0;
    // Removes the node's loaded descendants (items, records, nodes), children before their
    // parents, and with bRemoveNode the node and its item as well. With bCloseViews the windows
    // working on each removed node's connection are closed first.
    virtual void RemoveElement(ATreeElement* pElement, BOOL bRemoveNode, BOOL bCloseViews) = 0;
    // The numbering base for a duplicate root label: the larger of the number of registered
    // items whose text starts with the label and the highest number after the last " - " of
    // those texts. A root labels itself "%s - %i" with the result plus one when it is above 0.
    virtual int CountSameLabels(const CString& strLabel) = 0;

    // ---- Nodes as plain values ----
    // The values of the node (registered or not); for a null node the empty values.
    virtual ATreeNodeValues GetNodeValues(ATreeElement* pElement) = 0;
    // The text the tree shows for the item.
    virtual CString GetItemText(HTREEITEM hItem) = 0;
    // The shown items of the tree that are selected, in display order (AWorkTree's walk).
    virtual std::vector<HTREEITEM> GetSelectedItems() = 0;
    // Makes the item the tree's caret item and the node registered for it the active node
    // (SetActiveElement).
    virtual void SelectElement(HTREEITEM hItem) = 0;

    // ---- Active node ----
    // Brings the active node in step with the tree's selected item (running that node's OnClick
    // on every call) and returns it; the project node when the active node has no item.
    virtual ATreeElement* GetActiveElement() = 0;
    // The active node as remembered, without that step (null before any).
    virtual ATreeElement* PeekActiveElement() const = 0;
    // Makes the node registered for the item the active node without selecting it; nothing
    // changes when no record has the item.
    virtual void SetActiveElement(HTREEITEM hItem) = 0;

    // ---- Context menu ----
    // The menu the nodes fill on a right click.
    virtual AMenu* GetPopupMenu() = 0;
    // The screen point of the last context-menu request on the tree; a node's help is shown there.
    virtual CPoint GetContextMenuPoint() const = 0;
    // Set by the work tree while it builds a context menu, cleared once the menu was shown: a
    // second right click in between is ignored.
    virtual void SetContextMenuPending(int nPending) = 0;
    virtual int IsContextMenuPending() const = 0;

    // ---- Project ----
    // TRUE while a project file is being read: its nodes do not mark the project modified, and
    // folders leave their children to the file.
    virtual BOOL IsLoadingProject() const = 0;
    // The project file's path; empty for an unnamed project.
    virtual const CString& GetProjectName() const = 0;
    // Stores the flag and rewrites the main title, which shows " *" after the project name while
    // the project is not saved.
    virtual void SetProjectSaved(BOOL bSaved) = 0;
    virtual BOOL IsProjectSaved() const = 0;
    // A folder (named when pName is given) directly under the active node, registered, selected
    // and made active; null without an active node or when it was not inserted.
    virtual ATreeElement* InsertNewFolder(const CString* pName) = 0;
    // A file node for the path under the active node, registered; the active node is expanded.
    virtual void AddFile(const CString& strPath) = 0;

    // ---- Templates ----
    // An editor window now works with the server kind: with the automatic template switch on
    // (preference TemplateAutoSwitch "1") the templates page loads that kind's templates, unless
    // its tree has no window yet, the kind is -1 (no connection) or the tree shows it already.
    virtual void SwitchTemplates(int nKind) = 0;

protected:
    ATreeHost() = default;
    ~ATreeHost() = default;
};
