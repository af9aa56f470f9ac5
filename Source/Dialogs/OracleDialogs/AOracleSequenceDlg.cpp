// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleSequenceDlg, the sequence form (see AOracleSequenceDlg.h).
#include "Dialogs/OracleDialogs/AOracleSequenceDlg.h"

#include "DBUtilities/AOracleUtil.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AOracleSequenceDlg;

// The ":1" takes the text of the schema combo, which the binding row names as its dependent; the
// list is refilled when the schema changes.
constexpr const char* kSequenceLookup =
    "SELECT sequence_name FROM sys.all_sequences WHERE sequence_owner = ':1'";

// Pairs of a control id and its help topic, ended by a pair of zeros: 282 (IDC_CACHE_SIZE) goes
// with 701.
const DWORD kHelpIds[] = {282, 701, 281,  702, 1496, 703, 283, 704, 280,  705, 1012, 706,
                          279, 707, 1008, 708, 1093, 709, 278, 710, 1137, 711, 0,    0};

// clang-format off
// Schema and name are chosen in create mode only, as are the last number and the start; the rows
// after the name keep its picture.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_SCHEMA, .column = 1, .upperCase = TRUE,
     .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithSchema, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_SEQUENCE, .column = 2, .picture = 14, .upperCase = TRUE,
     .noAutoNone = TRUE, .lookup = kSequenceLookup, .dependents = {Dlg::IDC_SCHEMA}, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_MINIMUM, .column = 3, .picture = 14},
    {.kind = DCI_EDIT, .control = Dlg::IDC_MAXIMUM, .column = 4, .picture = 14},
    {.kind = DCI_EDIT, .control = Dlg::IDC_INCREMENT, .column = 5, .picture = 14},
    {.kind = DCI_CHECKBOX, .control = Dlg::IDC_CYCLE, .column = 6, .picture = 14, .checked = "Y", .unchecked = "N"},
    {.kind = DCI_CHECKBOX, .control = Dlg::IDC_ORDER, .column = 7, .picture = 14, .checked = "Y", .unchecked = "N"},
    {.kind = DCI_EDIT, .control = Dlg::IDC_CACHE_SIZE, .column = 8, .picture = 14},
    {.kind = DCI_EDIT, .control = Dlg::IDC_LAST_NUMBER, .column = 9, .picture = 14, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_START_WITH, .picture = 14, .initial = "1", .onAlter = FALSE},
};

// "Sequence : [%s.%s] / Oracle Database %s - %s" of the Sequences folder (124); "Sequence".
const AFormView::FormRow kForm = {
    .templateId = 279, .titleFormat = 456, .ownerElementType = 124, .typeText = 860, .helpId = 700,
    .helpIds = kHelpIds, .syntax = 2, .select = AOracleSequenceSql::BuildSelectSQL, .bindings = kBindings,
    .schemaCombo = Dlg::IDC_SCHEMA, .nameCombo = Dlg::IDC_SEQUENCE, .refillOnSchema = Dlg::IDC_SEQUENCE,
    .reloadOnName = TRUE};
// clang-format on
} // namespace

// The frame creates this form through its runtime class, as the constructor is protected.
IMPLEMENT_DYNCREATE(AOracleSequenceDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleSequenceDlg, AFormView)
ON_BN_CLICKED(AOracleSequenceDlg::IDC_CACHE, OnCacheClicked)
END_MESSAGE_MAP()

AOracleSequenceDlg::AOracleSequenceDlg() : AFormView(kForm) {}

// Collects the form's current state for both statement builders. The last number is not read, as
// it is shown for information and no statement takes it from here.
AOracleSequenceSql::Values AOracleSequenceDlg::ReadValues()
{
    AOracleSequenceSql::Values values;
    // Without a readable schema the values stay at their defaults and the other controls are not
    // read.
    if (!ReadNamed(&values.schema, nullptr))
        return values;
    GetControlText(IDC_SEQUENCE, &values.name);
    GetControlText(IDC_INCREMENT, &values.increment);
    GetControlText(IDC_START_WITH, &values.startWith);
    GetControlText(IDC_MINIMUM, &values.minimum);
    GetControlText(IDC_MAXIMUM, &values.maximum);
    GetControlText(IDC_CACHE_SIZE, &values.cacheSize);
    values.cycle = IsChecked(m_cycleCheck);
    values.order = IsChecked(m_orderCheck);
    // The cache box has no binding row, so no column fills it; LoadData and EnableControls set it,
    // and the user's clicks change it.
    values.cache = IsChecked(m_cacheCheck);
    return values;
}

