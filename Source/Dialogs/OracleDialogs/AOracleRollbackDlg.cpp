// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleRollbackDlg, the rollback segment form (see
// AOracleRollbackDlg.h).
#include "Dialogs/OracleDialogs/AOracleRollbackDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "Forms/ADialogController.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AOracleRollbackDlg;
using Sql = AOracleRollbackSql;

constexpr int kRollbackImage = 66;
constexpr int kTablespaceImage = 64;
// The place of max_extents in kSelect, counted from 1. The binding row of the maximum and the
// search in ControlsFilled share it, so a column inserted earlier in the SELECT shifts this number
// along with the column numbers of the later rows.
constexpr int kMaxExtentsColumn = 7;
constexpr const char* kNameLookup = "SELECT segment_name FROM sys.dba_rollback_segs order by segment_name";
constexpr const char* kTablespaceLookup =
    "SELECT tablespace_name FROM sys.dba_tablespaces order by tablespace_name";
// The ":1" takes the text of the control named in the row's dependents, here the segment name. The
// division gives kilobytes, the unit ControlsFilled selects: 4194304 bytes come back as 4096.
constexpr const char* kOptimalLookup =
    "SELECT v.optsize/1024 FROM v$rollstat v, v$rollname n WHERE n.usn = v.usn AND n.name = ':1'";

// Pairs of a control id and its help topic, ended by a pair of zeros: 1547 (IDC_NAME) goes with
// 5001. A new control needs its pair before the zeros.
const DWORD kHelpIds[] = {1547, 5001, 1548, 5002, 1549, 5003, 1550, 5004, 1394, 5005, 1551, 5006, 1552, 5007,
                          1553, 5008, 1554, 5009, 1555, 5010, 1556, 5011, 1557, 5012, 1558, 5013, 1559, 5014,
                          1560, 5015, 1561, 5016, 1562, 5017, 1563, 5018, 1595, 5019, 0,    0};

// The selected entry of a drop-down list.
CString selectedText(CWnd* pCombo)
{
    if (!pCombo)
        return CString();
    // With nothing selected the combo answers CB_ERR, which is -1, and the caller gets an empty
    // text.
    const auto nIndex = static_cast<int>(pCombo->SendMessage(CB_GETCURSEL));
    if (nIndex < 0)
        return CString();
    // CB_GETLBTEXT is given no buffer length, so an entry must fit in 63 characters and the
    // terminator. The unit lists read through here hold only "KB" and "MB".
    char buffer[64] = {};
    pCombo->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

// clang-format off
// Name, kind, tablespace, initial size and minimum extents are chosen in create mode only; the
// optimal size has no column: it is looked up for the segment named in the combo. The rows after a
// combo keep its picture.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_NAME, .column = 1, .picture = kRollbackImage, .upperCase = TRUE,
     .noAutoNone = TRUE, .lookup = kNameLookup, .onAlter = FALSE},
    {.kind = DCI_CHECKBOX, .control = Dlg::IDC_PUBLIC, .column = 2, .picture = kRollbackImage, .checked = "PUBLIC",
     .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_TABLESPACE, .column = 3, .picture = kTablespaceImage,
     .noAutoNone = TRUE, .lookup = kTablespaceLookup, .onAlter = FALSE},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_INITIAL, .column = 4, .spin = Dlg::IDC_INITIAL_SPIN, .rangeMin = 1,
     .rangeMax = 99999999, .rangeStep = 100, .picture = kTablespaceImage, .initial = "1024", .onAlter = FALSE},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_NEXT, .column = 5, .spin = Dlg::IDC_NEXT_SPIN, .rangeMin = 1,
     .rangeMax = 99999999, .rangeStep = 100, .picture = kTablespaceImage, .initial = "1024"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_MIN_EXTENTS, .column = 6, .spin = Dlg::IDC_MIN_EXTENTS_SPIN,
     .rangeMin = 1, .rangeMax = 99999999, .rangeStep = 1, .picture = kTablespaceImage, .initial = "256",
     .onAlter = FALSE},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_MAX_EXTENTS, .column = kMaxExtentsColumn,
     .spin = Dlg::IDC_MAX_EXTENTS_SPIN, .rangeMin = 1, .rangeMax = 99999999, .rangeStep = 1,
     .picture = kTablespaceImage, .initial = "256"},
    {.kind = DCI_CHECK_ONE, .control = Dlg::IDC_ONLINE, .column = 8, .picture = kTablespaceImage,
     .initial = "ONLINE", .checked = "ONLINE"},
    {.kind = DCI_CHECK_ONE, .control = Dlg::IDC_OFFLINE, .column = 8, .picture = kTablespaceImage,
     .initial = "OFFLINE", .checked = "OFFLINE"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_OPTIMAL, .spin = Dlg::IDC_OPTIMAL_SPIN, .rangeMin = 1,
     .rangeMax = 99999999, .rangeStep = 1, .picture = kTablespaceImage, .lookup = kOptimalLookup,
     .dependents = {Dlg::IDC_NAME}, .initial = "4096"},
    {.kind = DCI_CHECKBOX, .control = Dlg::IDC_UNLIMITED, .picture = kTablespaceImage},
    {.kind = DCI_COMBOBOX, .control = Dlg::IDC_INITIAL_UNIT, .picture = kTablespaceImage, .initial = "KB",
     .choices = {"KB", "MB"}, .onAlter = FALSE},
    {.kind = DCI_COMBOBOX, .control = Dlg::IDC_NEXT_UNIT, .picture = kTablespaceImage, .initial = "KB",
     .choices = {"KB", "MB"}},
    {.kind = DCI_COMBOBOX, .control = Dlg::IDC_OPTIMAL_UNIT, .picture = kTablespaceImage, .initial = "KB",
     .choices = {"KB", "MB"}},
};

