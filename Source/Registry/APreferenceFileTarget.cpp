// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: APreferenceFileTarget, formatted XML into the preference file.
#include "Registry/APreferenceFileTarget.h"

#include "core/CFile.h"

namespace
{
constexpr size_t kBlock = 64 * 1024;
} // namespace

void APreferenceFileTarget::writeChars(const XMLByte* const toWrite, const XMLSize_t count,
                                       xercesc::XMLFormatter* const)
{
    if (!m_pFile || count == 0)
        return;
    m_buffer.append(reinterpret_cast<const char*>(toWrite), count);
    if (m_buffer.size() >= kBlock)
        flush();
}

void APreferenceFileTarget::flush()
{
    if (!m_pFile || m_buffer.empty())
        return;
    // Emptied first: a write that throws is not tried again by a later flush.
    const std::string pending = std::move(m_buffer);
    m_buffer.clear();
    m_pFile->Write(pending.data(), static_cast<UINT>(pending.size()));
}