void AOracleSequenceDlg::DoDataExchange(CDataExchange* pDX)
{
    // The check boxes and edits below are attached to their windows here; the methods that use
    // these members depend on the exchange having run.
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_SEQUENCE, m_sequenceCombo);
    DDX_Control(pDX, IDC_INCREMENT, m_incrementEdit);
    DDX_Control(pDX, IDC_START_WITH, m_startEdit);
    DDX_Control(pDX, IDC_MINIMUM, m_minimumEdit);
    DDX_Control(pDX, IDC_MAXIMUM, m_maximumEdit);
    DDX_Control(pDX, IDC_CACHE_SIZE, m_cacheSizeEdit);
    DDX_Control(pDX, IDC_LAST_NUMBER, m_lastNumberEdit);
    DDX_Control(pDX, IDC_CYCLE, m_cycleCheck);
    DDX_Control(pDX, IDC_ORDER, m_orderCheck);
    DDX_Control(pDX, IDC_CACHE, m_cacheCheck);
}

void AOracleSequenceDlg::OnInitialUpdate()
{
    AFormView::OnInitialUpdate();
    // Follows the base call, so that the limits are taken from the form once it has been set up.
    // Taken earlier, they would be compared with texts the user never saw.
    rememberLimits();
}

// Keeps the limits as the edits show them, to be compared later with texts read from the same
// edits. It has to run after each successful load; otherwise the next ALTER SEQUENCE would be
// measured against the limits of the sequence shown before.
void AOracleSequenceDlg::rememberLimits()
{
    GetControlText(IDC_MINIMUM, &m_loadedMinimum);
    GetControlText(IDC_MAXIMUM, &m_loadedMaximum);
}

BOOL AOracleSequenceDlg::EnableControls(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::EnableControls(pSchema, pName);
    // Caching starts switched off, and the size edit is disabled to match. Both are set after the
    // base call, so they have the last word on these two controls.
    m_cacheCheck.SetCheck(BST_UNCHECKED);
    m_cacheSizeEdit.EnableWindow(FALSE);
    return bResult;
}

BOOL AOracleSequenceDlg::LoadData(CString* pSchema, CString* pName)
{
    // The base call fills the bound edits; the cache box can only be derived afterwards from the
    // size it has put there.
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    CString cacheSize;
    GetControlText(IDC_CACHE_SIZE, &cacheSize);
    // Blanks around the number would make "0" compare as unequal and tick the box.
    cacheSize.Trim();
    // The catalogue reports 0 for a sequence without a cache. A size of 20 ticks the box and opens
    // the edit; 0 clears the box and disables it.
    const BOOL bCache = cacheSize != "0";
    m_cacheCheck.SetCheck(bCache ? BST_CHECKED : BST_UNCHECKED);
    m_cacheSizeEdit.EnableWindow(bCache);
    return bResult;
}

CString AOracleSequenceDlg::GetCreateSQL(BOOL bFormatted)
{
    // The remembered limits play no part in a create, as there is no earlier state to compare
    // with.
    return AOracleSequenceSql::BuildCreateSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted));
}

CString AOracleSequenceDlg::GetAlterSQL(BOOL bFormatted)
{
    // The limits from the last load go along so that an unchanged minimum or maximum stays out of
    // the statement. If the maximum was loaded as 1000 and still reads 1000, it is not written.
    return AOracleSequenceSql::BuildAlterSQL(GetConnection(), ReadValues(), m_loadedMinimum, m_loadedMaximum,
                                             GetClauseSeparator(bFormatted));
}

void AOracleSequenceDlg::ReloadObject(CString*, CString*)
{
    // The names come from the two combos, not from the arguments. The limits are renewed only when
    // the reload succeeds; otherwise those of the previous load stay in force.
    if (ReloadNamed(m_schemaCombo, m_sequenceCombo))
        rememberLimits();
}

void AOracleSequenceDlg::OnCacheClicked()
{
    // Only the edit's state follows the box. Its text is kept, so ticking the box again brings
    // back the size typed before.
    m_cacheSizeEdit.EnableWindow(m_cacheCheck.GetCheckState() == BST_CHECKED);
}
