// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AProcessorInfo, processor identification through CPUID and the names of known
// processor models.
#include "DBUtilities/AProcessorInfo.h"

#include <cstring>

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

// Windows-1252 bytes of the names: registered sign, trade mark sign, micro sign.
#define CP_REG "\xAE"
#define CP_TM "\x99"
#define CP_MU "\xB5"

namespace
{
constexpr UINT kExtendedBase = 0x80000000u;

BOOL queryProcessor(UINT nLeaf, UINT registers[4])
{
#if defined(__i386__) || defined(__x86_64__)
    // __get_cpuid answers 0 when CPUID is missing or the leaf lies beyond the highest one.
    unsigned int a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(nLeaf, &a, &b, &c, &d))
        return FALSE;
    registers[0] = a;
    registers[1] = b;
    registers[2] = c;
    registers[3] = d;
    return TRUE;
#else
    (void)nLeaf;
    (void)registers;
    return FALSE;
#endif
}

struct VendorEntry
{
    const char* pszId;
    int nCode;
};

const VendorEntry kVendors[] = {
    {"GenuineIntel", AProcessorInfo::VendorIntel},
    {"UMC UMC UMC ", AProcessorInfo::VendorUmc},
    {"AuthenticAMD", AProcessorInfo::VendorAmd},
    {"AMD ISBETTER", AProcessorInfo::VendorAmd},
    {"CyrixInstead", AProcessorInfo::VendorCyrix},
    {"NexGenDriven", AProcessorInfo::VendorNexGen},
    {"CentaurHauls", AProcessorInfo::VendorCentaur},
    {"RiseRiseRise", AProcessorInfo::VendorRise},
    {"GenuineTMx86", AProcessorInfo::VendorTransmeta},
    {"TransmetaCPU", AProcessorInfo::VendorTransmeta},
    {"Geode By NSC", AProcessorInfo::VendorNationalSemiconductor},
};

const char* const kVendorNames[] = {
    "Advanced Micro Devices",
    "Intel Corporation",
    "National Semiconductor",
    "United Microelectronics Corp.",
    "Cyrix Corp., VIA Inc.",
    "NexGen Inc., Advanced Micro Devices",
    "IDT\\Centaur, Via Inc.",
    "Rise",
    "Transmeta",
    "Unknown Manufacturer",
};

// One family's names by model number; models not listed get pszOther.
struct ModelName
{
    int nModel;
    const char* pszName;
};

const char* lookUp(const ModelName* pNames, int nCount, int nModel, const char* pszOther)
{
    for (int i = 0; i < nCount; ++i)
    {
        if (pNames[i].nModel == nModel)
            return pNames[i].pszName;
    }
    return pszOther;
}

template <int N> const char* lookUp(const ModelName (&names)[N], int nModel, const char* pszOther)
{
    return lookUp(names, N, nModel, pszOther);
}

const char* amdName(int nFamily, int nModel, bool bMultiprocessor)
{
    static const ModelName k486[] = {{3, "80486DX2"}, {7, "80486DX2 WriteBack"},
                                     {8, "80486DX4"}, {9, "80486DX4 WriteBack"},
                                     {14, "5x86"},    {15, "5x86WB"}};
    static const ModelName k586[] = {{0, "SSA5 (PR75, PR90, PR100)"},
                                     {1, "5k86 (PR120, PR133)"},
                                     {2, "5k86 (PR166)"},
                                     {3, "5k86 (PR200)"},
                                     {6, "K6 (0.30 " CP_MU "m)"},
                                     {7, "K6 (0.25 " CP_MU "m)"},
                                     {8, "K6-2"},
                                     {9, "K6-III"},
                                     {13, "K6-2+ or K6-III+ (0.18 " CP_MU "m)"}};
    static const ModelName kK7[] = {
        {1, "Athlon" CP_TM " (0.25 " CP_MU "m)"}, {2, "Athlon" CP_TM " (0.18 " CP_MU "m)"},
        {3, "Duron" CP_TM " (SF core)"},          {4, "Athlon" CP_TM " (Thunderbird core)"},
        {6, "Athlon" CP_TM " (Palomino core)"},   {7, "Duron" CP_TM " (Morgan core)"}};
    switch (nFamily)
    {
    case 4:
        return lookUp(k486, nModel, "Unknown 80486 family");
    case 5:
        return lookUp(k586, nModel, "Unknown 80586 family");
    case 6:
        if (nModel == 8)
            return bMultiprocessor ? "Athlon" CP_TM " MP (Thoroughbred core)"
                                   : "Athlon" CP_TM " XP (Thoroughbred core)";
        return lookUp(kK7, nModel, "Unknown K7 family");
    default:
        return "Unknown AMD family";
    }
}

