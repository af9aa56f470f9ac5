// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLSourceDlg (template 30019 "Stored Unit Type"), the modal dialog that asks
// for the name of a new stored procedure and builds its first text. The procedure folder and the
// procedure nodes build it on their stack, set the kind (SetObjectType 707 or 708), run DoModal
// and, after IDOK, take GetSourceText: "CREATE PROCEDURE", a blank, the name typed (the edit turns
// it to capitals), a line feed, then the lines of the template mssqlproc.txt of the template
// folder, each ended by a line feed. The typed name waits in the application's save answer for the
// editor's title. A template that cannot be read closes the dialog at once with a text of one
// empty line and no name stored. User-interface thread only.
#pragma once

#include "ui/CDialog.h"

class AMSSQLSourceDlg : public CDialog
{
public:
    enum : UINT
    {
        IDD = 30019,
        kNameId = 1643,
    };
    static constexpr const char* kTemplateFile = "mssqlproc.txt";

    explicit AMSSQLSourceDlg(CWnd* pParent = nullptr);
    ~AMSSQLSourceDlg() override;

    // The element type of the stored unit to create: 707 or 708 (a procedure); another type makes
    // OK show "Fatal Error in OnOK (AMSSQLSourceDlg)" and keep the dialog open.
    void SetObjectType(int nType) { m_nObjectType = nType; }
    int GetObjectType() const { return m_nObjectType; }
    // The new procedure's text after OK; empty before.
    const CString& GetSourceText() const { return m_strText; }

    // The text of a new procedure: "<keyword> <name>\n" and the lines of the template file in the
    // folder, each ended by "\n" (the line end a line brings with it taken off, a last line
    // without one kept whole). FALSE, text untouched, when the file cannot be read.
    static BOOL BuildSourceText(const CString& keyword, const CString& name, const CString& templateFolder,
                                CString& text);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    int m_nObjectType = 0;
    CString m_strText;
};
