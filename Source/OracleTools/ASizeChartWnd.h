// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration: ASizeChartWnd, the tablespace size chart: one horizontal bar per item
// (tablespace) beside its label and picture, under a title cell and a scale of the range in per
// cent with three-dimensional grid lines; the bars are drawn with a gradient and a shadow. It
// fills itself from the catalogue of the work bar's current node's Oracle connection
// (LoadTablespaces, through AStatementRunner): the share of each tablespace that segments occupy,
// coloured below 50 %, below 75 % or higher. ASizeOracleDlg binds it to control 1000 of its
// template; AOracleTablespaceSizeDlg holds one without a window. Painting goes through an
// off-screen bitmap. User-interface thread only.
#pragma once

#include "OracleTools/ASizeChartItem.h"

#include "ui/CFont.h"
#include "ui/CWnd.h"

#include "core/CArray.h"

#include <vector>

class CDC;
class CImageList;

class ASizeChartWnd : public CWnd
{
    DECLARE_DYNCREATE(ASizeChartWnd)
public:
    // The bar colours by the share used: below 50 %, below 75 %, 75 % and more.
    static const COLORREF kBandColours[3];
    // The class registered once per process.
    static constexpr const char* kClassName = "MFCChartCtrl";

    ASizeChartWnd();
    // Deletes the items, the font and the image list.
    ~ASizeChartWnd() override;

    // Stores minimum and maximum; the divisions too and TRUE when maximum > minimum, else FALSE.
    BOOL SetRange(float fMinimum, float fMaximum, int nDivisions);
    // Appends a bar; TRUE. The label with the most characters (the first of equals) is the one
    // CalcLayout measures.
    BOOL AddItem(const CString& label, int nValue, COLORREF colour, int nImage);
    // A title equal to the current one is refused with message 429 and FALSE.
    BOOL SetTitle(const CString& title);
    // Sets the background colour and turns the background fill on.
    void SetBackgroundColor(COLORREF colour);
    // The list the label pictures come from; not owned (LoadTablespaces hands over its own).
    void SetImageList(CImageList* pList) { m_pImageList = pList; }
    // The row height and label column from the longest label, the horizontal scale from the client
    // width; nothing without items. TRUE.
    BOOL CalcLayout();
    // Fills the chart from the catalogue (one item per tablespace); FALSE when the query fails
    // (the error is traced), the chart then stays as it was.
    BOOL LoadTablespaces();
    // The whole chart into the device context (from the paint handler).
    void DrawNormal(CDC* pDC);
    // A bar of the rectangle: the left third from colour to highlight, the rest back to colour,
    // an outline of width 2 and, with bShadow, a grey shadow below and at the right.
    static void DrawBar3D(CDC* pDC, CRect rect, COLORREF colour, COLORREF highlight, BOOL bShadow);
    // The colour of a strip of a gradient part: from P at one edge to Q at the other, h pixels
    // away from the Q edge of a part W wide, per component Q + (P - Q) * h / W.
    static COLORREF GradientColour(COLORREF p, COLORREF q, int h, int w);
    // "%s (%s /%s MB)" of name, used and total, cut or padded to exactly 25 characters.
    static CString FormatLabel(const CString& name, const CString& used, const CString& total);
    // The share used (0 when used or total is 0) and its colour band (0, 1 or 2).
    static double ShareOf(double used, double total);
    static int BandOf(double share);
    // The chart's statement of the tablespaces (name, status, used MB, total MB).
    static const char* GetTablespaceSelect();

    // ---- State, for the dialog and tests ----
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    const ASizeChartItem* GetItem(int nIndex) const;
    const CString& GetTitle() const { return m_strTitle; }
    COLORREF GetBackgroundColor() const { return m_crBackground; }
    int GetLongestLabelIndex() const { return m_nLongestLabel; }
    int GetLabelWidth() const { return m_nLabelWidth; }
    int GetRowHeight() const { return m_nRowHeight; }
    int GetTopMargin() const { return m_nTopMargin; }
    float GetScale() const { return m_fScale; }
    float GetMinimum() const { return m_fMinimum; }
    float GetMaximum() const { return m_fMaximum; }
    int GetDivisions() const { return m_nDivisions; }
    // The scale's texts, left to right ("0%" ... "100%").
    std::vector<CString> GetScaleTexts() const;
    // The x of grid line i (0 ... divisions).
    int GridX(int i) const;
    // The rectangle DrawNormal gives the bar of item i.
    CRect BarRect(int nIndex) const;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void DrawTitle(CDC* pDC);
    void DrawScale(CDC* pDC);
    void DrawGrid(CDC* pDC, const CRect& client);
    void DrawLabel(CDC* pDC, int nIndex);

    int m_nDivisions = 4;
    float m_fMinimum = 0.0f;
    float m_fMaximum = 24.0f;
    float m_fScale = 1.0f;    // pixels per value unit, from CalcLayout
    int m_nLongestLabel = -1; // the item whose label CalcLayout measures
    int m_nLabelWidth = 60;   // pixels
    int m_nTopMargin = 24;    // pixels above the first row
    int m_nRowHeight = 24;    // pixels per item
    int m_nTextMargin = 3;    // pixels inside the title and label cells
    CString m_strTitle = "User";
    std::vector<ASizeChartItem*> m_items; // owned
    CFont m_font;
    CImageList* m_pImageList = nullptr;
    CImageList* m_pOwnedImages = nullptr; // the list LoadTablespaces made; owned
    BOOL m_bFillBackground = TRUE;
    COLORREF m_crBackground = RGB(255, 255, 212);
    COLORREF m_crGrid = RGB(0, 128, 0);
    BOOL m_bDoubleBuffer = TRUE;
    BOOL m_bPercent = TRUE;
};
