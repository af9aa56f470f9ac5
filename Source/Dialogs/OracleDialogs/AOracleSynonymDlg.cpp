// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleSynonymDlg, the synonym form (see AOracleSynonymDlg.h).
#include "Dialogs/OracleDialogs/AOracleSynonymDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/ADialogController.h"
#include "QuoteIdentifier.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr UINT kTemplate = 8605;
constexpr UINT kTitleFormat = 457;      // "Synonym : [%s.%s] / Oracle Database %s - %s"
constexpr int kFolderElementType = 127; // the Synonyms folder
constexpr UINT kTypeText = 861;         // "Synonym"
constexpr int kHelpId = 1700;
constexpr int kOracleSyntax = 2;
constexpr const char* kSelect =
    "SELECT s.owner,        s.synonym_name, \t\tDECODE(s.owner, 'PUBLIC', 'Y', 'N'),        s.table_owner,   "
    " "
    "    s.table_name,        s.db_link,        o.object_type FROM   sys.all_synonyms s, sys.all_objects o "
    "WHERE "
    " s.owner = '%s' AND    s.synonym_name = '%s' AND    s.table_owner = o.owner(+) AND    s.table_name = "
    "o.object_name(+)";
constexpr const char* kSynonymLookup = "SELECT synonym_name FROM sys.all_synonyms WHERE owner = ':1'";
constexpr const char* kObjectLookup = "SELECT object_name FROM sys.all_objects WHERE owner = ':1'";

const DWORD kHelpIds[] = {1141, 1701, 1142, 1702, 1008, 1703, 1138, 1704, 1139, 1705, 1140, 1706, 0, 0};
} // namespace

IMPLEMENT_DYNCREATE(AOracleSynonymDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleSynonymDlg, AFormView)
ON_CBN_SELCHANGE(AOracleSynonymDlg::IDC_SCHEMA, OnSchemaChanged)
ON_CBN_SELCHANGE(AOracleSynonymDlg::IDC_SYNONYM, OnSynonymChanged)
ON_CBN_SELCHANGE(AOracleSynonymDlg::IDC_OBJECT_SCHEMA, OnObjectSchemaChanged)
END_MESSAGE_MAP()

AOracleSynonymDlg::AOracleSynonymDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kFolderElementType);
    SetAlterable(FALSE);
}

CString AOracleSynonymDlg::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AOracleSynonymDlg::BuildCreateSQL(AConnection* pConnection, const Values& values,
                                          const CString& separator)
{
    CString sql = "CREATE ";
    if (values.isPublic)
        sql += "PUBLIC ";
    sql += "SYNONYM ";
    if (!values.isPublic)
        sql += QuoteIdentifier(pConnection, values.schema) + ".";
    sql += QuoteIdentifier(pConnection, values.name) + separator;
    sql += "FOR " + QuoteIdentifier(pConnection, values.objectSchema) + "." +
           QuoteIdentifier(pConnection, values.object);
    if (!values.dbLink.IsEmpty() && values.dbLink != OracleIconListBox::GetNoneText())
        sql += "@" + values.dbLink;
    return sql;
}

AOracleSynonymDlg::Values AOracleSynonymDlg::ReadValues()
{
    Values values;
    if (!GetSafeHwnd())
        return values;
    values.schema = m_schemaCombo.GetSelectedText(FALSE);
    GetControlText(IDC_SYNONYM, &values.name);
    values.isPublic = m_publicCheck.SendMessage(BM_GETCHECK) == BST_CHECKED;
    values.objectSchema = m_objectSchemaCombo.GetSelectedText(FALSE);
    values.object = m_objectCombo.GetSelectedText(FALSE);
    values.dbLink = m_linkCombo.GetSelectedText(TRUE);
    return values;
}

void AOracleSynonymDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SYNONYM, m_synonymCombo);
    DDX_Control(pDX, IDC_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_DB_LINK, m_linkCombo);
    DDX_Control(pDX, IDC_OBJECT, m_objectCombo);
    DDX_Control(pDX, IDC_OBJECT_SCHEMA, m_objectSchemaCombo);
    DDX_Control(pDX, IDC_PUBLIC, m_publicCheck);
}

void AOracleSynonymDlg::OnInitialUpdate()
{
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

CString AOracleSynonymDlg::GetCreateSQL(BOOL bFormatted)
{
    return BuildCreateSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted));
}

void AOracleSynonymDlg::InitializeController(CString* pSchema, CString* pName)
{
    PrepareController(BuildSelectSQL(pSchema ? *pSchema : CString(), pName ? *pName : CString()), kHelpId,
                      kOracleSyntax);
    ADialogController* pController = GetDialogController();
    AControlBinding binding;
    struct Combo
    {
        int nControl, nColumn, nImage;
        const char* pszInitial;
        CString lookup;
        int nDependent;
        BOOL bNoNone;
    };
    const Combo combos[] = {
        {IDC_SCHEMA, 1, 0, "$_INIT_WITH_SCHEMA_$", AOracleUtil::GetUserSelect(TRUE), 0, FALSE},
        {IDC_SYNONYM, 2, 15, "", kSynonymLookup, IDC_SCHEMA, TRUE},
    };
    const Combo targets[] = {
        {IDC_OBJECT_SCHEMA, 4, 0, "$_INIT_WITH_SCHEMA_$", AOracleUtil::GetUserSelect(TRUE), 0, FALSE},
        {IDC_OBJECT, 5, 23, "", kObjectLookup, IDC_OBJECT_SCHEMA, FALSE},
        {IDC_DB_LINK, 6, 17, "", kLinkLookup, 0, FALSE},
    };
    auto addCombo = [&](const Combo& combo)
    {
        binding.kind = DCI_ICONCOMBO;
        binding.upperCase = 1;
        binding.controlId = combo.nControl;
        binding.columnPosition = combo.nColumn;
        binding.itemImage = combo.nImage;
        binding.initialValue = combo.pszInitial;
        binding.lookupSQL = combo.lookup;
        if (combo.nDependent != 0)
            binding.AddDependentControl(combo.nDependent);
        binding.noAutoNone = combo.bNoNone;
        binding.enabledOnAlter = 0;
        pController->AddBinding(binding);
    };
    for (const Combo& combo : combos)
        addCombo(combo);
    binding.kind = DCI_CHECKBOX;
    binding.controlId = IDC_PUBLIC;
    binding.columnPosition = 3;
    binding.checkedValue = "Y";
    binding.uncheckedValue = "N";
    binding.compareChecked = 1;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);
    for (const Combo& combo : targets)
        addCombo(combo);
}

void AOracleSynonymDlg::ReloadObject(CString*, CString*)
{
    ReloadNamed(m_schemaCombo, m_synonymCombo);
}

void AOracleSynonymDlg::ReportResult(int nStatus)
{
    ReportNamed(nStatus, kTypeText, m_schemaCombo, m_synonymCombo);
}

const DWORD* AOracleSynonymDlg::GetHelpIDs()
{
    return kHelpIds;
}

void AOracleSynonymDlg::SaveObject()
{
    if (m_publicCheck.SendMessage(BM_GETCHECK) == BST_CHECKED)
        m_schemaCombo.SelectItem("PUBLIC");
    AFormView::SaveObject();
}

void AOracleSynonymDlg::OnSchemaChanged()
{
    RefillControl(IDC_SYNONYM);
}

void AOracleSynonymDlg::OnSynonymChanged()
{
    ReloadObject(nullptr, nullptr);
}

void AOracleSynonymDlg::OnObjectSchemaChanged()
{
    RefillControl(IDC_OBJECT);
}
