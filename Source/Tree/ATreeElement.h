// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: ATreeElement, the base of every node of the work tree (connection roots,
// folders, objects, project items). The work bar owns the nodes; command handlers all over the
// program read the selected node's connection, type and names through it. UI thread only.
//
// The base holds each node's state, its insertion into the work tree (tree filter, clone mark and
// label, counts in the label, the placeholder child), the expansion helpers, sorting of children,
// the command reactions (enable flags, context menu, help) and the stored parameters that the
// project file writes. Node classes fill in the virtual operations below, which keep their order.
//
// The node kit: a class built on the kit holds its row (ATreeNodeRow: class, label, images,
// stored parameters, the connection root's or the listing folder's part, fixed folders, menu and
// focus, New, extract-all, hooks) and hands it to InitializeNode (the constructor the macros of
// ATreeNodeClass.h write); its family's base hands the kit the family's descriptor (ATreeFamily:
// menu head, focus commands, reading, answers, leaf expansion, refresh). The virtual operations
// below then do, from the row's shape and the descriptor, what every class of the pattern does
// (a connection root's login, reconnect, label, stored parameters and disconnect; a folder's
// count and one child per catalogue row, its extract-all and its form; a root's fixed folders; a
// leaf's expansion; the menu entries and focus flags; Refresh; clone and label rules for all).
// Expanding, counting, refreshing, focusing and the menu are one dispatch each, driven by the
// row: no family base and no node class overrides them (layering.node_kit keeps it so); a node
// that truly differs there names a hook of its row. Without a row each operation is the plain
// base's. Every statement the kit sends runs through AStatementRunner on a worker (the one reader,
// ReadCatalogue), so a silent server never freezes the window.
#pragma once

#include "Tree/ATreeFamily.h"
#include "Tree/ATreeNodeRow.h"
#include "Tree/ATreeFilterClass.h"

#include "core/CString.h"
#include "core/CStringArray.h"
#include "ui/WinTreeView.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class ACursor;
class ADDLGenerator;
class AConnection;
class AMenu;
class AStatementRunner;
class ATreeHost;
class AWorkTree;
class ATreeFilterElementClass;

class ATreeElement : public ATreeFilterClass
{
    DECLARE_DYNCREATE(ATreeElement)
public:
    // Nodes of every class live in one recycling pool (CRecyclingPool): a folder listed again, a
    // refresh or a reloaded project takes the memory of the nodes removed before.
    static void* operator new(std::size_t nBytes);
    static void operator delete(void* p, std::size_t nBytes) noexcept;

    // Bits of the multi-select mask: the commands a node allows while several nodes are selected.
    enum : int
    {
        kMultiDrop = 1,               // 32845
        kMultiMarkColumnUnused = 2,   // 32937
        kMultiRemoveFromProject = 4,  // 32925; every clone has it
        kMultiCompile = 8,            // 32856
        kMultiEnable = 16,            // 32938
        kMultiDisable = 32,           // 32939
        kMultiDropUnusedColumns = 64, // 32941
        kMultiSetOnline = 128,        // 8757
        kMultiSetOffline = 256,       // 8758
        kMultiDisconnect = 512,       // 32852
        kMultiExtract = 1024,         // 32846
        kMultiEdit = 2048,            // 32853
        kMultiTruncate = 4096,        // 8870
    };
    // Images of the work tree's image list that the base uses.
    static constexpr int kPlaceholderImage = 44;
    static constexpr int kCloneOverlayIcon = 72;
    static constexpr int kUnconnectedCloneOverlayIcon = 79;

    // Program-wide filter, all texts empty, valid, nothing loaded, no connection, tree or item;
    // the plain kit's family (kPlainFamily).
    ATreeElement();
    // Frees the node's own strings and parameters and disconnects and deletes a connection the
    // node owns (a connection root's); it touches neither the tree nor the work bar's records.
    ~ATreeElement() override;

