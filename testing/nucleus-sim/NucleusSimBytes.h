// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Simulated Nucleus server (tests only): a byte string built and read in a chosen byte order.
// Written apart from the Sand library's codec so that the two cannot share a mistake.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class NucleusSimBytes
{
public:
    explicit NucleusSimBytes(bool bigEndian = false) : m_big(bigEndian) {}

    // ---- Building ----------------------------------------------------------------------------
    NucleusSimBytes& put(uint64_t value, int width);
    NucleusSimBytes& putText(const std::string& text); // the characters and a zero byte
    NucleusSimBytes& putRaw(const std::string& bytes);
    NucleusSimBytes& putRaw(const std::vector<uint8_t>& bytes);
    NucleusSimBytes& zeros(size_t count);
    // Zero bytes up to the next multiple of 8 of (origin + size), origin being the offset of
    // byte 0 of this string inside the packet.
    NucleusSimBytes& pad8(size_t origin = 0);

    // ---- Reading (from a cursor; a read past the end sets failed and yields zeros) ------------
    uint64_t get(int width);
    int64_t getSigned(int width);
    std::string getText();
    std::string getRaw(size_t count);
    void skipPad8(size_t origin = 0);
    bool atEnd() const { return cursor >= data.size(); }

    std::vector<uint8_t> data;
    size_t cursor = 0;
    bool failed = false;

private:
    bool m_big;
};
