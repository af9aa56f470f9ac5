// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AProcessorInfo against made-up processors: vendor texts, the model table, brand
// strings and the numbers, byte for byte in Windows-1252.
#include "DBUtilities/AProcessorInfo.h"

#include "core/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>

namespace
{
// The made-up processor: the registers of each leaf it knows.
std::map<UINT, std::array<UINT, 4>> g_leaves;

// Stands in for the CPUID instruction: AProcessorInfo gets this function and asks it leaf by leaf.
// A leaf missing from the map returns FALSE and leaves the registers untouched.
BOOL fakeQuery(UINT nLeaf, UINT registers[4])
{
    const auto it = g_leaves.find(nLeaf);
    if (it == g_leaves.end())
        return FALSE;
    // Sixteen bytes are the four registers, in the order EAX, EBX, ECX, EDX.
    std::memcpy(registers, it->second.data(), 16);
    return TRUE;
}

// Packs four characters as a register holds them, the first in the lowest byte on a little-endian
// machine: "Genu" becomes 0x756E6547. At least four bytes must be readable at psz.
UINT word(const char* psz)
{
    UINT n = 0;
    std::memcpy(&n, psz, 4);
    return n;
}

// Leaf 0 with the vendor text and leaf 1 with the signature fields.
void makeProcessor(const char* pszVendor, int nFamily, int nModel, int nStepping = 0, int nExtendedFamily = 0)
{
    // Drops the previous case's leaves, so brand strings and extended leaves have to be added
    // after this call.
    g_leaves.clear();
    // CPUID spreads the vendor text over EBX, EDX, ECX, hence the offsets 0, 8, 4 in register
    // order: "Genu", "ntel", "ineI". The text needs twelve characters.
    g_leaves[0] = {1, word(pszVendor), word(pszVendor + 8), word(pszVendor + 4)};
    // Stepping starts at bit 0, model at 4, family at 8, extended family at 20. Family 15, model
    // 2, extended family 1 gives 0x100F20. Nothing is masked, so a stepping, model or family above
    // 15 would spill into the next field.
    g_leaves[1] = {static_cast<UINT>(nStepping | nModel << 4 | nFamily << 8 | nExtendedFamily << 20), 0, 0,
                   0};
}

// Spreads the text over leaves 0x80000002 to 0x80000004, sixteen bytes each, and announces
// 0x80000004 as the highest extended leaf. Shorter texts are padded with zeros; one of 48
// characters has no terminator.
void addBrandString(const std::string& brand)
{
    char bytes[48] = {};
    std::memcpy(bytes, brand.data(), std::min<size_t>(brand.size(), 48));
    g_leaves[0x80000000u] = {0x80000004u, 0, 0, 0};
    for (UINT i = 0; i < 3; ++i)
    {
        std::array<UINT, 4> regs{};
        std::memcpy(regs.data(), bytes + 16 * i, 16);
        g_leaves[0x80000002u + i] = regs;
    }
}

// Expected names are written in UTF-8, where ® takes two bytes, but GetName gives Windows-1252,
// where it takes one; without the conversion the comparison would fail.
CString ansi(const char* pszUtf8)
{
    return AfxUtf8ToAnsi(pszUtf8);
}
} // namespace

TEST(AProcessorInfoTest, VendorTextsGiveTheirManufacturer)
{
    const struct
    {
        const char* pszId;
        int nCode;
        const char* pszName;
    } cases[] = {
        {"GenuineIntel", AProcessorInfo::VendorIntel, "Intel Corporation"},
        {"AuthenticAMD", AProcessorInfo::VendorAmd, "Advanced Micro Devices"},
        {"AMD ISBETTER", AProcessorInfo::VendorAmd, "Advanced Micro Devices"},
        {"GenuineTMx86", AProcessorInfo::VendorTransmeta, "Transmeta"},
        {"TransmetaCPU", AProcessorInfo::VendorTransmeta, "Transmeta"},
        {"UMC UMC UMC ", AProcessorInfo::VendorUmc, "United Microelectronics Corp."},
        {"CentaurHauls", AProcessorInfo::VendorCentaur, "IDT\\Centaur, Via Inc."},
        {"SomeoneElse!", AProcessorInfo::VendorUnknown, "Unknown Manufacturer"},
    };
    for (const auto& test : cases)
    {
        makeProcessor(test.pszId, 5, 0);
        const AProcessorInfo info(fakeQuery);
        // The text is compared whole, so the blank that ends "UMC UMC UMC " must survive.
        EXPECT_EQ(info.GetVendorId(), test.pszId);
        EXPECT_EQ(info.GetVendorCode(), test.nCode) << test.pszId;
        EXPECT_EQ(info.GetVendorName(), test.pszName) << test.pszId;
    }
}