    // ---- Virtual operations, in this order ----
    // Marks the node double-clicked, selects its item and puts the next form in alter mode. A row
    // that expands on a double click expands instead while ExpandOnDoubleClick is "1" (outside
    // project reading); otherwise an object node's form opens in alter mode first.
    virtual void OnDblclk();
    // Selects the node's item in its tree control.
    virtual void OnClick();
    // Selects the item and appends the common entries to the work bar's context menu
    // (AppendNodeMenu), then the family's entries after a separator, the row's entries
    // (AppendRowMenu) and those of the row's menu hook. A node that is no folder node of a family
    // whose menu is for folders only just selects its item (OnClick).
    virtual void OnRClick();
    // The expansion of the row's shape: the row's expand hook where it has one; a listing folder
    // reads its children (ExpandFromCatalogue through ReadListing, the family's error box for a
    // refused listing: ExpandWithErrorBox); a node with fixed folders makes them (ExpandFolders);
    // a leaf does what the family's leaf expansion says; any other node (and one without a row)
    // selects its item.
    virtual void OnExpanding();
    // Clears the main frame's enable flags of every node command and enables the connection
    // folder and the connect commands (and Remove files/clones for a clone) (EnableNodeCommands);
    // then the family's commands, the row's focus hook and (unless the hook said FALSE) the row's
    // commands (EnableRowCommands).
    virtual void OnSetFocus();
    // Number of children to announce in the label: 0 none, negative unknown (no count shown).
    // The row's count hook where it has one; a listing folder with a count (a count SELECT, or
    // its list's rows) counts them (CountFromCatalogue through ReadCatalogue); any other node
    // answers as its row (ATreeNodeRow::children) or else its family says for its shape (a leaf,
    // an object node, a listing node that is no folder, other children).
    virtual int checkChild();
    // Puts the next form in create mode. A row with a form: the node becomes the form element
    // (not kept), create mode, and the form's template opens first.
    virtual void OnNewObject();
    // Marks the project modified (outside project reading); TRUE. A connection root: TRUE only.
    virtual BOOL OnDropObject();
    // A connection root ("Try to reconnect"): connects again with the stored parameters; on
    // success the node owns the new connection and its item shows the reconnected image. TRUE
    // when connected; 0 in the base.
    virtual int Connect();
    // Puts the next form in alter mode; an object node's form opens in alter mode on it first.
    virtual void OnAlterObject();
    // TRUE; node classes add their DDL extractors with AddToExtractList. A row with extract-all
    // adds one generator per row of its SELECT (ExtractFromCatalogue), an object node its
    // generator.
    virtual BOOL OnExtractObject();
    virtual void OnExecute();
    virtual void OnCompile();
    // The row's refresh hook where it has one, else RefreshAsFamily.
    virtual void RefreshNode();
    virtual BOOL MarkColumnDrop();
    virtual void OnEnableObject();
    virtual void OnDisableObject();
    virtual void OnDropUnusedColumns();
    // Inserts the node under pParent (TVI_ROOT without one) unless the filter in force refuses
    // it, taking over the parent's connection, its texts and its clone mark; a node inserted
    // below another one marks the project modified (outside project reading). TRUE when the
    // item exists; a refused node keeps no item.
    virtual BOOL Create(AWorkTree* pTree, CString strLabel, int nIconId, int nImage, ATreeElement* pParent);
    // Each node class builds its label and calls Create; without a row the base inserts nothing
    // (FALSE). With a row: a connection root logs in or reconnects and inserts itself (InsertRoot);
    // any other node goes in under its label with its images, and with a placeholder child (a
    // folder also with its count) when checkChild is not 0.
    virtual BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent);
    // TRUE when the node goes into the tree as the kit's InsertIntoTree and Create put it there,
    // so that a listing may insert it together with its siblings, one tree message for each block
    // of rows (InsertChildren), its checkChild asked before its item is made. The family's
    // descriptor says it (bInsertsInBlocks; FALSE for the plain kit), and a class of it that
    // inserts otherwise says FALSE again.
    virtual BOOL InsertsInBlocks() const { return m_pFamily->bInsertsInBlocks; }
    // Sorts the children of this node (bOwnChildren) or of its parent by name when the filter has
    // an entry for this node's kind with SortedByName; the items move whole, with their images,
    // states, data and children. pParent must not be null. TRUE when sorted.
    virtual BOOL SortChildren(ATreeElement* pParent, BOOL bOwnChildren);
    virtual void OnProperties();
    // A copy of the node inserted under pNewParent with the connection; null without a row. With
    // a row: a node of the same class with the same stored parameters, a clone sharing the
    // connection, named with this node's item text (count included); a node other than a root
    // also hands the parent the connection and its first three connection texts.
    virtual ATreeElement* Clone(ATreeElement* pNewParent, AConnection* pConnection);
    virtual void ProcessMenuItem(UINT nCommandId);
    // The node's item becomes hItem, in the work bar's record as well.
    virtual void SetEntry(HTREEITEM hItem);
    // Root nodes end and delete the connection they own (a clone never does); nothing else.
    virtual void Disconnect();
    // Every concrete node class deletes itself here; the work bar calls it instead of delete. A
    // node with a row does; the base without one does nothing.
    virtual void DeleteElement();
    virtual void SetName(CString strName) { m_strName = std::move(strName); }
    // Stored right-trimmed.
    virtual void SetSchema(const CString& strSchema);
    virtual void SetValidFlag(BOOL bValid) { m_bValid = bValid; }
    // Stored right-trimmed.
    virtual void SetObjectName(const CString& strObjectName);
    virtual void SetExtraName(const CString& strExtraName) { m_strExtraName = strExtraName; }
    virtual BOOL IsValidFlag() { return m_bValid; }
    virtual void SetElementType(int nType) { m_nElementType = nType; }
    virtual int GetElementType() { return m_nElementType; }
    virtual CString& GetName() { return m_strName; }
    virtual CString GetSchema() { return m_strSchema; }
    virtual CString GetExtraName() { return m_strExtraName; }
    virtual CString GetObjectName() { return m_strObjectName; }
    // Connection texts a root gives its descendants (the family decides their meaning).
    virtual CString GetConnectionInfo1() { return ConnectionText(0); }
    virtual CString GetConnectionInfo3() { return ConnectionText(2); }
    virtual CString GetConnectionInfo2() { return ConnectionText(1); }
    virtual CString GetConnectionInfo4() { return ConnectionText(3); }
    virtual CString GetConnectionInfo5() { return ConnectionText(4); }
    // Stores the valid flag; object nodes that can be invalid also switch their image.
    virtual void SetValidImage(BOOL bValid);
    // Italic (TRUE) or upright label.
    virtual void SetUnsaved(BOOL bUnsaved);
    // Black (TRUE) or red label.
    virtual void SetValid(BOOL bValid);
    // Copies the array into the stored parameters by position (null copies nothing); node
    // classes then read their members from them. With a row: the schema and object name from the
    // row's parameters, the element type and the mask of the row; a root knows afterwards whether
    // all its stored parameters are there (HasStoredParameters) and owns no connection yet.
    virtual void InitializeClass(CStringArray* pParameters);
    virtual int OnTruncateObject();

    // ---- Kit hooks (after the operations above) ----
    // The label the node goes into the tree with: the row's label string with its parts filled
    // in, for a connection root with " - n+1" appended when the row numbers labels and n items of
    // the work bar already carry it; without a label string the name the creator set.
    virtual CString BuildLabel();
    // The children a listing folder makes for row nRow of its list (pRow), in order, and once
    // more after the last row of a list read to its end (pRow null, nRow the number of rows),
    // for children that follow the rows. The kit: one child of the row's class per row.
    virtual void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                       std::vector<ATreeElement*>& children);
    // A connection root's step once it holds its connection (a clone's too), before its label:
    // FALSE ends the insert with FALSE. TRUE in the base.
    virtual BOOL PrepareRoot(AWorkTree* pTree, ATreeElement* pParent);
    // Value nValue of the node beside its stored parameters, which its row hands children as
    // ATreeNodeRow::Value(n) (a root's connection text or a number it looked up); "" in the base.
    virtual CString RowValue(int nValue);

    // ---- Kit: the family's operations, for a row's hooks ----
    // The refresh of the family (ATreeFamily::Refresh): the connection committed first where the
    // family says so; the loaded children removed with their items and records and read again
    // through OnExpanding, the node made the active one; its count read anew and the node
    // expanded once more as the family says.
    void RefreshAsFamily();
    // The family's descriptor (kPlainFamily for the plain kit).
    const ATreeFamily& GetFamily() const { return *m_pFamily; }

    // ---- Kit: the row ----
    // Null for a class not built on the kit.
    const ATreeNodeRow* GetNodeRow() const { return m_pNodeRow; }
    BOOL IsConnectionRoot() const { return m_pNodeRow && m_pNodeRow->IsConnectionRoot(); }
    // A connection root: all of its stored parameters are there, so it connects without a login.
    BOOL HasStoredParameters() const { return m_bHasStoredParameters; }
    // A connection root: it holds a connection of its own (never a clone), which it disconnects
    // and deletes when it is disconnected or deleted.
    BOOL OwnsConnection() const { return m_bOwnsConnection; }
    // Where the stored parameters came from: the constructor (a saved profile or a new login to
    // come), a project file (InitializeClass with an array) or the login dialog.
    enum class ParameterSource
    {
        Constructor,
        ProjectFile,
        Login,
    };
    ParameterSource GetParameterSource() const { return m_eParameterSource; }

    // ---- Kit: catalogue rows ----
    // One row of a catalogue SELECT, its columns in order, each as fetched.
    using CatalogueRow = std::vector<CString>;
    // Hands one row over; false stops the reading.
    using CatalogueRowSink = std::function<bool(const CatalogueRow& row)>;
    // Asked (on the user-interface thread) whenever input may have arrived during a read; TRUE
    // stops it.
    using CatalogueCancelCheck = std::function<BOOL()>;
    // How a read ended.
    enum : int
    {
        kReadFailed = 0,   // the statement failed (its cursor, execute or a fetch)
        kReadDone = 1,     // it ran to its end, or until the sink stopped it
        kReadCanceled = 2, // the cancel check stopped it
    };
    // Reads the rows of a statement on a connection, nColumns columns each, handing them to the
    // sink in order, on the user-interface thread, and asking the cancel check whenever input has
    // arrived meanwhile. kReadFailed with the server's text in error.
    using CatalogueReader = std::function<int(AConnection* pConnection, const CString& statement,
                                              int nColumns, const CatalogueCancelCheck& cancelRequested,
                                              const CatalogueRowSink& sink, CString& error)>;
    // The reader the kit's nodes use: AStatementRunner, the statement on a worker, errors not
    // shown (they go to the trace), one 4096-character buffer per column, the rows handed over
    // in blocks; a confirmed cancel breaks the statement off.
    static int ReadThroughRunner(AConnection* pConnection, const CString& statement, int nColumns,
                                 const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                                 CString& error);
    // ReadThroughRunner reading ahead (AStatementRunner::SetReadAhead): the worker fetches on while
    // the sink makes nodes. Only for listings whose nodes run no statement on the connection while
    // they are made and inserted (one that tries fails with the runner's busy text).
    static int ReadAheadThroughRunner(AConnection* pConnection, const CString& statement, int nColumns,
                                      const CatalogueCancelCheck& cancelRequested,
                                      const CatalogueRowSink& sink, CString& error);
    // Runs a runner the caller has set up (its statement, columns, cancel check and worker steps)
    // as ReadThroughRunner runs its own: the rows to the sink, the end as kRead...
    static int ReadWithRunner(AStatementRunner& runner, const CatalogueRowSink& sink, CString& error);
    // The kit's one reader: the statement on the node's connection through AStatementRunner, as
    // the family's descriptor says (ATreeFamily::Reading: errors shown, a listing read ahead, the
    // family's worker steps; the row's bShowErrors for its listing), the connection held for the
    // run as its kind holds it (AStatementRunner::HoldingConnection); the rows to the sink on
    // this thread, in order. kRead... as ReadThroughRunner; kReadFailed without a connection.
    int ReadCatalogue(ATreeRead eRead, const CString& statement, int nColumns,
                      const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                      CString& error);
    // ReadCatalogue on the node for reads of the kind eRead, as a reader the kit's expansion, count
    // and extract take (ExpandFromCatalogue, CountFromCatalogue, ExtractFromCatalogue).
    CatalogueReader Reader(ATreeRead eRead);
    // A read that is no node's (a form's, a dialog's, a node's own statement): the statement on the
    // connection through AStatementRunner, held for the run as its kind holds it (unless a run
    // around it holds it already), the database made current first when one is given
    // (InDatabase), reading ahead with bReadAhead; with names the rows hold those result columns.
    // kRead... as ReadThroughRunner; kReadFailed without a connection.
    static int ReadInDatabase(const CString& database, AConnection* pConnection, const CString& statement,
                              int nColumns, const CatalogueCancelCheck& cancelRequested,
                              const CatalogueRowSink& sink, CString& error, BOOL bReadAhead = FALSE,
                              const std::vector<CString>& names = {});
    // A statement without rows run the same way (no database given: no switch), an Escape breaking
    // it off. TRUE when it ran, else error holds the server's text; FALSE without a connection.
    static BOOL ExecuteInDatabase(const CString& database, AConnection* pConnection, const CString& statement,
                                  CString& error);
    // Worker steps of a read, added to those the runner has: the database made the connection's
    // current one (AConnection::MakeDatabaseCurrent) before them, a switch the server refuses
    // failing the run with the server's text (no database: nothing added); fnStep on each fetched
    // row after them.
    static void InDatabase(AStatementRunner& runner, AConnection* pConnection, const CString& database);
    static void AddRowStep(AStatementRunner& runner, std::function<void(CatalogueRow& row)> fnStep);
    // A listing folder's read of its rows for the kit's expansion (the row's statement filled in):
    // ReadCatalogue. The families not yet reading through the descriptor override it (their
    // connection held, a commit first, several statements); a read that fails fails the whole
    // listing, so the kit removes what it had added. A family's steps go into
    // ATreeFamily::Reading::pfnPrepare instead: this override goes once every family does.
    virtual int ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                            const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                            CString& error);
    // The row's catalogue statement (list, count or extract) with the node's values filled in.
    CString CatalogueStatement(const char* pszFormat);
    // Whether nodes report their children: the preference CheckChild is "1" and no project is
    // being read.
    static BOOL IsChildCheckOn();
    // A listing folder's count: -1 (not counted) when the preference CheckChild is not "1", while
    // a project is read or while a tree filter is in force for the node, and when the count cannot
    // be read (it failed, or an Escape broke it off); else the count SELECT's first value (or the
    // number of rows of the list).
    int CountFromCatalogue(const CatalogueReader& read);
    // The child of this folder that waited for row (ExpandFromCatalogue with bChildrenOnDemand)
    // made now, on its item hItem under pParent, as the listing would have made it (nCount the
    // count it was listed with): not registered; null when it could not be made.
    ATreeElement* MakeWaitingChild(ATreeElement* pParent, const CatalogueRow& row, HTREEITEM hItem,
                                   int nCount);
    // A listing folder's expansion (ExpandOnce): the list runs through read, with the expansion's
    // cancel check (AskExpandCanceled); per row one child of the row's class with its parameters
    // and name from the row, inserted under the active node and registered with the work bar, in
    // row order. A confirmed cancel keeps the children made and leaves the cancel placeholder
    // (MarkExpandCanceled); a failed list (also one failing midway) removes the children it made
    // and leaves a placeholder with the server's text (FailExpansion). FALSE after a failure.
    BOOL ExpandFromCatalogue(const CatalogueReader& read);
    // ExpandFromCatalogue through read; a statement the server refused also shows the server's
    // text in the error box (titled "TarvikSQL Error").
    void ExpandWithErrorBox(const CatalogueReader& read);
    // A node with fixed folders (ExpandOnce): one node of each class of the row (that the row's
    // pfnMakes lets it make), made with its constructor without arguments (and the row's
    // parameters, or the class's own of pClassParameters), inserted under the active node and
    // registered, in the row's order. No statement runs. With bWhileLoading (or the row's) the
    // folders are made while a project is read as well.
    void ExpandFolders(BOOL bWhileLoading = FALSE);
    // A listing folder's extract-all: one generator of the row's class per row of its SELECT,
    // added to the application's extract list; an Escape breaks the statement off. TRUE when the
    // list was read (also when empty); FALSE when it failed or was broken off.
    BOOL ExtractFromCatalogue(const CatalogueReader& read);

    // ---- Counts in the label ----
    // With ShowCount not "0": appends " [n]" to the item text when n > 0 and makes the node
    // countable (also for n <= 0). With ShowCount "0" the node stays not countable.
    void addCount(int nCount);
    // For a countable node (and ShowCount not "0"): rewrites pNode's item text with pNode's
    // checkChild count, replacing the count after the last "[" or appending one; a count of 0
    // removes it, a negative one changes nothing.
    void refreshCount(ATreeElement* pNode);
    BOOL IsCountable() const { return m_bCountable; }

    // ---- Placeholder child ----
    // Inserts the child "Error loading tree element <text>" with image 44 as the last child.
    // Without a text (the placeholder of a node not yet opened) the child is deferred
    // (CTreeCtrl::InsertDeferredChild): the tree makes it only once it is reached, so a list of
    // thousands of nodes makes none until one is looked into.
    void InsertDummyElement(const CString* pText);
    void DeleteDummyElement();
    BOOL HasDummyElement() const { return m_hDummyItem != nullptr || m_bDummyDeferred; }
    // The placeholder's item (a deferred one made now); null without one.
    HTREEITEM GetDummyItem() const;

    // ---- Expansion ----
    BOOL GetChildrenLoaded() const { return m_bChildrenLoaded; }
    void SetChildrenLoaded(BOOL bLoaded) { m_bChildrenLoaded = bLoaded; }
    // Called once per fetched row of a long read on this thread: AskExpandCanceled, with the
    // queue looked at on the node's first call and then at most every 20 ms (other calls return
    // 0). On Yes closes the given cursors (each may be null) and MarkExpandCanceled; 1. Else 0.
    int CheckExpandCanceled(ACursor* pCursor1, ACursor* pCursor2, ACursor* pCursor3);
    // The expansion's cancel check: an Escape key-down taken (AStatementRunner::TakeEscapeKey) and question
    // 1486 answered Yes. The wait cursor is back afterwards.
    static BOOL AskExpandCanceled();
    // After a confirmed cancel: the placeholder with text 1487, the children marked loaded.
    void MarkExpandCanceled();
    // The end of a listing read in ExpandOnce's makeChildren, with the read's end (kRead...): a
    // confirmed cancel MarkExpandCanceled, a failure FailExpansion with the error. TRUE only for a
    // read that ran to its end, whose children are then loaded.
    BOOL EndExpansion(int nRead, const CString& error);
    // After a failed read: the children made so far go with their items and records, a
    // placeholder names the server's text (string 359 and error), the node stays unloaded.
    void FailExpansion(const CString& error);

    // ---- Connection ----
    // Stores the connection and each text that is not null; project and project-folder nodes
    // (element types 1 and 2) keep neither.
    void SetConnection(AConnection* pConnection, const CString* pInfo1 = nullptr,
                       const CString* pInfo2 = nullptr, const CString* pInfo3 = nullptr,
                       const CString* pInfo4 = nullptr, const CString* pInfo5 = nullptr);
    // Not owned here; null for project nodes and before one is set.
    AConnection* GetConnection() const { return m_pConnection; }

    // ---- Accessors ----
    // Null until Create succeeded.
    HTREEITEM GetTreeItem() const { return m_hTreeItem; }
    AWorkTree* GetTreeCtrl() const { return m_pTreeCtrl; }
    // Null for top-level nodes.
    ATreeElement* GetParentElement() const { return m_pParentElement; }
    void SetParentElement(ATreeElement* pParent) { m_pParentElement = pParent; }
    // The image of the node's item; the same number is its object kind in the catalogue.
    int GetImage() const { return m_nImage; }
    int GetIconId() const { return m_nIconId; }
    BOOL IsClone() const { return m_bClone; }
    // A folder node of a server family: name restrictions and the valid rule never hide it.
    void SetRootElement(BOOL bRoot) { m_bRootElement = bRoot; }
    BOOL IsRootElement() const { return m_bRootElement; }
    void SetValidKnown(BOOL bKnown) { m_bValidKnown = bKnown; }
    BOOL IsValidKnown() const { return m_bValidKnown; }
    void SetTableName(const CString* pName) { m_strTableName = pName ? *pName : CString(); }
    const CString& GetTableName() const { return m_strTableName; }
    // The source text a stored-code node keeps (its source as read when it opened its editor,
    // or the text its folder prepared for a new object); empty when none.
    void SetSourceText(const CString& strSource) { m_strSourceText = strSource; }
    const CString& GetSourceText() const { return m_strSourceText; }
    void SetProjectIndicator(const CString* pIndicator)
    {
        m_strProjectIndicator = pIndicator ? *pIndicator : CString();
    }
    const CString& GetProjectIndicator() const { return m_strProjectIndicator; }
    // The registry name of the node's class (the project file writes it). A constant name (a node
    // row's, a listing's child class) is kept as its pointer, not copied into every node.
    void SetClassName(LPCTSTR lpszName)
    {
        m_pszConstantClassName = nullptr;
        m_strClassName = lpszName ? lpszName : "";
    }
    void SetClassName(const CString& strName)
    {
        m_pszConstantClassName = nullptr;
        m_strClassName = strName;
    }
    // pszName must outlive the node (a constant text).
    void SetConstantClassName(const char* pszName)
    {
        m_pszConstantClassName = pszName;
        m_strClassName.Empty();
    }
    CString GetClassName() const
    {
        return m_pszConstantClassName ? CString(m_pszConstantClassName) : m_strClassName;
    }
    BOOL IsDoubleClicked() const { return m_bDoubleClicked != 0; }
    void SetDoubleClicked(BOOL bClicked) { m_bDoubleClicked = bClicked ? 1 : 0; }

    // ---- Filter ----
    // TRUE when the node's name fails one of the entry's name restrictions.
    BOOL IsElementNameResticted(ATreeFilterElementClass* pEntry);
    // For a node whose valid state became known after Create (read from its server once it had its
    // connection): when the filter in force hides nodes of its kind in that state, the node's item
    // goes again with its placeholder, and the node keeps no item. TRUE when it went.
    BOOL WithdrawIfFilteredByState();

    // ---- Commands (menus, help, extract list) ----
    // Appends a separator, the connect commands and "What´s this ?" to the work bar's menu.
    void TerminateMenu();
    // The base's entries of the context menu: selects the item, then Copy, Connection folder and
    // (for a clone) Remove clone.
    void AppendNodeMenu();
    // The row's entries, after a separator (nothing without any).
    void AppendRowMenu();
    // The base's entries, a separator and Refresh current node (32848): the head of the server
    // families' menus. The work bar's menu, for the family's further entries (null without one).
    AMenu* AppendRefreshMenu();
    // The base's focus: every node command's flag cleared, the connection folder's and connect
    // commands' set (and Remove files/clones for a clone).
    void EnableNodeCommands();
    // The row's focus commands.
    void EnableRowCommands();
    // Whether the node getting the focus has a connection (what AUtil::IsConnected tells of the
    // selected node once the selection has moved to it).
    BOOL HasFocusConnection() const;
    // Sets the main frame's enable flag of the command (nothing without a main frame).
    static void EnableCommand(UINT nCommand, BOOL bEnabled);
    void SetMultiSelectCommands(int nMask);
    int GetMultiSelectCommands() const { return m_nMultiSelectMask; }
    BOOL AllowsMultiSelectCommand(int nBit) const { return (m_nMultiSelectMask & nBit) != 0; }
    // Stores the flag, adds mask bit 4 and enables Remove files/clones in the main frame.
    void SetClone(BOOL bClone);
    // Help for the node: context id element type + 10000.
    void ShowHelp();
    // Appends the DDL generator to the application's extract list, which owns it from then on
    // (without an application the generator is deleted at once). Any code that queues generators
    // uses it; a null generator is ignored. Defined beside the list (DDLGenerator/AExtractList.cpp).
    static void AddToExtractList(ADDLGenerator* pGenerator);
    // What is told of a node's own connection just before the node closes it: the scripts'
    // cursors on it (AScriptCursors registers this when the program is loaded). Without a hook
    // nothing is told.
    using ConnectionClosingHook = void (*)(AConnection* pConnection);
    static void SetConnectionClosingHook(ConnectionClosingHook pfnHook);
    // The label of one grant on an object of the owner, as the grants folders write it: the
    // grantor's words "<grantor> made Grant " for a grantor other than the owner (else nothing),
    // a blank, the privilege, " to <grantee>" for a grant made (not for one received), and
    // " - Grantable: <grantable>". Without the grantor's words the label starts with the blank.
    static CString GrantLabel(const CString& owner, const CString& grantor, const CString& grantee,
                              const CString& privilege, const CString& grantable, BOOL bMade);
    // Overlay 2: a clone whose source is missing or has no connection.
    void MarkCloneUnconnected();

    // ---- Stored parameters ----
    // Writing beyond the end grows the list with empty strings. Booleans are "TRUE"/"FALSE",
    // integers decimal.
    void SetStoredStringParameter(const CString& strValue, int nPosition);
    void SetStoredStringParameter(const CString* pValue, int nPosition);
    void SetStoredBoolParameter(BOOL bValue, int nPosition);
    void SetStoredIntParameter(int nValue, int nPosition);
    // A position outside the list sets the error mark and gives "", FALSE or 0. The boolean is
    // TRUE only for exactly "TRUE"; the integer is the leading decimal number (0 without one).
    CString GetStoredStringParameter(int nPosition);
    BOOL GetStoredBoolParameter(int nPosition);
    int GetStoredIntParameter(int nPosition);
    CStringArray& GetStoredParameters() { return m_storedParameters; }
    // Stored parameter n, or "" when there is none (the error mark stays as it is).
    CString StoredValue(int nPosition) const;
    // Stored parameter n itself (the list grows to it), for a connect that writes into its texts.
    CString* StoredSlot(int nPosition);
    // The end of a root's failed connect (the row's pfnConnect) whose connection reports through
    // display_error: the box (bShowError) or the output line strError. Returns null.
    static AConnection* ConnectFailed(AConnection& connection, BOOL bShowError, CString& strOutput,
                                      const CString& strError);
    // Marks the value at the position as a secret (a password) that the project writer must
    // protect; the mark stays with the position, also when the value changes.
    void SetStoredParameterSecret(int nPosition, BOOL bSecret = TRUE);
    BOOL IsStoredParameterSecret(int nPosition) const;
    void ClearError() { m_bError = FALSE; }
    // The error mark, cleared.
    BOOL GetAndClearError();

