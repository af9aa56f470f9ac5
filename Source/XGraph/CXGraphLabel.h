// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CXGraphLabel, a framed text box of an XGraph chart (inserted labels and the
// measuring cursor's readout). The user moves and sizes it with its resize tracker and edits its
// text in place in an edit control laid over it (child id 65534 of the chart); it may point to
// a curve with a line from that curve's middle point. User-interface thread only.
#pragma once

#include "XGraph/CXGraphObject.h"

#include "Dialogs/Controls/AEdit.h"
#include "core/CString.h"
#include "ui/CFont.h"

#define IDC_XGRAPH_LABEL_EDIT 65534
#define ID_XGRAPH_LABEL_PROPERTIES 33001

class CXGraphLabel : public CXGraphObject
{
public:
    // Movable and sizable, with a border, the text " " in Arial 14 on the window colour.
    CXGraphLabel();
    // Copies the settings (the text, colours, font through its LOGFONT); the copy has no editor.
    CXGraphLabel(const CXGraphLabel& other);
    CXGraphLabel& operator=(const CXGraphLabel& other);
    // The editor window, when open, goes with the label.
    ~CXGraphLabel() override;

    // Nothing when invisible; else the pointer line to the curve, the background (unless
    // transparent), the frame, the tracker while sizing, and the text (the editor while editing).
    void Draw(CXGraphDC* pDC) override;
    // In-place editing (only when the label may be edited): opens the editor over the rectangle
    // with the text selected and the focus in it.
    void Edit() override;
    // Takes the editor's text and closes it (only when the label may be edited).
    void EndEdit() override;
    // The label's context menu with its one item "Properties" (ID_XGRAPH_LABEL_PROPERTIES) at the
    // mouse position, tracked with the command returned and no notification; "Properties" opens
    // the label dialog (CLabelDlg) on this label modally.
    void InvokeProperties() override;

    // Recreates the text font.
    void SetFont(const LOGFONT* pLogFont);
    CFont& GetFont() { return m_Font; }
    const CString& GetText() const { return m_cText; }
    void SetText(const CString& strText) { m_cText = strText; }
    COLORREF GetBkColor() const { return m_crBkColor; }
    void SetBkColor(COLORREF crColor) { m_crBkColor = crColor; }
    COLORREF GetTextColor() const { return m_crTextColor; }
    void SetTextColor(COLORREF crColor) { m_crTextColor = crColor; }
    BOOL GetBorder() const { return m_bBorder; }
    void SetBorder(BOOL bBorder) { m_bBorder = bBorder != FALSE; }
    BOOL GetTransparent() const { return m_bTransparent; }
    void SetTransparent(BOOL bTransparent) { m_bTransparent = bTransparent != FALSE; }
    UINT GetAlignment() const { return m_nAlignment; }
    void SetAlignment(UINT nAlignment) { m_nAlignment = nAlignment; }
    int GetCurve() const { return m_nCurve; }
    void SetCurve(int nCurve) { m_nCurve = nCurve; }
    // The in-place editor (a window only while editing).
    AEdit& GetEditor() { return m_Edit; }

private:
    CString m_cText; // may hold line breaks
    AEdit m_Edit;    // in-place editor
    CFont m_Font;
    COLORREF m_crBkColor;
    COLORREF m_crTextColor = 0;
    bool m_bBorder = true;
    bool m_bTransparent = false;
    UINT m_nAlignment = 0; // text format: 0 left, 1 centred, 2 right
    int m_nCurve = -1;     // the curve pointed to, -1 none
};
