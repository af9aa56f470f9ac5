// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleJobSql, the job form's statements (see AOracleJobSql.h).
#include "Dialogs/OracleDialogs/AOracleJobSql.h"

#include "DBUtilities/AOracleUtil.h"

namespace
{
// Trims the quoted interval and turns an empty one into the word NULL. Callers add the
// apostrophes, so a block holds 'NULL', an expression DBMS_JOB evaluates to no further run.
CString intervalText(const CString& interval)
{
    CString value = AOracleUtil::QuoteLiteral(interval);
    value.Trim();
    return value.IsEmpty() ? CString("NULL") : value;
}
} // namespace

CString AOracleJobSql::JobTable(int nElementType)
{
    return nElementType == 205 || nElementType == 206 ? CString("sys.user_jobs") : CString("sys.dba_jobs");
}

BOOL AOracleJobSql::IsJobNumber(const CString& job)
{
    // SpanIncluding returns the leading run of digits, so "12a" gives "12" and differs. Blanks
    // fail too, which is why callers trim first.
    return !job.IsEmpty() && job.SpanIncluding("0123456789") == job;
}

CString AOracleJobSql::BuildJobLookup(const CString& table)
{
    CString sql;
    sql.Format(kJobLookup, table.GetString());
    return sql;
}

CString AOracleJobSql::BuildSelectSQL(const CString& table, const CString& job)
{
    CString number = job;
    number.MakeUpper();
    CString sql;
    // A comparison with NULL is never true in SQL, so the SELECT stays valid and returns no row.
    sql.Format(kSelect, table.GetString(), IsJobNumber(number) ? number.GetString() : "NULL");
    return sql;
}

CString AOracleJobSql::BlockText(const CString& what)
{
    CString line = what;
    // CR LF goes first; replacing LF first would leave each CR behind in the literal.
    line.Replace("\r\n", " ");
    line.Replace("\n", " ");
    return AOracleUtil::QuoteLiteral(line);
}

CString AOracleJobSql::NextRunDate(const CString& date, const CString& time)
{
    CString day = date, hour = time;
    day.Trim();
    hour.Trim();
    if (day.IsEmpty())
        return "SYSDATE";
    const CString moment = day + " " + hour;
    const char* pszFormat = moment.Find('-') >= 0 ? "MM-DD-YYYY HH24:MI:SS" : "DD.MM.YYYY HH24:MI:SS";
    return "TO_DATE('" + AOracleUtil::QuoteLiteral(moment) + "', '" + pszFormat + "')";
}

CString AOracleJobSql::BuildSubmitSQL(const Values& values, const CString& lineBreak)
{
    CString job = values.job;
    job.Trim();
    CString sql = "DECLARE" + lineBreak + "   nJob BINARY_INTEGER;" + lineBreak +
                  "   sRet VARCHAR2(20) := '';" + lineBreak + "BEGIN" + lineBreak + "   dbms_job.";
    // The number is written bare, so it must already have passed IsJobNumber, as the form's
    // BeforeApplyCreate ensures.
    sql += job.IsEmpty() ? CString("submit(nJob, ") : "isubmit(" + job + ", ";
    sql += "'" + BlockText(values.what) + "', ";
    sql += NextRunDate(values.date, values.time) + ", ";
    sql += "'" + intervalText(values.interval) + "', ";
    // The last argument is DBMS_JOB's no_parse flag, hence the inverted value: parse TRUE writes
    // FALSE.
    sql += values.parse ? "FALSE);" : "TRUE);";
    // Only submit sets nJob. After isubmit it is still NULL, so ":1" brings back no number and the
    // form keeps the typed one.
    sql += lineBreak + "   sRet := TO_CHAR(nJob);" + lineBreak + "   :1 := sRet;" + lineBreak + "   COMMIT;" +
           lineBreak + "END;";
    return sql;
}

CString AOracleJobSql::BuildChangeSQL(const Values& values, const CString& lineBreak)
{
    CString job = values.job;
    job.Trim();
    // An empty number would break the argument list; the form's BeforeApplyAlter refuses it,
    // unlike the check before a create.
    return "BEGIN" + lineBreak + "   dbms_job.change(" + job + ", '" + BlockText(values.what) + "', " +
           NextRunDate(values.date, values.time) + ", '" + intervalText(values.interval) + "');" + lineBreak +
           "   COMMIT;" + lineBreak + "END;";
}
