// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: AWorkBarDlg, the dialog (template 5323) that fills the main frame's docked work bar.
// It shows the work tree, owns every node registered in its element list, keeps the active node
// and the project's name and saved state, and at start-up builds the object-kind catalogue into
// the application's list and closes the splash window. Every part of the program reaches it
// through CMainFrame::GetWorkBarDlg (null until its initialisation is done); the nodes, the server
// families and the helpers see it as their ATreeHost (AMainFrameServices::GetTreeHost). UI thread only.
//
// The first registered node is always the project node, a member of the work bar that the list
// never deletes. Connection roots are made through the root factory of their server kind (the
// server families install theirs); a kind without one makes no root.
//
// The dialog holds one tab control (AWorkBarTab, control 1006) with three pages: Project (the
// work tree), Adaptor templates (the script template tree) and FTP Server (the remote folder
// tree). The Project page hands every notification of the work tree to OnTreeNotify first,
// which keeps the active node in step and lets it handle clicks and double clicks; the tree's
// own handling follows. The project file's writer and reader are in AWorkBarDlgProject.cpp.
#pragma once

#include "AMenu/AMenu.h"
#include "Windows/ADockToolBar.h"
#include "Services/ATreeHost.h"
#include "Tree/ATreeProject.h"
#include "Tree/AWorkTree.h"
#include "DockableWindow/AWorkBar.h"
#include "DockableWindow/AWorkBarFTP.h"
#include "DockableWindow/AWorkBarProject.h"
#include "DockableWindow/AWorkBarTab.h"
#include "DockableWindow/AWorkBarTemplate.h"
#include "Dialogs/ResizableDialog.h"

#include "ui/CImageList.h"

#include <memory>
#include <string>
#include <vector>

class AConnection;
class ATreeElement;
struct AElementEntry;

class AWorkBarDlg : public ResizableDialog, public ATreeHost
{
    DECLARE_DYNAMIC(AWorkBarDlg)
public:
    enum : UINT
    {
        IDD = 5323,
        kIdTab = 1006,
        kIdWorkTree = AWorkBarProject::kIdWorkTree,
        // The tab icons of Project, Adaptor templates and FTP Server.
        kIconProject = 5324,
        kIconTemplates = 5325,
        kIconFTP = 5326,
    };
    enum
    {
        kProjectPage = 0,
        kTemplatePage = 1,
        kFTPPage = 2,
    };
    // Steps of the catalogue build: each step is an object kind (and, one shifted, an image).
    static constexpr int kCatalogueSteps = 270;
    // Number of the steps that make a catalogue entry.
    static constexpr int kCatalogueEntries = 172;

    // The eleven kinds of connection root, in the order of the connect commands.
    enum class RootKind
    {
        Oracle,
        MySql,
        Velocis,
        Interbase,
        PostgreSQL,
        MSSQL,
        DB2,
        Ingres,
        Analytic,
        Archiver,
        NORQ,
    };
    static constexpr int kRootKinds = 11;
    static constexpr int kMaxRootValues = 6;
    // What a root operation passes: the values in argument order, required values first.
    struct RootKindInfo
    {
        const char* pszClassName;          // the root class
        const char* pszOperation;          // the work bar's operation that makes it
        UINT nCommand;                     // the main frame's connect command
        int nValues;                       // arguments of the operation
        int nRequired;                     // the first nRequired must all be given to keep any
        int anStoredOrder[kMaxRootValues]; // argument index of stored parameter 0, 1, ...
    };
    static const RootKindInfo& GetRootKindInfo(RootKind eKind);
    // Makes the (not yet inserted) root of a kind from the operation's values in argument order,
    // each null when not preset. The root keeps them with KeepRootValues.
    using RootFactory = ATreeElement* (*)(RootKind eKind, const CString* const* ppValues);
    // Installs the factory of a kind (null: none) and returns the one it replaces.
    static RootFactory SetRootFactory(RootKind eKind, RootFactory pfnFactory);
    // The root constructors' rule: the values become the root's stored string parameters in the
    // kind's stored order, only when every required value is non-null (a missing optional value
    // is kept empty). TRUE when they were kept; otherwise the root keeps none and asks the user.
    static BOOL KeepRootValues(ATreeElement* pRoot, RootKind eKind, const CString* const* ppValues);

    AWorkBarDlg();
    // Disconnects and deletes the nodes still registered.
    ~AWorkBarDlg() override;

    // The modeless child dialog inside pParent (the work bar's docking window).
    BOOL Create(CWnd* pParent);

