// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// AUtil: statement texts: the tables a SELECT reads (used by the cursors' AddRowIdentity) and the
// browse statement of a table dropped into an editor.
#include "DBUtilities/AUtil.h"

#include "Connection/AConnection.h"
#include "DBUtilities/AUtilKinds.h"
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
    const AUtilKinds::Kind* pKind = pConnection ? AUtilKinds::Find(pConnection->GetKind()) : nullptr;
    if (pKind && pKind->pDropSelect)
        return pKind->pDropSelect(pConnection, schema, objectName);
    CString sql;
    const CString object = QuoteIdentifier(pConnection, objectName);
    if (schema.IsEmpty())
        sql.Format("SELECT * FROM %s", static_cast<LPCTSTR>(object));
    else
        sql.Format("SELECT * FROM %s.%s", static_cast<LPCTSTR>(QuoteIdentifier(pConnection, schema)),
                   static_cast<LPCTSTR>(object));
    return sql;
}
