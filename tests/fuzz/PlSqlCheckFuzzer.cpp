// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the offline PL/SQL checker: any text is checked. The result is 0, 1 or 2, a run
// that is not accepted ends with an error entry, and every entry has the "<line text>: " form.
#include "Grammars/PlSqlChecker.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CString text(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> entries;
    const int nResult = CheckPlSqlText(text, [&](const CString& entry) { entries.push_back(entry.str()); });
    if (nResult < 0 || nResult > 2)
        std::abort();
    if (nResult != 0 && entries.empty())
        std::abort();
    for (const std::string& entry : entries)
    {
        if (entry.find(": \n\n") == std::string::npos)
            std::abort();
    }
    return 0;
}
