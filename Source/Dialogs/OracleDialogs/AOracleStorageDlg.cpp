// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleStorageDlg, the storage clause page (see AOracleStorageDlg.h).
#include "Dialogs/OracleDialogs/AOracleStorageDlg.h"

#include "DBUtilities/AOracleStorageData.h"
#include "Frames/ATabFrm.h"
#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/OracleDialogs/AOraclePrimaryKeySql.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AOracleStorageDlg;

// Edits the storage clause of an object whose record belongs to the form on the frame's first tab.
// OnInitialUpdate fills the unit lists and calls bind, which fetches that record and shows it;
// from then on the change handlers write each edit straight into it and raise its change flags.
// Until bind has found a record m_pData is null and the handlers return at once, so notices that
// arrive earlier change nothing. SaveObject passes the work to the first form, which holds the
// data.
const DWORD kHelpIds[] = {1489,  13001, 1573,  13002, 1490,  13003, 1574,  13004, 1491,  13005, 1575,
                          13006, 1492,  13007, 1576,  13008, 1577,  13009, 1493,  13010, 1530,  13011,
                          279,   13012, 1494,  13013, 1531,  13014, 1495,  13015, 1532,  13016, 1496,
                          13017, 1533,  13018, 1572,  13019, 1394,  13020, 0,     0};

// The tablespaces of the login of the active node.
CString tablespaceLookup(const AControlBindingRow::Context&)
{
    return AOracleUtil().GetTablespaceSelect(nullptr);
}

// The record's field of each edit, its change flag and the flags a text of "0" clears.
using Field = CString AOracleStorageData::*;
using Flag = BOOL AOracleStorageData::*;
// Pointers to members let one handler serve all the edits: they name fields of the record type and
// are applied to m_pData when needed. The value and changed members are used without a test, so
// each row must set both.
struct TextField
{
    int nControlId;
    Field value;
    Flag changed;
    Flag zeroClears1, zeroClears2; // null: none
};
// Where a row names its own change flag again as a zero flag, a text of "0" ends with that flag
// FALSE. INI_TRANS and MAX_EXTENTS have no zero flag, so there "0" is a change like any other.
const TextField kTextFields[] = {
    {Dlg::IDC_PCT_FREE, &AOracleStorageData::pctFree, &AOracleStorageData::bPctFreeChanged,
     &AOracleStorageData::bPctFreeChanged, nullptr},
    {Dlg::IDC_INI_TRANS, &AOracleStorageData::iniTrans, &AOracleStorageData::bIniTransChanged, nullptr,
     nullptr},
    {Dlg::IDC_MAX_TRANS, &AOracleStorageData::maxTrans, &AOracleStorageData::bMaxTransChanged,
     &AOracleStorageData::bMaxTransChanged, nullptr},
    {Dlg::IDC_INITIAL, &AOracleStorageData::initial, &AOracleStorageData::bInitialChanged,
     &AOracleStorageData::bInitialChanged, &AOracleStorageData::bInitialUnitChanged},
    {Dlg::IDC_NEXT, &AOracleStorageData::next, &AOracleStorageData::bNextChanged,
     &AOracleStorageData::bNextChanged, &AOracleStorageData::bNextUnitChanged},
    {Dlg::IDC_PCT_INCREASE, &AOracleStorageData::pctIncrease, &AOracleStorageData::bPctIncreaseChanged,
     &AOracleStorageData::bPctIncreaseChanged, nullptr},
    {Dlg::IDC_MIN_EXTENTS, &AOracleStorageData::minExtents, &AOracleStorageData::bMinExtentsChanged,
     &AOracleStorageData::bMinExtentsChanged, nullptr},
    {Dlg::IDC_MAX_EXTENTS, &AOracleStorageData::maxExtents, &AOracleStorageData::bMaxExtentsChanged, nullptr,
     nullptr},
};

// clang-format off
// The tablespace, then the spin edits with their ranges, steps and defaults; none is filled by the
// SELECT (the page shows the first form's record). The spin rows keep the tablespace's picture.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_TABLESPACE, .picture = 64, .lookupHook = tablespaceLookup},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_PCT_FREE, .spin = 1573, .rangeMax = 99, .rangeStep = 10,
     .picture = 64, .initial = "10"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_INI_TRANS, .spin = 1574, .rangeMin = 2, .rangeMax = 255,
     .rangeStep = 1, .picture = 64, .initial = "2"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_MAX_TRANS, .spin = 1575, .rangeMax = 255, .rangeStep = 1,
     .picture = 64, .initial = "255"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_INITIAL, .spin = 1576, .rangeMax = 999999, .rangeStep = 100,
     .picture = 64, .initial = "0"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_NEXT, .spin = 1530, .rangeMax = 999999, .rangeStep = 100,
     .picture = 64, .initial = "0"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_PCT_INCREASE, .spin = 1531, .rangeMax = 99, .rangeStep = 10,
     .picture = 64, .initial = "0"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_MIN_EXTENTS, .spin = 1532, .rangeMax = 999999, .rangeStep = 100,
     .picture = 64, .initial = "0"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_MAX_EXTENTS, .spin = 1533, .rangeMax = 999999, .rangeStep = 100,
     .picture = 64, .initial = "0"},
};

