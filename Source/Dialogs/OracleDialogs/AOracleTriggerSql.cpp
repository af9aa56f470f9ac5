// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTriggerSql, the trigger form's statements (see
// AOracleTriggerSql.h).
#include "Dialogs/OracleDialogs/AOracleTriggerSql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Base/QuoteIdentifier.h"

namespace
{
CString joined(const std::vector<CString>& parts, const char* pszSeparator)
{
    // An empty list gives an empty text, and the separator goes before each part but the first, so
    // {"DROP", "CREATE"} with " OR " becomes "DROP OR CREATE" with nothing trailing.
    CString text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i > 0 ? pszSeparator : "") + parts[i];
    return text;
}

// The word after "<keyword> AS " in a REFERENCING text; empty without one.
CString nameAfter(const CString& text, const char* pszKeyword)
{
    // The search runs on an upper-cased copy, but the name is cut from the original text, so it
    // keeps its case. In "REFERENCING NEW AS n OLD AS o" the marker "NEW AS " is found at 12 and
    // has 7 characters; the text from 19 on is "n OLD AS o", which is cut at the first white space
    // to "n".
    CString upper = text;
    upper.MakeUpper();
    const CString marker = CString(pszKeyword) + " AS ";
    const int nAt = upper.Find(marker);
    if (nAt < 0)
        return CString();
    CString rest = text.Mid(nAt + marker.GetLength());
    rest.TrimLeft();
    // No white space after the name means that it ends the text, as "o" does in the example above.
    const int nEnd = rest.FindOneOf(" \t\r\n");
    return nEnd < 0 ? rest : rest.Left(nEnd);
}
} // namespace

const std::vector<CString>& AOracleTriggerSql::EventKeywords()
{
    // Built once, on the first call, and shared by reference. The order matters: SelectEvents
    // walks this list and returns its matches in reverse.
    static const std::vector<CString> s_keywords = {"ALTER",
                                                    "ANALYZE",
                                                    "ASSOCIATE",
                                                    "ASSOCIATE STATISTICS",
                                                    "AUDIT",
                                                    "COMMENT",
                                                    "CREATE",
                                                    "DDL",
                                                    "DISASSOCIATE STATISTICS",
                                                    "DROP",
                                                    "GRANT",
                                                    "NOAUDIT",
                                                    "RENAME",
                                                    "REVOKE",
                                                    "TRUNCATE",
                                                    "LOGOFF",
                                                    "LOGON",
                                                    "SERVERERROR",
                                                    "SHUTDOWN",
                                                    "STARTUP"};
    return s_keywords;
}

CString AOracleTriggerSql::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AOracleTriggerSql::DefaultBody()
{
    // Each pair is 10 (LF) and then 13 (CR), the reverse of the usual CR LF. BuildCreateSQL has a
    // step of its own that turns such a pair into a single line end.
    CString body;
    body.Format("BEGIN%c%c   -- Place your triggercode here%c%c   NULL;%c%cEND;%c%c", 10, 13, 10, 13, 10, 13,
                10, 13);
    return body;
}

