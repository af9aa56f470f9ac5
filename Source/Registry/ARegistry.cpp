// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Registry layer of the program: ARegistry, versioned value names and the tarvik.ini lookup.
#include "Registry/ARegistry.h"

#include "Registry/RegistryTestHooks.h"

#include "core/Modules.h"

#include <cstdio>
#include <cstring>

namespace
{
ARegistry::PRODUCT_VERSION_QUERY g_versionQuery = nullptr;
CString g_programFileForTest;

// The ini file is read in pieces of this size with its terminating zero.
constexpr int kIniPieceSize = 500;

CString programFile()
{
    if (!g_programFileForTest.IsEmpty())
        return g_programFileForTest;
    char path[MAX_PATH];
    const DWORD length = GetModuleFileName(nullptr, path, sizeof path);
    if (length == 0 || length >= sizeof path)
        return CString();
    return CString(path, static_cast<int>(length));
}

CString iniPath()
{
    const CString program = programFile();
    if (program.IsEmpty())
        return CString();
    const int slash = program.ReverseFind('/');
    CString path;
    path.Format("%s/tarvik.ini", slash >= 0 ? program.Left(slash) : CString());
    return path;
}
} // namespace

void ARegistrySetProgramFileForTest(LPCTSTR path)
{
    g_programFileForTest = path;
}

ARegistry::PRODUCT_VERSION_QUERY ARegistry::SetProductVersionQuery(PRODUCT_VERSION_QUERY query)
{
    PRODUCT_VERSION_QUERY previous = g_versionQuery;
    g_versionQuery = query;
    return previous;
}

CString ARegistry::GetProductVersion()
{
    return g_versionQuery ? g_versionQuery() : CString();
}

ARegistry::ARegistry()
{
    for (LPCTSTR name : {"AlphaBlending", "ForumDateSelector", "Language", "Template", "Viewlet", "XMLPath",
                         "Filter", "Syntax"})
        m_versionedNames.Add(name);
}

ARegistry::~ARegistry() = default;

void ARegistry::QualifyValueName(CString& name)
{
    CString upper = name;
    upper.MakeUpper();
    for (int i = 0; i < m_versionedNames.GetSize(); ++i)
    {
        CString listed = m_versionedNames[i];
        listed.MakeUpper();
        if (listed == upper)
        {
            const CString version = GetProductVersion();
            CString qualified;
            qualified.Format("%s_%s", name, version);
            name = qualified;
            return;
        }
    }
}

BOOL ARegistry::ReadIniValue(const CString& name, CString& value)
{
    const CString path = iniPath();
    if (path.IsEmpty())
        return FALSE;
    // Read only: a write-protected file must still supply its values.
    std::FILE* file = std::fopen(path, "re");
    if (!file)
        return FALSE;
    const size_t nameLength = static_cast<size_t>(name.GetLength());
    char line[kIniPieceSize];
    bool first = true;
    while (std::fgets(line, sizeof line, file))
    {
        // Editors may save the file with a UTF-8 byte-order mark; it is not part of the first line.
        const char* text = line;
        if (first && std::strncmp(text, "\xEF\xBB\xBF", 3) == 0)
            text += 3;
        first = false;
        if (std::strncmp(text, name, nameLength) != 0)
            continue;
        // The one character after the name is skipped; a line that ends right after the name
        // (the last line of the file, without a line end) has an empty value.
        const char* rest = text + nameLength;
        if (*rest)
            ++rest;
        value = rest;
        value.TrimRight(" \t\r\n");
        std::fclose(file);
        return TRUE;
    }
    std::fclose(file);
    return FALSE;
}

BOOL ARegistry::ReadString(LPCTSTR name, CString& value)
{
    CString qualified = name;
    QualifyValueName(qualified);
    if (ReadIniValue(qualified, value))
        return TRUE;
    return ARegistryKey::ReadString(qualified, value);
}

BOOL ARegistry::ReadSubKeyString(LPCTSTR subkey, LPCTSTR name, CString& value)
{
    CString qualified = name;
    QualifyValueName(qualified);
    return ARegistryKey::ReadSubKeyString(subkey, qualified, value);
}

BOOL ARegistry::WriteString(LPCTSTR name, LPCTSTR value)
{
    CString qualified = name;
    QualifyValueName(qualified);
    return ARegistryKey::WriteString(qualified, value);
}

BOOL ARegistry::WriteSubKeyString(LPCTSTR subkey, LPCTSTR name, LPCTSTR value)
{
    CString qualified = name;
    QualifyValueName(qualified);
    return ARegistryKey::WriteSubKeyString(subkey, qualified, value);
}