    // The Project page's tree.
    AWorkTree* GetWorkTree() override { return m_projectPage.GetWorkTree(); }
    CWnd* GetHostWindow() override { return this; }
    AWorkBarTab* GetTabCtrl() { return &m_wndTab; }
    AWorkBarProject* GetProjectPage() { return &m_projectPage; }
    AWorkBarTemplate* GetTemplatePage() { return &m_templatePage; }
    AWorkBarFTP* GetFTPPage() { return &m_ftpPage; }
    void SwitchTemplates(int nKind) override;
    // The width the dialog needs to show a connection root's label of usual length (the demo
    // root's, "Interbase Database : TARVIK-DEMO.FDB - SYSDBA") whole in the work tree: the label in
    // the tree's font after the root's indent and image, with the room the tab control, the tree's
    // border and a vertical scroll bar take. The work bar's width on a first run.
    int GetFirstRunWidth();
    // Make tab 0 (Project) or tab 2 (FTP Server) the current page.
    void ShowProjectPage();
    void ShowFTPPage();

    // The work bar's part of every work tree notification (the Project page calls it before the
    // tree's own handling): expanding, double click (with the browse-next-file flag set around
    // the node's OnDblclk), click, right click (a new empty context menu) and hit tests keep the
    // active node in step with the tree. The result is not used.
    void OnTreeNotify(NMHDR* pNMHDR, LRESULT* pResult);
    // Starts editing the label of the active node's item (Edit text, 32827).
    void EditActiveLabel();
    // Puts the active node's label on the clipboard (Copy Text, 32828); a message box when the
    // clipboard cannot take it.
    void CopyActiveText();
    // Empties the clipboard and puts the text on it as CF_TEXT (nothing for an empty text).
    // TRUE when the clipboard has the text (or is empty for an empty one).
    BOOL SetClipboardText(LPCTSTR lpszText);
    // The docking toolbar the bar may show; once it has a window its buttons follow the main
    // window's command state at the idle updates.
    ADockToolBar* GetDockToolBar() { return &m_wndDockToolBar; }

    // ---- Element list (ATreeHost) ----
    AElementEntry* GetElementList() const override { return m_pFirstEntry; }
    AElementEntry* AddElement(ATreeElement* pElement, HTREEITEM hItem) override;
    ATreeElement* GetElement(HTREEITEM hItem) const override;
    WaitingRows& AddWaitingRows(ATreeElement* pFolder, ATreeElement* pParent, int nCount,
                                std::vector<std::vector<CString>>&& rows) override;
    void TakeItems(WaitingRows& waiting, std::vector<HTREEITEM>&& items) override;
    // Forgets the waiting node of the item (its item stays); FALSE when none waits there.
    BOOL DropWaitingNode(HTREEITEM hItem);
    // Whether the item's node waits to be made (a listed object: never a project file or root).
    BOOL IsWaiting(HTREEITEM hItem);
    AElementEntry* FindElementEntry(const ATreeElement* pElement) const override;
    ATreeElement* FindElementByConnection(const AConnection* pConnection,
                                          int nElementType = -1) const override;
    // The node itself when a record holds it; null otherwise and for null.
    ATreeElement* FindElement(const ATreeElement* pElement) const;
    // The first registered node working on the connection whose element type is a root type
    // (AUtil::IsRootNodeType); null for a null connection.
    ATreeElement* FindRootByConnection(const AConnection* pConnection) const;
    // The first registered node that is not a clone and whose project indicator equals the text
    // exactly; null for an empty text.
    ATreeElement* FindSourceRoot(const CString& strProjectIndicator) const;
    // Unlinks the node's record, disconnects and deletes the node (never the project node) and
    // frees the record; nothing for a node that is not registered. When the node was the active
    // one, the project node becomes active.
    void UnregisterElement(ATreeElement* pElement);
    // RemoveElement closes the windows through CMainFrame::CloseConnectionViews.
    void RemoveElement(ATreeElement* pElement, BOOL bRemoveNode, BOOL bCloseViews) override;
    // Closes the windows of the node's connection; nothing for a node without one.
    void CloseViewsOf(ATreeElement* pElement);
    // Removes (with their items) every registered clone working on the node's connection;
    // nothing when the node has none. Before a root is disconnected.
    void RemoveClonesOfConnection(ATreeElement* pElement);
    // Forgets the connection in every registered project file node that uses it (nothing is
    // disconnected). When a connection is closed.
    void DetachFilesFromConnection(ATreeElement* pElement, AConnection* pConnection);
    // Disconnects and deletes every registered node in registration order and frees all records
    // (at exit; the tree items are left alone). The project node stays, unregistered.
    void DeleteAllElements();
    // The project node (a member; registered first by the initialisation).
    ATreeProject* GetProjectElement() { return &m_projectElement; }

