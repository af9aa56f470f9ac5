// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: APropertiesEditorDlg, the editor properties dialog (see APropertiesEditorDlg.h).
#include "Dialogs/APropertiesEditorDlg.h"

#include "DBUtilities/Base/AUtilBase.h"

#include "ui/WinControls.h"

#include <cctype>

#include <cstdlib>

IMPLEMENT_DYNAMIC(APropertiesEditorDlg, ADialog)

BEGIN_MESSAGE_MAP(APropertiesEditorDlg, ADialog)
ON_BN_CLICKED(APropertiesEditorDlg::kAutoSaveId, OnAutoSave)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kIntervalMessage = 1728; // "Autosave in minutes value must be between 1 and 60"

CString numberText(long n)
{
    CString text;
    text.Format("%ld", n);
    return text;
}
} // namespace

APropertiesEditorDlg::APropertiesEditorDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    SetHelpContextId(kHelpId);
}

const DWORD* APropertiesEditorDlg::GetHelpIDs()
{
    static constexpr DWORD kHelpIds[] = {1714, 22001, 1715, 22002, 1716, 22003, 1717, 22004, 1718, 22005,
                                         1719, 22006, 1720, 22007, 1721, 22008, 2007, 22022, 1722, 22009,
                                         1723, 22010, 1724, 22011, 1725, 22012, 1726, 22013, 1727, 22014,
                                         1728, 22015, 1729, 22016, 1730, 22017, 1731, 22018, 2003, 22019,
                                         2004, 22020, 2005, 22021, 0,    0};
    return kHelpIds;
}

APropertiesEditorDlg::~APropertiesEditorDlg() = default;

long APropertiesEditorDlg::LeadingNumber(const CString& text)
{
    const char* p = text.GetString();
    while (*p == ' ' || *p == '\t')
        ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return 0;
    return std::strtol(p, nullptr, 10);
}

BOOL APropertiesEditorDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    CheckRadioButton(kInsertTabsId, kInsertSpacesId, m_bInsertTabs ? kInsertTabsId : kInsertSpacesId);
    SetDlgItemText(kTabSizeId, numberText(m_nTabSize));
    CheckDlgButton(kViewTabsId, m_bViewTabs ? BST_CHECKED : BST_UNCHECKED);
    const UINT nBracket = m_bBracketNo ? kBracketNoId : m_bBracketAnsi ? kBracketAnsiId : kBracketGnuId;
    CheckRadioButton(kBracketNoId, kBracketGnuId, nBracket);
    CheckDlgButton(kAutoIndentId, m_bAutoIndent ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kWordCompletionId, m_bWordCompletion ? BST_CHECKED : BST_UNCHECKED);
    UINT nLineEnd = kLineEndMacId;
    if (m_nLineEndStyle == -1)
        nLineEnd = kLineEndAutoId;
    else if (m_nLineEndStyle == 0)
        nLineEnd = kLineEndDosId;
    else if (m_nLineEndStyle == 1)
        nLineEnd = kLineEndUnixId;
    CheckRadioButton(kLineEndAutoId, kLineEndMacId, nLineEnd);
    if (m_bAutoSave)
    {
        CheckDlgButton(kAutoSaveId, BST_CHECKED);
        SetDlgItemText(kAutoSaveMinutesId, numberText(m_nAutoSaveMinutes));
    }
    OnAutoSave();
    CString none;
    none.LoadString(kNoneString);
    for (CString* pText : {&m_strSyntaxFile, &m_strExtension, &m_strDescription})
        if (pText->IsEmpty())
            *pText = none;
    SetDlgItemText(kSyntaxFileId, m_strSyntaxFile);
    SetDlgItemText(kExtensionId, m_strExtension);
    SetDlgItemText(kDescriptionId, m_strDescription);
    return TRUE;
}

void APropertiesEditorDlg::OnAutoSave()
{
    if (CWnd* pMinutes = GetDlgItem(kAutoSaveMinutesId))
        pMinutes->EnableWindow(IsDlgButtonChecked(kAutoSaveId) == BST_CHECKED);
}

void APropertiesEditorDlg::OnOK()
{
    CString text;
    GetDlgItemText(kAutoSaveMinutesId, text);
    const BOOL bAutoSave = IsDlgButtonChecked(kAutoSaveId) == BST_CHECKED;
    const long nMinutes = LeadingNumber(text);
    if (bAutoSave && (nMinutes < 1 || nMinutes > 60))
    {
        AUtilBase().ShowInformationById(kIntervalMessage);
        if (CWnd* pMinutes = GetDlgItem(kAutoSaveMinutesId))
            pMinutes->SetFocus();
        return;
    }
    m_bInsertTabs = IsDlgButtonChecked(kInsertTabsId) == BST_CHECKED;
    m_bInsertSpaces = IsDlgButtonChecked(kInsertSpacesId) == BST_CHECKED;
    GetDlgItemText(kTabSizeId, text);
    m_nTabSize = LeadingNumber(text);
    m_bViewTabs = IsDlgButtonChecked(kViewTabsId) == BST_CHECKED;
    m_bBracketNo = IsDlgButtonChecked(kBracketNoId) == BST_CHECKED;
    m_bBracketAnsi = IsDlgButtonChecked(kBracketAnsiId) == BST_CHECKED;
    m_bBracketGnu = IsDlgButtonChecked(kBracketGnuId) == BST_CHECKED;
    m_bAutoIndent = IsDlgButtonChecked(kAutoIndentId) == BST_CHECKED;
    m_bWordCompletion = IsDlgButtonChecked(kWordCompletionId) == BST_CHECKED;
    if (IsDlgButtonChecked(kLineEndAutoId) == BST_CHECKED)
        m_nLineEndStyle = -1;
    else if (IsDlgButtonChecked(kLineEndDosId) == BST_CHECKED)
        m_nLineEndStyle = 0;
    else if (IsDlgButtonChecked(kLineEndUnixId) == BST_CHECKED)
        m_nLineEndStyle = 1;
    else
        m_nLineEndStyle = 2;
    m_bAutoSave = bAutoSave;
    m_nAutoSaveMinutes = nMinutes;
    EndDialog(IDOK);
}
