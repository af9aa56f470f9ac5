// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: APropertyPage, a tab of the Preferences sheet: the common frame (messages,
// initialisation and apply by template, help context, control helpers) and the General and Fonts
// and Colors tabs. The Editor, Templates and FTP Manager tabs are in APropertyPageEditor.cpp.
#include "Dialogs/APropertyPage.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Dialogs/Controls/CColorBtn.h"
#include "Dialogs/Controls/CFontCombo.h"
#include "Dialogs/Controls/CLBTabDemoPropSheet.h"
#include "Dialogs/Controls/CLabel.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/MacButtons/CMacRadioButton.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Registry/APreferenceStore.h"

#include "core/Diagnostics.h"
#include "ui/CButton.h"
#include "ui/CClientDC.h"
#include "ui/CFont.h"
#include "ui/CComboBox.h"
#include "ui/CEdit.h"
#include "ui/CPropertySheet.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(APropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(APropertyPage, CPropertyPage)
ON_BN_CLICKED(1090, OnInsertTabs)
ON_BN_CLICKED(1091, OnInsertSpaces)
ON_BN_CLICKED(1100, OnIndentNo)
ON_BN_CLICKED(1097, OnIndentAnsi)
ON_BN_CLICKED(1098, OnIndentGnu)
ON_BN_CLICKED(1104, OnEndOfLineAuto)
ON_BN_CLICKED(1101, OnEndOfLineDos)
ON_BN_CLICKED(1102, OnEndOfLineUnix)
ON_BN_CLICKED(1103, OnEndOfLineMac)
ON_BN_CLICKED(1000, OnSelectAll)
ON_BN_CLICKED(1085, OnUnselectAll)
ON_BN_CLICKED(1008, OnCheckChild)
ON_CBN_SELCHANGE(1630, OnTemplateKindChanged)
ON_BN_CLICKED(1394, OnNoRowColor)
ON_BN_CLICKED(1713, OnAutoSave)
ON_BN_CLICKED(1892, OnChooseDownloadFolder)
ON_BN_CLICKED(2008, OnClearWords)
END_MESSAGE_MAP()

namespace
{
// The colour buttons of the Fonts and Colors tab and the keys they show.
struct ColourKey
{
    UINT nID;
    CString APreferenceSettings::*pKey;
};
const ColourKey kColourKeys[] = {
    {1000, &APreferenceSettings::m_sComments},
    {1001, &APreferenceSettings::m_sKeywords},
    {1002, &APreferenceSettings::m_sStrings},
    {1003, &APreferenceSettings::m_sNumbers},
    {1004, &APreferenceSettings::m_sOperators},
    {1005, &APreferenceSettings::m_sPreprocessors},
    {1006, &APreferenceSettings::m_sRowColor},
    {1007, &APreferenceSettings::m_sMergeDifferenceColor},
    {1008, &APreferenceSettings::m_sMergeDifferenceSelectedColor},
};

// The check boxes of the General tab and their keys.
const ColourKey kGeneralFlags[] = {
    {279, &APreferenceSettings::m_sConnectAtStartup},
    {1008, &APreferenceSettings::m_sCheckChild},
    {1009, &APreferenceSettings::m_sShowCount},
    {1010, &APreferenceSettings::m_sExpandOnDoubleClick},
    {1011, &APreferenceSettings::m_sShowTimeInOutput},
    {1012, &APreferenceSettings::m_sExecuteDragDropSQL},
    {281, &APreferenceSettings::m_sWatchDog},
    {280, &APreferenceSettings::m_sSimulateToolbarBackground},
    {282, &APreferenceSettings::m_sDrawWindowsXPMenuStyle},
    {283, &APreferenceSettings::m_sCheckInternet},
    {285, &APreferenceSettings::m_sOnlyOneInstance},
    {284, &APreferenceSettings::m_sAlwaysMaximizedViews},
    {286, &APreferenceSettings::m_sOCI8},
    {287, &APreferenceSettings::m_sActivateTrace},
    {2031, &APreferenceSettings::m_sClonesSchema},
    {2030, &APreferenceSettings::m_sClonesConnection},
    {2032, &APreferenceSettings::m_sPrivateProjects},
};

// The font heights of the two height lists, in list order.
const char* const kFontHeights[] = {"8",  "9",  "10", "11", "12", "13", "14", "16",
                                    "18", "20", "22", "24", "26", "28", "30"};

// The colour of the performance warning under "Show count of depending childs": pure red.
constexpr COLORREF kWarningColour = 255;
} // namespace

