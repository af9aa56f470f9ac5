// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: AWorkBarDlg, the dialog (template 5323) that fills the main frame's docked work bar.
// It shows the work tree, owns every node registered in its element list, keeps the active node
// and the project's name and saved state, and at start-up builds the object-kind catalogue into
// the application's list and closes the splash window. Every part of the program reaches it
// through CMainFrame::GetWorkBarDlg (null until its initialisation is done). UI thread only.
//
// A stand-in of the work bar so far: the work tree fills the dialog directly (the tab pages
// Project, Adaptor templates and FTP Server, the project node, the image lists, the context menu
// and the tree notifications come with the work bar itself), the catalogue build advances the
// splash progress without adding images, and SaveProject writes no project file yet.
#pragma once

#include "AMenu/AMenu.h"
#include "AWorkTree.h"

#include "ui/CDialog.h"
#include "ui/CImageList.h"

class AConnection;
class ATreeElement;
struct AElementEntry;

class AWorkBarDlg : public CDialog
{
    DECLARE_DYNAMIC(AWorkBarDlg)
public:
    enum : UINT
    {
        IDD = 5323,
        kIdWorkTree = 4,
    };
    // Steps of the catalogue build: each step is an object kind (and, one shifted, an image).
    static constexpr int kCatalogueSteps = 270;
    // Number of the steps that make a catalogue entry.
    static constexpr int kCatalogueEntries = 172;

    AWorkBarDlg();
    // Disconnects and deletes the nodes still registered.
    ~AWorkBarDlg() override;

    // The modeless child dialog inside pParent (the work bar's docking window).
    BOOL Create(CWnd* pParent);

    AWorkTree* GetWorkTree() { return &m_wndWorkTree; }

    // ---- Element list ----
    // The first record (in registration order), null when none is registered.
    AElementEntry* GetElementList() const { return m_pFirstEntry; }
    // Appends a record for the node and its item; the list owns the node from now on.
    AElementEntry* AddElement(ATreeElement* pElement, HTREEITEM hItem);
    // The node of the first record with that item, or null.
    ATreeElement* GetElement(HTREEITEM hItem) const;
    // The first record holding the node, or null.
    AElementEntry* FindElementEntry(const ATreeElement* pElement) const;
    // The first registered node that works on the connection and has the element type (any type
    // for -1); null when none and for a null connection.
    ATreeElement* FindElementByConnection(const AConnection* pConnection, int nElementType = -1) const;
    // Unlinks the node's record, disconnects and deletes the node and frees the record; nothing
    // for a node that is not registered.
    void UnregisterElement(ATreeElement* pElement);
    // Removes the node's loaded descendants (items, records, nodes), children before their
    // parents, and with bRemoveNode the node and its item as well. Views are not closed yet:
    // bCloseViews is kept for the windows that will work on a node's connection.
    void RemoveElement(ATreeElement* pElement, BOOL bRemoveNode, BOOL bCloseViews);
    // Disconnects and deletes every registered node in registration order and frees all records
    // (at exit; the tree items are left alone).
    void DeleteAllElements();

    // ---- Active node ----
    // Brings the active node in step with the tree's selected item (running that node's OnClick)
    // and returns it; null when no registered node is current.
    ATreeElement* GetActiveElement();
    // The active node as remembered, without that step.
    ATreeElement* PeekActiveElement() const { return m_pActiveElement; }
    // Makes the node registered for the item the active node without selecting it; nothing
    // changes when no record has the item.
    void SetActiveElement(HTREEITEM hItem);

    // ---- Context menu ----
    // The menu the nodes fill on a right click (OnRClick, TerminateMenu).
    AMenu* GetPopupMenu() { return &m_popupMenu; }
    // Replaces the menu by a new, empty popup menu (on every right click in the work tree).
    void ResetPopupMenu();
    // The screen point of the last context-menu request on the tree; a node's help is shown there.
    CPoint GetContextMenuPoint() const { return m_ptContextMenu; }
    void SetContextMenuPoint(CPoint point) { m_ptContextMenu = point; }

    // ---- Project ----
    // TRUE while a project file is being read: its nodes do not mark the project modified, and
    // folders leave their children to the file.
    BOOL IsLoadingProject() const { return m_bLoadingProject; }
    void SetLoadingProject(BOOL bLoading) { m_bLoadingProject = bLoading; }
    // The project file's path; empty for an unnamed project.
    const CString& GetProjectName() const { return m_strProjectName; }
    // Set by the project reader and writer once the project has a file.
    void SetProjectName(const CString& strName) { m_strProjectName = strName; }
    // Stores the flag and rewrites the main title, which shows " *" after the project name while
    // the project is not saved.
    void SetProjectSaved(BOOL bSaved);
    BOOL IsProjectSaved() const { return m_bProjectSaved; }
    // 1 when the project was written, 0 when not. Until the project file exists nothing is
    // written and the result is 0; the project stays marked unsaved.
    int SaveProject();

    // Builds the object-kind catalogue into the application's list (nothing without an
    // application object) and advances the splash window's progress bar over the steps.
    void BuildObjectCatalogue();

    // The 16 x 16 image list of the icon combo boxes and dialogs, in the catalogue's image
    // numbering (kCatalogueSteps - 1 images, white background). So far it holds the pictures of
    // the server kinds, the connection roots and the interval chooser; the other images are empty.
    CImageList* GetSmallImageList() { return &m_smallImageList; }
    // Fills the small image list (once; the work bar's initialisation calls it).
    void BuildSmallImageList();

protected:
    BOOL OnInitDialog() override;
    // Enter and Escape do not close the bar's dialog.
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    AWorkTree m_wndWorkTree;
    ATreeElement* m_pActiveElement = nullptr;
    AElementEntry* m_pFirstEntry = nullptr;
    AElementEntry* m_pLastEntry = nullptr;
    CString m_strProjectName;
    BOOL m_bProjectSaved = TRUE;
    BOOL m_bLoadingProject = FALSE;
    AMenu m_popupMenu;
    CPoint m_ptContextMenu;
    CImageList m_smallImageList;
};
