// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AFormView, the base of every object property form. A form shows one database
// object of one connection, in create mode (a new object: the controls build a CREATE statement)
// or alter mode (the object's definition is loaded through the form's ADialogController and the
// changes build an ALTER statement). The base owns the controller, runs its catalogue SELECT,
// drives the create and alter applies (main statement, then the extra statements up to
// "NOMORESTATEMENTS"), reports the result on the output bar and switches to alter mode after a
// successful apply; it gives every form the same title, help, edit, close and "Save object"
// handling and sizes its frame to the form. Derived forms fill in the virtual operations.
// User-interface thread only.
#pragma once

#include "AViewTag.h"

#include "core/CString.h"
#include "ui/CFormView.h"

class ADialogController;
class OracleIconListBox;
class AConnection;
class AControlBinding;
class ATreeElement;

// The sentinel that ends the extra statements of a form (compared exactly).
#define NOMORESTATEMENTS "NOMORESTATEMENTS"

class AFormView : public CFormView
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

    explicit AFormView(UINT nIDTemplate);
    // Also clears the main frame's help context.
    ~AFormView() override;

    // ---- The form's virtual operations, in slot order ----
    // ADialogController::ApplyMode with the mode; TRUE.
    virtual BOOL EnableControls(CString* pSchema, CString* pName);
    // Runs the controller's SELECT on its master cursor and fills the controls row by row.
    // FALSE without a cursor, on a describe or execute error (shown by the cursor) and for a
    // SELECT of more than 1024 columns (error box); TRUE also when no row came.
    virtual BOOL LoadData(CString* pSchema, CString* pName);
    // The main statements; the base gives an empty text, GetAlterSQL string 862 for an object
    // that is not alterable.
    virtual CString GetAlterSQL(BOOL bFormatted);
    virtual CString GetCreateSQL(BOOL bFormatted);
    // The nIndex-th (from 1) extra statement, "NOMORESTATEMENTS" after the last.
    virtual CString GetNextAlterSQL(int nIndex, BOOL bFormatted);
    virtual CString GetNextCreateSQL(int nIndex, BOOL bFormatted);
    // The apply flows (hook, main statement, extra statements, reload, report); the status, or
    // the hook's value when the hook stopped the flow.
    virtual int ApplyAlter();
    virtual int ApplyCreate();
    // Derived forms set the controller's SELECT, cursors and bindings here; nothing in the base.
    virtual void InitializeController(CString* pSchema, CString* pName);
    // Switches to alter mode, optionally to another object, and loads it again.
    virtual void ReloadObject(CString* pSchema, CString* pName);
    // Writes the status message (string 843 "Object") on the output bar.
    virtual void ReportResult(int nStatus);
    // The (control id, help id) pairs ending with 0, 0; null in the base.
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
    // Runs one statement on the master cursor: TRUE for an empty text (nothing runs) and on
    // success; FALSE with the server's text on the output bar.
    virtual BOOL ExecuteStatement(CString sql);
    // "Save object" (32851): the apply of the mode, the document unmodified, a commit.
    virtual void SaveObject();
    // What a form's ExecuteStatement may do instead of using the master cursor: the statement runs
    // on the form's connection through the statement runner (AStatementRunner), so that a silent
    // server does not freeze the window. TRUE for an empty text (nothing runs) and on success;
    // FALSE with the server's text on the output bar.
    BOOL ExecuteInWorker(const CString& sql);

    // ---- Title, results, helpers ----
    // The first steps of a form's InitializeController: the controller takes the form, the SELECT
    // and two unprepared cursors of the connection's kind (master and detail, owned by it); the
    // help id and the syntax type are set. Without a connection the controller gets no cursors.
    void PrepareController(const CString& sql, int nHelpId, int nSyntaxType);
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
    // The text of a child control, unchanged; its length.
    int GetControlText(int nControlId, CString* pOut);
    // The value the last load left in binding nIndex of the controller (a value-only binding's
    // column), blanks at its end trimmed; empty for no such binding.
    CString GetBindingValue(int nIndex) const;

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
    BOOL IsExistingObject() const { return m_bAlterMode; }
    BOOL IsAlterable() const { return m_bAlterable; }
    void SetAlterable(BOOL bAlterable) { m_bAlterable = bAlterable; }
    // A form that builds no statement (FALSE): Save object (32851) stays disabled on it and, run
    // anyway, does nothing and writes no result line. TRUE by default.
    BOOL IsSaveable() const { return m_bSaveable; }
    void SetSaveable(BOOL bSaveable) { m_bSaveable = bSaveable; }
    void SetHelpId(int nHelpId) { m_nHelpId = nHelpId; }
    int GetHelpId() const { return m_nHelpId; }
    void SetSyntaxType(int nType) { m_nSyntaxType = nType; }
    int GetSyntaxType() const { return m_nSyntaxType; }
    int GetElementType() const { return m_nElementType; }
    AViewTag& GetViewTag() { return m_viewTag; }
    // The frame size remembered at the initial update (width, height).
    CSize GetRememberedFrameSize() const { return m_rememberedFrameSize; }

    // ---- MFC overrides ----
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // The main frame's help context becomes 5100; a form becoming active gets back the frame
    // size remembered at the initial update; then the base.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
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
    int applyFlow(BOOL bAlter);
    void sizeFrameToForm();
    void restoreParentFrame();
    void openRowEditor(BOOL bModify);
    int helpIdOfControl(int nControlId, BOOL* pFound);

    AViewTag m_viewTag{1};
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
