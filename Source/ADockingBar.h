// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ADockingBar, a docking control bar whose docked and floating sizes are kept
// per profile name and bar id (LoadState/SaveState). The main frame's work bar, output bar and
// debugger bars are of this kind; their contents come with their own windows.
//
// Profile layout: section "<profile name>-SCBar-<bar id>", integer entries
//   sizeHorzCX, sizeHorzCY  size when docked at the top or bottom
//   sizeVertCX, sizeVertCY  size when docked at the left or right
//   sizeFloatCX, sizeFloatCY size when floating
// A missing or non-positive entry keeps the size the bar was created with.
#pragma once

#include "ui/CControlBar.h"

class ADockingBar : public CControlBar
{
    DECLARE_DYNAMIC(ADockingBar)
public:
    ADockingBar();
    ~ADockingBar() override;

    // A child bar of pParentWnd with the caption lpszTitle, the size sizeDefault in every place,
    // control id nID and the CBRS_/WS_ style dwStyle.
    virtual BOOL Create(LPCTSTR lpszTitle, CWnd* pParentWnd, CSize sizeDefault, UINT nID, DWORD dwStyle);
    BOOL Create(LPCTSTR lpszTitle, CWnd* pParentWnd, UINT nID, DWORD dwStyle)
    {
        return Create(lpszTitle, pParentWnd, CSize(200, 100), nID, dwStyle);
    }

    // Reads and writes the sizes in the application's profile (see the layout above).
    void LoadState(LPCTSTR lpszProfileName);
    void SaveState(LPCTSTR lpszProfileName) const;

    CSize GetHorzSize() const { return m_sizeHorz; }
    CSize GetVertSize() const { return m_sizeVert; }
    CSize GetFloatSize() const { return m_sizeFloat; }
    void SetHorzSize(CSize size) { m_sizeHorz = size; }
    void SetVertSize(CSize size) { m_sizeVert = size; }

    // The window that fills the bar's inside and follows its size (the work bar's dialog); null,
    // the default, for bars that lay out their own children.
    void SetContentWindow(CWnd* pContent);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    // The section of the profile that holds the sizes of this bar.
    CString StateSection(LPCTSTR lpszProfileName) const;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    CSize m_sizeHorz;
    CSize m_sizeVert;
    CSize m_sizeFloat;
    CWnd* m_pContent = nullptr;
};
