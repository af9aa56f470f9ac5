// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND Analytic Server forms: AAnalyticDomainDlg (see AAnalyticDomainDlg.h).
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticDomainDlg.h"

#include "DBUtilities/AAnalyticUtil.h"
#include "Base/AUtilText.h"
#include "Kernel/AAnalyticConnection.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AAnalyticDomainDlg;
using Sql = AAnalyticDomainSql;

// Shows one domain and builds its CREATE DOMAIN text. The kForm and kBindings rows tell AFormView
// which controls, lookups and columns to use; the class itself adds what the rows leave out, the
// collation list and the enabling of fields by data type. DoDataExchange has to attach the
// controls before the other methods touch them. EnableControls and LoadData call the base version
// first and adjust the fields afterwards. ReadValues then turns the controls into plain values for
// AAnalyticDomainSql, so the enabled state set by EnableByType also decides whether a collation
// reaches the statement.
constexpr const char* kDomainLookup =
    "SELECT d.name FROM system.domains d, system.schemas s WHERE  d.schemaid = "
    "s.schemaid AND s.name = ':1' ORDER BY d.name";
// Control id and help id alternate, and a pair of zeros ends the list. The help ids do not follow
// the row order: IDC_COLLATE comes last but has 40004.
const DWORD kHelpIds[] = {Dlg::IDC_SCHEMA,
                          40001,
                          Dlg::IDC_DOMAIN,
                          40002,
                          Dlg::IDC_TYPE,
                          40003,
                          Dlg::IDC_LENGTH,
                          40005,
                          Dlg::IDC_SCALE,
                          40006,
                          Dlg::IDC_COLLATE,
                          40004,
                          0,
                          0};

// A hook instead of a fixed lookup text, because AAnalyticUtil supplies the schema query at run
// time.
CString schemaLookup(const AControlBindingRow::Context&)
{
    CString schemas;
    AAnalyticUtil().GetSchemaListSQL(schemas);
    return schemas;
}

// The data types of the connection, the first one for a new domain.
void addDataTypes(AControlBinding& record, const AControlBindingRow::Context& context)
{
    CStringArray types;
    // For any other kind of connection the cast gives null, the list stays empty and the type box
    // gets no choices.
    if (auto* pSand = dynamic_cast<AAnalyticConnection*>(context.pConnection))
        types.Copy(*pSand->GetDataTypes());
    for (INT_PTR i = 0; i < types.GetSize(); ++i)
        record.AddChoice(types.GetAt(i));
    // GetAt(0) needs at least one element, so an empty list leaves initialValue as it was.
    if (types.GetSize() > 0)
        record.initialValue = types.GetAt(0);
}

// clang-format off
// Nothing changes in alter mode; column 6 (the collation code) is read after the load.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_SCHEMA, .column = 1, .picture = 235, .upperCase = TRUE,
     .lookupHook = schemaLookup, .initial = kInitWithSchema, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_DOMAIN, .column = 2, .picture = 233, .upperCase = TRUE,
     .noAutoNone = TRUE, .lookup = kDomainLookup, .dependents = {Dlg::IDC_SCHEMA}, .onAlter = FALSE},
    {.kind = DCI_COMBOBOX, .control = Dlg::IDC_TYPE, .column = 3, .onAlter = FALSE, .complete = addDataTypes},
    {.kind = DCI_EDIT, .control = Dlg::IDC_LENGTH, .column = 4, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_SCALE, .column = 5, .onAlter = FALSE},
    {.kind = DCI_VALUE, .column = Sql::kCollationColumn},
};

// "Domain : [%s.%s] / Sand Analytic Server Database %s - %s" of the Domains folder (1005); "Domain".
const AFormView::FormRow kForm = {
    .templateId = 30056, .titleFormat = 1937, .ownerElementType = 1005, .typeText = 1938, .helpId = 40000,
    .helpIds = kHelpIds, .syntax = 29, .select = Sql::BuildSelectSQL, .bindings = kBindings,
    .schemaCombo = Dlg::IDC_SCHEMA, .nameCombo = Dlg::IDC_DOMAIN, .refillOnSchema = Dlg::IDC_DOMAIN,
    .reloadOnName = TRUE, .alterable = FALSE, .inWorker = TRUE};
// clang-format on
} // namespace

// AAnalyticDomainChildFrame names this class through RUNTIME_CLASS; the protected constructor
// leaves creation to this run-time class information.
IMPLEMENT_DYNCREATE(AAnalyticDomainDlg, AFormView)