    // ---- Clones, counting, labels ----
    // Attaches a clone to the connection of its source root (found by project indicator); marks
    // it unconnected when the source has no connection, or is missing and bMarkIfMissing is set.
    // Refreshes its count. The source root, or null (also for a null node or one not a clone).
    ATreeElement* RelinkClone(ATreeElement* pElement, BOOL bMarkIfMissing);
    // The pass over hItem, its following siblings and their subtrees after a project was read:
    // clones take their source root's (or their parent's) connection; every node refreshes its
    // count.
    void RelinkClones(HTREEITEM hItem);
    // Adds the items of hItem's level and their subtrees that are not error items to the item
    // counter, which it returns.
    int CountItems(HTREEITEM hItem);
    int GetItemCounter() const { return m_nItemCounter; }
    void SetItemCounter(int nCount) { m_nItemCounter = nCount; }
    // Deletes the error items after hItem in visible order, marking their parents' nodes as
    // having their children loaded.
    void DeleteErrorItems(HTREEITEM hItem);
    int CountSameLabels(const CString& strLabel) override;

    // ---- Project items and connection roots ----
    // The node itself or its nearest ancestor that is the project or a folder.
    ATreeElement* FindProjectOrFolder(ATreeElement* pElement);
    // A folder (named when pszName is given) directly under the active node, registered,
    // selected and made active; null without an active node or when it was not inserted.
    ATreeElement* InsertNewFolder(const CString* pName) override;
    // A file node for the path under the active node, registered; the active node is expanded.
    void AddFile(const CString& strPath) override;
    // The connection roots: made with the preset values (or nulls: the root's login dialog
    // asks), logged in and inserted under the project or folder holding the selection, then
    // registered, selected and made active. Null when there is no active node, no root class
    // or the login was cancelled or failed (the tree, list and active node are then unchanged).
    // The work tree gets the keyboard focus with the new root.
    ATreeElement* InsertNewOracleRoot(const CString* pUser = nullptr, const CString* pPassword = nullptr,
                                      const CString* pConnectString = nullptr,
                                      const CString* pConnectAs = nullptr, const CString* pDllPath = nullptr);
    ATreeElement* InsertNewMySqlRoot(const CString* pHost = nullptr, const CString* pPort = nullptr,
                                     const CString* pUser = nullptr, const CString* pPassword = nullptr,
                                     const CString* pConnectString = nullptr,
                                     const CString* pDllPath = nullptr);
    ATreeElement* InsertNewVelocisRoot(const CString* pUser = nullptr, const CString* pPassword = nullptr,
                                       const CString* pServer = nullptr);
    ATreeElement* InsertNewInterbaseRoot(const CString* pUser = nullptr, const CString* pPassword = nullptr,
                                         const CString* pDatabase = nullptr,
                                         const CString* pServerName = nullptr);
    ATreeElement* InsertNewPostgreSQLRoot(const CString* pHost = nullptr, const CString* pPort = nullptr,
                                          const CString* pUser = nullptr, const CString* pPassword = nullptr,
                                          const CString* pDatabase = nullptr);
    ATreeElement* InsertNewMSSQLRoot(const CString* pUser = nullptr, const CString* pPassword = nullptr,
                                     const CString* pServer = nullptr,
                                     const CString* pAuthentication = nullptr);
    ATreeElement* InsertNewDB2Root(const CString* pServer = nullptr, const CString* pDatabase = nullptr,
                                   const CString* pUser = nullptr, const CString* pPassword = nullptr);
    ATreeElement* InsertNewIngresRoot(const CString* pDatabase = nullptr, const CString* pUser = nullptr,
                                      const CString* pPassword = nullptr);
    ATreeElement* InsertNewAnalyticRoot(const CString* pUser = nullptr, const CString* pPassword = nullptr,
                                        const CString* pConnectString = nullptr,
                                        const CString* pServer = nullptr, const CString* pPort = nullptr);
    ATreeElement* InsertNewArchiverRoot(const CString* pUser = nullptr, const CString* pPassword = nullptr,
                                        const CString* pConnectString = nullptr,
                                        const CString* pServer = nullptr, const CString* pPort = nullptr);
    ATreeElement* InsertNewNORQRoot(const CString* pUser = nullptr, const CString* pPassword = nullptr,
                                    const CString* pServer = nullptr, const CString* pPort = nullptr);
    // 1 while a root operation runs; the work tree reads it on selection changes and drags.
    void SetInsertingRoot(int nInserting) { m_nInsertingRoot = nInserting; }
    int IsInsertingRoot() const override { return m_nInsertingRoot; }

