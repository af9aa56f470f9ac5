// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleObjectDDL, the base of the Oracle generators.
#include "DDLGenerator/AOracleObjectDDL.h"

#include "Kernel/AOracleCursor.h"
#include "QuoteIdentifier.h"

namespace
{
constexpr int kBufferSize = 4096;

// A text placed between single quotes: each quote doubled.
CString Literal(const CString* pText)
{
    CString doubled = pText != nullptr ? *pText : CString();
    doubled.Replace("'", "''");
    return doubled;
}
} // namespace

AOracleObjectDDL::AOracleObjectDDL(AConnection* pConnection, const CString& owner, const CString& name)
{
    CString ownerCopy = owner, nameCopy = name;
    AOracleObjectDDL::Init(pConnection, &ownerCopy, &nameCopy);
}

void AOracleObjectDDL::Init(AConnection* pConnection, CString* pOwner, CString* pName)
{
    ADDLGenerator::Init(pConnection, pOwner, pName);
}

CString AOracleObjectDDL::QuoteName(AConnection* pConnection, const CString& name) const
{
    return QuoteIdentifier(pConnection, name);
}

CString AOracleObjectDDL::GetQualifiedName(AConnection* pConnection, CString* pOwner, CString* pName)
{
    return QualifiedText(QuoteName(pConnection, TextOf(pOwner)), QuoteName(pConnection, TextOf(pName)), ".");
}

CString AOracleObjectDDL::GetGrants(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeGrants() || pConnection == nullptr)
        return CString();
    CString statement;
    statement.Format("SELECT grantor, grantee, privilege, grantable FROM   sys.all_tab_privs WHERE  "
                     "table_schema = '%s' AND    table_name = '%s' ORDER BY grantee, privilege",
                     Literal(pOwner).GetString(), Literal(pName).GetString());
    AOracleCursor cursor(pConnection, &statement, 0);
    CString grantor(' ', kBufferSize), grantee(' ', kBufferSize), privilege(' ', kBufferSize),
        grantable(' ', kBufferSize);
    for (CString* pBuffer : {&grantor, &grantee, &privilege, &grantable})
        cursor.describeSelect(pConnection, pBuffer);
    if (cursor.execute(0) != 0)
    {
        cursor.close();
        return CString();
    }
    const CString lineEnd = GetLineEnd();
    const CString qualified = GetQualifiedName(pConnection, pOwner, pName);
    CString grants;
    while (cursor.fetch() == 0)
    {
        grants += "GRANT " + privilege + " ON " + qualified + " TO " + QuoteName(pConnection, grantee);
        if (grantable == "YES")
            grants += " WITH GRANT OPTION";
        grants += lineEnd + "/" + lineEnd;
    }
    cursor.close();
    return grants;
}
