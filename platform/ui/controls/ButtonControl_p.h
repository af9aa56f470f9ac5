// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: ButtonControl, the state of a "Button" window, and ButtonProc, its window
// procedure. Push buttons are QPushButtons, check boxes QCheckBoxes, radio buttons QRadioButtons;
// the control, not the toolkit, decides the check state (auto styles, radio groups). Group boxes
// and owner-draw buttons (WM_DRAWITEM to the parent) have no inner widget and paint themselves;
// a group box draws only its frame and title, on a see-through window.
// Used through messages only (CButton, dialogs, the program).
#pragma once

#include "ui/controls/ControlHost_p.h"
#include "ui/WinControls.h"

class QAbstractButton;

namespace tarvik::ui
{
class ButtonControl : public ControlHost
{
public:
    ButtonControl(WindowWidget* window, const CREATESTRUCT& cs);

    // The BS_ type of the style (BS_PUSHBUTTON ... BS_OWNERDRAW).
    UINT Type() const { return Style() & BS_TYPEMASK; }
    bool IsRadio() const { return Type() == BS_RADIOBUTTON || Type() == BS_AUTORADIOBUTTON; }
    bool IsCheck() const;
    bool MayBeTransparent() const override { return Type() == BS_GROUPBOX; }
    // The button was clicked (mouse, space, BM_CLICK): the auto styles change the check, then
    // the parent gets BN_CLICKED.
    void Clicked();
    void SetCheck(int nCheck);
    int Check() const { return m_check; }
    void SetPushed(bool bPushed);
    bool Pushed() const { return m_pushed; }
    void SetButtonStyle(UINT nStyle, bool bRedraw);
    void SetText(const CString& text);
    void SetImage(UINT nType, HANDLE hImage);
    HANDLE Image(UINT nType) const { return nType == IMAGE_ICON ? m_icon : m_bitmap; }
    LRESULT DlgCode() const;
    void Paint();
    void ApplyColors();
    // The parent answered the hollow brush: the window shows the parent under the button.
    bool Hollow() const { return m_hollow; }
    // Owner-draw and group boxes: the button's own mouse and key handling.
    void OwnMouse(UINT message, LPARAM lParam);

private:
    void makeInner();
    void uncheckGroupSiblings();

    QAbstractButton* m_button = nullptr;
    bool m_hollow = false;
    int m_check = BST_UNCHECKED;
    bool m_pushed = false;
    bool m_tracking = false; // owner-draw: the left button went down on the button
    HANDLE m_icon = nullptr;
    HANDLE m_bitmap = nullptr;
};

LRESULT CALLBACK ButtonProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
