// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Simulated Nucleus server (tests only): reads requests and writes answers in the engine's wire
// format (10-byte header, fixed part, variable part, SQLDA sections), in either byte order and
// for protocols 2 and 3. Independent of the Sand library's own codec.
#pragma once

#include "NucleusSimScript.h"

#include <cstdint>
#include <string>
#include <vector>

class NucleusSimEncoder
{
public:
    NucleusSimEncoder(int protocol, bool bigEndian, int integerWidth, bool ssa = false)
        : m_protocol(protocol), m_big(bigEndian), m_width(integerWidth), m_ssa(ssa)
    {
    }

    // Decodes a whole request packet (header included). False when it is malformed.
    bool decodeRequest(const std::vector<uint8_t>& packet, SimRequest* request) const;
    // The whole answer packet (header included) to a request.
    std::vector<uint8_t> encodeAnswer(const SimRequest& request, const SimResponse& answer) const;
    // A 10-byte header with that status word (1: exclusive mode) and payload length.
    std::vector<uint8_t> header(uint32_t payloadLength, int32_t status) const;

    // DECIMAL(precision, scale) of a text such as "-12.5", packed (digits, then the sign nibble).
    static std::vector<uint8_t> packDecimal(const std::string& text, int precision, int scale);
    // The SQLDIAG record block of a SQLSTATES answer.
    std::string diagnosticsBlock(const std::vector<SimDiagnostic>& records) const;

private:
    void putSection(std::vector<uint8_t>& packet, const SimRequest& request, const SimResponse& answer,
                    int index, int control) const;
    void putValues(std::vector<uint8_t>& packet, const SimTable& table, const SimSection& asked,
                   bool rowsMode) const;
    void putValue(std::vector<uint8_t>& packet, const SimColumn& column, const SimValue& value,
                  bool rowsMode) const;

    int m_protocol;
    bool m_big;
    int m_width;
    bool m_ssa;
};
