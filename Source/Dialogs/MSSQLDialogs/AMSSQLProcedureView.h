// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLProcedureView, the view of document template 54, the SQL Server
// procedure editor: the SQL editor with SQL Server colouring whose statement commands do nothing.
// Save object (32851) sends the whole text as one statement through a worker on a clone of the
// editor's connection, in the database of the editor's node: CREATE for a new procedure, the text
// turned into ALTER for an existing one, optionally WITH ENCRYPTION (8804 switches it, with a
// check mark). The editor runs and its frame refuses to close (757) until the save-request poll
// sees the worker done; only a save the server took leaves the document unmodified and makes the
// next save an ALTER. The statement comes from BuildSaveStatement, which needs no window.
// User-interface thread only.
#pragma once

#include "Dialogs/MSSQLDialogs/AMSSQLStoredUnitView.h"

class AMSSQLProcedureView : public AMSSQLStoredUnitView
{
    DECLARE_DYNCREATE(AMSSQLProcedureView)
public:
    static constexpr UINT kEncryptCommand = 8804;
    static constexpr UINT kDecryptCommand = 8805;
    static constexpr int kMSSQLSyntax = 8;

    ~AMSSQLProcedureView() override;

    // ---- The save statement (no window, no server) ----
    // The text without carriage returns; with bAlter the word CREATE of the CREATE PROC or CREATE
    // PROCEDURE found outside comments (nested block comments too), string literals, quoted and
    // bracketed names becomes ALTER; with bEncrypt " WITH ENCRYPTION " goes before the AS that
    // begins the procedure's body, found the same way (not an AS of a parameter or of EXECUTE AS),
    // in place of the blank or line feed before it when there is one; a WITH clause already in the
    // header gets ", ENCRYPTION" after its last option instead, unless it names ENCRYPTION. A
    // text without those tokens stays as it is.
    static CString BuildSaveStatement(const CString& text, BOOL bAlter, BOOL bEncrypt);

    BOOL IsAlter() const { return m_bAlter; }
    BOOL IsEncrypt() const { return m_bEncrypt; }

    // The editor font, SQL Server colouring (8), then the base.
    void OnInitialUpdate() override;

    // Handlers public for the tests that drive them directly.
    afx_msg void OnSaveObject();
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);

protected:
    // Takes the application's alter mode.
    AMSSQLProcedureView();

    afx_msg void OnEncrypt();
    afx_msg void OnUpdateEncrypt(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDecrypt(CCmdUI* pCmdUI);
    afx_msg void OnNothing();
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bAlter = FALSE;   // TRUE: the text is saved as ALTER
    BOOL m_bEncrypt = FALSE; // TRUE: the save adds WITH ENCRYPTION
};
