// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the chart tests: answers the modal windows of the chart's property dialogs. Each
// script runs when the modal loop of its dialog starts (the sheet "XGraph-Properties", the label,
// moving-average and trend dialogs); a dialog its script left open is cancelled, so no test waits
// on a window. Every sheet records the tab, axis and curve it opened on; every message box its
// text (answered with OK). Also small steps a user takes on a page: choosing a list entry, typing
// into a field, pressing a button.
#pragma once

#include "XGraph/CAxisDlg.h"
#include "XGraph/CChartDlg.h"
#include "XGraph/CChartPage.h"
#include "XGraph/CCurveDlg.h"
#include "XGraph/CLabelDlg.h"
#include "XGraph/CMovingAvgDlg.h"
#include "XGraph/CTrendDlg.h"

#include "ui/CComboBox.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

class XGraphDialogScripts
{
public:
    // What a sheet showed as it opened.
    struct Opening
    {
        int nTab;
        CXGraphAxis* pAxis;
        CXGraphDataSerie* pCurve;
    };

    XGraphDialogScripts()
    {
        AfxSetModalLoopHook([this](CWnd* pWnd) { Run(pWnd); });
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                messages.emplace_back(lpszText);
                return IDOK;
            });
    }
    ~XGraphDialogScripts()
    {
        AfxSetModalLoopHook({});
        AfxSetMessageBoxHook({});
    }
    XGraphDialogScripts(const XGraphDialogScripts&) = delete;
    XGraphDialogScripts& operator=(const XGraphDialogScripts&) = delete;

    std::function<void(CChartPage&)> sheet;
    std::function<void(CMovingAvgDlg&)> movingAverage;
    std::function<void(CTrendDlg&)> trend;
    std::function<void(CLabelDlg&)> label;

    std::vector<Opening> openings;
    std::vector<CString> messages;
    int nMovingAverages = 0;
    int nTrends = 0;
    int nLabels = 0;

    // ---- Steps on a page or dialog ----
    // A key on the window as the keyboard gives it, run through the windows' pre-translation as a
    // message loop runs it.
    static void Key(CWnd* pWnd, const char* pszKey)
    {
        ASSERT_TRUE(AfxTestKeyPress(pWnd, pszKey)) << pszKey;
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            if (CWnd::WalkPreTranslateTree(nullptr, &msg))
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
    // Selects entry nIndex of a list as the user would: the list tells its parent.
    static void Choose(CWnd& page, UINT nId, int nIndex)
    {
        auto* pList = static_cast<CComboBox*>(page.GetDlgItem(static_cast<int>(nId)));
        ASSERT_NE(pList, nullptr) << nId;
        pList->SetCurSel(nIndex);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(pList->m_hWnd));
    }
    static int Selection(CWnd& page, UINT nId)
    {
        return static_cast<CComboBox*>(page.GetDlgItem(static_cast<int>(nId)))->GetCurSel();
    }
    static void Type(CWnd& page, UINT nId, const char* pszText)
    {
        page.SetDlgItemText(static_cast<int>(nId), pszText);
    }
    // A click on a button or check box of the page.
    static void Click(CWnd& page, UINT nId)
    {
        CWnd* pButton = page.GetDlgItem(static_cast<int>(nId));
        ASSERT_NE(pButton, nullptr) << nId;
        CRect rect;
        pButton->GetClientRect(&rect);
        AfxTestClick(pButton, rect.Width() / 2, rect.Height() / 2);
    }
    static BOOL IsEnabled(CWnd& page, UINT nId)
    {
        return page.GetDlgItem(static_cast<int>(nId))->IsWindowEnabled();
    }
    static CString Text(CWnd& page, UINT nId)
    {
        CString strText;
        page.GetDlgItemText(static_cast<int>(nId), strText);
        return strText;
    }

private:
    template <class Dialog>
    static bool RunScript(CWnd* pWnd, const std::function<void(Dialog&)>& script, int* pCount = nullptr)
    {
        auto* pDialog = dynamic_cast<Dialog*>(pWnd);
        if (!pDialog)
            return false;
        if (pCount)
            ++*pCount;
        if (script)
            script(*pDialog);
        return true;
    }
    void Run(CWnd* pWnd)
    {
        if (auto* pSheet = dynamic_cast<CChartPage*>(pWnd))
            openings.push_back({pSheet->GetCurrentTab(), pSheet->GetAxis(), pSheet->GetCurve()});
        const bool bKnown = RunScript(pWnd, sheet) || RunScript(pWnd, movingAverage, &nMovingAverages) ||
                            RunScript(pWnd, trend, &nTrends) || RunScript(pWnd, label, &nLabels);
        (void)bKnown;
        if (pWnd->GetSafeHwnd() && pWnd->ContinueModal())
            static_cast<CDialog*>(pWnd)->EndDialog(IDCANCEL);
    }
};
