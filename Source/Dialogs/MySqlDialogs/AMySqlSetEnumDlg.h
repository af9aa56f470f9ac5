// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlSetEnumDlg, the value-list editor of a SET or ENUM column of the MySQL column
// grid (template 5234, help id 17000): one value per line in a resizable edit. It is handed the
// column's definition (an ENUM or SET type with its quoted values, empty for a new column) and
// hands back the definition rebuilt from the lines, under the keyword the definition had (or the
// one its caller gives for a new column). Values are split at commas outside quotes, and quotes
// and backslashes inside a value are escaped as the server writes them. Modal; no database work.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/AEdit.h"

#include "ui/CButton.h"

#include <vector>

class AMySqlSetEnumDlg : public ADialog
{
    DECLARE_DYNAMIC(AMySqlSetEnumDlg)
public:
    enum : UINT
    {
        IDD = 5234,
        kEditId = 1489,
        kHelpId = 17000,
        kEmptyText = 1357, // "<empty>"
    };

    explicit AMySqlSetEnumDlg(CWnd* pParent = nullptr);
    ~AMySqlSetEnumDlg() override;

    // The definition to edit; before DoModal.
    void SetValueList(const CString& text) { m_strValueList = text; }
    // The keyword written back when the definition has none before its "(" (a new column).
    void SetDefaultKeyword(const CString& keyword) { m_strDefaultKeyword = keyword; }
    // The definition: after IDOK the rebuilt one, else the one handed in.
    const CString& GetValueList() const { return m_strValueList; }

    // ---- The two conversions, without a window ----
    // The values of a definition, in order: split at the commas outside quotes, each unquoted
    // ('' and \' read as a quote, \\ as a backslash). A definition without values gives one empty
    // value.
    static std::vector<CString> ParseValues(const CString& definition);
    // The edit's text: one line per value, "<empty>" for an empty one, joined by CR LF.
    static CString ValuesToText(const std::vector<CString>& values);
    // The keyword in front of the definition's "(", trimmed; empty when there is none.
    static CString KeywordOf(const CString& definition);
    // keyword "(" 'v1','v2' ")" from the edit's lines: a line "<empty>" is an empty value, quotes
    // and backslashes inside a value are doubled.
    static CString BuildValueList(const CString& keyword, const CString& text);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strValueList;
    CString m_strDefaultKeyword;
    AEdit m_edit;
    CButton m_ok;
    CButton m_cancel;
};
