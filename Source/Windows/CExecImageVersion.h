// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CExecImageVersion, the product and file version texts of a program file's
// version block (string table 040904B0). Linux program files carry no version block: the running
// program answers the build's own version (as AProgramVersion does); every other file answers
// empty strings, as a file without a version block does. Users: the application's version query.
// No Qt; any thread.
#pragma once

#include "core/CString.h"

class CExecImageVersion
{
public:
    // Stores the name and loads the version block; a bare name means the running program when it
    // is that program's file name.
    explicit CExecImageVersion(LPCTSTR fileName);
    ~CExecImageVersion();
    CExecImageVersion(const CExecImageVersion&) = delete;
    CExecImageVersion& operator=(const CExecImageVersion&) = delete;

    // "" when the file has no version block or the value is missing.
    CString GetProductVersion();
    CString GetFileVersion();

private:
    void LoadVersionInfo();
    // The value of "\StringFileInfo\040904B0\<name>", "" when missing.
    CString queryValue(LPCTSTR name);

    CString m_strFileName;
    DWORD m_dwSize = 0;
    DWORD m_dwHandle = 0;     // written by the size query, unused afterwards
    char* m_pBlock = nullptr; // the version block, owned; null when the file has none
    LPCTSTR m_pValue = nullptr;
    UINT m_nValueLen = 0;
};
