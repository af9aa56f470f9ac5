// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: APreferenceFileTarget, the output target of the preference store's save: the
// pieces of formatted output (a few bytes each) are gathered and appended to the file being
// written in blocks, the rest at flush. A failed write throws the file's CFileException*, which
// the save reports.
#pragma once

#include <xercesc/framework/XMLFormatter.hpp>

#include <string>

class CFile;

class APreferenceFileTarget : public xercesc::XMLFormatTarget
{
public:
    explicit APreferenceFileTarget(CFile* pFile) : m_pFile(pFile) {}
    ~APreferenceFileTarget() override = default;

    void writeChars(const XMLByte* const toWrite, const XMLSize_t count,
                    xercesc::XMLFormatter* const formatter) override;
    // Writes what was gathered; the save calls it before it closes the file.
    void flush() override;

private:
    CFile* m_pFile;       // not owned; open while the save writes
    std::string m_buffer; // output not yet written
};