int APropertyPage::HelpContextOf(UINT nTemplate)
{
    switch (nTemplate)
    {
    case kGeneral:
        return 31000;
    case kFontsAndColors:
        return 31100;
    case kEditor:
        return 31200;
    case kTemplates:
        return 31300;
    case kFtpManager:
        return 31400;
    default:
        return 0;
    }
}

APropertyPage::APropertyPage() : CPropertyPage(IDD), m_nTemplate(IDD) {}

APropertyPage::APropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CPropertyPage(nIDTemplate, nIDCaption), m_nTemplate(nIDTemplate)
{
}

APropertyPage::~APropertyPage() = default;

APreferenceStore* APropertyPage::GetStore()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetPreferenceStore() : nullptr;
}

void APropertyPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
}

BOOL APropertyPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    SOFT_ASSERT(GetStore() != nullptr, return TRUE);
    switch (m_nTemplate)
    {
    case kGeneral:
        InitGeneral();
        break;
    case kFontsAndColors:
        InitFontsAndColors();
        break;
    case kEditor:
        InitEditor();
        break;
    case kTemplates:
        InitTemplates();
        break;
    case kFtpManager:
        InitFtp();
        break;
    default:
        break;
    }
    return TRUE;
}

void APropertyPage::OnOK()
{
    APreferenceStore* pStore = GetStore();
    SOFT_ASSERT(pStore != nullptr, return );
    switch (m_nTemplate)
    {
    case kGeneral:
        ApplyGeneral();
        break;
    case kFontsAndColors:
        ApplyFontsAndColors();
        break;
    case kEditor:
        if (!ApplyEditor())
            return;
        break;
    case kTemplates:
        ApplyTemplates();
        break;
    case kFtpManager:
        ApplyFtp();
        break;
    default:
        break;
    }
    pStore->ApplyFontsToBars();
    CPropertyPage::OnOK();
}

BOOL APropertyPage::OnSetActive()
{
    if (auto* pSheet = dynamic_cast<CLBTabDemoPropSheet*>(GetSheet()))
        pSheet->m_nHelpId = HelpContextOf(m_nTemplate);
    return CPropertyPage::OnSetActive();
}

// ---- Control helpers ------------------------------------------------------------------------------

void APropertyPage::AttachCheckBox(UINT nID)
{
    auto pBox = std::make_unique<CMacCheckBox>();
    if (pBox->SubclassDlgItem(nID, this))
        m_buttons[nID] = std::move(pBox);
}

void APropertyPage::AttachRadioButton(UINT nID)
{
    auto pButton = std::make_unique<CMacRadioButton>();
    if (pButton->SubclassDlgItem(nID, this))
        m_buttons[nID] = std::move(pButton);
}

void APropertyPage::ShowFlag(UINT nID, const CString& value)
{
    CheckDlgButton(nID, value == "1" ? BST_CHECKED : BST_UNCHECKED);
}

CString APropertyPage::ReadFlag(UINT nID) const
{
    return IsDlgButtonChecked(nID) == BST_CHECKED ? "1" : "0";
}

int APropertyPage::SelectByPrefix(CComboBox& list, const CString& value, LPCTSTR pszFallBack)
{
    const int nCount = list.GetCount();
    const auto find = [&](const CString& prefix) -> int
    {
        for (int i = 0; i < nCount; ++i)
        {
            CString text;
            list.GetLBText(i, text);
            if (text.GetLength() >= prefix.GetLength() &&
                text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0)
                return i;
        }
        return -1;
    };
    int nIndex = find(value);
    if (nIndex < 0 && pszFallBack != nullptr)
        nIndex = find(pszFallBack);
    list.SetCurSel(nIndex);
    return nIndex;
}

BOOL APropertyPage::GetEditorFallBack(CString& strFace, CString& strHeight)
{
    LOGFONT lf;
    if (!AMainFrameServices::ChooseEditorFont(lf, strHeight, strFace))
        return FALSE;
    // The stored heights are cell heights (ascent and descent) in pixels.
    CFont font;
    CClientDC dc(this);
    TEXTMETRIC metrics{};
    if (font.CreateFontIndirect(&lf))
    {
        CFont* pOld = dc.SelectObject(&font);
        dc.GetTextMetrics(&metrics);
        dc.SelectObject(pOld);
    }
    strFace = lf.lfFaceName;
    strHeight.Format("%d", int(metrics.tmHeight > 0 ? metrics.tmHeight : -lf.lfHeight));
    return TRUE;
}

