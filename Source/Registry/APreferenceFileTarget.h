// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: APreferenceFileTarget, the output target of the preference store's save: each
// piece of formatted output is appended to the file being written. A failed write throws the
// file's CFileException*, which the save reports.
#pragma once

#include <xercesc/framework/XMLFormatter.hpp>

class CFile;

class APreferenceFileTarget : public xercesc::XMLFormatTarget
{
public:
    explicit APreferenceFileTarget(CFile* pFile) : m_pFile(pFile) {}
    ~APreferenceFileTarget() override = default;

    void writeChars(const XMLByte* const toWrite, const XMLSize_t count,
                    xercesc::XMLFormatter* const formatter) override;

private:
    CFile* m_pFile; // not owned; open while the save writes
};
