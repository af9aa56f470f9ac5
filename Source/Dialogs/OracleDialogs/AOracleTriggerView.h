// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTriggerView, the Oracle SQL editor of a trigger's body. It
// serves in two places:
// - as the "Sourcecode" page of the trigger window (AOracleTriggerChildFrame): it starts from the
//   form page's body, shows its source text whenever the page becomes active and takes the
//   editor's text back into it when the page is left; the form's statement reads that text and
//   its save command saves through the form;
// - as a window of its own (document template 32, opened by OpenOracleTriggerSourceTemplate with
//   the text its opener gives it): its save re-creates the trigger from the dictionary's header
//   (the description and the WHEN condition) and the editor's text, or its selection.
// Statements are not run from it (32840, 32911 and 32927 do nothing). User-interface thread only.
#pragma once

#include "SqlEditor/AOracleStoredUnitView.h"

class AOracleTriggerDlg;

class AOracleTriggerView : public AOracleStoredUnitView
{
    DECLARE_DYNCREATE(AOracleTriggerView)
public:
    static constexpr int kOracleSyntax = 2;
    static constexpr int kTriggerKind = 130;

    // The statement of the window of its own: "CREATE OR REPLACE TRIGGER ", the description, then,
    // for a WHEN condition, " WHEN (condition)", then a blank and the body without its carriage
    // returns.
    static CString BuildSourceStatement(const CString& description, const CString& whenClause, CString body);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    // The form page of the frame (inside the trigger window), or null.
    AOracleTriggerDlg* GetFormPage();
    // Whether the body on the page differs from the text it started with or last saved (line
    // ends aside): the editor's text while the page is active, else its source text.
    BOOL HasChangedBody();
    // The page's current text becomes its unchanged text (after a save).
    void TakeTextAsUnchanged();

    // Command 32851: in the trigger window the editor's text becomes the source text and the form
    // saves; in the window of its own the trigger is re-created from the dictionary's header.
    afx_msg void OnSaveObject();
    // The save of the window of its own. Without the trigger's row nothing is sent and 5066 says
    // so (1403, "no such trigger"). A trigger of an owner other than the session's current schema
    // is created with CURRENT_SCHEMA set to the owner, set back afterwards. A refused statement
    // writes 5066 with the server's number and text; an accepted one lists the trigger's compile
    // errors or, without any, writes 5070, and the window's container takes the upper-cased name.
    void SaveStandalone();

protected:
    AOracleTriggerView() = default;

    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // The editor's whole text, carriage returns dropped.
    CString editorText();

    CString m_strUnchangedText; // the body as started or last saved, carriage returns dropped
};
