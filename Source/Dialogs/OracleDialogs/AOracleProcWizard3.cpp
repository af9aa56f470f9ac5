// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle forms: AOracleProcWizard3, the call wizard's values page (see AOracleProcWizard3.h).
#include "Dialogs/OracleDialogs/AOracleProcWizard3.h"

#include "AOracle/ATreeOracleElement.h"
#include "ATarvikAppServices.h"
#include "DBUtilities/AStatementRunner.h"

CStringArray AOracleProcWizard3::s_values;
BOOL AOracleProcWizard3::s_bPackage = FALSE;

AOracleProcWizard3::AOracleProcWizard3(CWnd* pParent) : ADialog(IDD, pParent)
{
    s_values.RemoveAll();
    s_bPackage = FALSE;
}

CString AOracleProcWizard3::InArgumentsStatement(const CString& schema, const CString& name, BOOL bPackage)
{
    if (bPackage)
        return ATreeOracleElement::FormatLiterals(
            "SELECT 1 FROM   sys.all_arguments WHERE  owner = '%s' AND argument_name IS NOT NULL AND    "
            "package_name = '%s' AND in_out LIKE '%IN%' ORDER BY position",
            {schema, name});
    return ATreeOracleElement::FormatLiterals(
        "SELECT 1 FROM   sys.all_arguments WHERE  owner = '%s' AND object_name = '%s' AND argument_name IS "
        "NOT "
        "NULL AND    package_name IS NULL AND    in_out LIKE '%IN%' ORDER BY position",
        {schema, name});
}

BOOL AOracleProcWizard3::HasInArguments(AConnection* pConnection, const CString* pSchema,
                                        const CString* pName, BOOL bPackage)
{
    s_bPackage = bPackage;
    if (pConnection == nullptr || pSchema == nullptr || pName == nullptr)
        return FALSE;
    AStatementRunner runner(pConnection, InArgumentsStatement(*pSchema, *pName, bPackage));
    AStatementRunner::Row row;
    return runner.ReadFirstRow(row) == AStatementRunner::kDone && !row.empty();
}

BOOL AOracleProcWizard3::OnInitDialog()
{
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetFormElement(nullptr, FALSE);
    ADialog::OnInitDialog();
    return TRUE;
}
