// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AProcessorInfo identifies the processor through CPUID for the machine line of
// project files (work bar). The texts are Windows-1252 bytes and must not change from one run to
// the next, since a stored machine line is compared with a fresh one.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class AProcessorInfo
{
public:
    // Vendor codes.
    enum
    {
        VendorAmd = 0,
        VendorIntel = 1,
        VendorNationalSemiconductor = 2,
        VendorUmc = 3,
        VendorCyrix = 4,
        VendorNexGen = 5,
        VendorCentaur = 6,
        VendorRise = 7,
        VendorTransmeta = 8,
        VendorUnknown = 9
    };

    // Executes CPUID for the leaf and fills EAX, EBX, ECX and EDX; FALSE when the processor has
    // no CPUID or does not know the leaf.
    typedef BOOL (*CPUID_QUERY)(UINT nLeaf, UINT registers[4]);

    // Detects this processor (x86 only; elsewhere the record stays cleared).
    AProcessorInfo();
    // Detects through the given query; for processors other than the one running.
    explicit AProcessorInfo(CPUID_QUERY query);
    ~AProcessorInfo() = default;

    // The 12 characters of CPUID leaf 0, e.g. "GenuineIntel"; empty without CPUID.
    CString GetVendorId() const;
    // The manufacturer's name, "Unknown Manufacturer" for an unknown vendor.
    CString GetVendorName() const;
    // The signature fields in decimal.
    CString GetTypeText() const;
    CString GetFamilyText() const;
    CString GetModelText() const;
    CString GetSteppingText() const;
    // The brand string, or the name of the family and model from the table of known parts.
    CString GetName() const;

    int GetVendorCode() const { return m_nVendor; }
    BOOL IsMultiprocessor() const { return m_bMultiprocessor; }

    // TRUE when the processor answers the extended leaf (0x8000000n). Older parts that are
    // known to fault on the extended leaves are not asked.
    BOOL HasExtendedLeaf(UINT nLeaf) const;

private:
    void Detect();
    void DetectName();
    void NameFromTable();

    CPUID_QUERY m_query = nullptr;
    int m_nVendor = VendorUnknown;
    char m_szVendorId[13] = {};
    int m_nType = 0;
    int m_nFamily = 0;
    int m_nModel = 0;
    int m_nStepping = 0;
    int m_nExtendedModel = 0;
    int m_nExtendedFamily = 0;
    bool m_bMultiprocessor = false;
    // Some names of the model table are longer than the 48 bytes of a brand string.
    CString m_strName;
};
