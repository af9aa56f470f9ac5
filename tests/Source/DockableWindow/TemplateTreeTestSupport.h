// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the script template tree tests: the started program with its work bar's
// template tree, a temporary folder for the template files, a load of one database kind waited
// for to its end, the tree's items read back and key bindings written to and read from the registry. Used by
// the template tree's and the template reader's tests.
#pragma once

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/AAdaptorKeyManager.h"
#include "DockableWindow/ATemplateTreeCtrl.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "WorkBarTestSupport.h"
#include "support/TestSupport.h"

#include "core/Registry.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

class TemplateTreeTest : public WorkBarTest
{
protected:
    // pszFolder: the name the temporary template folder is made under.
    explicit TemplateTreeTest(const char* pszFolder) : m_folderName(pszFolder) {}

    // Starts the program, waits for the tree's first load and makes the empty template folder.
    void SetUp() override
    {
        WorkBarTest::SetUp();
        Start(m_app);
        m_pFrame = m_app.GetMainFrame();
        m_pTree = m_app.GetWorkBarDlg()->GetTemplatePage()->GetTemplateTree();
        AfxPumpTestEventsUntil([&] { return !m_pTree->IsLoading(); }, INFINITE);
        m_folder = tarvik::test::MakeTempFolder(m_folderName);
    }
    void TearDown() override
    {
        m_pFrame->DestroyWindow();
        WorkBarTest::TearDown();
    }
    void Load(int nKind)
    {
        m_pTree->LoadTemplates(FALSE, nKind, nullptr);
        ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return !m_pTree->IsLoading(); }, INFINITE));
    }
    // Every item in tree order as "parent labels/label [image]".
    std::vector<std::string> Items(HTREEITEM hFirst = nullptr, const std::string& prefix = "")
    {
        std::vector<std::string> items;
        for (HTREEITEM h = hFirst ? hFirst : m_pTree->GetRootItem(); h; h = m_pTree->GetNextSiblingItem(h))
        {
            int nImage = 0;
            int nSelected = 0;
            m_pTree->GetItemImage(h, nImage, nSelected);
            const std::string label = prefix + static_cast<LPCTSTR>(m_pTree->GetItemText(h));
            items.push_back(label + " [" + std::to_string(nImage) + "]");
            if (HTREEITEM hChild = m_pTree->GetChildItem(h))
            {
                const std::vector<std::string> children = Items(hChild, label + "/");
                items.insert(items.end(), children.begin(), children.end());
            }
        }
        return items;
    }
    // The items as Items() gives them, in no particular order.
    std::set<std::string> ItemSet()
    {
        const std::vector<std::string> items = Items();
        return {items.begin(), items.end()};
    }
    // The key binding's registry data of the script path: "(no key)" without key map, "(none)"
    // without a value.
    static std::string Binding(const CString& path)
    {
        HKEY hKey = nullptr;
        if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, AAdaptorKeyManager::kKeysKey, 0, KEY_READ, &hKey) !=
            ERROR_SUCCESS)
            return "(no key)";
        char data[256] = {};
        DWORD cb = sizeof data;
        const LONG nResult =
            RegQueryValueEx(hKey, path, nullptr, nullptr, reinterpret_cast<BYTE*>(data), &cb);
        RegCloseKey(hKey);
        return nResult == ERROR_SUCCESS ? std::string(data) : "(none)";
    }
    // Writes a key binding's registry data for the script path.
    static void SetBinding(const CString& path, const CString& data)
    {
        HKEY hKey = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, AAdaptorKeyManager::kKeysKey, 0, nullptr, 0,
                                 KEY_ALL_ACCESS, nullptr, &hKey, nullptr),
                  ERROR_SUCCESS);
        RegSetValueEx(hKey, path, 0, REG_SZ, reinterpret_cast<const BYTE*>(static_cast<LPCTSTR>(data)),
                      static_cast<DWORD>(data.GetLength() + 1));
        RegCloseKey(hKey);
    }

    CTarvikApp m_app;
    CMainFrame* m_pFrame = nullptr;
    ATemplateTreeCtrl* m_pTree = nullptr;
    std::string m_folder;

private:
    const char* m_folderName;
};
