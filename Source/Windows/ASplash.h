// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ASplash, the start-up window (dialog 195: the splash picture, two labels and
// a progress bar). The application creates it modeless just before the main frame loads; the
// work bar advances its progress bar while it builds the object-kind catalogue and destroys it
// when done. The preference store hides it before showing a message of its own. UI thread.
#pragma once

#include "Dialogs/Controls/CBitmapDialog.h"
#include "Dialogs/Controls/GradientProgressCtrl.h"

#include "ui/CStatic.h"

class CBrush;
class CPaintDC;

class ASplash : public CBitmapDialog
{
public:
    // The bitmap dialog on template 195 without a bitmap (the picture is painted by OnPaint); no
    // window until Create(195).
    explicit ASplash(CWnd* pParent = nullptr);
    ~ASplash() override;

    // Range 0..nMax, position 0, no percentage; the gradient runs from white to the picture's
    // blue. Needs the window.
    void SetProgressRange(int nMax);
    // The gradient progress bar (control 1332) through which the work bar sets positions.
    GradientProgressCtrl* GetProgressCtrl() { return &m_progress; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // Paints the picture and invalidates the whole window again, so that it is painted anew at
    // every idle moment for as long as it exists.
    afx_msg void OnPaint();
    // WM_CTLCOLORSTATIC: the labels stand on the picture's white band.
    afx_msg LRESULT OnCtlColorStatic(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void DrawPicture();

    CStatic m_label1;                // 1144: the credit line
    CStatic m_label2;                // 1143: the version
    CPaintDC* m_pPaintDC = nullptr;  // the paint in progress, null between paints
    GradientProgressCtrl m_progress; // 1332
    CBrush* m_pBandBrush = nullptr;  // background of the labels
};
