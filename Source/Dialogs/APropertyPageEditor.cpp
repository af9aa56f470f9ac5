// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: APropertyPage, the Editor tab (source types, tabs, indentation, word completion
// with the count and clearing of the local "wc" table, line ends, autosave), the Templates tab
// (template folders per server kind) and the FTP Manager tab, with the folder chooser of their
// "..." buttons.
#include "Dialogs/APropertyPage.h"

#include "DBUtilities/Base/AUtilBase.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Kernel/ASQLEngineConnection.h"
#include "Kernel/ASQLEngineCursor.h"
#include "Registry/APreferenceStore.h"

#include "core/Diagnostics.h"
#include "ui/CButton.h"
#include "ui/CEdit.h"
#include "ui/CResourceManager.h"

#include <array>
#include <cstdlib>

namespace
{
struct FlagKey
{
    UINT nID;
    CString APreferenceSettings::*pKey;
};

// The 24 source-type check boxes, in key order.
const FlagKey kSourceTypes[] = {
    {1063, &APreferenceSettings::m_sASP},         {1064, &APreferenceSettings::m_sVisualBasic},
    {1065, &APreferenceSettings::m_sBatch},       {1066, &APreferenceSettings::m_sCPlusPlus},
    {1067, &APreferenceSettings::m_sAutocadDCL},  {1068, &APreferenceSettings::m_sFortran},
    {1069, &APreferenceSettings::m_sHTML},        {1070, &APreferenceSettings::m_sInstallShield},
    {1071, &APreferenceSettings::m_sJava},        {1086, &APreferenceSettings::m_sJSP},
    {1072, &APreferenceSettings::m_sAutocadLISP}, {1073, &APreferenceSettings::m_sPascal},
    {1074, &APreferenceSettings::m_sPerl},        {1075, &APreferenceSettings::m_sPHP},
    {1109, &APreferenceSettings::m_sPLSQL},       {1076, &APreferenceSettings::m_sPython},
    {1077, &APreferenceSettings::m_sResources},   {1078, &APreferenceSettings::m_sREXX},
    {1079, &APreferenceSettings::m_sSGML},        {1080, &APreferenceSettings::m_sShellScript},
    {1081, &APreferenceSettings::m_sSIOD},        {1082, &APreferenceSettings::m_sSQL},
    {1083, &APreferenceSettings::m_sTCL},         {1084, &APreferenceSettings::m_sTEX},
};

// The other check boxes of the Editor tab (the four compatibility boxes are shown disabled).
const FlagKey kEditorFlags[] = {
    {1096, &APreferenceSettings::m_sShowTabs},
    {1099, &APreferenceSettings::m_sAutoIndent},
    {1110, &APreferenceSettings::m_sWordCompletion},
    {1105, &APreferenceSettings::m_sWordWrapping},
    {1106, &APreferenceSettings::m_sShowSelectionMargin},
    {1107, &APreferenceSettings::m_sBackspaceAtStartOfLine},
    {1108, &APreferenceSettings::m_sSpaceBeforeLeftParanthese},
    {1713, &APreferenceSettings::m_sAutoSaveEditor},
};

const FlagKey kFtpFlags[] = {
    {1893, &APreferenceSettings::m_sFTP_ShowConnect},
    {1881, &APreferenceSettings::m_sFTP_SendKeepAlive},
    {1894, &APreferenceSettings::m_sFTP_DeleteConfirmation},
    {1889, &APreferenceSettings::m_sFTP_OnlyTrace},
    {1890, &APreferenceSettings::m_sFTP_RemoveFromQueue},
    {1891, &APreferenceSettings::m_sFTP_UsePASV},
};

const FlagKey kFtpTexts[] = {
    {1887, &APreferenceSettings::m_sFTP_EMail},
    {1886, &APreferenceSettings::m_sFTP_DownloadPath},
    {1882, &APreferenceSettings::m_sFTP_Retries},
    {1884, &APreferenceSettings::m_sFTP_RetryDelay},
    {1885, &APreferenceSettings::m_sFTP_ConnectionTimeout},
    {1888, &APreferenceSettings::m_sFTP_SimConnections},
};

// The radio buttons of the Editor tab's three groups, in key order.
const UINT kTabRadios[] = {1090, 1091};
const UINT kIndentRadios[] = {1100, 1097, 1098};
const UINT kEndOfLineRadios[] = {1104, 1101, 1102, 1103};

// The Templates tab's list rows and the members holding their folders.
struct TemplateKeys
{
    const char* pszRow;
    CString APreferenceSettings::*pPrivate;
    CString APreferenceSettings::*pTeam;
};
const TemplateKeys kTemplateKeys[] = {
    {"Oracle", &APreferenceSettings::m_sOraclePrivateTemplates, &APreferenceSettings::m_sOracleTeamTemplates},
    {"MySql", &APreferenceSettings::m_sMySQLPrivateTemplates, &APreferenceSettings::m_sMySQLTeamTemplates},
    {"Interbase", &APreferenceSettings::m_sInterbasePrivateTemplates,
     &APreferenceSettings::m_sInterbaseTeamTemplates},
    {"Birdstep(Velocis)", &APreferenceSettings::m_sVelocisPrivateTemplates,
     &APreferenceSettings::m_sVelocisTeamTemplates},
    {"PostgreSQL", &APreferenceSettings::m_sPostgreSQLPrivateTemplates,
     &APreferenceSettings::m_sPostgreSQLTeamTemplates},
    {"MSSQLServer", &APreferenceSettings::m_sMSSQLPrivateTemplates,
     &APreferenceSettings::m_sMSSQLTeamTemplates},
    {"DB2", &APreferenceSettings::m_sDB2PrivateTemplates, &APreferenceSettings::m_sDB2TeamTemplates},
    {"Ingres", &APreferenceSettings::m_sIngresPrivateTemplates, &APreferenceSettings::m_sIngresTeamTemplates},
    {"Sand Analytic Server", &APreferenceSettings::m_sAnalyticPrivateTemplates,
     &APreferenceSettings::m_sAnalyticTeamTemplates},
    {"Sand Searchable Archiver", &APreferenceSettings::m_sArchiverPrivateTemplates,
     &APreferenceSettings::m_sArchiverTeamTemplates},
    {"NORQ Server", &APreferenceSettings::m_sNORQPrivateTemplates,
     &APreferenceSettings::m_sNORQTeamTemplates},
};

// The template folder buttons and the icon they show.
constexpr UINT kFolderIcon = 5243;

// The number a text begins with, by the usual decimal rule: leading blanks skipped, an optional
// sign, then digits; 0 when there are none.
long LeadingNumber(const CString& text)
{
    return std::strtol(text.GetString(), nullptr, 10);
}
} // namespace

