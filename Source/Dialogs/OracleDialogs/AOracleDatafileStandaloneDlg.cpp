// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleDatafileStandaloneDlg (see AOracleDatafileStandaloneDlg.h).
#include "Dialogs/OracleDialogs/AOracleDatafileStandaloneDlg.h"

#include "Dialogs/OracleDialogs/AOracleDatafileClass.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr int kTablespaceImage = 64;

// Number pairs closed by 0, 0. Entries must be added or removed as whole pairs, or every later
// pair shifts.
const DWORD kHelpIds[] = {30006, 4000, 1489, 4001, 1579, 4002, 1580, 4003, 1581, 4004, 1582, 4005,
                          1583,  4006, 1584, 4007, 1585, 4008, 1586, 4009, 1590, 4010, 1587, 4011,
                          1588,  4012, 1589, 4013, 1591, 4014, 1592, 4015, 1593, 4016, 0,    0};

// Fills the combo box only while it is empty, so a second call adds no duplicates. The search from
// -1 starts at the first entry; a unit that matches none leaves the selection as it was.
void selectUnit(CWnd* pCombo, const CString& unit)
{
    if (pCombo->SendMessage(CB_GETCOUNT) == 0)
        for (const char* pszUnit : {"KB", "MB"})
            pCombo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pszUnit));
    pCombo->SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(unit.GetString()));
}
} // namespace

BEGIN_MESSAGE_MAP(AOracleDatafileStandaloneDlg, ADialog)
ON_BN_CLICKED(AOracleDatafileStandaloneDlg::IDC_UNLIMITED, OnUnlimitedClicked)
ON_BN_CLICKED(AOracleDatafileStandaloneDlg::IDC_AUTOEXTEND, OnAutoextendClicked)
END_MESSAGE_MAP()

AOracleDatafileStandaloneDlg::AOracleDatafileStandaloneDlg(CWnd* pParent) : ADialog(IDD, pParent) {}

AOracleDatafileStandaloneDlg::~AOracleDatafileStandaloneDlg() = default;

const DWORD* AOracleDatafileStandaloneDlg::GetHelpIDs()
{
    return kHelpIds;
}

// Only attaches the control members and moves no values: fillControls writes the record into the
// controls and OnOK reads it back. A new setting therefore has to be added in both of those.
void AOracleDatafileStandaloneDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TABLESPACE, m_tablespaceCombo);
    DDX_Control(pDX, IDC_REUSE, m_reuse);
    DDX_Control(pDX, IDC_AUTOEXTEND, m_autoextend);
    DDX_Control(pDX, IDC_UNLIMITED, m_unlimited);
    DDX_Control(pDX, IDC_ONLINE, m_online);
    DDX_Control(pDX, IDC_OFFLINE, m_offline);
    DDX_Control(pDX, IDC_RECOVERY, m_recoveryLabel);
}

// Without a record the controls stay unfilled, and OnOK then just closes the dialog.
BOOL AOracleDatafileStandaloneDlg::OnInitDialog()
{
    // Has to come first: the base's initialization runs the data exchange that attaches
    // m_tablespaceCombo and m_recoveryLabel, which fillControls uses.
    ADialog::OnInitDialog();
    SetHelpContextId(kHelpId);
    if (!m_pRecord)
        return TRUE;
    // Taken before the user can edit anything, so that OnOK has a file name to compare with. A
    // record opened earlier keeps its first snapshot.
    m_pRecord->TakeSnapshot();
    fillControls();
    // Has to follow fillControls, which sets the state of the reuse box from bNew and would
    // override this. The disabled status buttons keep their checks, and OnOK still reads them.
    if (!m_bExisting)
    {
        GetDlgItem(IDC_REUSE)->EnableWindow(TRUE);
        GetDlgItem(IDC_ONLINE)->EnableWindow(FALSE);
        GetDlgItem(IDC_OFFLINE)->EnableWindow(FALSE);
    }
    return TRUE;
}

