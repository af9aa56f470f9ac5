// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCollectionSql, the collection type form's statements (see
// AOracleCollectionSql.h).
#include "Dialogs/OracleDialogs/AOracleCollectionSql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Base/QuoteIdentifier.h"

#include <initializer_list>

namespace
{
// The combo boxes' "<none>" (string 309), also where no string table is loaded.
constexpr const char* kNoneText = "<none>";

BOOL isOneOf(const CString& value, std::initializer_list<const char*> names)
{
    for (const char* pszName : names)
        if (value == pszName)
            return TRUE;
    return FALSE;
}
} // namespace

BOOL AOracleCollectionSql::IsNoneOrEmpty(const CString& value)
{
    return value.IsEmpty() || value == kNoneText;
}

CString AOracleCollectionSql::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AOracleCollectionSql::BuildObjectTypeSelect(const CString& owner)
{
    CString sql;
    sql.Format(kObjectTypeSelect, AOracleUtil::QuoteLiteral(owner).GetString());
    return sql;
}

CString AOracleCollectionSql::BuildCreateSQL(AConnection* pConnection, const Values& values,
                                             const CString& separator)
{
    CString sql = "CREATE OR REPLACE TYPE " + QuoteIdentifier(pConnection, values.schema) + ".";
    const CString size = values.size.IsEmpty() ? CString("(1)") : "(" + values.size + ")";
    if (!IsNoneOrEmpty(values.varray))
        sql += QuoteIdentifier(pConnection, values.varray) + " " + " AS VARRAY " + size + " OF ";
    else
        sql += QuoteIdentifier(pConnection, values.nestedTable) + " " + " AS TABLE OF ";
    sql += separator + (values.ref ? "REF" : "") + " ";
    if (!IsNoneOrEmpty(values.typeSchema) && values.typeSchema != kScalarMarker)
        sql += QuoteIdentifier(pConnection, values.typeSchema) + "." + values.datatype;
    else
        sql += values.datatype;
    if (!values.length.IsEmpty() && values.length != "0")
        sql += !values.scale.IsEmpty() && values.scale != "0" ? "(" + values.length + "," + values.scale + ")"
                                                              : "(" + values.length + ")";
    return sql;
}

BOOL AOracleCollectionSql::TakesLength(const CString& type)
{
    return isOneOf(type, {"CHAR", "CHAR VARYING", "CHARACTER", "CHARACTER VARYING", "DEC", "DECIMAL", "FLOAT",
                          "NUMBER", "NUMERIC", "RAW", "VARCHAR", "VARCHAR2"});
}

BOOL AOracleCollectionSql::TakesScale(const CString& type)
{
    return isOneOf(type, {"DEC", "DECIMAL", "NUMBER", "NUMERIC"});
}
