// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleRollbackSql, the rollback segment form's statements (see
// AOracleRollbackSql.h).
#include "Dialogs/OracleDialogs/AOracleRollbackSql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Base/QuoteIdentifier.h"

namespace
{
using Values = AOracleRollbackSql::Values;

// "NEXT 512K" and its like, followed by the separator and the indent.
CString sizeEntry(const char* pszKeyword, const CString& value, const CString& unit, const CString& separator,
                  const CString& indent)
{
    // The number is passed on unconverted and only the unit letter is chosen: "2" with "MB"
    // becomes "2M". The keyword must bring its own trailing blank.
    return CString(pszKeyword) + value + (unit == "KB" ? "K" : "M") + separator + indent;
}

bool sizeChanged(const CString& value, const CString& unit, const CString& snapValue, const CString& snapUnit)
{
    // Compares texts, not sizes: 1024 KB against 1 MB counts as changed although both mean the
    // same amount.
    return value != snapValue || unit != snapUnit;
}

bool maxChanged(const Values& v, const Values& s)
{
    // The box is compared as well as the number, since ticking it leaves the text in the edit as
    // it was.
    return v.maxExtents != s.maxExtents || v.bUnlimited != s.bUnlimited;
}

CString maxEntry(const Values& v, const CString& separator, const CString& indent)
{
    // The box wins over the text: with 256 still in the disabled edit, the entry reads "MAXEXTENTS
    // UNLIMITED".
    return "MAXEXTENTS " + (v.bUnlimited ? CString("UNLIMITED") : v.maxExtents) + separator + indent;
}
} // namespace

CString AOracleRollbackSql::BuildSelectSQL(const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, name);
}

// Has the two-argument form that the form row's select entry uses; the schema is ignored.
CString AOracleRollbackSql::BuildSelectSQL(const CString&, const CString& name)
{
    return BuildSelectSQL(name);
}

CString AOracleRollbackSql::BuildCreateSQL(AConnection* pConnection, const Values& v, const Values& s,
                                           const CString& separator, const CString& indent)
{
    CString sql = CString("CREATE ") + (v.bPublic ? "PUBLIC " : "") + "ROLLBACK SEGMENT " +
                  QuoteIdentifier(pConnection, v.name) + separator + "TABLESPACE " + v.tablespace + separator;
    const bool bInitial = sizeChanged(v.initial, v.initialUnit, s.initial, s.initialUnit);
    const bool bNext = sizeChanged(v.next, v.nextUnit, s.next, s.nextUnit);
    const bool bOptimal = sizeChanged(v.optimal, v.optimalUnit, s.optimal, s.optimalUnit);
    // The initial size and the minimum extents are compared for a create only; the form locks both
    // controls in alter mode.
    const bool bMin = v.minExtents != s.minExtents;
    const bool bMax = maxChanged(v, s);
    // An empty "STORAGE ()" is not valid, so the clause is left out when no value differs.
    if (!bInitial && !bNext && !bOptimal && !bMin && !bMax)
        return sql;
    sql += "STORAGE (" + separator + indent;
    if (bInitial)
        sql += sizeEntry("INITIAL ", v.initial, v.initialUnit, separator, indent);
    if (bNext)
        sql += sizeEntry("NEXT ", v.next, v.nextUnit, separator, indent);
    if (bOptimal)
        sql += sizeEntry("OPTIMAL ", v.optimal, v.optimalUnit, separator, indent);
    if (bMin)
        sql += "MINEXTENTS " + v.minExtents + separator + indent;
    if (bMax)
        sql += maxEntry(v, separator, indent);
    // Each entry ends with the separator and the indent, so the bracket closes the clause without
    // trimming.
    return sql + ")";
}

CString AOracleRollbackSql::BuildAlterSQL(AConnection* pConnection, const Values& v, const Values& s,
                                          const CString& separator, const CString& indent)
{
    const bool bNext = sizeChanged(v.next, v.nextUnit, s.next, s.nextUnit);
    const bool bOptimal = sizeChanged(v.optimal, v.optimalUnit, s.optimal, s.optimalUnit);
    const bool bMax = maxChanged(v, s);
    // Empty means there is nothing to alter in the storage. A changed online choice does not show
    // here; BuildStatusSQL reports it separately.
    if (!bNext && !bOptimal && !bMax)
        return CString();
    CString sql = "ALTER ROLLBACK SEGMENT " + QuoteIdentifier(pConnection, v.name) + separator + "STORAGE (" +
                  separator + indent;
    // Only the changed values are written. A next extent raised from 1024 to 2048 KB, with the
    // rest untouched, gives a clause with "NEXT 2048K" alone.
    if (bNext)
        sql += sizeEntry("NEXT ", v.next, v.nextUnit, separator, indent);
    if (bOptimal)
        sql += sizeEntry("OPTIMAL ", v.optimal, v.optimalUnit, separator, indent);
    if (bMax)
        sql += maxEntry(v, separator, indent);
    return sql + ")";
}

CString AOracleRollbackSql::BuildStatusSQL(const Values& values, const Values& snapshot)
{
    // Oracle takes either a storage clause or a status in one ALTER ROLLBACK SEGMENT, so the
    // status has a statement of its own. Without a change the text is empty.
    if (values.bOnline == snapshot.bOnline)
        return CString();
    return "ALTER ROLLBACK SEGMENT " + values.name + " " + (values.bOnline ? "ONLINE" : "OFFLINE");
}
