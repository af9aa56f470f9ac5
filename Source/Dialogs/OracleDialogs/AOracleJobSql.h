// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleJobSql, the statements of the job form built from plain
// values, without a window or a server: the jobs view of a node, the form's SELECT of one job and
// its job lookup, and the DBMS_JOB.SUBMIT (ISUBMIT) and DBMS_JOB.CHANGE blocks. AOracleJobDlg reads
// its controls and its source page into Values and hands them here; the tests call it directly.
// The job number must be digits only (IsJobNumber, as the tree's job node checks it): other text is
// never written into a statement.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class AOracleJobSql
{
public:
    // The form's SELECT; the jobs view and the job number fill the two "%s".
    static constexpr const char* kSelect =
        "SELECT schema_user,        job,  \t    TO_CHAR(last_date, 'MM-DD-YYYY'),  \t    last_sec,  \t    "
        "TO_CHAR(this_date, 'MM-DD-YYYY'), \t    this_sec, \t    TO_CHAR(next_date, 'MM-DD-YYYY'), \t    "
        "next_sec, \t    total_time, \t    broken, \t    interval, \t    failures, \t    what FROM   %s "
        "WHERE  job = %s";
    // The jobs of a jobs view (the "%s").
    static constexpr const char* kJobLookup = "SELECT job FROM %s order by job";

    // What a job block is built from, as the controls and the source page hold it.
    struct Values
    {
        CString job;      // the job number as typed (empty: the server numbers a new job)
        CString what;     // the job's PL/SQL text
        CString date;     // the next run's date ("12-31-2004" or "31.12.2004"), may be empty
        CString time;     // the next run's time ("23:59:00")
        CString interval; // the interval expression
        BOOL parse = TRUE;
    };

    // Whether the text is a job number: digits only, not empty.
    static BOOL IsJobNumber(const CString& job);
    // The jobs view of a form opened for a node of this element type.
    static CString JobTable(int nElementType);
    // The job lookup of a jobs view.
    static CString BuildJobLookup(const CString& table);
    // The form's SELECT of one job; a job that is no job number selects nothing (NULL).
    static CString BuildSelectSQL(const CString& table, const CString& job);
    // The job text as a block writes it between apostrophes: each line end (CR LF or LF) one
    // blank, each apostrophe doubled.
    static CString BlockText(const CString& what);
    // The TO_DATE call of the next run: the trimmed date and time joined by a blank, as a literal,
    // with the format 'MM-DD-YYYY HH24:MI:SS' when the date holds a "-", else 'DD.MM.YYYY
    // HH24:MI:SS'; SYSDATE (at once) for an empty date.
    static CString NextRunDate(const CString& date, const CString& time);
    // The DBMS_JOB.SUBMIT block (ISUBMIT with a job number), its statements separated by
    // lineBreak; its ":1" receives the job's number.
    static CString BuildSubmitSQL(const Values& values, const CString& lineBreak);
    // The DBMS_JOB.CHANGE block (number, text, next run and interval; no placeholder).
    static CString BuildChangeSQL(const Values& values, const CString& lineBreak);
};