void AOracleDatafileStandaloneDlg::fillControls()
{
    const auto& c = m_pRecord->current;
    // The ranges first, so that the texts set below stand whatever the spins make of them.
    const struct
    {
        int nSpin, nMax, nStep;
    } spins[] = {{IDC_MAX_SIZE_SPIN, 2147483645, 100},
                 {IDC_NEXT_SPIN, 99999999, 100},
                 {IDC_FILE_SIZE_SPIN, 99999999, 100}};
    for (const auto& spin : spins)
        if (CWnd* pSpin = GetDlgItem(spin.nSpin))
        {
            // The lower bound is 1. The largest upper bound, 2147483645, still fits the signed
            // 32-bit range of the message.
            pSpin->SendMessage(UDM_SETRANGE32, 1, spin.nMax);
            // A single entry starting at 0 seconds: the step is 100 from the first click and does
            // not grow while the button is held.
            UDACCEL accel = {0, static_cast<UINT>(spin.nStep)};
            pSpin->SendMessage(UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
        }
    // The record's own tablespace is the single entry added, and the list is locked. It must still
    // be selected, because OnOK reads the tablespace back from the selection.
    m_tablespaceCombo.AddItem(kTablespaceImage, c.tablespace);
    m_tablespaceCombo.SelectItem(c.tablespace);
    m_tablespaceCombo.EnableWindow(FALSE);
    SetDlgItemText(IDC_FILE_NAME, c.fileName);
    SetDlgItemText(IDC_FILE_SIZE, c.size);
    SetDlgItemText(IDC_NEXT, c.next);
    SetDlgItemText(IDC_MAX_SIZE, c.maxSize);
    selectUnit(GetDlgItem(IDC_FILE_SIZE_UNIT), c.sizeUnit);
    selectUnit(GetDlgItem(IDC_NEXT_UNIT), c.nextUnit);
    selectUnit(GetDlgItem(IDC_MAX_SIZE_UNIT), c.maxUnit);
    CheckDlgButton(IDC_REUSE, c.bReuse ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(IDC_REUSE)->EnableWindow(c.bNew);
    CheckDlgButton(IDC_OFFLINE, c.bOffline ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ONLINE, c.bOnline ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_AUTOEXTEND, c.bAutoextend ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_UNLIMITED, c.bUnlimited ? BST_CHECKED : BST_UNCHECKED);
    // Both rules read the check boxes, so they run after the checks are set. autoextendRule goes
    // last because it has the final say: with autoextend off and unlimited unchecked, maxSizeRule
    // enables the maximum size fields and autoextendRule disables them again.
    maxSizeRule();
    autoextendRule();
    // A file needing recovery cannot be switched online here; the offline button is left as it is.
    if (m_pRecord->bNeedsRecovery)
    {
        GetDlgItem(IDC_ONLINE)->EnableWindow(FALSE);
        CString text;
        text.LoadString(kRecoveryText);
        m_recoveryLabel.SetText(text).SetTextColor(RGB(255, 0, 0)).SetSunken(TRUE).SetBorder(TRUE);
    }
}

// Looks at the unlimited box alone. That is enough for a click on it, since autoextendRule keeps
// the box disabled while autoextend is off.
void AOracleDatafileStandaloneDlg::maxSizeRule()
{
    const BOOL bLimited = IsDlgButtonChecked(IDC_UNLIMITED) != BST_CHECKED;
    for (int nId : {IDC_MAX_SIZE, IDC_MAX_SIZE_SPIN, IDC_MAX_SIZE_UNIT})
        GetDlgItem(nId)->EnableWindow(bLimited);
}

void AOracleDatafileStandaloneDlg::autoextendRule()
{
    const BOOL bAutoextend = IsDlgButtonChecked(IDC_AUTOEXTEND) == BST_CHECKED;
    for (int nId : {IDC_NEXT, IDC_NEXT_UNIT, IDC_NEXT_SPIN, IDC_UNLIMITED})
        GetDlgItem(nId)->EnableWindow(bAutoextend);
    // The maximum size needs both conditions: autoextend on and unlimited off. Disabling clears
    // nothing, so typed values and the unlimited check return when autoextend is switched on
    // again.
    const BOOL bMax = bAutoextend && IsDlgButtonChecked(IDC_UNLIMITED) != BST_CHECKED;
    for (int nId : {IDC_MAX_SIZE, IDC_MAX_SIZE_UNIT, IDC_MAX_SIZE_SPIN})
        GetDlgItem(nId)->EnableWindow(bMax);
}

void AOracleDatafileStandaloneDlg::OnUnlimitedClicked()
{
    maxSizeRule();
}

void AOracleDatafileStandaloneDlg::OnAutoextendClicked()
{
    autoextendRule();
}

// Writes the controls back into the record's current settings, disabled ones included, and leaves
// the snapshot alone. The texts are taken as typed, without a check of number or range. Until this
// runs the edits exist only in the controls, so cancelling leaves current untouched.
void AOracleDatafileStandaloneDlg::OnOK()
{
    if (m_pRecord)
    {
        auto& c = m_pRecord->current;
        c.bUnlimited = IsDlgButtonChecked(IDC_UNLIMITED) == BST_CHECKED;
        c.bReuse = IsDlgButtonChecked(IDC_REUSE) == BST_CHECKED;
        c.bOnline = IsDlgButtonChecked(IDC_ONLINE) == BST_CHECKED;
        c.bOffline = IsDlgButtonChecked(IDC_OFFLINE) == BST_CHECKED;
        c.bAutoextend = IsDlgButtonChecked(IDC_AUTOEXTEND) == BST_CHECKED;
        c.tablespace = m_tablespaceCombo.GetSelectedItemText();
        // A drop-down list's text is its selected entry.
        GetDlgItemText(IDC_FILE_SIZE_UNIT, c.sizeUnit);
        GetDlgItemText(IDC_NEXT_UNIT, c.nextUnit);
        GetDlgItemText(IDC_MAX_SIZE_UNIT, c.maxUnit);
        GetDlgItemText(IDC_MAX_SIZE, c.maxSize);
        GetDlgItemText(IDC_NEXT, c.next);
        GetDlgItemText(IDC_FILE_SIZE, c.size);
        GetDlgItemText(IDC_FILE_NAME, c.fileName);
        // The mark stays once set, even when the old name is typed again.
        if (m_pRecord->IsNameChanged())
            c.bNameChanged = TRUE;
    }
    CDialog::OnOK();
}