const char* intelName(int nFamily, int nModel, int nExtendedFamily)
{
    static const ModelName k486[] = {
        {0, "i80486DX-25/33"},      {1, "i80486DX-50"}, {2, "i80486SX"},
        {3, "i80486DX2"},           {4, "i80486SL"},    {5, "i80486SX2"},
        {7, "i80486DX2 WriteBack"}, {8, "i80486DX4"},   {9, "i80486DX4 WriteBack"}};
    static const ModelName kP5[] = {{0, "P5 A-Step"},
                                    {1, "P5"},
                                    {2, "P54C"},
                                    {3, "P24T OverDrive"},
                                    {4, "P55C"},
                                    {7, "P54C"},
                                    {8, "P55C (0.25" CP_MU "m)"}};
    static const ModelName kP6[] = {
        {0, "P6 A-Step"},
        {1, "P6"},
        {3, "Pentium" CP_REG " II (0.28 " CP_MU "m)"},
        {5, "Pentium" CP_REG " II (0.25 " CP_MU "m)"},
        {6, "Pentium" CP_REG " II With On-Die L2 Cache"},
        {7, "Pentium" CP_REG " III (0.25 " CP_MU "m)"},
        {8, "Pentium" CP_REG " III (0.18 " CP_MU "m) With 256 KB On-Die L2 Cache "},
        {10, "Pentium" CP_REG " III (0.18 " CP_MU "m) With 1 Or 2 MB On-Die L2 Cache "},
        {11, "Pentium" CP_REG " III (0.13 " CP_MU "m) With 256 Or 512 KB On-Die L2 Cache "}};
    static const ModelName kP4[] = {{0, "Pentium" CP_REG " IV (0.18 " CP_MU "m)"},
                                    {1, "Pentium" CP_REG " IV (0.18 " CP_MU "m)"},
                                    {2, "Pentium" CP_REG " IV (0.13 " CP_MU "m)"}};
    switch (nFamily)
    {
    case 3:
        return "Newer i80386 family";
    case 4:
        return lookUp(k486, nModel, "Unknown 80486 family");
    case 5:
        return lookUp(kP5, nModel, "Unknown Pentium" CP_REG " family");
    case 6:
        return lookUp(kP6, nModel, "Unknown P6 family");
    case 7:
        return "Intel Merced (IA-64)";
    case 15:
        if (nExtendedFamily == 0)
            return lookUp(kP4, nModel, "Unknown Pentium 4 family");
        return nExtendedFamily == 1 ? "Intel McKinley (IA-64)" : "";
    default:
        return "Unknown Intel family";
    }
}

const char* cyrixName(int nFamily, int nModel)
{
    static const ModelName k5x86[] = {{4, "MediaGX GX, GXm"}, {9, "5x86"}};
    static const ModelName k6x86[] = {{2, "Cx6x86"}, {4, "MediaGX GXm"}};
    static const ModelName kMx[] = {{0, "6x86MX"},
                                    {5, "Cyrix M2 Core"},
                                    {6, "WinChip C5A Core"},
                                    {7, "WinChip C5B\\C5C Core"},
                                    {8, "WinChip C5C-T Core"}};
    switch (nFamily)
    {
    case 4:
        return lookUp(k5x86, nModel, "Unknown Cx5x86 family");
    case 5:
        return lookUp(k6x86, nModel, "Unknown Cx6x86 family");
    case 6:
        return lookUp(kMx, nModel, "Unknown 6x86MX\\Cyrix III family");
    default:
        return "Unknown Cyrix family";
    }
}

const char* otherVendorName(int nVendor, int nFamily, int nModel)
{
    static const ModelName kUmc[] = {{1, "U5D"}, {2, "U5S"}};
    static const ModelName kCentaur5[] = {{4, "C6"}, {8, "C2"}, {9, "C3"}};
    static const ModelName kRise[] = {{0, "mP6 (0.25 " CP_MU "m)"}, {2, "mP6 (0.18 " CP_MU "m)"}};
    switch (nVendor)
    {
    case AProcessorInfo::VendorNationalSemiconductor:
        return "Cx486SLC \\ DLC \\ Cx486S A-Step";
    case AProcessorInfo::VendorUmc:
        return nFamily == 4 ? lookUp(kUmc, nModel, "Unknown UMC family") : "Unknown UMC family";
    case AProcessorInfo::VendorNexGen:
        return nFamily == 5 && nModel == 0 ? "Nx586 or Nx586FPU" : "Unknown NexGen family";
    case AProcessorInfo::VendorCentaur:
        if (nFamily == 5)
            return lookUp(kCentaur5, nModel, "Unknown IDT\\Centaur family");
        if (nFamily == 6 && nModel == 6)
            return "VIA Cyrix III - Samuel";
        return "Unknown IDT\\Centaur family";
    case AProcessorInfo::VendorRise:
        return nFamily == 5 ? lookUp(kRise, nModel, "Unknown Rise family") : "Unknown Rise family";
    case AProcessorInfo::VendorTransmeta:
        if (nFamily == 5)
            return nModel == 4 ? "Crusoe TM3x00 and TM5x00" : "Unknown Crusoe family";
        return "Unknown Transmeta family";
    default:
        return "Unknown family";
    }
}

CString decimal(int nValue)
{
    CString text;
    text.Format("%d", nValue);
    return text;
}
} // namespace

