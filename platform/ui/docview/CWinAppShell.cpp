// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CWinApp's shell share — the shell-open flag and the file types of the document
// templates in the registry store's HKEY_CLASSES_ROOT.
#include "ui/CWinApp.h"

#include "core/Modules.h"
#include "core/Registry.h"
#include "ui/CDocManager.h"
#include "ui/CDocTemplate.h"

#include <vector>

namespace
{
BOOL SetClassesValue(const CString& strKey, const CString& strValue, LPCTSTR lpszValueName = nullptr)
{
    if (lpszValueName == nullptr)
        return ::RegSetValue(HKEY_CLASSES_ROOT, strKey, REG_SZ, strValue, 0) == ERROR_SUCCESS;
    HKEY hKey = nullptr;
    if (::RegCreateKey(HKEY_CLASSES_ROOT, strKey, &hKey) != ERROR_SUCCESS)
        return FALSE;
    const LONG result = ::RegSetValueEx(hKey, lpszValueName, 0, REG_SZ,
                                        reinterpret_cast<const BYTE*>(static_cast<LPCTSTR>(strValue)),
                                        DWORD(strValue.GetLength() + 1));
    ::RegCloseKey(hKey);
    return result == ERROR_SUCCESS;
}

// The type the extension belongs to now; empty when it belongs to none.
CString ClassOfExtension(const CString& strExt)
{
    std::vector<char> buffer(1024);
    LONG cb = LONG(buffer.size());
    if (::RegQueryValue(HKEY_CLASSES_ROOT, strExt, buffer.data(), &cb) != ERROR_SUCCESS)
        return CString();
    return CString(buffer.data());
}

CString ProgramPath()
{
    std::vector<char> buffer(4096);
    const DWORD n = ::GetModuleFileName(nullptr, buffer.data(), DWORD(buffer.size()));
    return n > 0 && n < buffer.size() ? CString(buffer.data()) : CString();
}
} // namespace

void CWinApp::EnableShellOpen()
{
    m_bShellOpen = TRUE;
}

void CWinApp::RegisterShellFileTypes(BOOL bCompat)
{
    if (m_pDocManager == nullptr)
        return;
    const CString strProgram = ProgramPath();
    const CString strQuoted = "\"" + strProgram + "\"";
    int nIcon = 0;
    POSITION pos = m_pDocManager->GetFirstDocTemplatePosition();
    while (pos != nullptr)
    {
        CDocTemplate* pTemplate = m_pDocManager->GetNextDocTemplate(pos);
        ++nIcon;
        CString strTypeId;
        CString strTypeName;
        if (!pTemplate->GetDocString(strTypeId, CDocTemplate::regFileTypeId) || strTypeId.IsEmpty())
            continue;
        if (!pTemplate->GetDocString(strTypeName, CDocTemplate::regFileTypeName) || strTypeName.IsEmpty())
            strTypeName = strTypeId;
        // A type whose own key cannot be written is left alone altogether.
        if (!SetClassesValue(strTypeId, strTypeName))
            continue;
        CString strIcon;
        strIcon.Format("%s,%d", static_cast<LPCTSTR>(strProgram), nIcon);
        SetClassesValue(strTypeId + "\\DefaultIcon", strIcon);
        SetClassesValue(strTypeId + "\\shell\\open\\command", strQuoted + " \"%1\"");
        if (bCompat)
        {
            SetClassesValue(strTypeId + "\\shell\\print\\command", strQuoted + " /p \"%1\"");
            SetClassesValue(strTypeId + "\\shell\\printto\\command",
                            strQuoted + " /pt \"%1\" \"%2\" \"%3\" \"%4\"");
        }
        // Each extension goes to this type unless another program's type has it, which is the
        // user's choice and stays.
        for (const CString& strExt : pTemplate->GetFilterExtensions())
        {
            if (strExt[0] != '.')
                continue;
            const CString strOwner = ClassOfExtension(strExt);
            if (!strOwner.IsEmpty() && strOwner != strTypeId)
                continue;
            if (SetClassesValue(strExt, strTypeId) && bCompat)
                SetClassesValue(strExt + "\\ShellNew", "", "NullFile");
        }
    }
}
