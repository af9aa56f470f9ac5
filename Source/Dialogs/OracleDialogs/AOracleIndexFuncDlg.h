// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleIndexFuncDlg, the modal dialog of the index form in which one
// indexed column is written, usually as the expression of a function-based index (template 5223).
// It shows the column text in an edit, offers four function templates that put the column into a
// call, and on OK writes the edit's text unchanged into the form's indexed-columns list: appended
// for position -1 (or a position beyond the list), else in place of the entry at that position.
// The dialog does not own the list and runs nothing on the server. User-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/AListBox.h"

#include "core/CStringArray.h"
#include "ui/CButton.h"

class AOracleIndexFuncDlg : public ADialog
{
public:
    enum : UINT
    {
        IDD = 5223,
        IDC_COLUMN = 1489,   // the column definition
        IDC_COMMANDS = 1629, // the function names
    };

    explicit AOracleIndexFuncDlg(CWnd* pParent = nullptr);
    ~AOracleIndexFuncDlg() override;

    // The text the dialog starts with and the entry of the target list it replaces (-1: append).
    void SetColumn(CString* pText, int nPosition);
    // The list that receives the result; without one OK does nothing.
    void SetTargetList(AListBox* pList) { m_pTargetList = pList; }

    // The template of a function with every "var" replaced by the column text.
    static CString ApplyTemplate(const CString& functionTemplate, const CString& column);
    // The names and templates of the command list, in list order.
    const CStringArray& GetCommandNames() const { return m_names; }
    const CStringArray& GetCommandTemplates() const { return m_templates; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    // A double click on a function: its template, built from the starting column text, becomes the
    // edit's whole text.
    afx_msg void OnCommandDblClk();
    DECLARE_MESSAGE_MAP()

private:
    void FillCommandList();

    CString m_column;
    int m_nPosition = -1;
    AListBox* m_pTargetList = nullptr; // not owned
    CStringArray m_names;
    CStringArray m_templates;
    AEdit m_edit;
    AListBox m_commandList;
    CButton m_okButton;
};
