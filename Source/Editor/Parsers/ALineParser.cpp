// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: ALineParser, the number test shared by the line parsers.
#include "Editor/Parsers/ALineParser.h"

namespace
{
bool isHexDigit(unsigned char ch)
{
    return ALineParser::IsDigit(ch) || (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f');
}
} // namespace

bool ALineParser::IsNumber(LPCTSTR pszChars, int nLength)
{
    if (nLength <= 0)
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(pszChars);
    if (nLength > 2 && p[0] == '0' && p[1] == 'x')
    {
        for (int i = 2; i < nLength; ++i)
        {
            if (!isHexDigit(p[i]))
                return false;
        }
        return true;
    }
    if (!IsDigit(p[0]))
        return false;
    for (int i = 1; i < nLength; ++i)
    {
        const unsigned char ch = p[i];
        if (!IsDigit(ch) && ch != '+' && ch != '-' && ch != '.' && ch != 'e' && ch != 'E')
            return false;
    }
    return true;
}
