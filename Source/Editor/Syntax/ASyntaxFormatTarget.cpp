// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: ASyntaxFormatTarget, formatted XML into a syntax file.
#include "Editor/Syntax/ASyntaxFormatTarget.h"

#include "core/CFile.h"

#include <string>

void ASyntaxFormatTarget::writeChars(const XMLByte* const toWrite, const XMLSize_t count,
                                     xercesc::XMLFormatter* const)
{
    if (!m_pFile || count == 0)
        return;
    if (!m_bTextMode)
    {
        m_pFile->Write(toWrite, static_cast<UINT>(count));
        return;
    }
    std::string out;
    out.reserve(count + count / 16);
    for (XMLSize_t i = 0; i < count; ++i)
    {
        if (toWrite[i] == '\n')
            out += '\r';
        out += static_cast<char>(toWrite[i]);
    }
    m_pFile->Write(out.data(), static_cast<UINT>(out.size()));
}
