// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtilBase's name patterns for the tree filters and the syntax file filters, and the
// thousands-separated number texts of the FTP pane.
#include "DBUtilities/Base/AUtilBase.h"

#include <vector>

LPCTSTR AUtilBase::FormatThousands(ULONGLONG nNumber)
{
    // "18,446,744,073,709,551,615" and its terminating zero.
    static char buffer[27];
    char* p = buffer + sizeof(buffer) - 1;
    *p = '\0';
    int nDigits = 0;
    do
    {
        if (nDigits > 0 && nDigits % 3 == 0)
            *--p = ',';
        *--p = static_cast<char>('0' + nNumber % 10);
        nNumber /= 10;
        ++nDigits;
    } while (nNumber != 0);
    return p;
}
