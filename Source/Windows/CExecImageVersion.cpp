// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CExecImageVersion, the version texts of a program file (see the header).
//
// The block kept here has the shape of a string table: "<path>\0<value>\0" pairs, the path being
// "\StringFileInfo\040904B0\<name>", ended by an empty path.
#include "Windows/CExecImageVersion.h"

#include "Base/AProgramVersion.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
const char kStringTable[] = "\\StringFileInfo\\040904B0\\";

std::string resolved(const char* path)
{
    char buffer[PATH_MAX];
    return ::realpath(path, buffer) ? std::string(buffer) : std::string();
}

// Whether the name stands for the running program: the same file, or its bare file name.
bool isRunningProgram(const CString& name)
{
    const std::string self = resolved("/proc/self/exe");
    if (self.empty() || name.IsEmpty())
        return false;
    const std::string given(name.GetString());
    if (given.find('/') == std::string::npos)
    {
        const std::string base = self.substr(self.rfind('/') + 1);
        if (given == base)
            return true;
    }
    return resolved(given.c_str()) == self;
}

std::string buildBlock()
{
    CString product, file;
    AProgramVersion::GetVersionStrings(product, file);
    std::string block;
    const auto add = [&block](const char* name, const CString& value)
    {
        block += std::string(kStringTable) + name;
        block += '\0';
        block += value.GetString();
        block += '\0';
    };
    add("ProductVersion", product);
    add("FileVersion", file);
    block += '\0';
    return block;
}
} // namespace

CExecImageVersion::CExecImageVersion(LPCTSTR fileName) : m_strFileName(fileName ? fileName : "")
{
    LoadVersionInfo();
}

CExecImageVersion::~CExecImageVersion()
{
    delete[] m_pBlock;
}

void CExecImageVersion::LoadVersionInfo()
{
    // Only the running program has a version block: other files answer size 0.
    if (!isRunningProgram(m_strFileName))
        return;
    const std::string block = buildBlock();
    m_dwSize = static_cast<DWORD>(block.size());
    m_pBlock = new char[m_dwSize];
    std::memcpy(m_pBlock, block.data(), m_dwSize);
}

CString CExecImageVersion::queryValue(LPCTSTR name)
{
    m_pValue = nullptr;
    m_nValueLen = 0;
    if (!m_pBlock)
        return CString();
    const std::string path = std::string(kStringTable) + name;
    const char* p = m_pBlock;
    const char* end = m_pBlock + m_dwSize;
    while (p < end && *p)
    {
        const char* value = p + std::strlen(p) + 1;
        if (value >= end)
            break;
        if (path == p)
        {
            m_pValue = value;
            m_nValueLen = static_cast<UINT>(std::strlen(value));
            CString result;
            result.Format("%s", m_pValue);
            return result;
        }
        p = value + std::strlen(value) + 1;
    }
    return CString();
}

CString CExecImageVersion::GetProductVersion()
{
    return queryValue("ProductVersion");
}

CString CExecImageVersion::GetFileVersion()
{
    return queryValue("FileVersion");
}