protected:
    // The work bar of the running program, or null (no application, frame or work bar yet).
    static ATreeHost* WorkBar();
    // Writes the line to the trace when the program's trace is on.
    static void Trace(const CString& text);
    // The same for a constant text, which is made a string only when the trace is on.
    static void Trace(LPCTSTR lpszText);
    // The text in the main frame's output bar, shown (nothing without a frame).
    static void ShowOutputText(const CString& strText);
    // An object's drop: the statement runs on the node's connection through the statement runner
    // (the connection's cursor shows the server's text once). On success strDropped (unless
    // empty) goes to the output bar and the project is marked modified: TRUE. On failure, or
    // without a connection, the server's text goes to the output bar: FALSE. With bCommit (a
    // connection without autocommit) a successful statement is committed and a failed one rolled
    // back; a commit the connection refuses is rolled back too and says so in the output bar
    // ("<label> has not been dropped: ...", string 61308): FALSE.
    BOOL RunDropStatement(const CString& statement, const CString& strDropped, BOOL bCommit = FALSE);
    // The row's drop statement: its prefix followed by the schema and the object name, each written
    // by quote and joined by a dot, or by name alone for an object of no schema (bNameOnly); empty
    // for a row without a drop prefix. The row's drop message (string nDropMessage) with the schema
    // and the object name as stored, or name alone for bNameOnly; empty for a row without one.
    CString RowDropStatement(const std::function<CString(const CString& name)>& quote, const CString& name);
    CString RowDropMessage(const CString& name);
    // Commits (bCommit) or rolls back the connection's transaction on a worker, as every round
    // trip of the tree; TRUE when the connection reports success, FALSE without a connection.
    static BOOL EndTransaction(AConnection* pConnection, BOOL bCommit);
    // The drop of a node whose kind the program does not drop: "<label> has not been dropped:
    // ..." (string 61307) to the output bar, the node stays: FALSE.
    BOOL RefuseDrop();

    // ---- Kit: what a node class calls ----
    // The row lets a double click expand the node and it does now: ExpandOnDoubleClick is "1"
    // and no project is being read.
    BOOL DoubleClickExpands() const;
    // The row is an object node's with a form (NewObject's template).
    BOOL HasObjectForm() const;
    // The base's double click without the form: the next expanding notification swallowed, the
    // item selected, alter mode on.
    void MarkDoubleClicked();
    // Remembers the node for the next form (not kept), sets the mode and opens the row's form.
    void OpenObjectForm(BOOL bAlter);
    // A new stored unit's editor: the text becomes the node's source text, the node the form
    // element (not kept), the next editor takes the syntax nSyntax, create mode, no document
    // name; then the editor's template nTemplate opens. FALSE when no window opened.
    BOOL OpenNewSource(const CString& text, int nSyntax, int nTemplate);
    // The constructors' work: the row, the row's class name and secret mark; the values (in the
    // order of the stored parameters, each may be null) become the stored parameters when the
    // row's required leading ones are all given; then the class's InitializeClass without an
    // array (the class being constructed, so call it from the class's own constructor), and the
    // folder mark of the row.
    void InitializeNode(const ATreeNodeRow& row, std::initializer_list<const CString*> values = {});
    // InitializeNode with the arguments of the constructor TARVIK_TREE_NODE_DEFINE writes: each
    // argument is the stored parameter the row's arguments name (in the stored order without
    // them), the row's stored parameters (nParameters) taken of them.
    void InitializeFromArguments(const ATreeNodeRow& row, std::initializer_list<const CString*> arguments);
    // A connection root's connect with its stored parameters (ConnectFromParameters of the
    // Oracle root, ConnectWithParameters, Reconnect, ConnectToServer ... of the others): under the
    // wait cursor a new connection of the kind (the row's pfnConnect); on success the node owns
    // it, with its connection texts. On failure: outside project reading the kind's report; while
    // a project is read no box, but with bInsertOnFailure and a tree the node goes in under its
    // label with the unconnected images, and the output bar gets the kind's line.
    BOOL ConnectStoredParameters(AWorkTree* pTree, ATreeElement* pParent, BOOL bInsertOnFailure);
    // Unless the node is a clone: disconnects and deletes the connection the node owns; the node
    // then holds none. The closing hook hears of the connection first.
    void ReleaseOwnedConnection();
    // While a project is read (and with a tree): the node goes into the tree under strLabel with
    // the row's unconnected images. Outside project reading nothing happens.
    void InsertUnconnected(AWorkTree* pTree, ATreeElement* pParent, const CString& strLabel);

    // ---- Kit: the expansion pattern (for a family's own children) ----
    // Inserts the made child under pActive and registers it; a child the filter refuses goes.
    // fnInserted, when given, runs on the inserted child before it is registered.
    static void InsertChild(ATreeElement* pChild, ATreeHost* pWorkBar, ATreeElement* pActive,
                            const std::function<void(ATreeElement& child)>& fnInserted = {});
    // InsertChild for each of the made children, in order; those that insert in blocks
    // (InsertsInBlocks) go in with one tree message per run of them (one by one while tracing).
    static void InsertChildren(const std::vector<ATreeElement*>& children, ATreeHost* pWorkBar,
                               ATreeElement* pActive);
    // The expansion pattern: with a connection on the active node that is not busy (CheckBusy
    // shows 316 otherwise), under the wait cursor, with the node's item selected; once (the
    // children not loaded) and with an active node: the placeholder goes and, unless a project is
    // read, makeChildren makes them; its TRUE (and a project being read) marks the children
    // loaded and sorts them as the filter asks; FALSE leaves both to makeChildren. With
    // bWhileLoading makeChildren runs while a project is read as well.
    void ExpandOnce(const std::function<BOOL(ATreeHost* pWorkBar, ATreeElement* pActive)>& makeChildren,
                    BOOL bWhileLoading = FALSE);

    // A node of a family: the family's descriptor (which outlives the node, a constant).
    explicit ATreeElement(const ATreeFamily& family);