// ---- Editor ----------------------------------------------------------------------------------------

void APropertyPage::InitEditor()
{
    for (const FlagKey& flag : kSourceTypes)
        AttachCheckBox(flag.nID);
    for (const FlagKey& flag : kEditorFlags)
        AttachCheckBox(flag.nID);
    for (UINT nID : kTabRadios)
        AttachRadioButton(nID);
    for (UINT nID : kIndentRadios)
        AttachRadioButton(nID);
    for (UINT nID : kEndOfLineRadios)
        AttachRadioButton(nID);

    GetStore()->GetSettings().CopyEditorTo(m_settings);

    for (const FlagKey& flag : kSourceTypes)
        ShowFlag(flag.nID, m_settings.*flag.pKey);
    CheckDlgButton(m_settings.m_sInsertTabs == "1" ? 1090 : 1091, BST_CHECKED);
    UINT nIndent = 1098;
    if (m_settings.m_sIndentBracketsNo == "1")
        nIndent = 1100;
    else if (m_settings.m_sAnsiStyle == "1")
        nIndent = 1097;
    CheckDlgButton(nIndent, BST_CHECKED);
    UINT nEndOfLine = 1103;
    if (m_settings.m_sEndOfLineAuto == "1")
        nEndOfLine = 1104;
    else if (m_settings.m_sEndOfLineDOS == "1")
        nEndOfLine = 1101;
    else if (m_settings.m_sEndOfLineUNIX == "1")
        nEndOfLine = 1102;
    CheckDlgButton(nEndOfLine, BST_CHECKED);
    SetDlgItemText(1492, m_settings.m_sTabsSize);
    if (auto* pSize = static_cast<CEdit*>(GetDlgItem(1492)))
        pSize->SetLimitText(2);
    for (const FlagKey& flag : kEditorFlags)
        ShowFlag(flag.nID, m_settings.*flag.pKey);
    CountWords();
    SetDlgItemText(1712, m_settings.m_sAutoSaveMinutes);
    if (m_settings.m_sAutoSaveEditor != "1")
        if (CWnd* pMinutes = GetDlgItem(1712))
            pMinutes->EnableWindow(FALSE);
}