TEST(AProcessorInfoTest, NamesComeFromTheModelTableWithoutBrandString)
{
    // Some rows differ in a single input: Intel family 15, model 2 changes its name with extended
    // family 0, 1 and 2, and AMD family 6, model 8 is MP or XP by the multiprocessor flag alone.
    const struct
    {
        const char* pszVendor;
        int nFamily, nModel, nExtendedFamily;
        bool bMultiprocessor;
        const char* pszNameUtf8;
    } cases[] = {
        {"GenuineIntel", 6, 10, 0, false, "Pentium® III (0.18 µm) With 1 Or 2 MB On-Die L2 Cache "},
        {"GenuineIntel", 6, 15, 0, false, "Unknown P6 family"},
        {"GenuineIntel", 5, 9, 0, false, "Unknown Pentium® family"},
        {"GenuineIntel", 15, 2, 0, false, "Pentium® IV (0.13 µm)"},
        {"GenuineIntel", 15, 2, 1, false, "Intel McKinley (IA-64)"},
        {"GenuineIntel", 15, 2, 2, false, ""},
        {"AuthenticAMD", 6, 8, 0, true, "Athlon™ MP (Thoroughbred core)"},
        {"AuthenticAMD", 6, 8, 0, false, "Athlon™ XP (Thoroughbred core)"},
        {"AuthenticAMD", 4, 3, 0, false, "80486DX2"},
        {"CyrixInstead", 6, 7, 0, false, "WinChip C5B\\C5C Core"},
        {"Geode By NSC", 9, 9, 0, false, "Cx486SLC \\ DLC \\ Cx486S A-Step"},
        {"RiseRiseRise", 5, 2, 0, false, "mP6 (0.18 µm)"},
        {"SomeoneElse!", 5, 2, 0, false, "Unknown family"},
    };
    for (const auto& test : cases)
    {
        makeProcessor(test.pszVendor, test.nFamily, test.nModel, 0, test.nExtendedFamily);
        // Only leaf 0x80000001 exists: no brand string, the multiprocessor flag in EDX bit 19.
        g_leaves[0x80000000u] = {0x80000001u, 0, 0, 0};
        g_leaves[0x80000001u] = {0, 0, 0, test.bMultiprocessor ? 1u << 19 : 0u};
        const AProcessorInfo info(fakeQuery);
        EXPECT_EQ(info.GetName(), ansi(test.pszNameUtf8)) << test.pszNameUtf8;
    }
}

// The brand leaves are present here, yet the name must still be the table's, including its
// trailing blank.
TEST(AProcessorInfoTest, IntelFamilySixNeverAsksForTheBrandString)
{
    makeProcessor("GenuineIntel", 6, 10);
    addBrandString("Intel(R) Core(TM) i7");
    EXPECT_EQ(AProcessorInfo(fakeQuery).GetName(),
              ansi("Pentium® III (0.18 µm) With 1 Or 2 MB On-Die L2 Cache "));
}

TEST(AProcessorInfoTest, OnlyIntelBrandStringsLoseTheirLeadingBlanks)
{
    makeProcessor("GenuineIntel", 15, 2);
    addBrandString("      Intel(R) Xeon(TM) CPU");
    EXPECT_EQ(AProcessorInfo(fakeQuery).GetName(), "Intel(R) Xeon(TM) CPU");

    makeProcessor("AuthenticAMD", 15, 2);
    addBrandString("  AMD Opteron(tm)");
    EXPECT_EQ(AProcessorInfo(fakeQuery).GetName(), "  AMD Opteron(tm)");

    makeProcessor("GenuineIntel", 15, 2);
    // With nothing but blanks the Intel trimming must not apply: all 48 come back, read from
    // leaves that hold no terminating zero.
    addBrandString(std::string(48, ' '));
    EXPECT_EQ(AProcessorInfo(fakeQuery).GetName(), CString(std::string(48, ' ').c_str()));
}

TEST(AProcessorInfoTest, NumbersAreDecimal)
{
    makeProcessor("GenuineIntel", 15, 12, 0);
    // The processor type sits in bits 12 and 13, which makeProcessor does not fill. The signature
    // becomes 0x2FC0, whose hex digits F and C must read "15" and "12". It is set before info is
    // constructed.
    g_leaves[1][0] |= 2u << 12;
    const AProcessorInfo info(fakeQuery);
    EXPECT_EQ(info.GetFamilyText(), "15");
    EXPECT_EQ(info.GetModelText(), "12");
    EXPECT_EQ(info.GetSteppingText(), "0");
    EXPECT_EQ(info.GetTypeText(), "2");
}

TEST(AProcessorInfoTest, WithoutCpuidTheRecordStaysCleared)
{
    // The map outlives each test, so it is emptied here; fakeQuery then refuses even leaf 0. Texts
    // stay empty, while the numbers still read "0".
    g_leaves.clear();
    const AProcessorInfo info(fakeQuery);
    EXPECT_EQ(info.GetVendorId(), "");
    EXPECT_EQ(info.GetVendorName(), "Unknown Manufacturer");
    EXPECT_EQ(info.GetName(), "");
    EXPECT_EQ(info.GetFamilyText(), "0");
    EXPECT_EQ(info.GetSteppingText(), "0");
}

// Uses the default constructor, which takes no fake query. The vendor depends on the machine
// running the test, so on x86 just the length is checked: three registers of four characters.
TEST(AProcessorInfoTest, ThisProcessorIsIdentified)
{
    const AProcessorInfo info;
#if defined(__i386__) || defined(__x86_64__)
    EXPECT_EQ(info.GetVendorId().GetLength(), 12);
#else
    EXPECT_EQ(info.GetVendorCode(), AProcessorInfo::VendorUnknown);
#endif
}
