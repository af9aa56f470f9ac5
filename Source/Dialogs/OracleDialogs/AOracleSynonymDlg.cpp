// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleSynonymDlg, the synonym form (see AOracleSynonymDlg.h).
#include "Dialogs/OracleDialogs/AOracleSynonymDlg.h"

#include "DBUtilities/AOracleUtil.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AOracleSynonymDlg;

// The owner goes in at ':1'. The binding row names the control that supplies it under .dependents:
// IDC_SCHEMA for the synonym list here, IDC_OBJECT_SCHEMA for the object list below.
constexpr const char* kSynonymLookup = "SELECT synonym_name FROM sys.all_synonyms WHERE owner = ':1'";
constexpr const char* kObjectLookup = "SELECT object_name FROM sys.all_objects WHERE owner = ':1'";

// Pairs of control id and help id, closed by a pair of zeros: 1141 (IDC_SCHEMA) goes with 1701,
// 1142 (IDC_SYNONYM) with 1702. A new control needs its pair before the closing zeros.
const DWORD kHelpIds[] = {1141, 1701, 1142, 1702, 1008, 1703, 1138, 1704, 1139, 1705, 1140, 1706, 0, 0};

// clang-format off
// Nothing changes on an existing synonym; the public box keeps the synonym's picture.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_SCHEMA, .column = 1, .upperCase = TRUE,
     .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithSchema, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_SYNONYM, .column = 2, .picture = 15, .upperCase = TRUE,
     .noAutoNone = TRUE, .lookup = kSynonymLookup, .dependents = {Dlg::IDC_SCHEMA}, .onAlter = FALSE},
    {.kind = DCI_CHECKBOX, .control = Dlg::IDC_PUBLIC, .column = 3, .picture = 15, .checked = "Y", .unchecked = "N",
     .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_OBJECT_SCHEMA, .column = 4, .upperCase = TRUE,
     .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithSchema, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_OBJECT, .column = 5, .picture = 23, .upperCase = TRUE,
     .lookup = kObjectLookup, .dependents = {Dlg::IDC_OBJECT_SCHEMA}, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_DB_LINK, .column = 6, .picture = 17, .upperCase = TRUE,
     .lookup = Dlg::kLinkLookup, .onAlter = FALSE},
};

// "Synonym : [%s.%s] / Oracle Database %s - %s" of the Synonyms folder (127); "Synonym". Not
// alterable.
const AFormView::FormRow kForm = {
    .templateId = 8605, .titleFormat = 457, .ownerElementType = 127, .typeText = 861, .helpId = 1700,
    .helpIds = kHelpIds, .syntax = 2, .select = AOracleSynonymSql::BuildSelectSQL, .bindings = kBindings,
    .schemaCombo = Dlg::IDC_SCHEMA, .nameCombo = Dlg::IDC_SYNONYM, .refillOnSchema = Dlg::IDC_SYNONYM,
    .reloadOnName = TRUE, .alterable = FALSE};
// clang-format on
} // namespace

// The constructor is protected, so the frame makes this page through its RUNTIME_CLASS entry,
// which this macro backs.
IMPLEMENT_DYNCREATE(AOracleSynonymDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleSynonymDlg, AFormView)
ON_CBN_SELCHANGE(AOracleSynonymDlg::IDC_OBJECT_SCHEMA, OnObjectSchemaChanged)
END_MESSAGE_MAP()

AOracleSynonymDlg::AOracleSynonymDlg() : AFormView(kForm) {}

// Takes a fresh snapshot of the controls on each call and keeps no copy in the form. GetCreateSQL
// builds its statement from this snapshot.
AOracleSynonymSql::Values AOracleSynonymDlg::ReadValues()
{
    AOracleSynonymSql::Values values;
    // When ReadNamed fails, the values go back at once with isPublic FALSE and the name, target
    // and link still empty.
    if (!ReadNamed(&values.schema, nullptr))
        return values;
    GetControlText(IDC_SYNONYM, &values.name);
    values.isPublic = m_publicCheck.SendMessage(BM_GETCHECK) == BST_CHECKED;
    values.objectSchema = m_objectSchemaCombo.GetSelectedText(FALSE);
    values.object = m_objectCombo.GetSelectedText(FALSE);
    values.dbLink = m_linkCombo.GetSelectedText(TRUE);
    return values;
}

void AOracleSynonymDlg::DoDataExchange(CDataExchange* pDX)
{
    // The base exchange runs first, then each member is attached to its control. ReadValues and
    // SaveObject use these members and so need this exchange to have run.
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SYNONYM, m_synonymCombo);
    DDX_Control(pDX, IDC_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_DB_LINK, m_linkCombo);
    DDX_Control(pDX, IDC_OBJECT, m_objectCombo);
    DDX_Control(pDX, IDC_OBJECT_SCHEMA, m_objectSchemaCombo);
    DDX_Control(pDX, IDC_PUBLIC, m_publicCheck);
}

CString AOracleSynonymDlg::GetCreateSQL(BOOL bFormatted)
{
    return AOracleSynonymSql::BuildCreateSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted));
}

void AOracleSynonymDlg::SaveObject()
{
    // The owner must be moved before the base class saves, because the base works with the owner
    // combo. CREATE PUBLIC SYNONYM itself names no owner.
    if (m_publicCheck.SendMessage(BM_GETCHECK) == BST_CHECKED)
        m_schemaCombo.SelectItem("PUBLIC");
    AFormView::SaveObject();
}

// The object list depends on the target owner, so a newly chosen owner makes the old list stale
// and it is filled again.
void AOracleSynonymDlg::OnObjectSchemaChanged()
{
    RefillControl(IDC_OBJECT);
}
