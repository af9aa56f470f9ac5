// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle forms: AOracleSourceDlg (template 336 "Stored Unit Type"), the modal dialog that asks for
// the name of a new stored unit and builds its first text. The caller (the "Add object" of the
// Oracle stored-code folders and nodes) builds it on its stack without a parent, sets the unit
// kind (SetUnitType: an element type of the kind's node or folder), runs DoModal and, after IDOK,
// takes GetText: the kind's keyword, a blank, the schema of the work tree's current node,
// ".", the name typed, the editor's line end, then the lines of the kind's template file from the
// template folder, each ended by that line end. A template that cannot be read leaves the text at
// one line end. The radio buttons show the caller's kind; the text always follows that kind.
// User-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"

class AOracleSourceDlg : public ADialog
{
public:
    enum : UINT
    {
        IDD = 336,
        kNameId = 329,
        kProcedureId = 330,
        kPackageId = 331,
        kTypeId = 332,
        kTypeBodyId = 333,
        kFunctionId = 334,
        kPackageBodyId = 335,
    };

    explicit AOracleSourceDlg(CWnd* pParent = nullptr);
    ~AOracleSourceDlg() override;

    // The unit kind: 118 or 119 procedure, 105 or 106 function, 114 or 117 package, 115 or 116
    // package body, 132 or 134 type, 166 or 133 type body; any other shows "Fatal Error in
    // OnInitDialog (AOracleSourceDlg)" when the dialog starts.
    void SetUnitType(int nKind) { m_nUnitType = nKind; }
    int GetUnitType() const { return m_nUnitType; }
    // The new unit's text after OK; empty before. OK also hands the typed name to the next
    // editor view (the application's save answer).
    CString& GetText() { return m_strText; }

    // What a unit kind gives: its radio button, template file and keyword; null for another kind.
    struct UnitKind
    {
        int nKind;
        int nPartnerKind; // the folder's element type of the same kind
        UINT nButtonId;
        const char* pszTemplateFile;
        const char* pszKeyword;
    };
    static const UnitKind* FindUnitKind(int nKind);
    // The text of a new unit: "<keyword> <schema>.<name><line end>" and the template's lines,
    // each followed by the line end; the one line end alone when the file cannot be read.
    static CString BuildSourceText(const UnitKind& kind, const CString& schema, const CString& name,
                                   const CString& templatePath, const CString& lineEnd);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_nUnitType = 0;
    CString m_strText;
};
