// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: ASyntaxFormatTarget, the output of a syntax-definition save. Formatted XML
// goes into the file being written with every line feed written as carriage return and line
// feed (the line ends of syntax files); a two-byte encoding is written as it comes. A failed
// write throws the file's CFileException*, which the save reports.
#pragma once

#include <xercesc/framework/XMLFormatter.hpp>

class CFile;

class ASyntaxFormatTarget : public xercesc::XMLFormatTarget
{
public:
    ASyntaxFormatTarget(CFile* pFile, bool bTextMode) : m_pFile(pFile), m_bTextMode(bTextMode) {}
    ~ASyntaxFormatTarget() override = default;

    void writeChars(const XMLByte* const toWrite, const XMLSize_t count,
                    xercesc::XMLFormatter* const formatter) override;

private:
    CFile* m_pFile; // not owned; open while the save writes
    bool m_bTextMode;
};
