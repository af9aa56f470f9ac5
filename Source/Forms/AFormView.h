// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AFormView, the base of every object property form. A form shows one database
// object of one connection, in create mode (a new object: the controls build a CREATE statement)
// or alter mode (the object's definition is loaded through the form's ADialogController and the
// changes build an ALTER statement). The base owns the controller, runs its catalogue SELECT,
// drives the create and alter applies (main statement, then the extra statements up to
// "NOMORESTATEMENTS"), reports the result on the output bar and switches to alter mode after a
// successful apply; it gives every form the same title, help, edit, close and "Save object"
// handling and sizes its frame to the form. A form declares what it is in a FormRow (its template
// and texts, its catalogue SELECT and binding rows, the combo boxes that name its object); the base
// then does from the row what the forms otherwise each write again: the controller's set-up at the
// initial update and at every reload, the reload and the result line of the named object, the help
// table, and what choosing a schema or a name does. Derived forms override only where they really
// deviate.
// User-interface thread only.
#pragma once

#include "Services/AFormViewServices.h"
#include "Windows/AViewTag.h"
#include "Forms/AControlBindingRow.h"
#include "Dialogs/AFormStatements.h"

#include "core/CString.h"
#include "ui/CFormView.h"

#include <span>
#include <vector>

class ADialogController;
class CMacCheckBox;
class OracleIconListBox;
class AConnection;
class AControlBinding;
class ATreeElement;

class AFormView : public AFormViewServices
{
    DECLARE_DYNCREATE(AFormView)
public:
    // The apply results passed to ReportResult.
    enum ApplyStatus
    {
        STATUS_CREATED = 1,
        STATUS_NOT_CREATED = 2,
        STATUS_CREATED_WITH_ERRORS = 3,
        STATUS_ALTERED = 4,
        STATUS_NOT_ALTERED = 5,
        STATUS_ALTERED_WITH_ERRORS = 6,
    };
    // The most result columns LoadData binds.
    static constexpr int kMaxLoadColumns = 1024;
    static constexpr int kColumnBufferSize = 4096;
    static constexpr UINT kObjectTypeText = 843; // "Object"

    // What a form is, as data: one constant per form class, written with designated initialisers
    // in the order of the members, handed to the constructor and kept for the form's life.
    struct FormRow
    {
        UINT templateId = 0;      // the dialog template
        UINT titleFormat = 0;     // the document title's format (schema, object, server, user); 0 none
        int ownerElementType = 0; // the node type of the form's objects; a folder's parent owns the form
        UINT typeText = kObjectTypeText; // the object type of the result line ("Library")
        int helpId = 0;                  // the form's help context (F1, ID_HELP)
        const DWORD* helpIds = nullptr;  // (control, help id) pairs ending with 0, 0
        int syntax = -1;                 // the syntax type of the Show DDL page
        CString (*select)(const CString& schema, const CString& name) = nullptr; // the catalogue SELECT
        std::span<const AControlBindingRow> bindings = {};
        int schemaCombo = 0;        // the icon combo of the object's schema; 0 for an object of no schema
        int nameCombo = 0;          // the icon combo of the object's name; 0: the form reloads and reports
        int refillOnSchema = 0;     // choosing a schema fills this control again (its lookup names it)
        BOOL reloadOnName = FALSE;  // choosing a name loads that object (ReloadObject)
        BOOL alterable = TRUE;      // FALSE: an existing object cannot be altered (SetAlterable)
        BOOL cursors = TRUE;        // FALSE: the form reads the catalogue itself (the controller gets no
                                    // cursors, as PrepareController without a connection)
        BOOL noSchema = FALSE;      // TRUE: the objects belong to no schema (a user, a tablespace): the
                                    // form's schema is emptied at the initial update, whichever node
                                    // opened the form
        BOOL alterByCreate = FALSE; // TRUE: an existing object is changed by creating it again (CREATE OR
                                    // REPLACE): the alter texts are the create texts
        BOOL inWorker = FALSE;      // TRUE: the statements run through the statement runner
                                    // (ExecuteInWorker), so that a silent server does not freeze the window
    };

    explicit AFormView(UINT nIDTemplate);
    // A form declared in a row: the row's template, title ids and alterability.
    explicit AFormView(const FormRow& row);
    // Also clears the main frame's help context.
    ~AFormView() override;