const AFormView::FormRow kForm = {
    .templateId = 30008, .helpId = 13000, .helpIds = kHelpIds, .syntax = 2,
    .select = AOraclePrimaryKeySql::BuildStoragePageSelectSQL, .bindings = kBindings};
// clang-format on
} // namespace

IMPLEMENT_DYNCREATE(AOracleStorageDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleStorageDlg, AFormView)
ON_CBN_SELCHANGE(AOracleStorageDlg::IDC_TABLESPACE, OnTablespaceChanged)
ON_CONTROL_RANGE(EN_CHANGE, AOracleStorageDlg::IDC_PCT_FREE, AOracleStorageDlg::IDC_MAX_EXTENTS,
                 OnTextChanged)
ON_CBN_SELCHANGE(AOracleStorageDlg::IDC_INITIAL_UNIT, OnInitialUnitChanged)
ON_CBN_SELCHANGE(AOracleStorageDlg::IDC_NEXT_UNIT, OnNextUnitChanged)
ON_BN_CLICKED(AOracleStorageDlg::IDC_UNLIMITED, OnUnlimitedClicked)
END_MESSAGE_MAP()

AOracleStorageDlg::AOracleStorageDlg() : AFormView(kForm) {}

void AOracleStorageDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TABLESPACE, m_tablespaceCombo);
    DDX_Control(pDX, IDC_INITIAL_UNIT, m_initialUnitCombo);
    DDX_Control(pDX, IDC_NEXT_UNIT, m_nextUnitCombo);
    DDX_Control(pDX, IDC_UNLIMITED, m_unlimitedCheck);
}

void AOracleStorageDlg::OnInitialUpdate()
{
    AFormView::OnInitialUpdate();
    // Entries are added only to an empty list, so a second initial update does not double them.
    // SetCurSel sends no selection notice, so this default never reaches the record.
    for (CComboBox* pCombo : {&m_initialUnitCombo, &m_nextUnitCombo})
    {
        // The units of the dialog's initial data; not bound.
        if (pCombo->GetSafeHwnd() && pCombo->GetCount() == 0)
        {
            pCombo->AddString("KB");
            pCombo->AddString("MB");
            pCombo->SetCurSel(0);
        }
    }
    // Comes last, because selectUnit can only pick units that are already in the lists.
    bind();
}

// Null when the page is not inside an ATabFrm or its first tab holds another kind of view; callers
// must check.
AFormView* AOracleStorageDlg::firstForm() const
{
    auto* pFrame = dynamic_cast<ATabFrm*>(GetParentFrame());
    return pFrame ? dynamic_cast<AFormView*>(pFrame->GetTabView(0)) : nullptr;
}

void AOracleStorageDlg::SaveObject()
{
    AFormView* pForm = firstForm();
    // The test against this prevents endless recursion if the page is itself the first tab.
    if (pForm && pForm != this)
        pForm->SaveObject();
}

void AOracleStorageDlg::bind()
{
    AFormView* pForm = firstForm();
    // The cast is unchecked, so the first form's GetStorageData has to return an
    // AOracleStorageData.
    auto* pData =
        pForm && pForm != this ? static_cast<AOracleStorageData*>(pForm->GetStorageData()) : nullptr;
    if (!pData)
        return;
    // Set before the texts below, whose change notices need the record. The page works on the
    // first form's own object, not on a copy.
    m_pData = pData;
    // Starting at -1 searches the whole list. Setting the selection by message raises no
    // CBN_SELCHANGE, so showing the tablespace does not mark it changed.
    const int nTablespace = static_cast<int>(
        m_tablespaceCombo.SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                      reinterpret_cast<LPARAM>(pData->tablespace.GetString())));
    if (!pData->tablespace.IsEmpty() && nTablespace >= 0)
        m_tablespaceCombo.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nTablespace));
    // Each text set runs its handler, which finds the value it already has; only the zero rule
    // clears the flags of the fields whose value is "0".
    for (const TextField& field : kTextFields)
    {
        const CString value = pData->*field.value; // the handler may write the record while the text is set
        if (CWnd* pEdit = GetDlgItem(field.nControlId))
            pEdit->SetWindowText(value);
    }
    // SetCheck sends no click notice, so OnUnlimitedClicked does not run and the edit has to be
    // disabled here.
    if (pData->maxExtents == kUnlimitedExtents)
    {
        m_unlimitedCheck.SetCheck(BST_CHECKED);
        if (CWnd* pEdit = GetDlgItem(IDC_MAX_EXTENTS))
            pEdit->EnableWindow(FALSE);
    }
    selectUnit(m_initialUnitCombo, pData->initialUnit);
    selectUnit(m_nextUnitCombo, pData->nextUnit);
}

