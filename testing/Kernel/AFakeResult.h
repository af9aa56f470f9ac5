// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test stand-in for the connection layer: the scripted answer of an AFakeConnection to one
// statement (columns, rows, an error at a chosen step, output values of the placeholders).
#pragma once

#include "core/CString.h"

#include <vector>

struct AFakeResult
{
    // Where the scripted error strikes.
    enum FailAt
    {
        FAIL_NONE,
        FAIL_OPEN,    // Instantiate: GetStatus 0, display_error called
        FAIL_EXECUTE, // execute returns 1
        FAIL_FETCH,   // fetch returns 1 with the error set, after the rows
    };

    std::vector<CString> columns;           // names, for countFields and getFieldInfo
    std::vector<int> types;                 // type codes by column (0 where missing)
    std::vector<std::vector<CString>> rows; // values as text, one vector per row
    std::vector<CString> outputBinds;       // written into the bound values at execute, in order
    FailAt failAt = FAIL_NONE;
    CString errorText;        // GetErrorText after the failure
    CString errorCode;        // GetErrorCode after the failure
    int errorPosition = -1;   // GetErrorPosition after the failure
    CString rowsAffectedText; // GetRowsAffectedText after execute
    // After its rows the statement blocks (a silent server): the fetch that finds no further row
    // waits until the connection releases it (the end of the rows) or cancels it (the fetch fails
    // with errorText and errorCode).
    bool bBlocks = false;

    // A result of these columns and rows.
    static AFakeResult Rows(std::vector<CString> names, std::vector<std::vector<CString>> values)
    {
        AFakeResult r;
        r.columns = std::move(names);
        r.rows = std::move(values);
        return r;
    }
    // A failure at the given step with the server's text and code.
    static AFakeResult Error(FailAt at, const CString& text, const CString& code = CString(),
                             int position = -1)
    {
        AFakeResult r;
        r.failAt = at;
        r.errorText = text;
        r.errorCode = code;
        r.errorPosition = position;
        return r;
    }
};
