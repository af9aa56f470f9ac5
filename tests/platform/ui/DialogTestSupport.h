// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the dialog tests: small stand-ins for the standard "Button", "Edit", "Static" and
// "ListBox" classes that answer the messages the dialog manager and the data exchange send
// (WM_GETDLGCODE, BM_*, EM_SETSEL, LB_*), registered only where the real classes are not, and a
// script loader for templates. Uses only the public platform interface.
#pragma once

#include "WindowTestSupport.h"

#include "ui/CResourceScript.h"
#include "ui/WinDialog.h"

#include <map>
#include <string>
#include <vector>

namespace dialogtest
{
constexpr UINT kBmGetCheck = 0x00F0, kBmSetCheck = 0x00F1, kBmSetStyle = 0x00F4, kBmClick = 0x00F5;
constexpr DWORD kPush = 0x0, kDefPush = 0x1; // BS_PUSHBUTTON, BS_DEFPUSHBUTTON
constexpr UINT kEmSetSel = 0x00B1, kEmLimitText = 0x00C5;
constexpr UINT kLbAddString = 0x0180, kLbSetCurSel = 0x0186, kLbGetCurSel = 0x0188, kLbGetText = 0x0189;
constexpr UINT kLbGetTextLen = 0x018A, kLbSelectString = 0x018C;

// What the stand-ins record: EM_SETSEL and EM_LIMITTEXT calls per window.
inline std::map<HWND, int>& Selections()
{
    static std::map<HWND, int> s_selections;
    return s_selections;
}
inline std::map<HWND, int>& Limits()
{
    static std::map<HWND, int> s_limits;
    return s_limits;
}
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

inline LRESULT CALLBACK ButtonProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const DWORD dwStyle = static_cast<DWORD>(GetWindowLong(hWnd, GWL_STYLE));
    const DWORD type = dwStyle & 0xF;
    switch (message)
    {
    case WM_GETDLGCODE:
        if (type == 0)
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        if (type == 1)
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (type == 4 || type == 9)
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        return type == 7 ? DLGC_STATIC : DLGC_BUTTON;
    case kBmGetCheck:
        return GetWindowLongPtr(hWnd, GWLP_USERDATA);
    case kBmSetCheck:
        SetWindowLongPtr(hWnd, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
        return 0;
    case kBmSetStyle:
        SetWindowLong(hWnd, GWL_STYLE, static_cast<LONG>((dwStyle & ~0xFu) | (wParam & 0xF)));
        return 0;
    case kBmClick:
    {
        if (type == 3)
            SetWindowLongPtr(hWnd, GWLP_USERDATA, GetWindowLongPtr(hWnd, GWLP_USERDATA) ? 0 : 1);
        if (type == 9)
        {
            // An automatic radio button clears the others of its group.
            HWND hFirst = hWnd;
            while (!(GetWindowLong(hFirst, GWL_STYLE) & WS_GROUP) && GetWindow(hFirst, GW_HWNDPREV))
                hFirst = GetWindow(hFirst, GW_HWNDPREV);
            for (HWND h = hFirst; h; h = GetWindow(h, GW_HWNDNEXT))
            {
                if (h != hFirst && (GetWindowLong(h, GWL_STYLE) & WS_GROUP))
                    break;
                if (SendMessage(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
                    SetWindowLongPtr(h, GWLP_USERDATA, h == hWnd ? 1 : 0);
            }
        }
        SendMessage(GetParent(hWnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hWnd), BN_CLICKED),
                    reinterpret_cast<LPARAM>(hWnd));
        return 0;
    }
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

inline LRESULT CALLBACK EditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
    case kEmSetSel:
        Selections()[hWnd]++;
        return 0;
    case kEmLimitText:
        Limits()[hWnd] = static_cast<int>(wParam);
        return 0;
    case WM_CHAR:
    {
        char text[256] = "";
        GetWindowText(hWnd, text, sizeof text);
        std::string value = std::string(text) + static_cast<char>(wParam);
        SetWindowText(hWnd, value.c_str());
        return 0;
    }
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

inline LRESULT CALLBACK StaticProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return message == WM_GETDLGCODE ? DLGC_STATIC : DefWindowProc(hWnd, message, wParam, lParam);
}

inline LRESULT CALLBACK ListBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ListData& list = Lists()[hWnd];
    const int nIndex = static_cast<int>(wParam);
    const bool bValid = nIndex >= 0 && nIndex < static_cast<int>(list.items.size());
    switch (message)
    {
    case kLbAddString:
        list.items.push_back(reinterpret_cast<LPCTSTR>(lParam));
        return static_cast<LRESULT>(list.items.size() - 1);
    case kLbSetCurSel:
        list.nSel = bValid ? nIndex : -1;
        return bValid ? nIndex : -1;
    case kLbGetCurSel:
        return list.nSel;
    case kLbGetTextLen:
        return bValid ? list.items[nIndex].GetLength() : -1;
    case kLbGetText:
        if (!bValid)
            return -1;
        strcpy(reinterpret_cast<LPTSTR>(lParam), list.items[nIndex]);
        return list.items[nIndex].GetLength();
    case kLbSelectString:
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

// Registers the stand-ins for the classes that are not registered yet.
inline void RegisterStandInControls()
{
    const struct
    {
        const char* name;
        WNDPROC proc;
    } classes[] = {{"Button", ButtonProc}, {"Edit", EditProc}, {"Static", StaticProc}, {"ListBox", ListBoxProc}};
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
