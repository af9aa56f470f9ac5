// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTableSql, the Oracle table window's statements (see
// AOracleTableSql.h).
#include "Dialogs/OracleDialogs/AOracleTableSql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Base/AUtilText.h"
#include "Base/QuoteIdentifier.h"

#include <algorithm>
#include <cctype>

namespace
{
using Def = AOracleTableDefinition;

// A control's text counts when it is neither empty nor "Default".
bool given(const CString& text)
{
    return !text.IsEmpty() && text != "Default";
}

bool isCharacterType(const CString& type)
{
    CString upper = type;
    upper.MakeUpper();
    return upper == "VARCHAR" || upper == "VARCHAR2" || upper == "CHAR";
}

CString quoted(AConnection* pConnection, const CString& name)
{
    return QuoteIdentifier(pConnection, name);
}

// "(size,scale) " when either is given, else nothing.
CString sizePart(const CString& size, const CString& scale)
{
    if (size.IsEmpty() && scale.IsEmpty())
        return CString();
    CString text = "(" + size;
    if (!scale.IsEmpty())
        text += "," + scale;
    return text + ") ";
}

// The leading digits of a text as a number; 0 when it starts with none.
long long leadingNumber(const CString& text)
{
    long long value = 0;
    for (int i = 0; i < text.GetLength() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

} // namespace

CString AOracleTableSql::BuildSelectSQL(const CString& schema, const CString& table)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, table);
}

CString AOracleTableSql::UnitLetter(const CString& unit)
{
    if (unit.IsEmpty())
        return CString();
    if (unit == "KB")
        return "K";
    return unit == "MB" ? "M" : "G";
}

CString AOracleTableSql::BuildColumnList(const std::vector<GridRow>& rows, const CString& tableText,
                                         const CString& sep)
{
    const int nColumns = static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const GridRow& r) { return !r.name.IsEmpty(); }));
    CString text = "(" + sep;
    std::vector<CString> keys;
    int k = 0;
    for (const GridRow& row : rows)
    {
        if (row.primaryKey == "1")
            keys.push_back(row.name);
        if (row.name.IsEmpty())
            continue;
        ++k;
        text += row.name + " " + row.type + sizePart(row.size, row.scale);
        if (!row.defaultValue.IsEmpty())
        {
            const CString value = isCharacterType(row.type)
                                      ? "'" + AOracleUtil::QuoteLiteral(row.defaultValue) + "'"
                                      : row.defaultValue;
            text += " DEFAULT " + value + " ";
        }
        if (row.notNull == "1")
            text += " NOT NULL ";
        if (row.unique == "1")
            text += " UNIQUE ";
        if (!row.constraint.IsEmpty())
            text += " CHECK (" + row.constraint + ")";
        if (k < nColumns)
            text += ", " + sep;
    }
    if (!keys.empty())
    {
        text += " ," + sep + "CONSTRAINT PK_" + tableText + " PRIMARY KEY (";
        for (size_t i = 0; i < keys.size(); ++i)
            text += (i ? ", " : "") + keys[i];
        text += ")";
    }
    return text + sep + ")";
}