    // ---- The form's virtual operations, in slot order ----
    // ADialogController::ApplyMode with the mode, then ControlsFilled; TRUE.
    virtual BOOL EnableControls(CString* pSchema, CString* pName);
    // Runs the controller's SELECT on its master cursor and fills the controls row by row, then
    // ControlsFilled. FALSE without a cursor, on a describe or execute error (shown by the cursor)
    // and for a SELECT of more than 1024 columns (error box); TRUE also when no row came.
    virtual BOOL LoadData(CString* pSchema, CString* pName);
    // What a form does once the base has filled its controls, in either mode (after the base's
    // EnableControls and LoadData, whatever their result); nothing here.
    virtual void ControlsFilled() {}
    // The main statements; the base gives an empty text, GetAlterSQL the create text for a row of
    // alterByCreate and string 862 for an object that is not alterable.
    CString GetAlterSQL(BOOL bFormatted) override;
    CString GetCreateSQL(BOOL bFormatted) override;
    // The nIndex-th (from 1) extra statement, "NOMORESTATEMENTS" after the last (the create's for a
    // row of alterByCreate).
    CString GetNextAlterSQL(int nIndex, BOOL bFormatted) override;
    CString GetNextCreateSQL(int nIndex, BOOL bFormatted) override;
    // The apply flows (hook, main statement, extra statements, reload, report); the status, or
    // the hook's value when the hook stopped the flow.
    virtual int ApplyAlter();
    virtual int ApplyCreate();
    // The controller's SELECT, cursors and bindings. With a form row: PrepareController with the
    // row's SELECT for the schema and the name (empty for null), help id and syntax, then the
    // row's bindings (ADialogController::AddBindings); nothing for a form without a row, which
    // sets them up itself.
    virtual void InitializeController(CString* pSchema, CString* pName);
    // Switches to alter mode, optionally to another object, and loads it again. With a row that
    // names a name combo: the object the schema and name combos name (ReloadNamed), the arguments
    // not used.
    virtual void ReloadObject(CString* pSchema, CString* pName);
    // Writes the status message on the output bar: with a row that names a name combo the
    // object's type text and the combos' names (ReportNamed); else the row's type text (string
    // 843 "Object" without a row) and no name.
    virtual void ReportResult(int nStatus);
    // The (control id, help id) pairs ending with 0, 0: the row's; null without a row.
    virtual const DWORD* GetHelpIDs();
    // -1 lets the apply go on; any other value stops it and is returned.
    virtual int BeforeApplyCreate();
    virtual int BeforeApplyAlter();
    // An extra statement (nIndex from 1) failed, its error shown: -1 lets the apply go on (the
    // base); any other value is the apply's status, reported at once without a reload.
    virtual int NextStatementFailed(BOOL bAlter, int nIndex);
    // Fills a DCI_CUSTOM binding; 0 in the base.
    virtual int FillCustomControl(BOOL bRow, AControlBinding* pBinding);
    // A list control's context menu at screen coordinates; nothing in the base.
    virtual void OnControlContextMenu(int nControlId, int x, int y);
    // The storage-clause record a storage tab edits; null in the base.
    virtual void* GetStorageData();
    // Runs one statement on the master cursor (for a row of inWorker: ExecuteInWorker): TRUE for an
    // empty text (nothing runs) and on success; FALSE with the server's text on the output bar.
    virtual BOOL ExecuteStatement(CString sql);
    // "Save object" (32851): the apply of the mode, the document unmodified, a commit.
    void SaveObject() override;
    // What a form's ExecuteStatement may do instead of using the master cursor: the statement runs
    // on the form's connection through the statement runner (AStatementRunner), so that a silent
    // server does not freeze the window. TRUE for an empty text (nothing runs) and on success;
    // FALSE with the server's text on the output bar.
    BOOL ExecuteInWorker(const CString& sql);

