// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the dialog tests: small stand-ins for the "ListBox", "ComboBox" and "ComboBoxEx32"
// classes that answer the messages the data exchange sends (LB_*, CB_*), registered only while the
// real classes are not, and a script loader for templates. Uses only the public platform interface.
#pragma once

#include "WindowTestSupport.h"

#include "ui/CResourceScript.h"
#include "ui/WinControls.h"
#include "ui/WinDialog.h"

#include <map>
#include <string>
#include <vector>

namespace dialogtest
{

struct ListData
{
    std::vector<CString> items;
    int nSel = -1;
};
inline std::map<HWND, ListData>& Lists()
{
    static std::map<HWND, ListData> s_lists;
    return s_lists;
}

inline LRESULT CALLBACK ListBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ListData& list = Lists()[hWnd];
    const int nIndex = static_cast<int>(wParam);
    const bool bValid = nIndex >= 0 && nIndex < static_cast<int>(list.items.size());
    switch (message)
    {
    case LB_ADDSTRING:
        list.items.push_back(reinterpret_cast<LPCTSTR>(lParam));
        return static_cast<LRESULT>(list.items.size() - 1);
    case LB_SETCURSEL:
        list.nSel = bValid ? nIndex : -1;
        return bValid ? nIndex : -1;
    case LB_GETCURSEL:
        return list.nSel;
    case LB_GETTEXTLEN:
        return bValid ? list.items[nIndex].GetLength() : -1;
    case LB_GETTEXT:
        if (!bValid)
            return -1;
        strcpy(reinterpret_cast<LPTSTR>(lParam), list.items[nIndex]);
        return list.items[nIndex].GetLength();
    case LB_SELECTSTRING:
        for (size_t i = 0; i < list.items.size(); ++i)
        {
            if (list.items[i].Find(reinterpret_cast<LPCTSTR>(lParam)) == 0)
            {
                list.nSel = static_cast<int>(i);
                return list.nSel;
            }
        }
        return -1;
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

// A drop-down combo box: its items, and its window text as the edit part.
inline LRESULT CALLBACK ComboBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ListData& list = Lists()[hWnd];
    const auto find = [&](bool bExact) -> int
    {
        const CString wanted = reinterpret_cast<LPCTSTR>(lParam);
        for (size_t i = 0; i < list.items.size(); ++i)
        {
            if (bExact ? list.items[i].CompareNoCase(wanted) == 0 : list.items[i].Find(wanted) == 0)
                return static_cast<int>(i);
        }
        return CB_ERR;
    };
    const auto select = [&](int nIndex) -> LRESULT
    {
        list.nSel = nIndex >= 0 && nIndex < static_cast<int>(list.items.size()) ? nIndex : -1;
        SetWindowText(hWnd, list.nSel >= 0 ? list.items[static_cast<size_t>(list.nSel)].GetString() : "");
        return list.nSel;
    };
    switch (message)
    {
    case CB_ADDSTRING:
        list.items.push_back(reinterpret_cast<LPCTSTR>(lParam));
        return static_cast<LRESULT>(list.items.size() - 1);
    case CB_GETCURSEL:
        return list.nSel;
    case CB_SETCURSEL:
        return select(static_cast<int>(wParam));
    case CB_SELECTSTRING:
    {
        const int nIndex = find(false);
        return nIndex == CB_ERR ? CB_ERR : select(nIndex);
    }
    case CB_FINDSTRINGEXACT:
        return find(true);
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

// Registers the stand-ins for the classes that are not registered yet.
inline void RegisterStandInControls()
{
    const struct
    {
        const char* name;
        WNDPROC proc;
    } classes[] = {{"ListBox", ListBoxProc}, {"ComboBox", ComboBoxProc}, {"ComboBoxEx32", DefWindowProc}};
    for (const auto& c : classes)
    {
        WNDCLASS existing;
        if (GetClassInfo(nullptr, c.name, &existing))
            continue;
        WNDCLASS wc = {};
        wc.lpfnWndProc = c.proc;
        wc.lpszClassName = c.name;
        RegisterClass(&wc);
    }
}

// Parses a script that must read without errors and returns its first dialog.
inline CResourceScript::Dialog ParseDialog(const std::string& script)
{
    CResourceScript parsed;
    parsed.Parse(script, "test.rc");
    EXPECT_TRUE(parsed.GetErrors().empty()) << (parsed.GetErrors().empty() ? "" : parsed.GetErrors()[0]);
    EXPECT_FALSE(parsed.GetDialogs().empty());
    return parsed.GetDialogs().empty() ? CResourceScript::Dialog() : parsed.GetDialogs()[0];
}

class DialogTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        RegisterStandInControls();
        AfxRemoveAllResourceScripts();
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        AfxRemoveAllResourceScripts();
        UiTest::TearDown();
    }
};
} // namespace dialogtest