CString AOracleTableSql::BuildCreateSQL(AConnection* pConnection, const CString& schema, const CString& table,
                                        const CreateOptions& o, const CString& columnList, const CString& sep)
{
    CString storage;
    if (given(o.initial))
        storage += sep + "INITIAL " + o.initial + UnitLetter(o.initialUnit);
    if (given(o.next))
        storage += sep + "NEXT " + o.next + UnitLetter(o.nextUnit);
    if (given(o.minExtents))
        storage += sep + "MINEXTENTS " + o.minExtents;
    if (o.unlimited)
        storage += sep + "MAXEXTENTS UNLIMITED ";
    else if (given(o.maxExtents))
        storage += sep + "MAXEXTENTS " + o.maxExtents + " ";
    if (given(o.pctIncrease))
        storage += sep + "PCTINCREASE " + o.pctIncrease + " ";
    if (given(o.freelists))
        storage += sep + "FREELISTS " + o.freelists + " ";
    if (given(o.freelistGroups))
        storage += sep + "FREELIST GROUPS " + o.freelistGroups + " ";
    if (!o.bufferPool.IsEmpty() && o.bufferPool != AUtilText::NoneText() && o.bufferPool != "DEFAULT")
        storage += sep + "BUFFER_POOL " + o.bufferPool + " ";

    CString logging;
    if (o.logging == "Logging" || o.logging == "NoLogging")
    {
        logging = o.logging;
        logging.MakeUpper();
    }
    const CString clauses[] = {
        columnList,
        given(o.pctFree) ? "PCTFREE " + o.pctFree : CString(),
        given(o.pctUsed) ? "PCTUSED " + o.pctUsed : CString(),
        given(o.iniTrans) ? "INITRANS " + o.iniTrans : CString(),
        given(o.maxTrans) ? "MAXTRANS " + o.maxTrans : CString(),
        !o.tablespace.IsEmpty() && o.tablespace != AUtilText::NoneText() ? "TABLESPACE " + o.tablespace
                                                                         : CString(),
        logging,
        o.monitoring ? CString("MONITORING") : CString(),
        o.cache ? CString("CACHE") : CString(),
        o.parallel ? "PARALLEL" + (given(o.degree) ? " " + o.degree : CString()) : CString(),
        storage.IsEmpty() ? CString() : "STORAGE (" + storage + ")",
    };
    CString sql = "CREATE TABLE " + quoted(pConnection, schema) + "." + quoted(pConnection, table) + " ";
    for (const CString& clause : clauses)
        if (!clause.IsEmpty())
            sql += sep + clause;
    return sql;
}

CString AOracleTableSql::BuildTableComment(AConnection* pConnection, const CString& schema,
                                           const CString& table, const CString& comment, const CString& lead)
{
    return lead + "COMMENT ON TABLE " + quoted(pConnection, schema) + "." + quoted(pConnection, table) +
           " IS '" + AOracleUtil::QuoteLiteral(comment) + "'";
}

CString AOracleTableSql::BuildColumnComment(AConnection* pConnection, const CString& schema,
                                            const CString& table, const CString& column,
                                            const CString& comment, const CString& lead)
{
    return lead + "COMMENT ON COLUMN " + quoted(pConnection, schema) + "." + quoted(pConnection, table) +
           "." + quoted(pConnection, column) + " IS '" + AOracleUtil::QuoteLiteral(comment) + "'";
}

CString AOracleTableSql::BuildAddClause(AConnection* pConnection, const AlterColumn& c)
{
    CString text = "ADD(" + quoted(pConnection, c.name) + " " + c.type + " " + sizePart(c.size, c.scale);
    if (!c.defaultValue.IsEmpty())
        text += "DEFAULT " + c.defaultValue + " "; // an expression, as typed
    if (c.notNull == "Y")
        text += "NOT NULL";
    return text + ") ";
}

CString AOracleTableSql::BuildModifyClause(AConnection* pConnection, const AlterColumn& c,
                                           BOOL bDefaultChanged, BOOL bNotNullChanged)
{
    CString text = "MODIFY(" + quoted(pConnection, c.name) + " " + c.type + " " + sizePart(c.size, c.scale);
    if (bDefaultChanged)
    {
        if (c.defaultValue.IsEmpty())
            text += "DEFAULT NULL "; // a removed default goes on the server as well
        else
            text += "DEFAULT " +
                    (isCharacterType(c.type) ? "'" + AOracleUtil::QuoteLiteral(c.defaultValue) + "'"
                                             : c.defaultValue) +
                    " ";
    }
    if (bNotNullChanged)
        text += c.notNull == "Y" ? "NOT NULL" : "NULL"; // a cleared box makes the column nullable
    return text + ") ";
}