    // ---- Title, results, helpers ----
    // The first steps of a form's InitializeController: the controller takes the form, the SELECT
    // and two unprepared cursors of the connection's kind (master and detail, owned by it); the
    // help id and the syntax type are set. Without a connection the controller gets no cursors.
    // With bCursors FALSE the controller gets none (a form that reads the catalogue itself).
    void PrepareController(const CString& sql, int nHelpId, int nSyntaxType, BOOL bCursors = TRUE);
    // What most forms' ReloadObject and ReportResult do: the names are the selected texts of the
    // schema and the name combo box (a typed name counts); the reload runs only when both are
    // non-empty (TRUE then), the result line names both after the object type text nTypeId.
    BOOL ReloadNamed(OracleIconListBox& schemaCombo, OracleIconListBox& nameCombo);
    void ReportNamed(int nStatus, UINT nTypeId, OracleIconListBox& schemaCombo, OracleIconListBox& nameCombo);
    // The same for an object of no schema (a user, a profile): the form's schema is emptied.
    BOOL ReloadNamed(OracleIconListBox& nameCombo);
    void ReportNamed(int nStatus, UINT nTypeId, OracleIconListBox& nameCombo);
    // Selects the table the form's node carries (a table's Indexes or Triggers folder) in the
    // combo box when the box lists it; TRUE then.
    BOOL SelectNodeTable(OracleIconListBox& tableCombo);
    void SetTitleIds(UINT nTitleId, int nObjectElementType);
    // The document title from the title format (schema, object, server or "(default)", user or
    // "(Defaultuser)"); nothing without a format id.
    void UpdateTitle();
    // " schema.object" after the object type in the status's format, on the output bar.
    void ShowResultMessage(int nStatus, UINT nObjectTypeId, CString* pSchema, CString* pObject);
    // Fills every binding of the control again (a master combo changed).
    void RefillControl(int nControlId);
    // The text of a child control, unchanged; its length. The second form returns the text.
    int GetControlText(int nControlId, CString* pOut);
    CString ControlText(int nControlId);
    // The value the last load left in binding nIndex of the controller (a value-only binding's
    // column), blanks at its end trimmed; empty for no such binding.
    CString GetBindingValue(int nIndex) const;
    // The same for the first binding that takes the SELECT column nColumn (1-based).
    CString GetColumnValue(int nColumn) const;

    // A text of the string table (empty for an unknown id).
    static CString LoadText(UINT nId);

    // ---- Reading controls into a builder's values ----
    // The selected texts of the row's schema and name combo boxes, each copied at once (the combo
    // boxes hand out one shared string); empty for a combo the row has not. FALSE without a window
    // (both left as they are), so a form's ReadValues returns its empty values then.
    BOOL ReadNamed(CString* pSchema, CString* pName);
    // The window text of a control; empty for none (null or without a window).
    static CString WindowText(const CWnd* pControl);
    // A check box that has a window and is checked.
    static BOOL IsChecked(const CMacCheckBox& box);
    // Checks or unchecks a check box that has a window.
    static void SetChecked(CMacCheckBox& box, BOOL bChecked);
    // The item texts of a list box in their order; none for no list (null or without a window).
    static std::vector<CString> ListTexts(const CWnd* pList);

    // DDL layout pieces; a single blank when not formatted.
    CString GetLineSeparator(BOOL bFormatted);
    CString GetIndent(BOOL bFormatted);
    CString GetClauseSeparator(BOOL bFormatted);
    CString GetParagraphSeparator(BOOL bFormatted);

    AConnection* GetConnection() const { return m_pConnection; }
    ATreeElement* GetTreeElement() const { return m_pTreeElement; }
    ATreeElement* GetOwnerElement() const { return m_pOwnerElement; }
    ADialogController* GetDialogController() const { return m_pController; }
    CString* GetSchemaName() { return &m_strSchema; }
    CString* GetObjectName() { return &m_strObjectName; }
    // A further page of a tabbed form works on the object of the form's first page: it takes that
    // page's node, connection, texts and mode, as the node and mode handed to the application at
    // its construction may belong to a window opened since.
    void FollowForm(const AFormView& firstPage);
    // Replace the schema and object-name texts the title and the reload use (null: empty).
    void SetSchemaName(CString* pText) { m_strSchema = pText ? *pText : CString(); }
    void SetObjectName(CString* pText) { m_strObjectName = pText ? *pText : CString(); }
    // The node's server and login user texts as the form took them (empty when the node had none).
    const CString& GetServerText() const { return m_strServer; }
    const CString& GetUserText() const { return m_strUser; }
    BOOL IsExistingObject() const override { return m_bAlterMode; }
    BOOL IsAlterable() const override { return m_bAlterable; }
    void SetAlterable(BOOL bAlterable) { m_bAlterable = bAlterable; }
    // A form that builds no statement (FALSE): Save object (32851) stays disabled on it and, run
    // anyway, does nothing and writes no result line. TRUE by default.
    BOOL IsSaveable() const { return m_bSaveable; }
    void SetSaveable(BOOL bSaveable) { m_bSaveable = bSaveable; }
    void SetHelpId(int nHelpId) { m_nHelpId = nHelpId; }
    int GetHelpId() const { return m_nHelpId; }
    void SetSyntaxType(int nType) { m_nSyntaxType = nType; }
    int GetSyntaxType() const override { return m_nSyntaxType; }
    int GetElementType() const { return m_nElementType; }
    AViewTag& GetViewTag() { return m_viewTag; }
    // The frame size remembered at the initial update (width, height).
    CSize GetRememberedFrameSize() const { return m_rememberedFrameSize; }

