// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleProfileDDL (see AOracleProfileDDL.h).
#include "DDLGenerator/AOracleProfileDDL.h"

#include "DBUtilities/AOracleUtil.h"
#include "Kernel/AOracleConnection.h"

#include <climits>

namespace
{
constexpr UINT IDS_CREATE_PROFILE = 1176;
constexpr UINT IDS_DROP_PROFILE = 1177;

// The select list of the limit query, in binding order.
enum LimitColumn
{
    kResourceName,
    kResourceKind,
    kLimit,
    kLimitColumns
};
} // namespace

AOracleProfileDDL::AOracleProfileDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleProfileDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleProfileDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AOracleProfileDDL::LimitText(const CString& resource, const CString& limit)
{
    if (resource == "PRIVATE_SGA" && limit != "UNLIMITED" && limit != "DEFAULT")
    {
        // A byte count: what fits a signed 32-bit number.
        long bytes = ReadNumber(limit);
        bytes = bytes > INT_MAX ? INT_MAX : bytes < INT_MIN ? INT_MIN : bytes;
        CString text;
        text.Format("%ld K", bytes / 1024);
        return text;
    }
    if (resource == "PASSWORD_VERIFY_FUNCTION" && limit == "UNLIMITED")
        return "NULL";
    return limit;
}

CString AOracleProfileDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    if (!AOracleUtil().CanReadProfiles(dynamic_cast<AOracleConnection*>(pConnection)))
        return CString();
    const CString lineEnd = GetLineEnd();
    CString text = CommentLine(IDS_CREATE_PROFILE, pConnection, pOwner, pName) + "CREATE PROFILE " +
                   QuoteName(pConnection, *pName) + " LIMIT";
    CString statement;
    statement.Format("SELECT resource_name,        decode(resource_type,'KERNEL',0,'PASSWORD',1,2)        "
                     "resource_type,        limit FROM   sys.dba_profiles where profile = '%s' ORDER BY "
                     "resource_type, resource_name desc",
                     Literal(*pName).GetString());
    DictionaryQuery limits(pConnection, statement, kLimitColumns, 1);
    if (!limits.Execute() || !limits.Fetch())
    {
        limits.ShowError();
        return text;
    }
    do
        text +=
            GetLineEndTab() + limits[kResourceName] + " " + LimitText(limits[kResourceName], limits[kLimit]);
    while (limits.Fetch());
    limits.Close();
    text += lineEnd + "/" + lineEnd;
    return ScriptOf(text);
}

CString AOracleProfileDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return DropText(IDS_DROP_PROFILE, "DROP PROFILE " + QuoteName(pConnection, TextOf(pName)), pConnection,
                    pOwner, pName);
}