// "Rollbacksegment : [%s%s] / Oracle Database %s - %s" of the Rollback Segments folder (184);
// "Rollbacksegment".
const AFormView::FormRow kForm = {
    .templateId = 30007, .titleFormat = 1240, .ownerElementType = 184, .typeText = 1242, .helpId = 5000,
    .helpIds = kHelpIds, .syntax = 2, .select = Sql::BuildSelectSQL, .bindings = kBindings,
    .nameCombo = Dlg::IDC_NAME, .reloadOnName = TRUE, .noSchema = TRUE};
// clang-format on
} // namespace

// The frame names this form by RUNTIME_CLASS and the constructor is protected, so instances come
// from the dynamic creation set up here.
IMPLEMENT_DYNCREATE(AOracleRollbackDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleRollbackDlg, AFormView)
ON_BN_CLICKED(AOracleRollbackDlg::IDC_UNLIMITED, OnUnlimitedClicked)
END_MESSAGE_MAP()

AOracleRollbackDlg::AOracleRollbackDlg() : AFormView(kForm) {}

// Gathers the controls into plain values for the statement builders. The same method fills the
// snapshot, so both sides of a later comparison are read in the same way and differ only where a
// control changed.
AOracleRollbackSql::Values AOracleRollbackDlg::ReadValues()
{
    Sql::Values v;
    // No schema is asked for, as a rollback segment has none. If the name cannot be read, the
    // result keeps its defaults: empty texts and FALSE flags.
    if (!ReadNamed(nullptr, &v.name))
        return v;
    v.tablespace = m_tablespaceCombo.GetSelectedText(FALSE);
    v.bPublic = IsChecked(m_public);
    v.bUnlimited = IsChecked(m_unlimited);
    // Only the "Online" button is read; FALSE stands for offline. The comparison yields exactly 0
    // or 1, which lets BuildStatusSQL compare two of these flags directly.
    v.bOnline = m_online.GetCheck() == BST_CHECKED;
    v.initial = ControlText(IDC_INITIAL);
    v.initialUnit = selectedText(GetDlgItem(IDC_INITIAL_UNIT));
    v.next = ControlText(IDC_NEXT);
    v.nextUnit = selectedText(GetDlgItem(IDC_NEXT_UNIT));
    v.optimal = ControlText(IDC_OPTIMAL);
    v.optimalUnit = selectedText(GetDlgItem(IDC_OPTIMAL_UNIT));
    v.minExtents = ControlText(IDC_MIN_EXTENTS);
    v.maxExtents = ControlText(IDC_MAX_EXTENTS);
    return v;
}