CString APropertyPage::SelectedText(CComboBox& list)
{
    // The box's own text: the chosen entry of a drop list, what stands in the field of an editable
    // box (typed there or picked; typing leaves the list's selection where it was).
    CString text;
    list.GetWindowText(text);
    return text;
}

// ---- General ---------------------------------------------------------------------------------------

void APropertyPage::InitGeneral()
{
    for (const ColourKey& flag : kGeneralFlags)
        AttachCheckBox(flag.nID);
    for (UINT nID : {1090u, 1091u, 1092u, 1333u})
        AttachRadioButton(nID);
    m_pDatabaseList = std::make_unique<OracleIconListBox>();
    m_pDatabaseList->SubclassDlgItem(1328, this);
    m_pWarning = std::make_unique<CLabel>();
    if (m_pWarning->SubclassDlgItem(1373, this))
        m_pWarning->SetTextColor(kWarningColour);

    GetStore()->GetSettings().CopyGeneralTo(m_settings);

    SetDlgItemText(1500, m_settings.m_sOracleDateFormat);
    AUtilBase().FillServerKindList(m_pDatabaseList.get(), TRUE);
    if (m_pDatabaseList->SelectItem(m_settings.m_sStartupDatabase) < 0)
        m_pDatabaseList->SelectItem(OracleIconListBox::GetNoneText());
    for (const ColourKey& flag : kGeneralFlags)
        ShowFlag(flag.nID, m_settings.*flag.pKey);
    CheckDlgButton(m_settings.m_sGetAllFields == "1" ? 1090 : 1091, BST_CHECKED);
    CheckDlgButton(m_settings.m_sProfileInMilliseconds == "1" ? 1092 : 1333, BST_CHECKED);
    FollowCheckChild();
}

void APropertyPage::FollowCheckChild()
{
    const BOOL bCheckChild = IsDlgButtonChecked(1008) == BST_CHECKED;
    if (!bCheckChild)
        CheckDlgButton(1009, BST_UNCHECKED);
    if (CWnd* pShowCount = GetDlgItem(1009))
        pShowCount->EnableWindow(bCheckChild);
}

void APropertyPage::OnCheckChild()
{
    if (m_nTemplate == kGeneral)
        FollowCheckChild();
}

void APropertyPage::ApplyGeneral()
{
    APreferenceStore* pStore = GetStore();
    const APreferenceSettings& stored = pStore->GetSettings();

    GetDlgItemText(1500, m_settings.m_sOracleDateFormat);
    m_settings.m_sStartupDatabase = m_pDatabaseList->GetSelectedText(FALSE);
    for (const ColourKey& flag : kGeneralFlags)
        m_settings.*flag.pKey = ReadFlag(flag.nID);
    m_settings.m_sGetAllFields = IsDlgButtonChecked(1091) == BST_CHECKED ? "0" : "1";
    m_settings.m_sProfileInMilliseconds = IsDlgButtonChecked(1092) == BST_CHECKED ? "1" : "0";

    CString trimmed = m_settings.m_sOracleDateFormat;
    trimmed.Trim(' ');
    if (trimmed.IsEmpty())
        m_settings.m_sOracleDateFormat = OracleIconListBox::GetNoneText();
    if (m_settings.m_sConnectAtStartup == "1" &&
        m_settings.m_sStartupDatabase == OracleIconListBox::GetNoneText())
    {
        AUtilBase().ShowInformationById(357);
        m_settings.m_sConnectAtStartup = "0";
    }
    if (m_settings.m_sSimulateToolbarBackground != stored.m_sSimulateToolbarBackground)
        AUtilBase().ShowInformationById(738);
    if (m_settings.m_sDrawWindowsXPMenuStyle != stored.m_sDrawWindowsXPMenuStyle)
        AUtilBase().ShowInformationById(740);

    pStore->GetSettings().CopyGeneralFrom(m_settings);
    pStore->SaveSettings();
}

// ---- Fonts and Colors -----------------------------------------------------------------------------

