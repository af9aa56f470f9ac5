// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CButton, the button control as MFC offers it (push buttons, check boxes, radio
// buttons, group boxes, owner-draw buttons): every member sends the button message (BM_ ...).
// An owner-draw button draws through DrawItem when its parent reflects WM_DRAWITEM to it.
// Used by dialogs, forms and the program's button subclasses.
#pragma once

#include "ui/CWnd.h"
#include "ui/WinControls.h"

class CBitmap;

class CButton : public CWnd
{
    DECLARE_DYNAMIC(CButton)
public:
    CButton();

    // Makes a "Button" child window (BS_ and WS_ styles) of pParentWnd.
    virtual BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
    int GetCheck() const;
    void SetCheck(int nCheck);
    // The check state plus BST_PUSHED and BST_FOCUS.
    UINT GetState() const;
    // TRUE shows the button pushed in.
    void SetState(BOOL bHighlight);
    // The BS_ style bits of the low byte (type and alignment).
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    // Images (BS_ICON / BS_BITMAP buttons); each returns the previous one.
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;

    // Owner-draw buttons: draws the button into lpDrawItemStruct->hDC. The default asserts, as
    // an owner-draw button must supply its own.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
