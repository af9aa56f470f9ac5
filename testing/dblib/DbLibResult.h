// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: DbLibResult, one result set a scripted batch answers with: its
// columns, its regular rows and its compute rows in the order they arrive, and the columns of
// each compute id. A result without columns is a statement's plain "done" (an INSERT, a USE).
#pragma once

#include <map>
#include <string>
#include <vector>

struct DbLibValue
{
    bool bNull = false;
    std::string bytes; // DbLibTypes::Encode's form
};

struct DbLibColumn
{
    std::string name;
    int type = 0;
    int length = 0;
};

struct DbLibRow
{
    int computeId = 0; // 0 for a regular row
    std::vector<DbLibValue> values;
    // No row but a server error that ends the result here ("rowerror"): its number, severity
    // and text.
    bool bError = false;
    int errorNumber = 0;
    int errorSeverity = 0;
    std::string errorText;
};

class DbLibResult
{
public:
    std::vector<DbLibColumn> columns;
    std::vector<DbLibRow> rows;
    std::map<int, std::vector<DbLibColumn>> computes; // compute id -> its columns
    bool bFail = false; // dbresults answers FAIL when it reaches this result (a statement's error)
};
