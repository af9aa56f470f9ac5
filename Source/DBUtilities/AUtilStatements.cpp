// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// AUtil: statement texts: the tables a SELECT reads (used by the cursors' AddRowIdentity) and the
// browse statement of a table dropped into an editor.
#include "DBUtilities/AUtil.h"

#include "Services/ATarvikAppServices.h"
#include "Connection/AConnection.h"
#include "DBUtilities/AIngresUtil.h"
#include "Kernel/ASelectTables.h"
#include "Base/QuoteIdentifier.h"

#include "core/CStringArray.h"

BOOL AUtil::GetTablesFromSelect(CStringArray& tables, CStringArray& aliases, const CString& statement)
{
    return ASelectTables::Read(tables, aliases, statement);
}

BOOL AUtil::GetTablesFromSelectStatement(CStringArray& tables, CStringArray& aliases,
                                         const CString& statement)
{
    return ASelectTables::ReadSelect(tables, aliases, statement);
}

CString AUtil::BuildBrowseSelect(AConnection* pConnection, const CString& schema, const CString& objectName)
{
    CString sql;
    if (pConnection && pConnection->GetKind() == 8)
    {
        // Ingres: owner and name through its identifier rules ("$ingres" objects among them).
        sql = "SELECT * FROM " + (schema.IsEmpty() ? CString() : AIngresUtil::QuoteName(schema) + ".") +
              AIngresUtil::QuoteName(objectName);
        return sql;
    }
    const CString object = QuoteIdentifier(pConnection, objectName);
    if (pConnection && pConnection->GetKind() == 6)
    {
        sql.Format("SELECT * FROM %s..%s", static_cast<LPCTSTR>(QuoteIdentifier(pConnection, schema)),
                   static_cast<LPCTSTR>(object));
        if (ATarvikAppServices* pApp = TarvikApp())
            pApp->SetQuotedIdentifierUsed(1);
        return sql;
    }
    if (schema.IsEmpty())
        sql.Format("SELECT * FROM %s", static_cast<LPCTSTR>(object));
    else
        sql.Format("SELECT * FROM %s.%s", static_cast<LPCTSTR>(QuoteIdentifier(pConnection, schema)),
                   static_cast<LPCTSTR>(object));
    return sql;
}