void APropertyPage::SetRadioKeys(CString* const* keys, int nCount, int nChosen)
{
    for (int i = 0; i < nCount; ++i)
        *keys[i] = i == nChosen ? "1" : "0";
}

void APropertyPage::OnInsertTabs()
{
    if (m_nTemplate != kEditor)
        return;
    CString* keys[] = {&m_settings.m_sInsertTabs, &m_settings.m_sInsertSpaces};
    SetRadioKeys(keys, 2, 0);
}

void APropertyPage::OnInsertSpaces()
{
    if (m_nTemplate != kEditor)
        return;
    CString* keys[] = {&m_settings.m_sInsertTabs, &m_settings.m_sInsertSpaces};
    SetRadioKeys(keys, 2, 1);
}

void APropertyPage::OnIndentNo()
{
    CString* keys[] = {&m_settings.m_sIndentBracketsNo, &m_settings.m_sAnsiStyle, &m_settings.m_sGnuStyle};
    if (m_nTemplate == kEditor)
        SetRadioKeys(keys, 3, 0);
}

void APropertyPage::OnIndentAnsi()
{
    CString* keys[] = {&m_settings.m_sIndentBracketsNo, &m_settings.m_sAnsiStyle, &m_settings.m_sGnuStyle};
    if (m_nTemplate == kEditor)
        SetRadioKeys(keys, 3, 1);
}

void APropertyPage::OnIndentGnu()
{
    CString* keys[] = {&m_settings.m_sIndentBracketsNo, &m_settings.m_sAnsiStyle, &m_settings.m_sGnuStyle};
    if (m_nTemplate == kEditor)
        SetRadioKeys(keys, 3, 2);
}

namespace
{
// The four keys of the "End of line" group, in the order of kEndOfLineRadios.
std::array<CString*, 4> EndOfLineKeys(APreferenceSettings& settings)
{
    return {&settings.m_sEndOfLineAuto, &settings.m_sEndOfLineDOS, &settings.m_sEndOfLineUNIX,
            &settings.m_sEndOfLineMAC};
}
} // namespace

void APropertyPage::OnEndOfLineAuto()
{
    if (m_nTemplate == kEditor)
        SetRadioKeys(EndOfLineKeys(m_settings).data(), 4, 0);
}

void APropertyPage::OnEndOfLineDos()
{
    if (m_nTemplate == kEditor)
        SetRadioKeys(EndOfLineKeys(m_settings).data(), 4, 1);
}

void APropertyPage::OnEndOfLineUnix()
{
    if (m_nTemplate == kEditor)
        SetRadioKeys(EndOfLineKeys(m_settings).data(), 4, 2);
}

void APropertyPage::OnEndOfLineMac()
{
    if (m_nTemplate == kEditor)
        SetRadioKeys(EndOfLineKeys(m_settings).data(), 4, 3);
}

void APropertyPage::OnSelectAll()
{
    if (m_nTemplate != kEditor)
        return;
    for (const FlagKey& flag : kSourceTypes)
    {
        CheckDlgButton(flag.nID, BST_CHECKED);
        m_settings.*flag.pKey = "1";
    }
}

void APropertyPage::OnUnselectAll()
{
    if (m_nTemplate != kEditor)
        return;
    for (const FlagKey& flag : kSourceTypes)
    {
        CheckDlgButton(flag.nID, BST_UNCHECKED);
        m_settings.*flag.pKey = "0";
    }
}

void APropertyPage::OnAutoSave()
{
    if (m_nTemplate != kEditor)
        return;
    if (CWnd* pMinutes = GetDlgItem(1712))
        pMinutes->EnableWindow(IsDlgButtonChecked(1713) == BST_CHECKED);
}

void APropertyPage::CountWords()
{
    ASQLEngineConnection connection;
    CString database = "wc";
    connection.connect(&database, 0);
    CString statement = "SELECT COUNT(*) FROM wc";
    CString count(' ', 4096);
    {
        ASQLEngineCursor cursor(&connection, &statement, TRUE);
        cursor.describeSelect(&connection, &count);
        if (cursor.execute(0) == 0)
            cursor.fetch();
        cursor.close();
    }
    SetDlgItemText(1489, count);
}

