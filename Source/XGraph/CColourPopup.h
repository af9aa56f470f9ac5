// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CColourPopup, the borderless palette a CColorButton opens under itself: 40
// named colours in 8 columns, an optional "Automatic" box above them and an optional "More
// Colors..." box below them, which opens the colour dialog. While open it holds the mouse capture
// and follows the mouse and the keys; it tells the button (its parent) with the colour messages
// below, sent, lParam 0: a new highlighted cell (MSG_COLOUR_CHANGED), and at the end chosen or
// cancelled. It lives on the heap, owns itself and deletes itself when its window goes.
// User-interface thread only.
#pragma once

#include "core/CString.h"
#include "ui/CFont.h"
#include "ui/CToolTipCtrl.h"
#include "ui/CWnd.h"

// The colour messages; wParam is a colour. From the popup to the button lParam is 0, from the
// button to its parent the button's control id.
#define MSG_COLOUR_CHANGED (WM_USER + 1001)   // 2025: the highlight moved, or the choice changed the colour
#define MSG_COLOUR_DROPDOWN (WM_USER + 1002)  // 2026: the popup opened
#define MSG_COLOUR_CLOSEUP (WM_USER + 1003)   // 2027: the popup closed
#define MSG_COLOUR_CHOSEN (WM_USER + 1004)    // 2028: a colour was chosen
#define MSG_COLOUR_CANCELLED (WM_USER + 1005) // 2029: the choice was cancelled
// CLR_DEFAULT (0xFF000000, core/WinTypes.h) stands for the automatic colour.

class CDC;

class CColourPopup : public CWnd
{
public:
    // Cell numbers besides the colours 0 .. 39.
    enum
    {
        NO_CELL = -1,
        CUSTOM_BOX = -2,  // "More Colors..."
        DEFAULT_BOX = -3, // "Automatic"
    };
    static constexpr int kColourCount = 40;
    static constexpr int kColumns = 8;

    // Opens the popup with its top-left corner at point (screen), on crColour, for pParentWnd (the
    // button it reports to). An empty or null text leaves its box out. Check GetSafeHwnd(): a
    // popup whose window could not be made is the caller's to delete.
    CColourPopup(CPoint point, COLORREF crColour, CWnd* pParentWnd, LPCTSTR lpszDefaultText = nullptr,
                 LPCTSTR lpszCustomText = nullptr);
    ~CColourPopup() override;

    // Makes and shows the window as the constructor does; FALSE when it cannot be made.
    BOOL Create(CPoint point, COLORREF crColour, CWnd* pParentWnd, LPCTSTR lpszDefaultText = nullptr,
                LPCTSTR lpszCustomText = nullptr);

    // The colour and tool-tip name of cell n (0 .. 39).
    static COLORREF GetColour(int nIndex);
    static LPCTSTR GetColourName(int nIndex);

    // The cell under the highlight and the cell of the colour the popup opened on.
    int GetHotCell() const { return m_nCurrentSel; }
    int GetChosenCell() const { return m_nChosenColourSel; }
    // The rectangle of a cell (client coordinates); FALSE for a cell that is not shown.
    BOOL GetCellRect(int nIndex, CRect& rect) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnPaint();
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg LRESULT OnQueryNewPalette(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPaletteChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNcDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void Initialise();
    void SetWindowSize();
    void CreateToolTips();
    void FindCellFromColour(COLORREF crColour);
    int GetIndex(int nRow, int nColumn) const;
    int GetRow(int nIndex) const;
    int GetColumn(int nIndex) const;
    void ChangeSelection(int nIndex);
    // Ends with MSG_COLOUR_CHOSEN or MSG_COLOUR_CANCELLED (the colour dialog first, for the
    // custom box), tells the button and destroys the window.
    void EndSelection(UINT nMessage);
    void DrawCell(CDC* pDC, int nIndex);
    // The background and edge every cell gets; bBox: the two text boxes.
    void DrawCellFrame(CDC* pDC, int nIndex, CRect& rect, bool bBox);
    void DrawBoxText(CDC* pDC, const CString& strText, CRect& rect);

    int m_nNumColours = kColourCount;
    int m_nNumColumns = kColumns;
    int m_nNumRows = 0;
    int m_nBoxSize = 18;
    int m_nMargin = 0;                  // the system's edge width
    int m_nCurrentSel = NO_CELL;        // the hot cell
    int m_nChosenColourSel = NO_CELL;   // the cell of the initial colour
    CString m_strDefaultText;           // "Automatic" box; empty: none
    CString m_strCustomText;            // "More Colors..." box; empty: none
    CRect m_CustomTextRect;             // client coordinates
    CRect m_DefaultTextRect;            // client coordinates
    CRect m_WindowRect;                 // screen coordinates
    CFont m_Font;                       // the message-box font
    COLORREF m_crInitialColour = 0;     // the colour the popup opened on
    COLORREF m_crColour = 0;            // the colour it reports
    CToolTipCtrl m_ToolTip;             // one tool per colour cell
    CWnd* m_pParent = nullptr;          // the button
    BOOL m_bChildWindowVisible = FALSE; // the colour dialog is open
};
