// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: what every modal box does before its loop starts, whatever else is on the
// screen — the window it goes over, and the box shown, on top and holding the keyboard. Used by
// the modal loop of CWnd (dialogs, property sheets) and by every toolkit dialog the platform runs
// modally (message boxes, common dialogs, print preview).
#pragma once

#include "core/WinTypes.h"

class QDialog;
class QWidget;

namespace tarvik::ui
{
// The shown top-level window a modal box of hWndOwner goes over: hWndOwner's top-level window
// when that is shown; otherwise (no owner, or one that is hidden or gone) the active window and
// then the main window, for an owner given the main window first. NULL when no window is shown.
HWND ModalBoxOwner(HWND hWndOwner);
// The widget of ModalBoxOwner(hWndOwner); nullptr when there is none.
QWidget* DialogParent(HWND hWndOwner);

// The owner side of a dialog's modal run (CDialog, CPropertySheet): the window the box goes over
// and the windows disabled while it runs — the top-level window of the owner as given (the main
// window for none) and, when that is hidden or gone, the shown window the box goes over instead.
// End enables them again and gives the activation back.
class ModalOwnership
{
public:
    explicit ModalOwnership(HWND hWndOwner);
    ModalOwnership(const ModalOwnership&) = delete;
    ModalOwnership& operator=(const ModalOwnership&) = delete;
    // The window the box is made over; NULL when no window is shown.
    HWND Over() const { return m_hWndOver; }
    // After the loop; hWndBox: the box while it still exists (NULL when gone).
    void End(HWND hWndBox);

private:
    HWND m_hWndOwner = nullptr;
    HWND m_hWndOver = nullptr;
    bool m_bEnableOwner = false;
    bool m_bEnableOver = false;
};

// Makes a modal box about to run its loop seen and usable: open popup menus close (they hold the
// pointer and keyboard) and the mouse capture is released; a minimised owner is restored; a box
// that a window kept on top (a splash, a title tip) would cover is kept on top as well; the box
// is shown normal (not minimised), moved onto the screen when it lies off it, raised and made the
// active window, so that the keyboard reaches it. User-interface thread.
void PresentModalBox(QWidget* box);
// Runs a toolkit dialog modally over the whole program, presented as above before its loop
// starts; returns QDialog::exec's result.
int ExecModalBox(QDialog& box);
} // namespace tarvik::ui