    // ---- MFC overrides ----
    // With a form row InitializeController runs first (for the form's schema and object name; the
    // schema emptied first for a row of noSchema).
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // The main frame's help context becomes 5100; a form becoming active gets back the frame
    // size remembered at the initial update; then the base.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The base's routing; then, for a selection in a combo of the form row that no handler of the
    // form's message map took: the schema combo fills the row's refillOnSchema control again, the
    // name combo with reloadOnName loads the chosen object (ReloadObject); a click on a button of a
    // list pair of the binding rows that no handler took moves the pair's items
    // (ADialogController::MovePairItems).
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL DestroyWindow() override;

protected:
    AFormView();

    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg void OnContextHelp();
    afx_msg void OnFormHelp();
    afx_msg void OnCloseThroughDocument();
    afx_msg void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnUpdateAlwaysDisabled(CCmdUI* pCmdUI);
    afx_msg void OnSaveNothing();
    afx_msg void OnSaveObject();
    afx_msg void OnUpdateSaveObject(CCmdUI* pCmdUI);
    afx_msg BOOL OnEditCommand(UINT nID);
    afx_msg void OnDeleteCommand();
    afx_msg void OnListAdd();
    afx_msg void OnListEdit();
    afx_msg void OnListRemove();
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    // The base's load of the SELECT's rows (LoadData without ControlsFilled).
    BOOL loadRows();
    // The base's reload (alter mode, the controller set up again, the load, the title).
    void reload(CString* pSchema, CString* pName);
    // The reload of a named object: nothing (FALSE) for an empty name, or with bSchema an empty
    // schema; else the reload with the schema (empty without bSchema) and the name.
    BOOL reloadNamed(BOOL bSchema, const CString& schema, const CString& name);
    // The selected text of an icon combo of the form (a typed name counts); empty for id 0.
    CString comboText(int nComboId);
    int applyFlow(BOOL bAlter);
    void sizeFrameToForm();
    void restoreParentFrame();
    void openRowEditor(BOOL bModify);
    int helpIdOfControl(int nControlId, BOOL* pFound);

    AViewTag m_viewTag{1};
    const FormRow* m_pRow = nullptr;         // the form's row (static data); null for a form in code
    ATreeElement* m_pTreeElement = nullptr;  // node current at construction; not owned
    ATreeElement* m_pOwnerElement = nullptr; // set at the initial update; not owned
    BOOL m_bAlterMode = FALSE;
    BOOL m_bAlterable = TRUE;
    BOOL m_bSaveable = TRUE;
    ADialogController* m_pController = nullptr; // owned
    BOOL m_bHasMainToolBar = FALSE;
    BOOL m_bSplitFrame = FALSE;
    BOOL m_bTabFrame = FALSE;
    CString m_strSchema;
    CString m_strObjectName;
    CString m_strServer;
    CString m_strUser;
    UINT m_nTitleId = 0;
    int m_nObjectElementType = 0;
    int m_nHelpId = 0;
    int m_nSyntaxType = -1;
    int m_nElementType = -1;
    AConnection* m_pConnection = nullptr; // the element's; not owned
    CSize m_rememberedFrameSize{0, 0};
    BOOL m_bPlacementRemembered = FALSE;
};