void APropertyPage::OnClearWords()
{
    if (m_nTemplate != kEditor)
        return;
    ASQLEngineConnection connection;
    CString database = "wc";
    connection.connect(&database, 0);
    CString statement = "DELETE FROM wc";
    {
        ASQLEngineCursor cursor(&connection, &statement, TRUE);
        if (cursor.execute(0) == 0)
            cursor.fetch();
        cursor.close();
    }
    CountWords();
}

BOOL APropertyPage::ApplyEditor()
{
    for (const FlagKey& flag : kSourceTypes)
        m_settings.*flag.pKey = ReadFlag(flag.nID);
    for (const FlagKey& flag : kEditorFlags)
        m_settings.*flag.pKey = ReadFlag(flag.nID);
    if (IsDlgButtonChecked(1090) == BST_CHECKED)
    {
        m_settings.m_sInsertTabs = "1";
        m_settings.m_sInsertSpaces = "0";
    }
    else if (IsDlgButtonChecked(1091) == BST_CHECKED)
    {
        m_settings.m_sInsertTabs = "0";
        m_settings.m_sInsertSpaces = "1";
    }
    GetDlgItemText(1492, m_settings.m_sTabsSize);
    CString* indentKeys[] = {&m_settings.m_sIndentBracketsNo, &m_settings.m_sAnsiStyle,
                             &m_settings.m_sGnuStyle};
    for (int i = 0; i < 3; ++i)
        if (IsDlgButtonChecked(kIndentRadios[i]) == BST_CHECKED)
            SetRadioKeys(indentKeys, 3, i);
    // With "Auto" checked the four keys stay as the clicks or the stored values left them.
    for (int i = 1; i < 4; ++i)
        if (IsDlgButtonChecked(kEndOfLineRadios[i]) == BST_CHECKED)
            SetRadioKeys(EndOfLineKeys(m_settings).data(), 4, i);
    GetDlgItemText(1712, m_settings.m_sAutoSaveMinutes);

    const long nSize = LeadingNumber(m_settings.m_sTabsSize);
    if (nSize < 1 || nSize > 10)
    {
        AUtilBase().ShowErrorById(1387);
        return FALSE;
    }
    const long nMinutes = LeadingNumber(m_settings.m_sAutoSaveMinutes);
    if (nMinutes < 1 || nMinutes > 60)
    {
        AUtilBase().ShowErrorById(1728);
        return FALSE;
    }
    APreferenceStore* pStore = GetStore();
    pStore->GetSettings().CopyEditorFrom(m_settings);
    pStore->SaveSettings();
    return TRUE;
}

// ---- Templates -------------------------------------------------------------------------------------

CString* APropertyPage::PrivateTemplatesOf(const CString& strKind)
{
    for (const TemplateKeys& keys : kTemplateKeys)
        if (strKind == keys.pszRow)
            return &(m_settings.*keys.pPrivate);
    return nullptr;
}

CString* APropertyPage::TeamTemplatesOf(const CString& strKind)
{
    for (const TemplateKeys& keys : kTemplateKeys)
        if (strKind == keys.pszRow)
            return &(m_settings.*keys.pTeam);
    return nullptr;
}

void APropertyPage::InitTemplates()
{
    m_pDatabaseList = std::make_unique<OracleIconListBox>();
    m_pDatabaseList->SubclassDlgItem(1630, this);
    AttachCheckBox(1856);

    GetStore()->GetSettings().CopyTemplatesTo(m_settings);

    AUtilBase().FillServerKindList(m_pDatabaseList.get(), TRUE);
    if (m_pDatabaseList->SelectItem(m_settings.m_sStartupDatabase) < 0)
        m_pDatabaseList->SelectItem(OracleIconListBox::GetNoneText());
    m_strTemplateKind = m_settings.m_sStartupDatabase;
    if (const CString* pPrivate = PrivateTemplatesOf(m_strTemplateKind))
    {
        SetDlgItemText(1489, *pPrivate);
        SetDlgItemText(1490, *TeamTemplatesOf(m_strTemplateKind));
    }
    ShowFlag(1856, m_settings.m_sTemplateAutoSwitch);
    for (UINT nID : {1631u, 1001u})
        if (auto* pButton = static_cast<CButton*>(GetDlgItem(nID)))
            pButton->SetIcon(AfxLoadIcon(kFolderIcon));
}