    // ---- Nodes as plain values, the selection (ATreeHost) ----
    ATreeNodeValues GetNodeValues(ATreeElement* pElement) override;
    CString GetItemText(HTREEITEM hItem) override { return GetWorkTree()->GetItemText(hItem); }
    std::vector<HTREEITEM> GetSelectedItems() override;
    void SelectElement(HTREEITEM hItem) override;

    // ---- Active node ----
    ATreeElement* GetActiveElement() override;
    // The active node as remembered, without that step.
    ATreeElement* PeekActiveElement() const override { return m_pActiveElement; }
    // Selects the project node and makes it the active node, which sets the main frame's command
    // states (the connect commands on) also when it was selected already. At start and after a
    // project was made or opened, so the connect commands work without a click.
    void SelectProjectNode();
    void SetActiveElement(HTREEITEM hItem) override;

    // ---- Context menu ----
    // The menu the nodes fill on a right click (OnRClick, TerminateMenu).
    AMenu* GetPopupMenu() override { return &m_popupMenu; }
    // Replaces the menu by a new, empty popup menu (on every right click in the work tree).
    void ResetPopupMenu();
    CPoint GetContextMenuPoint() const override { return m_projectPage.GetContextMenuPoint(); }
    void SetContextMenuPoint(CPoint point) { m_projectPage.SetContextMenuPoint(point); }
    // Set by the work tree while it builds a context menu, cleared by the Project page after it
    // showed it: a second right click in between is ignored.
    void SetContextMenuPending(int nPending) override { m_nContextMenuPending = nPending; }
    int IsContextMenuPending() const override { return m_nContextMenuPending; }

    // ---- Project ----
    BOOL IsLoadingProject() const override { return m_bLoadingProject; }
    void SetLoadingProject(BOOL bLoading) { m_bLoadingProject = bLoading; }
    const CString& GetProjectName() const override { return m_strProjectName; }
    // Set by the project reader and writer once the project has a file.
    void SetProjectName(const CString& strName) { m_strProjectName = strName; }
    // 1 once the project has a file name (set by the project reader and writer).
    int GetProjectFileFlag() const { return m_nProjectFile; }
    void SetProjectFileFlag(int nFlag) { m_nProjectFile = nFlag; }
    // After the project tree was emptied: no name, saved, no file.
    void ResetProject();
    void SetProjectSaved(BOOL bSaved) override;
    BOOL IsProjectSaved() const override { return m_bProjectSaved; }
    // Writes the project file (layout in AWorkBar.h): asks for a name first when the project has
    // none or the main frame is in save-as mode (".all" appended when the name lacks it). The
    // file is written to a temporary file beside it, synced and renamed over the old one. 1 when
    // written (output line 5181, project saved, recent projects); 0 when cancelled or failed
    // (error box 997, or 61201 for a text too wide for its field, checked before anything is
    // written): then the old file is unchanged and the project stays unsaved.
    int SaveProject();
    // Reads a project file into the work tree, replacing the open project (after asking to save
    // it) or, while the main frame merges, adding to it. Checks the signature (5017, 5018),
    // offers to convert an old file (CheckProjectVersion), asks for the password of a private
    // project saved on another machine (three tries), re-creates the nodes by class name and
    // lets connection roots log in. 1 loaded, 0 not (5182 for a broken item list).
    int OpenProject(const CString& strPath);
    // For a file whose header is not of this version: with bOldFormat (the signature at byte 0,
    // no readable header) and a stored version older than 1.40, asks 1926 and converts on Yes
    // (output line 1928). 1 go on reading (converted or nothing to convert), 0 stop.
    int CheckProjectVersion(const CString& strPath, const CString& strStoredVersion,
                            const CString& strCurrentVersion, BOOL bOldFormat);
    // Rewrites an old project file in the current layout: a new header (the project node's type,
    // no password) and machine record before its old records. The copy is written to a new file
    // and read back; only then the original becomes "<path>.bak" and the copy takes its name.
    // 1 converted; 0 with error box 1927, the original unchanged.
    int ConvertProjectFile(const CString& strPath);
    // The project's part of command 8720: removes every node below the project node, clears the
    // output bar, labels the root "unnamed project" and resets the project state (no name,
    // saved, public, no password).
    void NewProject();

