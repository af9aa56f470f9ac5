// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: ToolTipRessourceButton, the owner-drawn image button of many forms. Its
// look comes from one bitmap resource of four images side by side: normal, pressed, mouse over and
// disabled (magenta RGB(255, 0, 255) is transparent); the button takes the size of one image. The
// mouse-over image shows once the mouse hovers (TrackMouseEvent with TME_HOVER) until it leaves.
// No Qt; user-interface thread only.
#pragma once

#include "Dialogs/Controls/ToolTipButton.h"

#include "ui/CBitmap.h"
#include "ui/CImageList.h"

class ToolTipRessourceButton : public ToolTipButton
{
public:
    ToolTipRessourceButton();
    ~ToolTipRessourceButton() override;

    // Loads the bitmap, splits it into the four state images and sizes the button to one image.
    // Called once per button. FALSE when the bitmap cannot be loaded.
    BOOL LoadStateBitmap(UINT nBitmapId);
    CSize GetImageSize() const { return m_sizeImage; }
    BOOL IsMouseOver() const { return m_bMouseOver; }
    // The image DrawItem chooses: 3 disabled, 1 pressed, 2 mouse over, else 0.
    int ChooseImage(UINT nItemState) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseHover(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CImageList m_images;
    CBitmap m_bitmap;
    CSize m_sizeImage{0, 0};
    BOOL m_bMouseOver = FALSE;
    BOOL m_bTracking = FALSE; // leave and hover tracking were requested
};
