// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleLibraryDlg, the library form (see AOracleLibraryDlg.h).
#include "Dialogs/OracleDialogs/AOracleLibraryDlg.h"

#include "DBUtilities/AOracleUtil.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AOracleLibraryDlg;

// The single quotes belong to the text and ':1' stands for the owner. The library combo's binding
// row names IDC_SCHEMA as its only dependent, so the selected schema takes that place.
constexpr const char* kLibraryLookup = "SELECT library_name FROM sys.all_libraries WHERE owner = ':1'";
// Pairs of a control id and its help id, closed by the pair 0, 0. A new control's pair has to
// stand before that end mark.
const DWORD kHelpIds[] = {1215, 1601, 1214, 1602, 1216, 1603, 0, 0};

// clang-format off
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_SCHEMA, .column = 1, .upperCase = TRUE,
     .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithSchema, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_LIBRARY, .column = 2, .picture = 25, .upperCase = TRUE,
     .noAutoNone = TRUE, .lookup = kLibraryLookup, .dependents = {Dlg::IDC_SCHEMA}, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_FILE_SPEC, .column = 3},
};

// "Library : [%s.%s] / Oracle Database %s - %s" of the Libraries folder (112); "Library".
const AFormView::FormRow kForm = {
    .templateId = 318, .titleFormat = 451, .ownerElementType = 112, .typeText = 1224, .helpId = 1600,
    .helpIds = kHelpIds, .syntax = 2, .select = AOracleLibrarySql::BuildSelectSQL, .bindings = kBindings,
    .schemaCombo = Dlg::IDC_SCHEMA, .nameCombo = Dlg::IDC_LIBRARY, .refillOnSchema = Dlg::IDC_LIBRARY,
    .reloadOnName = TRUE};
// clang-format on
} // namespace

IMPLEMENT_DYNCREATE(AOracleLibraryDlg, AFormView)

AOracleLibraryDlg::AOracleLibraryDlg() : AFormView(kForm) {}

// Both statement builders below start here, so the create and alter texts are made from the same
// reading of the controls.
AOracleLibrarySql::Values AOracleLibraryDlg::ReadValues()
{
    AOracleLibrarySql::Values values;
    // Without a schema and name from ReadNamed the file specification is not read either, and the
    // caller gets it empty.
    if (!ReadNamed(&values.schema, &values.name))
        return values;
    m_fileSpecEdit.GetText(values.fileSpec);
    return values;
}

void AOracleLibraryDlg::DoDataExchange(CDataExchange* pDX)
{
    // The ids bound here are the ones the binding rows above use, so a control that changes its id
    // changes in both places through ControlId.
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_LIBRARY, m_libraryCombo);
    DDX_Control(pDX, IDC_FILE_SPEC, m_fileSpecEdit);
}

CString AOracleLibraryDlg::GetCreateSQL(BOOL bFormatted)
{
    // FALSE selects plain CREATE LIBRARY.
    return AOracleLibrarySql::BuildSQL(GetConnection(), ReadValues(), FALSE, GetClauseSeparator(bFormatted));
}

CString AOracleLibraryDlg::GetAlterSQL(BOOL bFormatted)
{
    // TRUE selects CREATE OR REPLACE, so an altered library is saved by one statement, without a
    // drop before it.
    return AOracleLibrarySql::BuildSQL(GetConnection(), ReadValues(), TRUE, GetClauseSeparator(bFormatted));
}
