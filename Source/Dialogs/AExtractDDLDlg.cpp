// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AExtractDDLDlg, the options of the DDL extraction (see AExtractDDLDlg.h).
#include "Dialogs/AExtractDDLDlg.h"

#include "Registry/ARegistry.h"

#include "Connection/AConnection.h"
#include "core/Registry.h"
#include "ui/DialogDataExchange.h"

#include <span>

namespace
{
struct OptionEntry
{
    UINT nControl;
    const char* pszValue;
    BOOL bDefault;
};
// In the order of AExtractDDLDlg::Option.
constexpr OptionEntry kOptions[AExtractDDLDlg::kOptionCount] = {
    {1394, "IDD_EXTRACT_DLG_DROPSQL", TRUE},
    {279, "IDD_EXTRACT_DLG_PREFIXSCHEMA", TRUE},
    {281, "IDD_EXTRACT_DLG_USECREATEREPLACE", TRUE},
    {1515, "IDD_EXTRACT_DLG_INCLUDECOMMENTS", TRUE},
    {1516, "IDD_EXTRACT_DLG_INCLUDETABLESPACE", FALSE},
    {1517, "IDD_EXTRACT_DLG_INCLUDESTORAGE", FALSE},
    {1518, "IDD_EXTRACT_DLG_INCLUDEGRANTS", TRUE},
    {1519, "IDD_EXTRACT_DLG_INCLUDECONSTRAINTS", FALSE},
    {1520, "IDD_EXTRACT_DLG_DISABLECONSTRAINTS", FALSE},
    {1521, "IDD_EXTRACT_DLG_INCLUDETRIGGER", FALSE},
    {1522, "IDD_EXTRACT_DLG_INCLUDEINDEX", FALSE},
};
// What a SAND Analytic Server connection has no use for.
constexpr int kNotForAnalytic[] = {AExtractDDLDlg::kIncludeTablespace, AExtractDDLDlg::kIncludeStorage,
                                   AExtractDDLDlg::kDisableConstraints, AExtractDDLDlg::kIncludeTriggers,
                                   AExtractDDLDlg::kIncludeIndexes};
// The options a server kind's extraction does not offer, one row per such kind; a kind without a
// row is offered them all.
struct KindOptions
{
    int nKind; // ADatabaseKind
    std::span<const int> notOffered;
};
constexpr KindOptions kKindOptions[] = {
    {DBKIND_ANALYTIC, kNotForAnalytic},
};
// The context help: the boxes in table order with 1401 to 1411.
constexpr DWORD kHelpIds[] = {1394, 1401, 279,  1402, 281,  1403, 1515, 1404, 1516, 1405, 1517, 1406,
                              1518, 1407, 1519, 1408, 1520, 1409, 1521, 1410, 1522, 1411, 0,    0};
} // namespace

IMPLEMENT_DYNAMIC(AExtractDDLDlg, ADialog)

BEGIN_MESSAGE_MAP(AExtractDDLDlg, ADialog)
ON_WM_DESTROY()
END_MESSAGE_MAP()

AExtractDDLDlg::AExtractDDLDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    SetHelpContextId(kHelpId);
}

AExtractDDLDlg::~AExtractDDLDlg() = default;

UINT AExtractDDLDlg::ControlOf(int nOption)
{
    return nOption >= 0 && nOption < kOptionCount ? kOptions[nOption].nControl : 0;
}

const char* AExtractDDLDlg::ValueNameOf(int nOption)
{
    return nOption >= 0 && nOption < kOptionCount ? kOptions[nOption].pszValue : "";
}

BOOL AExtractDDLDlg::IsOptionOn(int nOption) const
{
    if (nOption < 0 || nOption >= kOptionCount)
        return FALSE;
    if (m_boxes[nOption].GetSafeHwnd())
        return m_boxes[nOption].GetCheck() == BST_CHECKED;
    return m_bStates[nOption];
}

const DWORD* AExtractDDLDlg::GetHelpIDs()
{
    return kHelpIds;
}

void AExtractDDLDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    for (int i = 0; i < kOptionCount; ++i)
        DDX_Control(pDX, static_cast<int>(kOptions[i].nControl), m_boxes[i]);
}

BOOL AExtractDDLDlg::OnInitDialog()
{
    EnableTitleIcons(FALSE);
    ADialog::OnInitDialog();
    for (int i = 0; i < kOptionCount; ++i)
        m_boxes[i].SetCheck(kOptions[i].bDefault ? BST_CHECKED : BST_UNCHECKED);
    LoadOptions();
    // After the remembered states, so that they cannot switch these on again.
    for (const KindOptions& row : kKindOptions)
        if (row.nKind == m_nActiveKind)
            for (const int nOption : row.notOffered)
            {
                m_boxes[nOption].SetCheck(BST_UNCHECKED);
                m_boxes[nOption].EnableWindow(FALSE);
            }
    RestoreWindowPlacement();
    return TRUE;
}

void AExtractDDLDlg::LoadOptions()
{
    ARegistry registry;
    if (registry.Open(HKEY_LOCAL_MACHINE, kKey, KEY_READ) == nullptr)
        return;
    for (int i = 0; i < kOptionCount; ++i)
    {
        CString value;
        if (registry.ReadString(kOptions[i].pszValue, value))
            m_boxes[i].SetCheck(!value.IsEmpty() && value[0] == '1' ? BST_CHECKED : BST_UNCHECKED);
    }
    registry.Close();
}

void AExtractDDLDlg::SaveOptions()
{
    ARegistry registry;
    if (registry.Open(HKEY_LOCAL_MACHINE, kKey, KEY_WRITE) == nullptr &&
        registry.Create(HKEY_LOCAL_MACHINE, kKey, KEY_WRITE) == nullptr)
        return;
    for (int i = 0; i < kOptionCount; ++i)
        registry.WriteString(kOptions[i].pszValue, m_bStates[i] ? "1" : "0");
    registry.Close();
}

void AExtractDDLDlg::OnDestroy()
{
    // The states outlive the window: the caller reads them after DoModal.
    for (int i = 0; i < kOptionCount; ++i)
        m_bStates[i] = m_boxes[i].GetCheck() == BST_CHECKED;
    SaveOptions();
    ADialog::OnDestroy();
}
