// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CToolBar, a control bar of buttons loaded from a TOOLBAR resource and its bitmap
// (or set up with SetButtons and an image list). A click sends WM_COMMAND to the owner (the frame);
// at idle the buttons follow the update handlers (enabled, checked); with CBRS_TOOLTIPS the
// button shows the tip of its command string ("prompt\ntip") and with CBRS_FLYBY the status bar
// shows the prompt. Separators may host controls (SetButtonInfo with a width, GetItemRect).
// The window answers the TB_ messages of CToolBarCtrl. Used by the frames and forms. No Qt.
#pragma once

#include "core/AfxRes.h"
#include "core/CString.h"
#include "ui/CControlBar.h"
#include "ui/CImageList.h"
#include "ui/CToolBarCtrl.h"

#include <vector>

// Button styles and states of CToolBar::GetButtonStyle / SetButtonStyle: the low word is the
// TBSTYLE_ style, the high word the TBSTATE_ state with TBBS_DISABLED for "not enabled".
#define TBBS_BUTTON MAKELONG(TBSTYLE_BUTTON, 0)
#define TBBS_SEPARATOR MAKELONG(TBSTYLE_SEP, 0)
#define TBBS_CHECKBOX MAKELONG(TBSTYLE_CHECK, 0)
#define TBBS_GROUP MAKELONG(TBSTYLE_GROUP, 0)
#define TBBS_CHECKGROUP (TBBS_GROUP | TBBS_CHECKBOX)
#define TBBS_DROPDOWN MAKELONG(TBSTYLE_DROPDOWN, 0)
#define TBBS_AUTOSIZE MAKELONG(TBSTYLE_AUTOSIZE, 0)
#define TBBS_CHECKED MAKELONG(0, TBSTATE_CHECKED)
#define TBBS_PRESSED MAKELONG(0, TBSTATE_PRESSED)
#define TBBS_DISABLED MAKELONG(0, TBSTATE_ENABLED)
#define TBBS_INDETERMINATE MAKELONG(0, TBSTATE_INDETERMINATE)
#define TBBS_HIDDEN MAKELONG(0, TBSTATE_HIDDEN)
#define TBBS_WRAPPED MAKELONG(0, TBSTATE_WRAP)

class CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    // ---- Creation ----
    // dwStyle: window style with the CBRS_ bar style; FALSE when the window could not be made.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                        UINT nID = AFX_IDW_TOOLBAR);
    // dwCtrlStyle: TBSTYLE_ control styles (TBSTYLE_FLAT ...); rcBorders: the bar's borders.
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                          DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                          CRect rcBorders = CRect(0, 0, 0, 0), UINT nID = AFX_IDW_TOOLBAR);

    // ---- Buttons ----
    // The buttons and image size of TOOLBAR resource lpszResourceName and the images of the
    // bitmap with the same name. FALSE when there is no such toolbar resource (a missing bitmap
    // leaves the buttons without images).
    BOOL LoadToolBar(LPCTSTR lpszResourceName);
    BOOL LoadToolBar(UINT nIDResource) { return LoadToolBar(MAKEINTRESOURCE(nIDResource)); }
    // The button images from a bitmap resource cut into images of the current image size.
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }
    BOOL SetBitmap(HBITMAP hbmImageWell);
    // One button per id (ID_SEPARATOR: a separator), images in order; lpIDArray null makes
    // nIDCount empty separators to be set up with SetButtonInfo.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    // sizeButton includes the 7-pixel frame around the image.
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    void SetHeight(int cyHeight);

    // Index of the first button with command nIDFind, -1 when none has it.
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    // The button's rectangle in the toolbar's client coordinates (empty for a hidden button).
    virtual void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    // iImage is the image index, or the width of a separator.
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    // A text shown under the button's image; the buttons grow to the longest text.
    BOOL SetButtonText(int nIndex, LPCTSTR lpszText);
    CString GetButtonText(int nIndex) const;
    void GetButtonText(int nIndex, CString& rString) const;
    // The tip of button nIndex: the part of its command string after "\n" (empty when none).
    CString GetButtonTipText(int nIndex) const;

    // The toolbar window seen as a toolbar control (the same window).
    CToolBarCtrl& GetToolBarCtrl() const;

    // ---- Control bar ----
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    void DoPaint(CDC* pDC) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The TB_ messages of the toolbar control, then the control bar's messages.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    struct Button
    {
        TBBUTTON tb{};
        CString strText;
    };
    std::vector<Button> m_buttons;
    std::vector<CRect> m_rects; // button rectangles of the last layout, client coordinates
    bool m_bRectsValid = false;
    CSize m_sizeButton{23, 22};
    CSize m_sizeImage{16, 15};
    int m_cyHeight = 0;      // SetHeight; 0 for the natural height
    DWORD m_dwExStyle = 0;   // TBSTYLE_EX_
    DWORD m_dwCtrlStyle = 0; // TBSTYLE_ control styles
    HIMAGELIST m_hImageList = nullptr;
    HIMAGELIST m_hHotImageList = nullptr;
    HIMAGELIST m_hDisabledImageList = nullptr;
    CImageList m_imageWell;             // the images of LoadBitmap/LoadToolBar
    int m_nHot = -1;                    // button under the mouse
    int m_nPressed = -1;                // button held down by the mouse
    bool m_bPressedInside = false;      // the mouse is still on the held button
    bool m_bFlyby = false;              // the status bar shows a button's prompt
    mutable CToolBarCtrl m_toolBarCtrl; // GetToolBarCtrl's alias of this window

    // The size of button nIndex in the current layout.
    CSize ButtonSize(int nIndex, BOOL bHorz) const;
    // Lays the buttons out within nMaxLength (width when bHorz); fills rects when non-null.
    CSize LayoutButtons(int nMaxLength, BOOL bHorz, std::vector<CRect>* pRects) const;
    void EnsureRects() const;
    void InvalidateLayout();
    int HitTest(CPoint point) const;
    bool InDropDownArrow(int nIndex, CPoint point) const;
    void SetHot(int nIndex);
    void ClickButton(int nIndex);
    void SendDropDown(int nIndex);
    void DrawButton(CDC* pDC, int nIndex, const CRect& rect);
    // TB_ messages (CToolBarMessages.cpp); FALSE for other messages.
    BOOL OnButtonMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL SetButtonFlag(int nID, BYTE fsFlag, BOOL bOn);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCancelMode();
    DECLARE_MESSAGE_MAP()
};