CString AOracleTableSql::BuildDropStatement(AConnection* pConnection, const CString& schema,
                                            const CString& table, const std::vector<CString>& columns,
                                            const CString& sep)
{
    if (columns.empty())
        return CString();
    CString sql =
        "ALTER TABLE " + quoted(pConnection, schema) + "." + quoted(pConnection, table) + sep + "DROP (";
    for (size_t i = 0; i < columns.size(); ++i)
        sql += (i ? ", " : "") + quoted(pConnection, columns[i]);
    return sql + ")";
}

CString AOracleTableSql::BuildColumnExistsSelect(const CString& owner, const CString& table,
                                                 const CString& column)
{
    CString sql;
    sql.Format(kColumnExistsSelect, AOracleUtil::QuoteLiteral(owner).GetString(),
               AOracleUtil::QuoteLiteral(table).GetString(), AOracleUtil::QuoteLiteral(column).GetString());
    return sql;
}

CString AOracleTableSql::BuildAlterSQL(AConnection* pConnection, const CString& schema, const CString& table,
                                       const AOracleTableDefinition& r, const CString& columnClauses,
                                       BOOL bBufferPoolChosen, const CString& sep, const CString& indent)
{
    BOOL bKeyword = !columnClauses.IsEmpty();
    CString sql = "ALTER TABLE " + quoted(pConnection, schema) + "." + quoted(pConnection, table) + sep;
    sql += columnClauses;
    const std::pair<int, const char*> attributes[] = {{Def::kPctFree, "PCTFREE "},
                                                      {Def::kPctUsed, "PCTUSED "},
                                                      {Def::kIniTrans, "INITRANS "},
                                                      {Def::kMaxTrans, "MAXTRANS "}};
    for (const auto& [nOption, pszKeyword] : attributes)
        if (r.IsOptionChanged(nOption))
        {
            sql += pszKeyword + r.GetOption(nOption) + sep;
            bKeyword = TRUE;
        }

    CString storage;
    const CString lead = sep + indent;
    if (r.IsNextExtentChanged() || r.IsNextUnitChanged())
    {
        const CString& unit = r.GetOption(Def::kNextUnit);
        long long value = leadingNumber(r.GetOption(Def::kNextExtent));
        if (unit == "GB")
            value *= 1024; // written in megabytes
        CString number;
        number.Format("%lld", value);
        storage += lead + "NEXT " + number + (unit == "KB" ? " K" : " M");
    }
    if (r.IsMaxExtentsChanged() || r.IsUnlimitedChanged())
        storage +=
            lead + "MAXEXTENTS " +
            (r.GetOption(Def::kUnlimited) == "1" ? CString("UNLIMITED") : r.GetOption(Def::kMaxExtents));
    if (r.IsPctIncreaseChanged())
        storage += lead + "PCTINCREASE " + r.GetOption(Def::kPctIncrease);
    if (r.IsBufferPoolChanged() && bBufferPoolChosen)
        storage += lead + "BUFFER_POOL " + r.GetOption(Def::kBufferPool);
    if (r.IsFreelistsChanged())
        storage += lead + "FREELISTS " + r.GetOption(Def::kFreelists);
    if (r.IsFreelistGroupsChanged())
        storage += lead + "FREELIST GROUPS " + r.GetOption(Def::kFreelistGroups);
    if (!storage.IsEmpty())
    {
        sql += "STORAGE (" + storage + ")";
        bKeyword = TRUE;
    }

    if (r.IsLoggingChanged())
    {
        const CString& logging = r.GetOption(Def::kLogging);
        sql += sep;
        if (logging == "Logging" || logging == "NoLogging")
        {
            CString keyword = logging;
            keyword.MakeUpper();
            sql += keyword;
            bKeyword = TRUE;
        }
    }
    return bKeyword ? sql : CString();
}