void APropertyPage::InitFontsAndColors()
{
    for (const ColourKey& colour : kColourKeys)
    {
        auto pButton = std::make_unique<CColorBtn>();
        if (pButton->SubclassDlgItem(colour.nID, this))
            m_colourButtons[colour.nID] = std::move(pButton);
    }
    AttachCheckBox(1394);
    m_pOutputFont = std::make_unique<CFontCombo>();
    m_pEditorFont = std::make_unique<CFontCombo>();
    m_pEditorFont->SetFixedPitchOnly(TRUE);
    for (auto [pCombo, nID] : {std::pair{m_pOutputFont.get(), 1122u}, std::pair{m_pEditorFont.get(), 1126u}})
        if (pCombo->SubclassDlgItem(nID, this))
            pCombo->FillFontList();
    for (UINT nID : {1123u, 1127u})
        if (auto* pHeights = static_cast<CComboBox*>(GetDlgItem(nID)))
            for (const char* pszHeight : kFontHeights)
                pHeights->AddString(pszHeight);

    GetStore()->GetSettings().CopyFontsAndColorsTo(m_settings);

    if (m_pOutputFont->GetSafeHwnd())
        SelectByPrefix(*m_pOutputFont, m_settings.m_sOutputWindowFontType, "Courier");
    // The editor's entries show the font the editors draw with.
    CString strEditorFace = m_settings.m_sEditorFontType;
    CString strEditorHeight = m_settings.m_sEditorFontHeight;
    const BOOL bFallBack = GetEditorFallBack(strEditorFace, strEditorHeight);
    if (m_pEditorFont->GetSafeHwnd())
        SelectByPrefix(*m_pEditorFont, strEditorFace, "Courier");
    if (auto* pHeights = static_cast<CComboBox*>(GetDlgItem(1123)))
        SelectByPrefix(*pHeights, m_settings.m_sOutputWindowFontHeight, "12");
    if (auto* pHeights = static_cast<CComboBox*>(GetDlgItem(1127)))
    {
        // The height of the desktop's font need not be one of the list's.
        if (bFallBack && pHeights->FindStringExact(-1, strEditorHeight) < 0)
        {
            int nAt = 0;
            for (CString text; nAt < pHeights->GetCount(); ++nAt)
            {
                pHeights->GetLBText(nAt, text);
                if (std::atoi(text) > std::atoi(strEditorHeight))
                    break;
            }
            pHeights->InsertString(nAt, strEditorHeight);
        }
        SelectByPrefix(*pHeights, strEditorHeight, "12");
    }
    for (const ColourKey& colour : kColourKeys)
        if (auto it = m_colourButtons.find(colour.nID); it != m_colourButtons.end())
            it->second->m_crCurrent = COLORREF(std::atol(m_settings.*colour.pKey));
    ShowFlag(1394, m_settings.m_sNoRowColor);
    OnNoRowColor();
}

void APropertyPage::OnNoRowColor()
{
    if (m_nTemplate != kFontsAndColors)
        return;
    if (CWnd* pRowColour = GetDlgItem(1006))
    {
        pRowColour->EnableWindow(IsDlgButtonChecked(1394) != BST_CHECKED);
        pRowColour->Invalidate();
    }
}

void APropertyPage::ApplyFontsAndColors()
{
    APreferenceStore* pStore = GetStore();
    if (m_pOutputFont->GetSafeHwnd())
        m_settings.m_sOutputWindowFontType = SelectedText(*m_pOutputFont);
    if (m_pEditorFont->GetSafeHwnd())
        m_settings.m_sEditorFontType = SelectedText(*m_pEditorFont);
    if (auto* pHeights = static_cast<CComboBox*>(GetDlgItem(1123)))
        m_settings.m_sOutputWindowFontHeight = SelectedText(*pHeights);
    if (auto* pHeights = static_cast<CComboBox*>(GetDlgItem(1127)))
        m_settings.m_sEditorFontHeight = SelectedText(*pHeights);
    for (const ColourKey& colour : kColourKeys)
        if (auto it = m_colourButtons.find(colour.nID); it != m_colourButtons.end())
            (m_settings.*colour.pKey).Format("%ld", long(it->second->m_crCurrent));
    m_settings.m_sNoRowColor = ReadFlag(1394);

    pStore->GetSettings().CopyFontsAndColorsFrom(m_settings);
    pStore->SaveSettings();
}
