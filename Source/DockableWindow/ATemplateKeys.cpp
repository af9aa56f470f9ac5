// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: the template tree's key bindings — key texts, binding a key to a script, the conflict
// question and removing a binding (see AAdaptorKeyManager.h for the registry layout).
#include "DockableWindow/ATemplateTreeCtrl.h"

#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/AAdaptorKeyManager.h"
#include "Dialogs/AAdaptorKeyMapPage.h"
#include "Registry/TraceLog.h"

#include "core/Registry.h"
#include "ui/CPropertySheet.h"

#include <vector>

namespace
{
void Trace(const char* pszStep)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp && pApp->IsTraceActive())
        TraceLog(CString("ATemplateTreeCtrl::OnConnectKeyAdaptor -> ") + pszStep);
}

// The values of the key map in registry order (none when it cannot be read).
std::vector<AAdaptorKeyManager::KeyValue> ReadValues()
{
    std::vector<AAdaptorKeyManager::KeyValue> values;
    AAdaptorKeyManager::ReadKeyMap(values);
    return values;
}
} // namespace

// ---- Key texts ----------------------------------------------------------------------------------

CString ATemplateTreeCtrl::LabelWithKey(const CString& label, const CString& keyText)
{
    CString text = label;
    const int nPos = text.Find(" - ");
    if (nPos >= 0)
        text = text.Left(nPos);
    if (!keyText.IsEmpty())
        text += " - " + keyText;
    return text;
}

// ---- Binding ------------------------------------------------------------------------------------

void ATemplateTreeCtrl::OnDefineKey()
{
    OnConnectKeyAdaptor();
}

void ATemplateTreeCtrl::OnConnectKeyAdaptor()
{
    const HTREEITEM hItem = GetSelectedItem();
    if (!IsScriptItem(hItem))
        return;
    AAdaptorKeyManager manager;
    CString title;
    title.LoadString(1410);
    CPropertySheet sheet(title, this);
    AAdaptorKeyMapPage page(&manager);
    sheet.AddPage(&page);
    if (sheet.DoModal() != IDOK)
        return;
    Trace("Ok has been pressed");
    Trace("Calculating Filename");
    CString path;
    CString name;
    GetItemScriptPath(hItem, path, name);
    Trace(static_cast<LPCTSTR>(path));
    HKEY hKey = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, AAdaptorKeyManager::kKeysKey, 0, KEY_ALL_ACCESS, &hKey) !=
            ERROR_SUCCESS &&
        RegCreateKeyEx(HKEY_LOCAL_MACHINE, AAdaptorKeyManager::kKeysKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                       nullptr, &hKey, nullptr) != ERROR_SUCCESS)
        return; // nothing is stored and the tree stays as it is
    Trace("Regkey has been saved");
    const CString data =
        AAdaptorKeyManager::BuildKeyData(page.IsAlt(), page.IsCtrl(), page.IsShift(), page.GetKey());
    const CString keyText =
        AAdaptorKeyManager::GetKeyText(page.IsAlt(), page.IsCtrl(), page.IsShift(), page.GetKey());
    if (!keyText.IsEmpty())
    {
        Trace("CheckKeyAlreadyUsed");
        if (CheckKeyAlreadyUsed(path, keyText))
        {
            RegCloseKey(hKey);
            return;
        }
        Trace("New key save it");
        RegSetValueEx(hKey, path, 0, REG_SZ, reinterpret_cast<const BYTE*>(static_cast<LPCTSTR>(data)),
                      static_cast<DWORD>(data.GetLength() + 1));
    }
    else
        RegDeleteValue(hKey, path);
    RegCloseKey(hKey);
    Trace("Replace treenode text");
    // Always " - " and the key text: a removed binding leaves the label ending in " - ".
    SetItemText(hItem, LabelWithKey(GetItemText(hItem), CString()) + " - " + keyText);
}

BOOL ATemplateTreeCtrl::CheckKeyAlreadyUsed(const CString& scriptPath, const CString& keyText)
{
    for (const AAdaptorKeyManager::KeyValue& value : ReadValues())
    {
        if (AAdaptorKeyManager::KeyTextFromData(value.strData) != keyText || value.strName == scriptPath)
            continue;
        CString question;
        question.Format(1412, static_cast<LPCTSTR>(keyText));
        if (AUtil().AskQuestion(question) != IDYES)
            return TRUE;
        RemoveKeyAssignment(scriptPath, &value.strData, keyText);
        return FALSE;
    }
    return FALSE;
}

HTREEITEM ATemplateTreeCtrl::FindScriptItem(HTREEITEM hFirst, const CString& path)
{
    for (HTREEITEM hItem = hFirst; hItem != nullptr; hItem = GetNextSiblingItem(hItem))
    {
        if (IsScriptItem(hItem))
        {
            CString itemPath;
            CString name;
            GetItemScriptPath(hItem, itemPath, name);
            if (itemPath.CompareNoCase(path) == 0)
                return hItem;
        }
        if (HTREEITEM hFound = FindScriptItem(GetChildItem(hItem), path))
            return hFound;
    }
    return nullptr;
}

void ATemplateTreeCtrl::RemoveKeyAssignment(const CString& scriptPath, const CString* pData, const CString&)
{
    HKEY hKey = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, AAdaptorKeyManager::kKeysKey, 0, KEY_ALL_ACCESS, &hKey) !=
        ERROR_SUCCESS)
        return;
    CString removed;
    BOOL bRemoved = FALSE;
    for (const AAdaptorKeyManager::KeyValue& value : ReadValues())
    {
        const BOOL bMatch = pData ? value.strData == *pData : value.strName.CompareNoCase(scriptPath) == 0;
        if (bMatch)
        {
            RegDeleteValue(hKey, value.strName);
            removed = value.strName;
            bRemoved = TRUE;
            break;
        }
    }
    RegCloseKey(hKey);
    if (!bRemoved)
        return;
    // The item of the script whose value went, found by its path (never by the end of its label,
    // which would take Ctrl+F1 for F1).
    if (HTREEITEM hItem = FindScriptItem(GetRootItem(), removed))
        SetItemText(hItem, LabelWithKey(GetItemText(hItem), CString()));
}

void ATemplateTreeCtrl::OnDeleteKey()
{
    const HTREEITEM hItem = GetSelectedItem();
    if (hItem == nullptr)
        return;
    if (AUtil().AskQuestionById(1415) != IDYES)
        return;
    const CString label = GetItemText(hItem);
    const int nPos = label.Find(" - ");
    if (nPos < 0)
        return;
    CString path;
    CString name;
    GetItemScriptPath(hItem, path, name);
    RemoveKeyAssignment(path, nullptr, label.Mid(nPos + 3));
}