void AOracleRollbackDlg::DoDataExchange(CDataExchange* pDX)
{
    // The members below are attached to their windows here, so code that uses m_unlimited or
    // m_online must run after the first exchange.
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAME, m_nameCombo);
    DDX_Control(pDX, IDC_TABLESPACE, m_tablespaceCombo);
    DDX_Control(pDX, IDC_ONLINE, m_online);
    DDX_Control(pDX, IDC_OFFLINE, m_offline);
    DDX_Control(pDX, IDC_PUBLIC, m_public);
    DDX_Control(pDX, IDC_UNLIMITED, m_unlimited);
}

// Keeps the maximum's edit and spin button in step with the unlimited box. Called after a fill and
// after each click on the box.
void AOracleRollbackDlg::enableMaxExtents()
{
    const BOOL bLimited = m_unlimited.GetCheckState() != BST_CHECKED;
    GetDlgItem(IDC_MAX_EXTENTS)->EnableWindow(bLimited);
    GetDlgItem(IDC_MAX_EXTENTS_SPIN)->EnableWindow(bLimited);
}

void AOracleRollbackDlg::ControlsFilled()
{
    // The raw column value is needed here, because the server reports "unlimited" as a number that
    // the edit would show like any other maximum.
    const AControlBinding* pMax = GetDialogController()->FindColumnBinding(kMaxExtentsColumn);
    if (pMax && pMax->value == kUnlimitedExtents)
    {
        // The edit is emptied and the box ticked before the snapshot is taken. An untouched
        // unlimited segment therefore compares equal and gets no MAXEXTENTS; unticking the box and
        // typing 300 gives "MAXEXTENTS 300".
        GetDlgItem(IDC_MAX_EXTENTS)->SetWindowText("");
        m_unlimited.SetCheck(BST_CHECKED);
    }
    // The box may have just been ticked by code instead of by the user, so the edit and spin are
    // updated directly.
    enableMaxExtents();
    // The sizes arrive in kilobytes: the SELECT and the optimal lookup divide by 1024. An "MB"
    // left from an earlier choice would turn a loaded 1024 into 1024M. The -1 starts the search at
    // the top of the list.
    for (int nUnit : {IDC_INITIAL_UNIT, IDC_NEXT_UNIT, IDC_OPTIMAL_UNIT})
        GetDlgItem(nUnit)->SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>("KB"));
    // Must stay last. Taken before the units or the unlimited box are set, the snapshot would
    // differ from the untouched form and the next statement would carry clauses nobody asked for.
    m_snapshot = ReadValues();
}

BOOL AOracleRollbackDlg::EnableControls(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::EnableControls(pSchema, pName);
    // The server creates a segment offline: "Online" chosen brings it online after the create.
    m_snapshot.bOnline = FALSE;
    // Set after the base call and after the snapshot, so that the preset "Online" counts as a
    // change and leads to the status statement.
    m_online.SetCheck(BST_CHECKED);
    m_offline.SetCheck(BST_UNCHECKED);
    return bResult;
}

CString AOracleRollbackDlg::GetCreateSQL(BOOL bFormatted)
{
    // The snapshot holds what the controls showed after the fill, so a storage value left alone is
    // omitted and the server's default applies. With 1024 KB filled in for the next extent, typing
    // 512 writes "NEXT 512K".
    return Sql::BuildCreateSQL(GetConnection(), ReadValues(), m_snapshot, GetClauseSeparator(bFormatted),
                               GetIndent(bFormatted));
}

CString AOracleRollbackDlg::GetAlterSQL(BOOL bFormatted)
{
    return Sql::BuildAlterSQL(GetConnection(), ReadValues(), m_snapshot, GetClauseSeparator(bFormatted),
                              GetIndent(bFormatted));
}

CString AOracleRollbackDlg::GetNextAlterSQL(int nIndex, BOOL /*bFormatted*/)
{
    // Index 1 is the one follow-up statement; other indexes return the end mark. An unchanged
    // choice at index 1 gives an empty text, which is not the end mark.
    return nIndex == 1 ? Sql::BuildStatusSQL(ReadValues(), m_snapshot) : CString("NOMORESTATEMENTS");
}

CString AOracleRollbackDlg::GetNextCreateSQL(int nIndex, BOOL bFormatted)
{
    // Creation shares the status step: with FALSE in the snapshot, "Online" yields the ONLINE
    // statement and "Offline" yields an empty text.
    return GetNextAlterSQL(nIndex, bFormatted);
}

void AOracleRollbackDlg::OnUnlimitedClicked()
{
    enableMaxExtents();
}