private:
    // InitializeNode with nValues values in the stored order (each may be null).
    void InitializeValues(const ATreeNodeRow& row, const CString* const* ppValues, int nValues);
    // The leaf's expansion of the family (ATreeFamily::LeafExpansion).
    void ExpandLeaf();
    // The base's part of a refresh: the children removed and read again (OnExpanding), the node
    // selected and made the active one.
    void ReadChildrenAgain();
    // What the row or else the family answers for the children of a node no statement counts.
    ATreeNodeRow::Announce Answer() const;
    // The family's focus commands and menu entries.
    void EnableFamilyCommands();
    // A separator and the entries (up to the first without a command; nothing without any), with
    // pfnAccess the access test of the entries marked kNeedsAccess (null: granted).
    void AppendMenuEntries(const ATreeNodeRow::MenuItem* pItems, BOOL (*pfnAccess)(ATreeElement& node));
    // A value written into a catalogue statement: the row's fill, the family's literal rule, or
    // the connection's literal.
    CString FillValue(const ATreeNodeRow::Expansion& expansion, const CString& value);

    // The kit's InsertIntoTree (with a row, no root) in two steps around the tree's insert, for a
    // block insert: PrepareItem gives the item's label and image (FALSE: no row, a root, or the
    // filter refused the node, which keeps no item); FinishItem takes the item made (null: the
    // insert failed, FALSE) and gives it its placeholder, unless the insert gave it already
    // (bPlaceholderGiven), and a folder its count, for the checkChild count *pnCount (null: asked
    // now, once the item is there).
    // A node that waited for its node to be made (MakeWaitingChild) takes its item without the
    // filter's test (bFiltered FALSE) and without counting as a change of the project
    // (bMarkProject FALSE): both happened when the row was listed.
    BOOL PrepareItem(AWorkTree* pTree, ATreeElement* pParent, CString& label, int& nImage,
                     BOOL bFiltered = TRUE);
    BOOL FinishItem(HTREEITEM hItem, const int* pnCount, BOOL bPlaceholderGiven, BOOL bMarkProject = TRUE);
    // Create in the same two steps: before the insert (FALSE when the filter refuses the node;
    // label becomes the item's text) and after it.
    BOOL PrepareCreate(AWorkTree* pTree, CString& label, int nIconId, int nImage, ATreeElement* pParent,
                       BOOL bFiltered = TRUE);
    BOOL FinishCreate(HTREEITEM hItem, BOOL bMarkProject = TRUE);
    // Whether the rows of this folder's list after the first can wait for their nodes
    // (bChildrenOnDemand), judged by the first row's child, model, made from row and in the tree
    // under this folder: a node of the kit named by its row alone (ChildName), whose picture and
    // placeholder do not depend on its row, and nothing (trace, filter, sort by name, clone) that
    // asks for every node as it is listed.
    BOOL ChildrenCanWait(ATreeElement& model, const CatalogueRow& row);
    // The name a listing folder's child takes from its row (pfnChildName, else the name column);
    // the second form FALSE (name untouched) when the row gives none.
    CString ChildName(const CatalogueRow& row) const;
    static BOOL ChildName(const ATreeNodeRow::Expansion& expansion, const CatalogueRow& row, CString& name);
    // The waiting rows of a listing in order: each goes in as an item named by its name column,
    // pictured as model and given its placeholder when nCount is not 0, all with one tree
    // message, and waits in the work bar for its node. Empties rows.
    void InsertWaitingRows(std::vector<CatalogueRow>& rows, const ATreeElement& model, int nCount,
                           ATreeHost* pWorkBar, ATreeElement* pActive);
    // The kit's connection root: login or reconnect, then the item (InsertIntoTree with a root row).
    BOOL InsertRoot(AWorkTree* pTree, ATreeElement* pParent);
    // Runs the row's login dialog; on OK the node owns its connection and takes its values.
    BOOL LoginRoot();
    // Hands the connection on with the row's connection texts.
    void SetRootConnection(AConnection* pConnection);
    // The trace line "<class>::Create -> <what>" of a traced root.
    void TraceRoot(const char* pszWhat);
    // One part of the row's label.
    CString LabelText(const ATreeNodeRow::LabelPart& part) const;
    // checkChild's count of a listing folder (CountFromCatalogue through ReadCatalogue). A folder
    // counted by the rows of its list keeps them for its own expansion in the same step: until
    // the user-interface thread next turns to its queue (a posted call lets them go), the next
    // count or the folder's end. ReadListing lists them without reading the list again, so an
    // expansion right after the count (a refresh's, a creator's that inserts and opens the
    // folder at once) costs the server one listing; a later one reads anew.
    int CountKeepingListing();
    // The kept rows of this folder's statement on its connection handed to sink in order (the
    // rows let go): TRUE, with nRead the read's end; FALSE when none are kept for it.
    BOOL ListKeptRows(const CString& statement, const CatalogueRowSink& sink, int& nRead);
    // Lets the rows kept for pFolder go (all kept rows with a null folder).
    static void DropKeptListing(const ATreeElement* pFolder);
    // A new node of the class of a catalogue row's child, with its parameters and name.
    ATreeElement* NewChild(const ATreeNodeRow::Expansion& expansion, const CatalogueRow& row);
    // A new node of the registered class, as its constructor with these parameters makes it (the
    // sources as the row's child parameters give them; with bUpToOwnCount only as many as the
    // new node's row stores); null for a class not registered.
    ATreeElement* NewNodeOfClass(const char* pszClassName, const ATreeRowList& parameters,
                                 const CatalogueRow* pRow, BOOL bUpToOwnCount = FALSE);
    BOOL Refused(const char* pszReason);
    // The reason the entry's valid/invalid rule hides the node (its valid state known), or null.
    const char* ValidRuleRefusal(ATreeFilterElementClass* pEntry);
    CString CloneLabel(const CString& strLabel);
    void MarkProjectModified();
    void StoreParameter(const CString& strValue, int nPosition);
    BOOL IsInside(int nPosition);
    ATreeFilterElementClass* FindSortEntry();

    HTREEITEM m_hTreeItem = nullptr;
    HTREEITEM m_hParentItem = nullptr;
    BOOL m_bCountable = FALSE;
    AConnection* m_pConnection = nullptr;
    int m_nMultiSelectMask = 0;
    ATreeElement* m_pParentElement = nullptr;
    int m_nImage = 0;
    int m_nIconId = 0;
    AWorkTree* m_pTreeCtrl = nullptr;
    BOOL m_bValid = TRUE;
    BOOL m_bValidKnown = FALSE;
    BOOL m_bChildrenLoaded = FALSE;
    CString m_strName; // the label without a count
    HTREEITEM m_hDummyItem = nullptr;
    BOOL m_bDummyDeferred = FALSE; // the placeholder is the item's deferred child
    // The connection texts, 1 to 5; a node that takes them from its parent shares the parent's
    // (never changed in place: SetConnection makes new ones). Null: all empty.
    struct ConnectionTexts
    {
        CString texts[5];
    };
    std::shared_ptr<const ConnectionTexts> m_pConnectionTexts;
    CString ConnectionText(int nText) const
    {
        return m_pConnectionTexts ? m_pConnectionTexts->texts[nText] : CString();
    }
    CString m_strSchema;
    CString m_strObjectName;
    CString m_strExtraName;
    CString m_strProjectIndicator;
    int m_nElementType = 0; // kind code: 1 project, 2 folder, 3 file, 100.. per server kind
    unsigned char m_bDoubleClicked = 0;
    BOOL m_bClone = FALSE;
    const char* m_pszConstantClassName = nullptr; // when set, the class name (m_strClassName empty)
    CString m_strClassName;
    CStringArray m_storedParameters;
    BOOL m_bError = FALSE;
    BOOL m_bRootElement = FALSE;
    CString m_strTableName;
    CString m_strSourceText;
    std::vector<bool> m_secretParameters;                  // by position, up to the last one marked
    std::chrono::steady_clock::time_point m_lastQueueLook; // CheckExpandCanceled's last look
    const ATreeNodeRow* m_pNodeRow = nullptr;              // the kit's row of the class, if any
    const ATreeFamily* m_pFamily = &kPlainFamily;          // the family's descriptor
    BOOL m_bHasStoredParameters = FALSE;                   // a root: all its stored parameters are there
    BOOL m_bOwnsConnection = FALSE;                        // a root: the connection is its own
    ParameterSource m_eParameterSource = ParameterSource::Constructor;
};
