// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the word scanner and word-completion worker tests: the keywords stored in the
// local "wc" table that the completion tip offers.
#pragma once

#include "Kernel/ASQLEngineConnection.h"
#include "Kernel/ASQLEngineCursor.h"

#include <set>
#include <string>

// Every row of "wc" read through the connection, duplicates kept.
inline std::multiset<std::string> WordTableRows(ASQLEngineConnection& connection)
{
    CString select("SELECT keyword FROM \"wc\"");
    ASQLEngineCursor cursor(&connection, &select, 0);
    CString keyword(' ', 4096);
    cursor.describeSelect(&connection, &keyword);
    std::multiset<std::string> rows;
    if (cursor.execute(0) == 0)
        while (cursor.fetch() == 0)
            rows.insert(static_cast<LPCTSTR>(keyword));
    return rows;
}
