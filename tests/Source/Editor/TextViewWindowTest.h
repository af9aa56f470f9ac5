// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the caret, scrolling, mouse and editing tests: a view in a visible offscreen top
// window, sized to show a given number of whole lines, holding the focus, with the program's
// resources (accelerator table 22901, the margin cursor) registered. Keys and mouse events go
// through the platform's synthetic input, so they pass the view's key pre-translation and its
// message map as real input does.
#pragma once

#include "Source/Editor/TextViewTestSupport.h"
#include "Source/ProgramResourcesTest.h"

#include "CMainFrame.h"

#include "ui/UiTestHooks.h"
#include "ui/WinClipboard.h"
#include "ui/WindowFunctions.h"

#include <string>
#include <vector>

template <class View> class ViewWindowTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        CMainFrame::SetColumnSelectionMode(FALSE);
        ASSERT_TRUE(m_parent.CreateTop(700, 900, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        // No mouse button is held from an earlier test (typing is ignored while one is).
        AfxTestMouse(&m_parent, WM_MOUSEMOVE, 1, 1, 0);
    }
    void TearDown() override
    {
        if (m_view.GetSafeHwnd())
            m_view.DestroyWindow();
        if (m_parent.GetSafeHwnd())
            m_parent.DestroyWindow();
        CMainFrame::SetColumnSelectionMode(FALSE);
        ProgramResourcesTest::TearDown();
    }
    // Shows the lines in a view of nVisibleLines whole lines (and a few pixels more), focused.
    void Show(const std::vector<const char*>& lines, int nVisibleLines = 30)
    {
        FillBuffer(m_buffer, lines);
        ASSERT_TRUE(m_view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &m_parent, 1));
        m_view.AttachToBuffer();
        CRect rcWindow;
        CRect rcClient;
        m_view.GetWindowRect(&rcWindow);
        m_view.GetClientRect(&rcClient);
        const int nExtra = rcWindow.Height() - rcClient.Height();
        m_view.SetWindowPos(nullptr, 0, 0, 600, nVisibleLines * m_view.GetLineHeight() + 3 + nExtra,
                            SWP_NOZORDER | SWP_NOMOVE);
        m_view.SetFocus();
        ASSERT_EQ(m_view.GetVisibleLines(), nVisibleLines);
    }
    // n numbered lines "line 0" ...
    void ShowNumbered(int n, int nVisibleLines = 30)
    {
        m_storage.clear();
        for (int i = 0; i < n; ++i)
            m_storage.push_back("line " + std::to_string(i));
        std::vector<const char*> lines;
        for (const std::string& s : m_storage)
            lines.push_back(s.c_str());
        Show(lines, nVisibleLines);
    }
    void Key(LPCTSTR pszKey) { ASSERT_TRUE(AfxTestKeyPress(&m_view, pszKey)) << pszKey; }
    // The caret and an empty selection at a position, the anchor with it.
    void Place(const CPoint& pt)
    {
        m_view.SetCursorPos(pt);
        m_view.SetAnchor(pt);
        m_view.SetSelection(pt, pt);
    }
    CString Selected()
    {
        CPoint ptStart;
        CPoint ptEnd;
        m_view.GetSelection(ptStart, ptEnd);
        CString text;
        m_view.GetTextRange(ptStart, ptEnd, text);
        return text;
    }
    // The client point in the middle of the character cell of a position.
    CPoint CellCentre(const CPoint& pt)
    {
        const CPoint ptClient = m_view.TextToClient(pt);
        return CPoint(ptClient.x + m_view.GetCharWidth() / 2 - 1, ptClient.y + m_view.GetLineHeight() / 2);
    }
    static CString ClipboardText()
    {
        CString text;
        if (!::OpenClipboard(nullptr))
            return "<not open>";
        if (HANDLE hData = ::GetClipboardData(CF_TEXT))
        {
            text = static_cast<const char*>(::GlobalLock(hData));
            ::GlobalUnlock(hData);
        }
        ::CloseClipboard();
        return text;
    }

    CRecorderWnd m_parent;
    CCrystalTextBuffer m_buffer;
    View m_view{&m_buffer};
    std::vector<std::string> m_storage;
};

class TextViewWindowTest : public ViewWindowTest<TestTextView>
{
};
