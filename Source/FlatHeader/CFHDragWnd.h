// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Flat header kit: CFHDragWnd, the picture of a header item that follows the mouse while a column
// is dragged onto a flat header (window class "MFCFHDragWnd"). A topmost tool popup that is never
// activated and paints the item as the header shows it: a button face with the caption in the
// header's font, aligned as the item's format says. The report control's column chooser makes one
// for each drag. User-interface thread only.
#pragma once

#include "core/CString.h"
#include "ui/CWnd.h"
#include "ui/WinHeader.h"

class CFlatHeaderCtrl;

class CFHDragWnd : public CWnd
{
public:
    CFHDragWnd();
    ~CFHDragWnd() override;

    // Creates the popup, hidden, over rect (screen coordinates) for an item of pHeader described
    // by item (HDI_TEXT: the caption; HDI_FORMAT: HDF_LEFT, HDF_CENTER or HDF_RIGHT). FALSE when
    // the window cannot be made.
    BOOL Create(const CRect& rect, CFlatHeaderCtrl* pHeader, const HDITEM& item);
    // Shows the picture centred on point (screen coordinates), topmost, not activated.
    void CentreOn(CPoint point);

    const CString& GetCaption() const { return m_strCaption; }

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    CFlatHeaderCtrl* m_pHeader = nullptr; // gives the font; not owned
    CString m_strCaption;
    UINT m_nFormat = HDF_LEFT | HDF_STRING;
};
