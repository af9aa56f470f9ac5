// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleLibraryDlg, the library form (see AOracleLibraryDlg.h).
#include "Dialogs/OracleDialogs/AOracleLibraryDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/ADialogController.h"
#include "QuoteIdentifier.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr UINT kTemplate = 318;
constexpr UINT kTitleFormat = 451;      // "Library : [%s.%s] / Oracle Database %s - %s"
constexpr int kFolderElementType = 112; // the Libraries folder
constexpr UINT kTypeText = 1224;        // "Library"
constexpr int kHelpId = 1600;
constexpr int kOracleSyntax = 2;
constexpr const char* kSelect =
    "SELECT owner,        library_name,        file_spec FROM   sys.all_libraries "
    "WHERE  owner = '%s' AND    library_name = '%s'";
constexpr const char* kLibraryLookup = "SELECT library_name FROM sys.all_libraries WHERE owner = ':1'";

const DWORD kHelpIds[] = {1215, 1601, 1214, 1602, 1216, 1603, 0, 0};
} // namespace

IMPLEMENT_DYNCREATE(AOracleLibraryDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleLibraryDlg, AFormView)
ON_CBN_SELCHANGE(AOracleLibraryDlg::IDC_SCHEMA, OnSchemaChanged)
ON_CBN_SELCHANGE(AOracleLibraryDlg::IDC_LIBRARY, OnLibraryChanged)
END_MESSAGE_MAP()

AOracleLibraryDlg::AOracleLibraryDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kFolderElementType);
}

CString AOracleLibraryDlg::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AOracleLibraryDlg::BuildSQL(AConnection* pConnection, const Values& values, BOOL bReplace,
                                    const CString& separator)
{
    return CString(bReplace ? "CREATE OR REPLACE LIBRARY " : "CREATE LIBRARY ") +
           QuoteIdentifier(pConnection, values.schema) + "." + QuoteIdentifier(pConnection, values.name) +
           separator + "AS '" + AOracleUtil::QuoteLiteral(values.fileSpec) + "'";
}

AOracleLibraryDlg::Values AOracleLibraryDlg::ReadValues()
{
    Values values;
    if (!GetSafeHwnd())
        return values;
    values.schema = m_schemaCombo.GetSelectedText(FALSE);
    values.name = m_libraryCombo.GetSelectedText(FALSE);
    m_fileSpecEdit.GetText(values.fileSpec);
    return values;
}

void AOracleLibraryDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_LIBRARY, m_libraryCombo);
    DDX_Control(pDX, IDC_FILE_SPEC, m_fileSpecEdit);
}

void AOracleLibraryDlg::OnInitialUpdate()
{
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

CString AOracleLibraryDlg::GetCreateSQL(BOOL bFormatted)
{
    return BuildSQL(GetConnection(), ReadValues(), FALSE, GetClauseSeparator(bFormatted));
}

CString AOracleLibraryDlg::GetAlterSQL(BOOL bFormatted)
{
    return BuildSQL(GetConnection(), ReadValues(), TRUE, GetClauseSeparator(bFormatted));
}

void AOracleLibraryDlg::InitializeController(CString* pSchema, CString* pName)
{
    PrepareController(BuildSelectSQL(pSchema ? *pSchema : CString(), pName ? *pName : CString()), kHelpId,
                      kOracleSyntax);
    ADialogController* pController = GetDialogController();
    AControlBinding binding;
    binding.kind = DCI_ICONCOMBO;
    binding.upperCase = 1;
    binding.controlId = IDC_SCHEMA;
    binding.columnPosition = 1;
    binding.itemImage = 0;
    binding.lookupSQL = AOracleUtil::GetUserSelect(TRUE);
    binding.initialValue = "$_INIT_WITH_SCHEMA_$";
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    binding.kind = DCI_ICONCOMBO;
    binding.upperCase = 1;
    binding.controlId = IDC_LIBRARY;
    binding.columnPosition = 2;
    binding.itemImage = 25;
    binding.lookupSQL = kLibraryLookup;
    binding.AddDependentControl(IDC_SCHEMA);
    binding.noAutoNone = 1;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    binding.kind = DCI_EDIT;
    binding.controlId = IDC_FILE_SPEC;
    binding.columnPosition = 3;
    pController->AddBinding(binding);
}

void AOracleLibraryDlg::ReloadObject(CString*, CString*)
{
    ReloadNamed(m_schemaCombo, m_libraryCombo);
}

void AOracleLibraryDlg::ReportResult(int nStatus)
{
    ReportNamed(nStatus, kTypeText, m_schemaCombo, m_libraryCombo);
}

const DWORD* AOracleLibraryDlg::GetHelpIDs()
{
    return kHelpIds;
}

void AOracleLibraryDlg::OnSchemaChanged()
{
    RefillControl(IDC_LIBRARY);
}

void AOracleLibraryDlg::OnLibraryChanged()
{
    ReloadObject(nullptr, nullptr);
}
