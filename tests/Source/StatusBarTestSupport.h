// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the status-bar tests: a resource folder with the bar's strings and a small
// bitmap, a frame that records the mouse messages its status bar passes on, and pixel helpers.
#pragma once

#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CBitmap.h"
#include "ui/CFrameWnd.h"
#include "ui/CResourceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CMouseRecordingFrame : public CFrameWnd
{
public:
    std::vector<Received> mouse;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= WM_MOUSEFIRST && message <= WM_MBUTTONDBLCLK)
            mouse.push_back({message, wParam, lParam});
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

class StatusBarTest : public UiTest
{
protected:
    static constexpr COLORREF kBitmapColour = RGB(200, 30, 40);

    void SetUp() override
    {
        UiTest::SetUp();
        CResourceManager::Instance().RemoveAllFolders();
        const std::string folder = tarvik::test::MakeTempFolder("statusbar-res");
        ASSERT_EQ(system(("mkdir -p '" + folder + "/bitmaps' '" + folder + "/strings'").c_str()), 0);
        ASSERT_TRUE(tarvik::test::WriteFile(folder + "/strings/ENGLISH.txt",
                                            "57345\tReady\n1525\tDU\n59137\tCAP\n59138\tNUM\n59139\tSCRL\n"
                                            "282\t                                       \n"));
        // A 6 x 4 bitmap of one colour, for bitmap panes.
        std::vector<DWORD> bits(6 * 4, (GetRValue(kBitmapColour) << 16) | (GetGValue(kBitmapColour) << 8) |
                                           GetBValue(kBitmapColour));
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.Attach(CreateBitmap(6, 4, 1, 32, bits.data())));
        ASSERT_TRUE(AfxSaveBitmapToFile(bitmap, (folder + "/bitmaps/IDB_TEST.png").c_str()));
        ASSERT_TRUE(AfxAddResourceFolder(folder.c_str()));
        m_pFrame = new CMouseRecordingFrame;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "status", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 300)));
        m_pFrame->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        UiTest::TearDown();
        CResourceManager::Instance().RemoveAllFolders();
    }

    CMouseRecordingFrame* m_pFrame = nullptr;
};