    // Host name followed by the processor's vendor id, vendor name, type, family, model, stepping
    // and name: the text a private project's machine record is made from.
    static CString GetMachineText();
    // TRUE when version a is older than b, compared number by number ("1.5" is newer than
    // "1.41"); an empty or unreadable version counts as 0.
    static BOOL IsOlderVersion(const CString& a, const CString& b);
    // The name, or the name with ".all" appended when it does not end in ".all" in any case.
    static CString MakeProjectPath(const CString& strName);
    // Writes data to a temporary file in the path's folder, checks every write, syncs it and
    // renames it over the path. FALSE with the system's reason in strError; the path is then
    // unchanged.
    static BOOL WriteFileReplacing(const CString& strPath, const std::string& data, CString& strError);

    // Builds the object-kind catalogue into the application's list and the node images into the
    // tree and small image lists (nothing without an application object), advancing the splash
    // window's progress bar once per image, and gives the tree list to the work tree.
    void BuildObjectCatalogue();
    // 20 x 20 node images, image index = kind id up to 256, kind - 1 from 259 on.
    CImageList* GetImageList() { return &m_imageList; }
    // The same images at 16 x 16 on white, for combo boxes and dialogs; made on the first call
    // after the catalogue was built.
    CImageList* GetSmallImageList();
    // The icon resource of each catalogue step (kinds 257 and 258 share one).
    static UINT GetStepIconId(int nStep);
    // Starts decoding the catalogue's icons on a thread of their own, so that BuildObjectCatalogue
    // finds them decoded (AfxPrepareIcons); the start calls it before the main frame is made.
    static void PrepareCatalogueIcons();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Enter and Escape do not close the bar's dialog.
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    // Paints the area around the tab control only.
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    // 32840: the active node's OnExecute.
    afx_msg void OnExecute();
    // Idle command updates: the dialog's controls, then the toolbar when it has a window.
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // OpenProject's steps. Asks to save an unsaved project first; FALSE when cancelled.
    BOOL AskToSaveBeforeOpening();
    // Reads the file and its header (signature, project text, stored version), converting an old
    // file on the way: 0 read, else the message to show (5017, 5018), or -1 to stop silently.
    int ReadProjectHeader(const CString& strPath, AWorkBar::Stream& file, CString& strProjectText,
                          CString& strStoredVersion);
    // The project node's type and password from the header's project text.
    void TakeProjectText(const CString& strProjectText);
    // Reads the machine record; a private project saved elsewhere asks for its password (three
    // tries). FALSE to stop, with nRefusal the message to show after (1923 when the project has
    // no password) or 0.
    BOOL UnlockPrivateProject(AWorkBar::Stream& file, const CString& strStoredVersion, UINT& nRefusal);
    // After the nodes were read: clones relinked, broken items gone, the selection and the
    // project's name and saved state.
    void FinishOpenedProject(const CString& strPath, HTREEITEM hRoot, HTREEITEM hPrevious, BOOL bMerge);
    ATreeElement* InsertNewRoot(RootKind eKind, const CString* const* ppValues);
    BOOL IsErrorItem(HTREEITEM hItem);

    AWorkBarTab m_wndTab;
    ATreeProject m_projectElement;
    CImageList m_imageList;
    CImageList m_smallImageList;
    int m_nInsertingRoot = 0;
    int m_nItemCounter = 0;
    ATreeElement* m_pActiveElement = nullptr;
    AElementEntry* m_pFirstEntry = nullptr;
    AElementEntry* m_pLastEntry = nullptr;
    // The rows listed whose nodes are not made yet, a block per insert.
    std::vector<std::unique_ptr<WaitingRows>> m_waitingRows;
    // The block and row whose node waits for the item (its data tags it), or false.
    bool FindWaiting(HTREEITEM hItem, size_t& nBlock, size_t& nRow);
    // Forgets the row's waiting (the item's data untagged), and the block once none waits.
    void EndWaiting(size_t nBlock, size_t nRow);
    // The waiting node of the item made and registered; null when none waits there or it could
    // not be made (the item then has no node).
    ATreeElement* MakeWaitingNode(HTREEITEM hItem);
    // Forgets every node waiting under the folder (before the folder goes).
    void DropWaitingNodesOf(const ATreeElement* pFolder);
    CString m_strProjectName;
    BOOL m_bProjectSaved = TRUE;
    BOOL m_bLoadingProject = FALSE;
    int m_nProjectFile = 0;
    int m_nContextMenuPending = 0;
    // 1 while no progress display of the project reader or writer runs.
    int m_nProgressDone = 0;
    ADockToolBar m_wndDockToolBar;
    AWorkBarProject m_projectPage;
    AWorkBarTemplate m_templatePage;
    AWorkBarFTP m_ftpPage;
    AMenu m_popupMenu;
};