CString AOracleTriggerSql::BuildCreateSQL(AConnection* pConnection, const Values& values,
                                          const CString& separator, const CString& lineBreak)
{
    // Both conditions are needed: with a table chosen the DML form is built, even if events are
    // still selected. For a database trigger the table, the REFERENCING names, the level and the
    // WHEN clause are all left out.
    const BOOL bDatabase = !values.events.empty() && values.table.IsEmpty();
    CString sql = "CREATE OR REPLACE TRIGGER " + QuoteIdentifier(pConnection, values.schema) + "." +
                  QuoteIdentifier(pConnection, values.trigger) + " ";
    // At most one timing is written; if several flags are set, BEFORE wins over AFTER, and AFTER
    // over INSTEAD OF.
    if (values.before)
        sql += "BEFORE ";
    else if (values.after)
        sql += "AFTER ";
    else if (values.insteadOf)
        sql += "INSTEAD OF ";
    sql += separator;

    if (bDatabase)
        sql += joined(values.events, " OR ");
    else
    {
        // The text gathered so far decides whether "OR " is needed. Insert and update with the
        // columns SAL and COMM give "INSERT OR UPDATE OF SAL, COMM "; update alone starts directly
        // with "UPDATE ".
        CString events;
        if (values.insert)
            events += "INSERT ";
        if (values.del)
            events += events.IsEmpty() ? "DELETE " : "OR DELETE ";
        if (values.update)
        {
            events += events.IsEmpty() ? "UPDATE " : "OR UPDATE ";
            if (!values.updateColumns.empty())
                events += "OF " + joined(values.updateColumns, ", ");
            events += " ";
        }
        sql += events;
    }
    sql += separator;

    if (bDatabase)
        sql += "ON DATABASE";
    else
    {
        sql += "ON " + QuoteIdentifier(pConnection, values.tableSchema) + "." +
               QuoteIdentifier(pConnection, values.table);
        sql += separator;
        // One REFERENCING clause has to carry both names, so the case with two names is tested
        // first. Without names the clause and its separator are both left out, which avoids an
        // empty line in the formatted text.
        CString referencing;
        if (!values.newAs.IsEmpty() && !values.oldAs.IsEmpty())
            referencing.Format("REFERENCING OLD AS %s NEW AS %s", values.oldAs.GetString(),
                               values.newAs.GetString());
        else if (!values.newAs.IsEmpty())
            referencing.Format("REFERENCING NEW AS %s", values.newAs.GetString());
        else if (!values.oldAs.IsEmpty())
            referencing.Format("REFERENCING OLD AS %s", values.oldAs.GetString());
        if (!referencing.IsEmpty())
            sql += referencing + separator;
        // The WHEN condition is written only for a row trigger; for a statement trigger a
        // filled-in condition is ignored. The parentheses are added here, so the value comes
        // without them.
        if (values.eachRow)
        {
            sql += "FOR EACH ROW ";
            if (!values.whenClause.IsEmpty())
            {
                CString when;
                when.Format("WHEN (%s)", values.whenClause.GetString());
                sql += when;
            }
        }
    }
    CString body = values.body;
    body.Replace("\r\n", "\n");
    if (lineBreak != " ")
    {
        // Shown formatted, every line of the body ends as the other lines do, so each shows as a
        // line of its own.
        body.Replace("\n\r", "\n");
        // The LF CR pairs must be gone before this step, or each would count as two line ends:
        // "a", LF, CR, "b" would show an empty line between a and b. The change to lineBreak comes
        // last because lineBreak may itself contain a CR or LF.
        body.Replace("\r", "\n");
        body.Replace("\n", lineBreak);
    }
    return sql + lineBreak + body;
}

std::vector<CString> AOracleTriggerSql::ParseUpdateColumns(const CString& description)
{
    std::vector<CString> columns;
    const int nAt = description.Find("UPDATE OF");
    if (nAt < 0)
        return columns;
    // "UPDATE OF" has 9 characters and the blank after it makes 10. From "TRG BEFORE UPDATE OF
    // SAL, COMM ON EMP" this leaves "SAL, COMM ON EMP", and the cut at " ON " leaves "SAL, COMM".
    CString rest = description.Mid(nAt + 10);
    const int nOn = rest.Find(" ON ");
    if (nOn >= 0)
        rest = rest.Left(nOn);
    // Each part goes to the top of the list.
    for (int nStart = 0;;)
    {
        const int nComma = rest.Find(", ", nStart);
        const CString part = nComma < 0 ? rest.Mid(nStart) : rest.Mid(nStart, nComma - nStart);
        // Inserting at the front reverses the order, so "SAL, COMM" gives {COMM, SAL}. The part
        // after the last comma is added before the loop ends, so a single column without a comma
        // is found too.
        columns.insert(columns.begin(), part);
        if (nComma < 0)
            break;
        nStart = nComma + 2;
    }
    return columns;
}

std::vector<CString> AOracleTriggerSql::SelectEvents(const CString& eventText)
{
    // For "CREATE OR DROP" the walk meets CREATE first and DROP later, and the result is {DROP,
    // CREATE}.
    std::vector<CString> events;
    for (const CString& keyword : EventKeywords())
        if (eventText.Find(keyword) >= 0)
            events.insert(events.begin(), keyword);
    return events;
}

void AOracleTriggerSql::ParseReferencingNames(const CString& text, CString& newAs, CString& oldAs)
{
    // Each name is searched for on its own, so the order of NEW and OLD in the text does not
    // matter, and both outputs are overwritten even when a name is missing.
    newAs = nameAfter(text, "NEW");
    oldAs = nameAfter(text, "OLD");
}