void AOracleStorageDlg::selectUnit(CComboBox& combo, const CString& unit)
{
    // Without this test an empty unit would match the first entry, as every text begins with an
    // empty one.
    if (unit.IsEmpty())
        return;
    for (int i = 0; i < combo.GetCount(); ++i)
    {
        CString entry;
        combo.GetLBText(i, entry);
        // The unit may be a shortened form in either case: "m" passes over "KB" and selects "MB".
        // If nothing matches, the current selection stays.
        if (entry.GetLength() >= unit.GetLength() && entry.Left(unit.GetLength()).CompareNoCase(unit) == 0)
        {
            combo.SetCurSel(i);
            return;
        }
    }
}

// Moves the edit's text into the record. Going from "10" to "20" sets the change flag and bInUse
// and stores "20"; a text equal to the stored value sets nothing.
void AOracleStorageDlg::takeText(int nControlId, CString& value, BOOL& bChanged, BOOL* pZeroClears1,
                                 BOOL* pZeroClears2)
{
    if (!m_pData)
        return;
    CString current;
    if (CWnd* pEdit = GetDlgItem(nControlId))
        pEdit->GetWindowText(current);
    if (current != value)
    {
        bChanged = TRUE;
        m_pData->bInUse = TRUE;
        value = current;
    }
    // Runs after the comparison so that it has the last word: for PCT_FREE, going from "10" to "0"
    // stores "0" and raises the flag, then clears it again, while bInUse stays TRUE.
    if (current == "0")
    {
        if (pZeroClears1)
            *pZeroClears1 = FALSE;
        if (pZeroClears2)
            *pZeroClears2 = FALSE;
    }
}

void AOracleStorageDlg::takeUnit(CComboBox& combo, CString& unit, BOOL& bChanged)
{
    if (!m_pData)
        return;
    const int nIndex = combo.GetCurSel();
    // With no selection this stays empty, and a unit held in the record is then replaced by an
    // empty one.
    CString current;
    if (nIndex >= 0)
        combo.GetLBText(nIndex, current);
    if (current != unit)
    {
        bChanged = TRUE;
        m_pData->bInUse = TRUE;
        unit = current;
    }
}

void AOracleStorageDlg::OnTablespaceChanged()
{
    if (!m_pData)
        return;
    // A copy: the combo box hands out one shared string.
    CString name = m_tablespaceCombo.GetSelectedText(TRUE);
    // The list's entry for no tablespace is kept in the record as an empty name, so it has to be
    // converted before the comparison.
    if (name == OracleIconListBox::GetNoneText())
        name.Empty();
    if (name != m_pData->tablespace)
    {
        m_pData->bTablespaceChanged = TRUE;
        m_pData->bInUse = TRUE;
        m_pData->tablespace = name;
    }
}

void AOracleStorageDlg::OnTextChanged(UINT nControlId)
{
    if (!m_pData)
        return;
    // The message map sends a whole range of control numbers here; one without a row in the table
    // is ignored.
    for (const TextField& field : kTextFields)
        if (field.nControlId == static_cast<int>(nControlId))
        {
            // A null pointer to member must not be applied to the record, so it is turned into a
            // plain null pointer, which takeText skips.
            takeText(field.nControlId, m_pData->*field.value, m_pData->*field.changed,
                     field.zeroClears1 ? &(m_pData->*field.zeroClears1) : nullptr,
                     field.zeroClears2 ? &(m_pData->*field.zeroClears2) : nullptr);
            return;
        }
}

void AOracleStorageDlg::OnInitialUnitChanged()
{
    if (!m_pData)
        return;
    // The unit goes first, because the size may cancel its flag. With a size of "0", changing KB
    // to MB stores "MB" and sets bInitialUnitChanged, then OnTextChanged clears it together with
    // bInitialChanged.
    takeUnit(m_initialUnitCombo, m_pData->initialUnit, m_pData->bInitialUnitChanged);
    OnTextChanged(IDC_INITIAL);
}

void AOracleStorageDlg::OnNextUnitChanged()
{
    if (!m_pData)
        return;
    // The same order as for the initial size: a next size of "0" clears the unit flag just set.
    takeUnit(m_nextUnitCombo, m_pData->nextUnit, m_pData->bNextUnitChanged);
    OnTextChanged(IDC_NEXT);
}

void AOracleStorageDlg::OnUnlimitedClicked()
{
    if (!m_pData)
        return;
    const BOOL bChecked = m_unlimitedCheck.GetCheckState() == BST_CHECKED;
    // Compares plain numbers, so bUnlimited has to hold TRUE or FALSE and no other non-zero value.
    if (bChecked != m_pData->bUnlimited)
    {
        m_pData->bUnlimitedChanged = TRUE;
        // The check box and the edit describe the same limit, so a click marks the maximum as
        // changed too, although its text stays as it was.
        m_pData->bMaxExtentsChanged = TRUE;
        m_pData->bInUse = TRUE;
    }
    m_pData->bUnlimited = bChecked;
    // While the box is checked the number cannot be edited; clearing it opens the edit again with
    // its former text.
    if (CWnd* pEdit = GetDlgItem(IDC_MAX_EXTENTS))
        pEdit->EnableWindow(!bChecked);
}