BEGIN_MESSAGE_MAP(AAnalyticDomainDlg, AFormView)
ON_CBN_SELCHANGE(AAnalyticDomainDlg::IDC_TYPE, OnTypeChanged)
END_MESSAGE_MAP()

AAnalyticDomainDlg::AAnalyticDomainDlg() : AFormView(kForm)
{
    // The Show DDL page's syntax before the controller is made.
    SetSyntaxType(kForm.syntax);
}

void AAnalyticDomainDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_DOMAIN, m_domainCombo);
    DDX_Control(pDX, IDC_TYPE, m_typeCombo);
    DDX_Control(pDX, IDC_LENGTH, m_length);
    DDX_Control(pDX, IDC_SCALE, m_scale);
    DDX_Control(pDX, IDC_COLLATE, m_collateCombo);
}

// Only the three type names compared here enable anything. Going from DECIMAL with 10 and 2 to
// VARCHAR keeps the length 10, empties the scale and enables the collation; going on to a type
// outside the three empties the length too.
void AAnalyticDomainDlg::EnableByType()
{
    CString type;
    // With no selection the type stays empty, so all three fields end up disabled.
    if (m_typeCombo.GetCurSel() >= 0)
        m_typeCombo.GetText(type);
    const BOOL bCharacter = type == "CHARACTER" || type == "VARCHAR";
    const BOOL bDecimal = type == "DECIMAL";
    const BOOL bLength = bCharacter || bDecimal;
    m_length.EnableWindow(bLength);
    if (!bLength)
        m_length.SetWindowText("");
    m_scale.EnableWindow(bDecimal);
    if (!bDecimal)
        m_scale.SetWindowText("");
    m_collateCombo.EnableWindow(bCharacter);
}

// The collation's row in kBindings is a DCI_VALUE without a control, so the box is filled by hand.
// ResetContent comes first because both EnableControls and LoadData call this, and the entries
// would otherwise double.
void AAnalyticDomainDlg::FillCollations()
{
    m_collateCombo.ResetContent();
    m_collateCombo.AddString(AUtilText::NoneText());
    for (const char* pszName : Sql::kCollations)
        m_collateCombo.AddString(pszName);
    // SelectString matches by prefix, so "binary" must stand before "binary_upcase" in the list to
    // be the one found.
    m_collateCombo.SelectString(-1, Sql::kCollations[0]);
}

BOOL AAnalyticDomainDlg::EnableControls(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::EnableControls(pSchema, pName);
    // Must follow the base call, since it reads the type that is selected by then.
    EnableByType();
    FillCollations();
    return bResult;
}

BOOL AAnalyticDomainDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    FillCollations();
    // A stored code of 2262 gives "latin01"; a code without a name gives an empty text and leaves
    // the choice of FillCollations.
    const CString name = Sql::CollationName(GetColumnValue(Sql::kCollationColumn));
    if (!name.IsEmpty())
        m_collateCombo.SelectString(-1, name);
    m_collateCombo.EnableWindow(FALSE);
    return bResult;
}

AAnalyticDomainSql::Values AAnalyticDomainDlg::ReadValues()
{
    Sql::Values values;
    values.schema = m_schemaCombo.GetSelectedText(FALSE);
    values.name = m_domainCombo.GetSelectedText(FALSE);
    m_typeCombo.GetText(values.type);
    m_length.GetWindowText(values.length);
    m_scale.GetWindowText(values.scale);
    CString collation;
    m_collateCombo.GetText(collation);
    // EnableByType disables the box but leaves its choice, so a DECIMAL domain may still show
    // "binary". Without the enabled test that name would be added to the statement.
    if (m_collateCombo.IsWindowEnabled() && collation != AUtilText::NoneText())
        values.collation = collation;
    return values;
}

CString AAnalyticDomainDlg::GetCreateSQL(BOOL bFormatted)
{
    return Sql::BuildCreateSQL(ReadValues(), GetClauseSeparator(bFormatted));
}

CString AAnalyticDomainDlg::GetAlterSQL(BOOL bFormatted)
{
    return bFormatted ? AFormView::GetAlterSQL(TRUE) : CString();
}

// Windows sends CBN_SELCHANGE for a choice by the user, not for one set by code, which is why
// EnableControls calls EnableByType itself. The collation list is not refilled here, so a
// collation already chosen survives a change of type.
void AAnalyticDomainDlg::OnTypeChanged()
{
    EnableByType();
}
