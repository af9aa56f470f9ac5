// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: PropertyList, the two-column property editor: each row's name on grey at the
// left, its value at the right, and a divider between them that the user drags. Selecting a row
// opens an in-place editor over the value (choice list 712, edit 713 writable or read-only, a value
// button or a "..." button 714 for the colour, font or file chooser). Every change goes at once into
// the row's PropertyItem, which belongs to the caller; the list tells its owner nothing.
// User-interface thread only.
#pragma once

#include "Windows/PropertyItem.h"

#include "Dialogs/Controls/AComboBox.h"
#include "Dialogs/Controls/APropertyListEdit.h"

#include "ui/CButton.h"
#include "ui/CFont.h"
#include "ui/CListBox.h"

class PropertyList : public CListBox
{
public:
    enum : UINT
    {
        kComboId = 712,
        kEditId = 713,
        kButtonId = 714,
    };
    static constexpr int kRowHeight = 20;
    static constexpr int kDividerReach = 5; // the mouse is over the divider within this distance
    static constexpr int kDragMargin = 10;  // the divider keeps this far from the window's edges

    PropertyList();
    // Destroys the editors and the font, never the row records.
    ~PropertyList() override;

    // Adds a row showing pItem (kept as the row's data, not copied); the row's index.
    int AddItem(PropertyItem* pItem);
    // The form that gets the focus when Escape is pressed in the edit, and the list's control id.
    // Until this is called the list opens no editor by itself.
    void SetOwner(CWnd* pForm, int nControlId);
    // Opens the editor of the selected row, as a selection change does.
    void ShowEditor();
    // Hides the edit and redraws the list.
    void HideEditBox();

    // The divider's x in client coordinates (0 until the first row is drawn).
    int GetDivider() const { return m_nDivider; }
    // The editors, for the dialogs that host the list (and tests); windows exist once opened.
    AComboBox& GetComboBox() { return m_cmbBox; }
    APropertyListEdit& GetEditBox() { return m_editBox; }
    CButton& GetButton() { return m_btnCtrl; }
    CButton& GetValueButton() { return m_btnValue; }
    int GetCurrentRow() const { return m_curSel; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void PreSubclassWindow() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSelchange();
    afx_msg void OnKillfocusCmbBox();
    afx_msg void OnSelchangeCmbBox();
    afx_msg void OnKillfocusEditBox();
    afx_msg void OnChangeEditBox();
    afx_msg void OnButton();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void prepare();
    PropertyItem* currentItem() const;
    // The editors ShowEditor opens over the value's rectangle: the choice list, the edit
    // (writable or read-only), the value button, and the "..." button of the choosers.
    void showChoiceBox(PropertyItem* pItem, CRect rect);
    void showEditBox(PropertyItem* pItem, CRect rect);
    void showValueButton(PropertyItem* pItem, CRect rect);
    void showChooserButton(CRect rect);
    // Moves the button over rect, or makes it there ("...", control 714), and shows and focuses it.
    void showButton(CButton& button, const CRect& rect);
    void invertLine(int x);
    int clampDrag(int x) const;
    void chooseColor(PropertyItem* pItem);
    void chooseFile(PropertyItem* pItem);
    void chooseFont(PropertyItem* pItem);
    void takeChoice(PropertyItem* pItem, const CString& value);

    CWnd* m_pOwnerForm = nullptr;
    int m_nOwnerId = -1; // -1 until SetOwner
    BOOL m_bFirstPaint = TRUE;
    APropertyListEdit m_editBox;
    AComboBox m_cmbBox;
    CButton m_btnCtrl;
    CButton m_btnValue;
    CFont m_SSerif8Font;
    int m_curSel = -1;
    int m_nDivider = 0;
    BOOL m_bTracking = FALSE;
    int m_nDivTop = 0;
    int m_nDivBtm = 0;
    int m_nOldDivX = 0;
    HCURSOR m_hCursorSize = nullptr;
};
