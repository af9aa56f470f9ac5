// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AAlphaBlendingDlg (template 862 "Alphablending"), the modal dialog of the main
// frame's command 32973 in which the user sets how strongly the logo shows in the empty client
// area: a vertical slider from 100 % at the top (position 0) to 0 % at the bottom (position 100).
// Each release of the thumb applies the percentage to the client area's window manager, stores
// it as "AlphaBlending" under HKEY_LOCAL_MACHINE\Software\Tarvik and repaints the logo; moves
// without a release (the keyboard's) change nothing. OK and Cancel only close. UI thread only.
#pragma once

#include "Dialogs/Controls/MacButtons/CMacSlider.h"

#include "ui/CDialog.h"

class CWindowManager;

class AAlphaBlendingDlg : public CDialog
{
    DECLARE_DYNAMIC(AAlphaBlendingDlg)
public:
    enum : UINT
    {
        IDD = 862,
        kSliderId = 1367,
    };
    static constexpr const char* kKey = "Software\\Tarvik";
    static constexpr const char* kValueName = "AlphaBlending";

    explicit AAlphaBlendingDlg(CWnd* pParent = nullptr);
    ~AAlphaBlendingDlg() override;

    // Writes the percentage as "%i"; nothing when the key cannot be opened for writing.
    static void SaveBlend(int nBlend);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSliderReleased(NMHDR* pNotifyStruct, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The main frame's client-area manager, or null before the main frame exists.
    static CWindowManager* WindowManager();

    CMacSlider m_slider;
};
