// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CColorButton, the owner-drawn push button the chart's property pages and the
// label dialog choose every colour with: a swatch of the colour (its default colour for
// CLR_DEFAULT, the "Automatic" colour) and a drop-down arrow. A click opens a CColourPopup under
// the button; the button forwards the popup's news to its own parent, sent with the colour as
// wParam and its control id as lParam: MSG_COLOUR_DROPDOWN when it opens, MSG_COLOUR_CHANGED for
// every highlighted cell and for a choice that changed the colour, MSG_COLOUR_CLOSEUP and then
// MSG_COLOUR_CHOSEN or MSG_COLOUR_CANCELLED when it closes. Not the 20-colour CColorBtn of the
// custom controls. User-interface thread only.
#pragma once

#include "XGraph/CColourPopup.h"

#include "core/CString.h"
#include "ui/CButton.h"

class CDataExchange;

class CColorButton : public CButton
{
    DECLARE_DYNCREATE(CColorButton)
public:
    // The colour CLR_DEFAULT shown as the application workspace's colour; the popup's boxes
    // "Automatic" and "More Colors...".
    CColorButton();
    ~CColorButton() override;

    COLORREF GetColour() const { return m_crColour; }
    // Sets the colour and redraws the button at once when it has a window.
    void SetColour(COLORREF crColour);
    // The colour shown for CLR_DEFAULT.
    COLORREF GetDefaultColour() const { return m_crDefaultColour; }
    void SetDefaultColour(COLORREF crColour) { m_crDefaultColour = crColour; }
    // The texts of the popup's two boxes; an empty text leaves that box out.
    void SetDefaultText(LPCTSTR lpszText) { m_strDefaultText = lpszText ? lpszText : ""; }
    void SetCustomText(LPCTSTR lpszText) { m_strCustomText = lpszText ? lpszText : ""; }
    // TRUE: every colour highlighted in the popup becomes the button's colour at once.
    BOOL GetTrackSelection() const { return m_bTrackSelection; }
    void SetTrackSelection(BOOL bTrack) { m_bTrackSelection = bTrack; }
    // TRUE from the click to the popup's end.
    BOOL IsPopupActive() const { return m_bPopupActive; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    // Adds the owner-draw style: to a dialog's button as it is subclassed, to a created one as it
    // is made (the platform calls PreSubclassWindow only when it subclasses).
    void PreSubclassWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg BOOL OnClicked();
    afx_msg LRESULT OnSelEndOK(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelEndCancel(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelChange(WPARAM wParam, LPARAM lParam);
    // Keeps the owner-draw style when the dialog manager sets a push-button style.
    afx_msg LRESULT OnSetStyle(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Sends a colour message to the parent window with this button's id.
    void NotifyParent(UINT message, COLORREF crColour);

    COLORREF m_crColour = CLR_DEFAULT;
    COLORREF m_crDefaultColour;
    CString m_strDefaultText = "Automatic";
    CString m_strCustomText = "More Colors...";
    BOOL m_bPopupActive = FALSE;
    BOOL m_bTrackSelection = FALSE;
};

// Dialog data exchange of the colour button with control id nIDC: saving reads its colour into
// crColour, else crColour becomes its colour.
void ExchangeColourButton(CDataExchange* pDX, int nIDC, COLORREF& crColour);
