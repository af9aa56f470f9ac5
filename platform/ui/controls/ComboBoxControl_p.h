// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: ComboBoxControl, the state of a "ComboBox" window, and ComboBoxProc, its
// window procedure. Used through messages only (CComboBox, the extended combo box, dialogs).
//
// A combo box is made of windows as on Windows: an "Edit" child with id 1001 (CBS_SIMPLE and
// CBS_DROPDOWN; the program may subclass it) and a "ComboLBox" list that keeps the items — a
// child below the edit for CBS_SIMPLE, otherwise a popup shown under the box while it is dropped
// down. The combo window itself is as high as its selection field; the height it was created
// or sized with (less the field) is the height of the dropped list. CB_ messages about items go
// on to the list as LB_ messages; the list and the edit report to the combo, which tells its
// parent with CBN_ codes. A drop-down list box (CBS_DROPDOWNLIST) draws its field itself.
#pragma once

#include "ui/controls/ControlHost_p.h"

namespace tarvik::ui
{
constexpr int kComboEditId = 1001;

class ComboBoxControl : public ControlHost
{
public:
    ComboBoxControl(WindowWidget* window, const CREATESTRUCT& cs);

    UINT Kind() const; // CBS_SIMPLE, CBS_DROPDOWN or CBS_DROPDOWNLIST
    bool OwnerDraw() const;

    // Makes the edit and the list (WM_CREATE); FALSE when one cannot be made.
    bool MakeParts(const CREATESTRUCT& cs);
    void Measure();
    void LayoutParts();

    LRESULT ToList(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    int CurSel() const;
    // Selects item i (-1 none) in the list and shows it in the field; no notification.
    void Select(int i);
    // The selection shown in the edit or field, and told to the parent when it changed.
    void Commit();
    void DropDown(bool bShow);
    void CloseUp(bool bTake);
    // The user moved the selection by a key: select, show and tell.
    void Step(int target);
    LRESULT OnKeyDown(UINT vk);
    LRESULT OnChar(UINT ch);
    LRESULT OnChildCommand(WPARAM wParam, LPARAM lParam);
    void OnFocusLost();
    void Paint();
    RECT ButtonRect() const;
    CString SelectedText() const;
    void SetEditText(const CString& text);

    HWND edit = nullptr;
    HWND list = nullptr;
    int fieldHeight = 20;
    int droppedHeight = 100;
    int droppedWidth = 0;
    int notifiedSel = -1; // the selection the parent last heard of
    bool dropped = false;
    bool hasFocus = false;
    bool settingText = false; // the program, not the user, changes the edit text
    bool editChanged = false; // the user typed since the last selection
    bool extendedUI = false;
};

LRESULT CALLBACK ComboBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
