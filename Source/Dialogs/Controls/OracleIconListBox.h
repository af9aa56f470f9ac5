// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: OracleIconListBox, the icon combo box of nearly every object form and
// many tool dialogs. Beyond IconListBox it remembers each added item's text for tool tips, finds
// items by their first character when the list has no edit part (with wrap-around and a beep when
// nothing fits), shows the full text of a cut-off item in a tool tip, gives the edit part the
// program's edit menu, limits it to 200 characters and can force it to capitals or digits. The
// forms' empty choice is GetNoneText ("<none>"). No Qt; user-interface thread only.
#pragma once

#include "Dialogs/Controls/IconListBox.h"
#include "core/CStringArray.h"

class OracleIconListBox : public IconListBox
{
public:
    // Creates the tool-tip window with the box as its parent once the box has a window.
    OracleIconListBox();
    ~OracleIconListBox() override;

    // Remembers strText as the item's tool-tip text, then IconListBox::AddItem.
    void AddItem(int nImage, CString strText);
    // Takes the texts over as the items' tool-tip texts (texts is left with empty strings), then
    // IconListBox::AddItems.
    void AddItems(CStringArray& texts, const std::vector<int>& images);
    CString& GetSelectedItemText() { return IconListBox::GetSelectedText(); }
    // The selected item's whole text; with nothing selected the empty text when bEmptyWhenNone,
    // else the text of item -1 (what the edit part shows). A text the user typed over the
    // selected item counts as nothing selected. A string shared by every call of every box (copy
    // it).
    CString& GetSelectedText(BOOL bEmptyWhenNone);
    // "<none>" (string 309), loaded at every call into a string shared by every call.
    static CString& GetNoneText();
    // The box's window text (the edit part of an editable box).
    void GetText(CString& rString);
    int GetItemImage(int nIndex);
    int GetSelectedImage();
    void SetUpperCase() { m_bUpperCase = TRUE; }
    void SetNumbersOnly() { m_bNumbersOnly = TRUE; }
    // The remembered tool-tip texts, in the order of all AddItem calls.
    const CStringArray& GetToolTipTexts() const { return m_toolTipTexts; }
    CToolTip2& GetToolTip() { return m_toolTip; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSetCursorNotify(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnParentNotify(UINT message, LPARAM lParam);
    afx_msg void OnEditUndo();
    afx_msg void OnEditCut();
    afx_msg void OnEditCopy();
    afx_msg void OnEditPaste();
    afx_msg void OnEditDelete();
    afx_msg void OnEditSelectAll();
    afx_msg void OnUpdateEditCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    // The edit part's context menu at a screen point.
    void ShowEditMenu(CPoint ptScreen);
    // The width of text in the box's font.
    int MeasureText(const CString& strText);
    // Type-ahead for a key 0x30..0x5A in a box without an edit part; TRUE when it handled it.
    BOOL TypeAhead(UINT nKey);
    // TRUE when hList is the box's own list and it is dropped down. The closed field of a
    // drop-down list asks for the list's colours too, with the field as the window.
    BOOL IsDroppedList(HWND hList);

    CStringArray m_toolTipTexts;
    BOOL m_bUpperCase = FALSE;
    BOOL m_bNumbersOnly = FALSE;

private:
    void createToolTip();
};
