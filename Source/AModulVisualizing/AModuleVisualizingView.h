// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: AModuleVisualizingView, the picture of a module list. The first module sits in
// the middle, every further generation on a ring around it (ArrangeRings, once after the walk);
// each paint gives every module its angle and position anew (the first ring spread around the
// whole circle, each branch turned with its first-ring module), paints the modules as their
// bitmaps (CDib) with the names on them and joins each module to its references' modules: a bus
// when the references lie all above or below it, or all beside it, else straight lines between
// the closest side midpoints. Mouse-over and selection marks, status-bar texts, context-menu and
// double-click hooks of the modules. All coordinates are logical units of the zoom view beneath.
// User-interface thread.
#pragma once

#include "AModulVisualizing/AModuleVisualizingSuperView.h"

#include "core/CObList.h"
#include "core/CPoint.h"
#include "core/CString.h"
#include "core/CUIntArray.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class AModule;
class AModuleList;
class CDib;

class AModuleVisualizingView : public AModuleVisualizingSuperView
{
    DECLARE_DYNCREATE(AModuleVisualizingView)

public:
    // The zoom extent of a new window, before the graph's own extent is fitted.
    static constexpr int kInitialExtentX = 20000;
    static constexpr int kInitialExtentY = 25000;
    // Room beyond the lowest and rightmost box.
    static constexpr int kExtentMargin = 50;
    // Status panes: the mouse position, the percentage and the scale.
    static constexpr int kPositionPane = 1;
    static constexpr int kPercentPane = 2;
    static constexpr int kScalePane = 3;

    ~AModuleVisualizingView() override;

    // Rings, pictures and ring sizes for the module list as it stands (after the walk).
    void ArrangeRings();
    // Every module's angle and position, then the modules painted (all, or with the full-repaint
    // flag clear only those marked changed).
    void PlaceAndPaintModules(CDC* pDC);
    // The angles and positions alone, as a paint computes them.
    void PlaceModules();
    void PaintBusConnectors(CDC* pDC);
    void PaintStraightConnectors(CDC* pDC, const std::vector<int>& parentIds);
    // Of the midpoints of the top, left, bottom and right sides of box A and of box B, the
    // closest pair (the first of equals); *pOnB and *pOnA receive its points.
    virtual void FindClosestSideMidpoints(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh,
                                          CPoint* pOnB, CPoint* pOnA);
    // Turns a first-ring module (k: its first-ring index) to its target angle and its whole
    // branch with it: modules from list index nStart on.
    virtual void RotateBranch(int nId, int k, int nStart);
    // The zoom extent from the boxes: the lowest and rightmost edges plus the margin.
    void FitScrollExtent();
    // A text in a pane of the main frame's status bar; nothing without one.
    void ShowInStatusPane(int nPane, const CString& text);

    AModuleList* GetModuleList() const { return m_pModuleList.get(); }
    // The module with that id; null when no module has it.
    AModule* FindModule(int nId) const;
    CPoint GetCentralPoint() const { return m_pCentralPoint; }
    const std::vector<UINT>& GetRingWidths() const { return m_arrRingWidths; }
    const std::vector<UINT>& GetRingRadii() const { return m_arrRingRadii; }
    const std::vector<float>& GetFirstRingTargets() const { return m_arrFirstRingTargets; }
    // The pictures loaded, one per id, each tagged with it.
    const CObList& GetPictureList() const { return m_pictureList; }
    BOOL IsFullRepaint() const { return m_bFullRepaint; }
    // The parents whose references the last paint joined with straight lines.
    const std::vector<int>& GetStraightParents() const { return m_arrStraightParents; }

protected:
    AModuleVisualizingView();

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // Pane 3 "Scale: %.3f", pane 2 "Percent: %.3f".
    void OnScaleChanged() override;

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

    // The list's modules in order and their ids, kept with the list (RebuildIndex after a change).
    void RebuildIndex();
    // The angle pass and the first ring's spreading (steps of PlaceModules).
    void ComputeAngles();
    // The picture of that id; null when none was loaded.
    CDib* FindPicture(UINT nId) const;
    // "Log: (%d,%d) Dev: (%d,%d)" for a client point.
    void ShowPosition(CPoint device, CPoint logical);
    // A mouse-over change paints the changed modules at once through a window DC.
    void RepaintChanged();
    // The angular width of a module on ring nRing: arctan(ring width / ring radius).
    double RingAngle(int nRing) const;

    std::unique_ptr<AModuleList> m_pModuleList;
    CObList m_pictureList; // CDib pointers, owned
    CPoint m_pCentralPoint{0, 0};
    std::vector<UINT> m_arrRingWidths; // widest module diagonal of each ring
    std::vector<UINT> m_arrRingRadii;
    std::vector<int> m_arrFirstRingIds;
    std::vector<float> m_arrFirstRingAngles;
    std::vector<float> m_arrFirstRingTargets;
    std::vector<UINT> m_frontier; // child ids collected since the last ring change
    std::unordered_set<UINT> m_frontierIds;
    int m_nRingCount = 0;
    int m_nRememberedParent = 0; // 0: no id
    BOOL m_bFitExtent = FALSE;
    BOOL m_bFullRepaint = TRUE;
    std::vector<int> m_arrStraightParents;

    // The index of the list: modules in order, list index by id, and by layout parent the list
    // indexes of the modules laid on it (filled in the angle pass).
    std::vector<AModule*> m_modules;
    std::unordered_map<int, int> m_indexOfId;
    std::unordered_map<int, std::vector<int>> m_laidOn;
};