void APropertyPage::OnTemplateKindChanged()
{
    if (m_nTemplate != kTemplates || !m_pDatabaseList)
        return;
    const CString strSelected = m_pDatabaseList->GetSelectedText(FALSE);
    const BOOL bNone = strSelected == OracleIconListBox::GetNoneText();
    if (bNone)
    {
        SetDlgItemText(1489, "");
        SetDlgItemText(1490, "");
    }
    else
    {
        if (CString* pPrivate = PrivateTemplatesOf(m_strTemplateKind))
        {
            GetDlgItemText(1489, *pPrivate);
            GetDlgItemText(1490, *TeamTemplatesOf(m_strTemplateKind));
        }
        const CString* pPrivate = PrivateTemplatesOf(strSelected);
        const CString* pTeam = TeamTemplatesOf(strSelected);
        SetDlgItemText(1489, pPrivate ? *pPrivate : CString());
        SetDlgItemText(1490, pTeam ? *pTeam : CString());
    }
    for (UINT nID : {1489u, 1490u, 1631u, 1001u})
        if (CWnd* pControl = GetDlgItem(nID))
            pControl->EnableWindow(!bNone);
    m_strTemplateKind = strSelected;
}

void APropertyPage::ApplyTemplates()
{
    const CString strSelected = m_pDatabaseList ? m_pDatabaseList->GetSelectedText(FALSE) : CString();
    if (CString* pPrivate = PrivateTemplatesOf(strSelected))
    {
        GetDlgItemText(1489, *pPrivate);
        GetDlgItemText(1490, *TeamTemplatesOf(strSelected));
        m_settings.m_sTemplateAutoSwitch = ReadFlag(1856);
    }
    APreferenceStore* pStore = GetStore();
    pStore->GetSettings().CopyTemplatesFrom(m_settings);
    pStore->SaveSettings();
}

BOOL APropertyPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_nTemplate == kTemplates && HIWORD(wParam) == BN_CLICKED)
    {
        const UINT nID = LOWORD(wParam);
        if (nID == 1631 || nID == 1001)
        {
            ChooseFolder(nID == 1631 ? 1489 : 1490, 1417);
            return TRUE;
        }
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

void APropertyPage::ChooseFolder(UINT nEditID, UINT nTitleID)
{
    CString current;
    GetDlgItemText(nEditID, current);
    AUtilBase util;
    const CString initial = util.MakeAbsolutePath(current);
    CString title;
    title.LoadString(nTitleID);
    CString chosen;
    if (!util.ChooseFile(chosen, initial.IsEmpty() ? nullptr : initial.GetString(), title, 1416, TRUE))
        return;
    CString folder;
    CString name;
    util.SplitPath(chosen, &folder, &name, nullptr);
    // Confirming the default name chooses the folder that was open; confirming a file chooses the
    // file's folder. Either way the field gets a folder ending in "/".
    SetDlgItemText(nEditID, folder + "/");
}

// ---- FTP Manager -----------------------------------------------------------------------------------

void APropertyPage::InitFtp()
{
    for (const FlagKey& flag : kFtpFlags)
        AttachCheckBox(flag.nID);
    GetStore()->GetSettings().CopyFtpTo(m_settings);
    for (const FlagKey& text : kFtpTexts)
        SetDlgItemText(text.nID, m_settings.*text.pKey);
    for (const FlagKey& flag : kFtpFlags)
        ShowFlag(flag.nID, m_settings.*flag.pKey);
    if (auto* pButton = static_cast<CButton*>(GetDlgItem(1892)))
        pButton->SetIcon(AfxLoadIcon(kFolderIcon));
}

void APropertyPage::OnChooseDownloadFolder()
{
    if (m_nTemplate == kFtpManager)
        ChooseFolder(1886, 1721);
}

void APropertyPage::ApplyFtp()
{
    for (const FlagKey& text : kFtpTexts)
        GetDlgItemText(text.nID, m_settings.*text.pKey);
    for (const FlagKey& flag : kFtpFlags)
        m_settings.*flag.pKey = ReadFlag(flag.nID);
    APreferenceStore* pStore = GetStore();
    pStore->GetSettings().CopyFtpFrom(m_settings);
    pStore->SaveSettings();
}