AProcessorInfo::AProcessorInfo() : AProcessorInfo(queryProcessor) {}

AProcessorInfo::AProcessorInfo(CPUID_QUERY query) : m_query(query)
{
    if (m_query)
        Detect();
}

void AProcessorInfo::Detect()
{
    UINT regs[4] = {};
    if (!m_query(0, regs))
        return;
    std::memcpy(m_szVendorId, &regs[1], 4);
    std::memcpy(m_szVendorId + 4, &regs[3], 4);
    std::memcpy(m_szVendorId + 8, &regs[2], 4);
    m_szVendorId[12] = '\0';
    for (const VendorEntry& vendor : kVendors)
    {
        if (std::memcmp(m_szVendorId, vendor.pszId, 12) == 0)
        {
            m_nVendor = vendor.nCode;
            break;
        }
    }
    if (m_query(1, regs))
    {
        const UINT nSignature = regs[0];
        m_nStepping = static_cast<int>(nSignature & 0xF);
        m_nModel = static_cast<int>((nSignature >> 4) & 0xF);
        m_nFamily = static_cast<int>((nSignature >> 8) & 0xF);
        m_nType = static_cast<int>((nSignature >> 12) & 0xF);
        m_nExtendedModel = static_cast<int>((nSignature >> 16) & 0xF);
        m_nExtendedFamily = static_cast<int>((nSignature >> 20) & 0xFF);
    }
    if (m_nVendor != VendorIntel && HasExtendedLeaf(kExtendedBase + 1) && m_query(kExtendedBase + 1, regs))
        m_bMultiprocessor = (regs[3] >> 19) & 1;
    DetectName();
}

BOOL AProcessorInfo::HasExtendedLeaf(UINT nLeaf) const
{
    const int f = m_nFamily;
    const int m = m_nModel;
    switch (m_nVendor)
    {
    case VendorAmd:
        if (f < 5 || (f == 5 && m < 6))
            return FALSE;
        break;
    case VendorCyrix:
        if (f < 5 || (f == 5 && m < 4) || (f == 6 && m < 5))
            return FALSE;
        break;
    case VendorCentaur:
        if (f < 5 || (f == 5 && m < 8))
            return FALSE;
        break;
    case VendorTransmeta:
        if (f < 5)
            return FALSE;
        break;
    case VendorIntel:
        if (f < 15)
            return FALSE;
        break;
    default:
        break;
    }
    UINT regs[4] = {};
    if (!m_query || !m_query(kExtendedBase, regs))
        return FALSE;
    return (nLeaf & ~kExtendedBase) <= (regs[0] & ~kExtendedBase);
}

void AProcessorInfo::DetectName()
{
    const bool bBrand = HasExtendedLeaf(kExtendedBase + 2) && HasExtendedLeaf(kExtendedBase + 3) &&
                        HasExtendedLeaf(kExtendedBase + 4);
    if (!bBrand)
    {
        NameFromTable();
        return;
    }
    char szBrand[49] = {};
    for (UINT i = 0; i < 3; ++i)
    {
        UINT regs[4] = {};
        if (!m_query(kExtendedBase + 2 + i, regs))
            return; // a fault ends this step; the name stays empty
        std::memcpy(szBrand + 16 * i, regs, 16);
    }
    if (m_nVendor == VendorIntel)
    {
        int nFirst = 0;
        while (nFirst < 49 && (szBrand[nFirst] == ' ' || szBrand[nFirst] == '\0'))
            ++nFirst;
        if (nFirst > 0 && nFirst < 49)
            std::memmove(szBrand, szBrand + nFirst, 49 - nFirst);
    }
    m_strName = szBrand;
}

void AProcessorInfo::NameFromTable()
{
    switch (m_nVendor)
    {
    case VendorAmd:
        m_strName = amdName(m_nFamily, m_nModel, m_bMultiprocessor);
        break;
    case VendorIntel:
        m_strName = intelName(m_nFamily, m_nModel, m_nExtendedFamily);
        break;
    case VendorCyrix:
        m_strName = cyrixName(m_nFamily, m_nModel);
        break;
    default:
        m_strName = otherVendorName(m_nVendor, m_nFamily, m_nModel);
        break;
    }
}

CString AProcessorInfo::GetVendorId() const
{
    return m_szVendorId;
}

CString AProcessorInfo::GetVendorName() const
{
    const int nVendor = m_nVendor >= 0 && m_nVendor <= VendorUnknown ? m_nVendor : VendorUnknown;
    return kVendorNames[nVendor];
}

CString AProcessorInfo::GetTypeText() const
{
    return decimal(m_nType);
}

CString AProcessorInfo::GetFamilyText() const
{
    return decimal(m_nFamily);
}

CString AProcessorInfo::GetModelText() const
{
    return decimal(m_nModel);
}

CString AProcessorInfo::GetSteppingText() const
{
    return decimal(m_nStepping);
}

CString AProcessorInfo::GetName() const
{
    return m_strName;
}
