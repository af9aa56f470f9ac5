// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AListBox, the owner-drawn list box of the forms. Each line may carry
// an icon of an image list, wraps its text over several lines and keeps a record of its own
// (AListBoxItemData) in the list box's item-data slot, so callers use the control's own
// SetItemData/GetItemData and never the list box's. The three drawing steps are virtual for the
// special list boxes that derive from it. Create or subclass it with LBS_OWNERDRAWVARIABLE and
// LBS_HASSTRINGS. No Qt; user-interface thread only.
#pragma once

#include "ui/CListBox.h"

class CImageList;

// One record per line, created by the control, freed when the line goes away.
struct AListBoxItemData
{
    DWORD dwData = 0;  // the caller's value (SetItemData/GetItemData)
    DWORD dwData2 = 0; // a second caller value; nothing reads or writes it
    int nImage = -1;   // index in the image list, -1 for no icon
    UINT nFormat = 0;  // extra DrawText flags of the line
    DWORD dwState = 0; // bit 0: the line is drawn disabled
};

class AListBox : public CListBox
{
public:
    AListBox();
    ~AListBox() override;

    // Add or insert the line through the list box; a line index result gets a new record with
    // data 0 and image nImage (-1 for none). Returns the list box's result (LB_ERR, LB_ERRSPACE
    // or the index).
    int AddString(LPCTSTR lpszItem, int nImage = -1);
    int InsertString(int nIndex, LPCTSTR lpszItem, int nImage = -1);
    // Frees the line's record, then deletes the line; the list box's result. The same holds for
    // LB_DELETESTRING and LB_RESETCONTENT sent to the list box.
    int DeleteString(UINT nIndex);
    // Frees every record, then empties the list box.
    void ResetContent();
    // Stores dwData in the line's record (creating the record when the line has none); LB_ERR for
    // a line that does not exist.
    int SetItemData(int nIndex, DWORD dwData);
    // The record's data; (DWORD)-1 for a line that does not exist or has no record.
    DWORD GetItemData(int nIndex) const;
    // The line's record, or null.
    AListBoxItemData* GetItemRecord(int nIndex) const;
    // Keeps the list (the caller owns it), reads its icon size (0 x 0 for none), redraws.
    void SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const { return m_pImageList; }
    void GetText(int nIndex, CString& rString) const { CListBox::GetText(nIndex, rString); }
    // The list box's own window text.
    void GetWindowText(CString& rString) const { CWnd::GetWindowText(rString); }

    // Records of all list boxes that are not freed yet (for leak checks).
    static int GetLiveRecordCount();

    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    // Drawing steps, in the order DrawItem calls them.
    virtual void DrawTextBackground(int nIndex, CDC* pDC, const CRect& rcItem, const CRect& rcArea,
                                    BOOL bDisabled, BOOL bSelected, COLORREF crBack);
    virtual void DrawImageBackground(int nIndex, CDC* pDC, const CRect& rcItem, const CRect& rcArea,
                                     BOOL bDisabled, BOOL bSelected, COLORREF crBack);
    virtual void DrawItemImage(int nIndex, CDC* pDC, const CRect& rcItem, const CRect& rcArea, int nImage,
                               BOOL bDisabled, BOOL bSelected);

protected:
    afx_msg void OnDestroy();
    afx_msg LRESULT OnDeleteStringMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnResetContentMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CImageList* m_pImageList = nullptr;
    int m_cxImage = 0;
    int m_cyImage = 0;
    int m_nSelectionStyle = 0; // 0: the whole line is the selection and focus area

private:
    void attachRecord(int nIndex, int nImage);
    void freeRecord(int nIndex);
};
