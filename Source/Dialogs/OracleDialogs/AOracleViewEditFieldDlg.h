// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewEditFieldDlg, what the two item editors of the view window
// share (AOracleViewEditAliasDlg for an alias of the main page, AOracleViewEditCommentDlg for a
// comment of the comments page): the field name shown read-only and one text edited. The caller
// sets the texts before DoModal and reads them after IDOK, when the edits have been read back.
// Modal, on the user-interface thread; no database work.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/AEdit.h"

class AOracleViewEditFieldDlg : public ADialog
{
    DECLARE_DYNAMIC(AOracleViewEditFieldDlg)
public:
    CString m_strFieldName;

protected:
    // The template, the controls of the field name and of the text, and the caller's text the
    // dialog shows and writes back (a member of the derived dialog, read only once it is shown).
    AOracleViewEditFieldDlg(UINT nIDTemplate, int nFieldId, int nTextId, CString& text, CWnd* pParent);

    void DoDataExchange(CDataExchange* pDX) override;
    // The text and the field name in their edits.
    BOOL OnInitDialog() override;
    // Both read back, then the dialog ends.
    void OnOK() override;

private:
    int m_nFieldId, m_nTextId;
    CString& m_text;
    AEdit m_fieldNameEdit, m_textEdit;
};
