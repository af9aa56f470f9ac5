// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: APreferenceFileTarget, formatted XML into the preference file.
#include "Registry/APreferenceFileTarget.h"

#include "core/CFile.h"

void APreferenceFileTarget::writeChars(const XMLByte* const toWrite, const XMLSize_t count,
                                       xercesc::XMLFormatter* const)
{
    if (m_pFile && count > 0)
        m_pFile->Write(toWrite, static_cast<UINT>(count));
}
