// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AChildStoredUnitFrame, the child frame of the Oracle stored-unit and trigger
// source editors. A flat splitter divides it into the editor (left) and an outlook bar (right)
// whose first folder holds the unit's PL/SQL outline and whose second offers the utilities; the
// frame's own toolbar (357) carries "Save object" and "Cancel SQL.". The outline bar keeps 160
// pixels while the frame is wider than 170 pixels, a quarter of the width below that.
#pragma once

#include "Frames/AChildFrm.h"
#include "Windows/AToolBar.h"
#include "Dialogs/Controls/AOracleStoredUnitTreeCtrl.h"
#include "Dialogs/Controls/CGfxOutBarCtrl.h"
#include "Dialogs/Controls/CGfxSplitterWnd.h"

#include "ui/CImageList.h"

class AChildStoredUnitFrame : public AChildFrm
{
    DECLARE_DYNCREATE(AChildStoredUnitFrame)
public:
    static constexpr UINT kToolBarResource = 357;
    static constexpr UINT kToolBarBitmap = 461;
    static constexpr UINT kOutlineTreeId = 1010;

    // The width of the editor column for a client area nWidth pixels wide: three quarters
    // (truncated) up to 170 pixels, else all but 160.
    static int EditorColumnWidth(int nWidth);

    CGfxSplitterWnd& GetSplitter() { return m_wndSplitter; }
    CGfxOutBarCtrl& GetOutBar() { return m_wndOutBar; }
    AOracleStoredUnitTreeCtrl& GetOutlineTree() { return m_wndTree; }
    // The frame's toolbar; no window when it could not be made.
    AToolBar& GetFrameToolBar() { return m_wndToolBar; }
    BOOL IsSplitterReady() const { return m_bSplitterReady; }

protected:
    AChildStoredUnitFrame() = default;

    // Splitter, editor view, outline bar with its folders and tree, column widths, toolbar.
    // FALSE when the splitter or the editor view cannot be made.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaste();
    DECLARE_MESSAGE_MAP()

private:
    // Sets the editor column's ideal width from the client width and lays the splitter out.
    void ApplyColumnRule();
    void CreateFrameToolBar();

    CGfxSplitterWnd m_wndSplitter;
    CGfxOutBarCtrl m_wndOutBar;
    CImageList m_imaLarge; // 32-pixel images of the bar's large-icon mode
    CImageList m_imaSmall; // 16-pixel images: the outline's kinds and the small-icon mode
    AOracleStoredUnitTreeCtrl m_wndTree;
    int m_bSplitterReady = 0; // 1 once the splitter window exists
    AToolBar m_wndToolBar;
};
