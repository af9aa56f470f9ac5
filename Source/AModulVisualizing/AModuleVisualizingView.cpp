// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: AModuleVisualizingView, the ring layout and drawing of the module list, and its
// mouse handling (see the header).
#include "AModulVisualizing/AModuleVisualizingView.h"

#include "Services/AMainFrameServices.h"
#include "AModulVisualizing/AModule.h"
#include "AModulVisualizing/AModuleList.h"
#include "AModulVisualizing/CDib.h"
#include "Windows/AStatusBar.h"

#include "core/AfxRes.h"
#include "ui/CClientDC.h"
#include "ui/CDC.h"
#include "ui/CFont.h"
#include "ui/CMenu.h"
#include "ui/CPen.h"
#include "ui/CResourceManager.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Lays out modules on rings around a root, paints their boxes, names and connectors, and answers
// the mouse. ArrangeRings splits the list into rings, loads the pictures and fixes radii and
// centre; every paint then works out angles and positions from those results, so it has to run
// first whenever the modules change. OnDraw and the hover repaint both place and paint the boxes
// before the connectors, which start and end on the boxes' edges. The mouse handlers set hover,
// selected and changed flags on the modules, and m_bFullRepaint tells the painting code whether to
// draw everything or only what changed.
IMPLEMENT_DYNCREATE(AModuleVisualizingView, AModuleVisualizingSuperView)

BEGIN_MESSAGE_MAP(AModuleVisualizingView, AModuleVisualizingSuperView)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_CONTEXTMENU()
ON_WM_SETCURSOR()
ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
END_MESSAGE_MAP()

namespace
{
constexpr double kFullCircle = 6.2831852; // just under 2 pi: a ring's modules must fit in it
constexpr double kPi = 3.14159265;
// The names: bold Arial, 13 logical units high, 10 units in from the box's top-left corner.
constexpr int kNameHeight = -13;
constexpr int kNameInset = 10;
// A bus keeps this far off its parent's box.
constexpr int kBusGap = 10;

// v moved out of [low, high]: the first k from 0 on for which v + k or v - k lies on or beyond
// a border; + k when that one does.
int PushOutOfBand(int v, int low, int high)
{
    // Tries both directions at growing distance, so the nearer border wins and a tie goes upward;
    // a v already outside comes back unchanged at k = 0. With the band 90 to 150, v = 145 gives
    // 150 at k = 5, and v = 100 gives 90 at k = 10. The loop ends because v + k reaches high
    // sooner or later.
    for (int k = 0;; ++k)
    {
        const int up = v + k;
        const int down = v - k;
        const bool bUpOut = up <= low || up >= high;
        const bool bDownOut = down <= low || down >= high;
        if (bUpOut)
            return up;
        if (bDownOut)
            return down;
    }
}
} // namespace

// The view owns its module list from construction on, so the other methods use m_pModuleList
// without a null check.
AModuleVisualizingView::AModuleVisualizingView() : m_pModuleList(std::make_unique<AModuleList>()) {}

AModuleVisualizingView::~AModuleVisualizingView()
{
    // ArrangeRings made these pictures with new, and RemoveAll only drops the pointers, so each
    // one is deleted first.
    for (POSITION pos = m_pictureList.GetHeadPosition(); pos != nullptr;)
        delete static_cast<CDib*>(m_pictureList.GetNext(pos));
    m_pictureList.RemoveAll();
}

// ---- Framework ----

void AModuleVisualizingView::OnInitialUpdate()
{
    // A provisional extent, replaced at once by the one fitted to the modules. Both come before
    // the base call, which needs valid scroll sizes and in turn calls OnUpdate.
    SetZoomExtent(MM_ANISOTROPIC, kInitialExtentX, kInitialExtentY);
    FitScrollExtent();
    AModuleVisualizingSuperView::OnInitialUpdate();
}

void AModuleVisualizingView::OnUpdate(CView*, LPARAM, CObject*)
{
    m_pModuleList->SetDocument(GetDocument());
    // The extent can't be fitted here: positions are worked out during painting, so the flag
    // leaves it to the next OnDraw.
    m_bFitExtent = TRUE;
    Invalidate(TRUE);
}

void AModuleVisualizingView::OnDraw(CDC* pDC)
{
    // Keeps the text background from being filled, so a name doesn't blot out the picture behind
    // it.
    pDC->SetBkMode(TRANSPARENT);
    PlaceAndPaintModules(pDC);
    PaintBusConnectors(pDC);
    if (m_bFitExtent)
    {
        // Must follow the placing, since it reads the boxes' right and bottom edges. It resets the
        // scroll sizes, which causes another paint; clearing the flag afterwards keeps that paint
        // from fitting again.
        FitScrollExtent();
        m_bFitExtent = FALSE;
    }
    m_bFullRepaint = TRUE;
}

BOOL AModuleVisualizingView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void AModuleVisualizingView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void AModuleVisualizingView::OnEndPrinting(CDC*, CPrintInfo*) {}

// The base class calls this after a change of scale and after a change of extent, so the panes are
// also written when only the extent is new. A scale of 1.1 shows as "Scale: 1.100" and "Percent:
// 110.000".
void AModuleVisualizingView::OnScaleChanged()
{
    CString text;
    text.Format("Scale: %.3f", static_cast<double>(m_fZoomScale));
    ShowInStatusPane(kScalePane, text);
    text.Format("Percent: %.3f", static_cast<double>(m_fZoomScale) * 100.0);
    ShowInStatusPane(kPercentPane, text);
}

// Does nothing while there is no main frame, no status bar or no window behind the bar, so it may
// be called during start-up and shutdown.
void AModuleVisualizingView::ShowInStatusPane(int nPane, const CString& text)
{
    AMainFrameServices* pMain = TarvikMainFrame();
    AStatusBar* pBar = pMain ? pMain->GetStatusBarPointer() : nullptr;
    if (pBar && pBar->GetSafeHwnd())
        pBar->SetPaneText(nPane, text, TRUE);
}

void AModuleVisualizingView::FitScrollExtent()
{
    // Starting from 0 means that boxes lying wholly at negative coordinates don't count, and that
    // an empty list gives an extent of kExtentMargin by kExtentMargin.
    int nRight = 0;
    int nBottom = 0;
    for (POSITION pos = m_pModuleList->GetHeadPosition(); pos != nullptr;)
    {
        const auto* pModule = static_cast<const AModule*>(m_pModuleList->GetNext(pos));
        nRight = std::max(nRight, pModule->Right());
        nBottom = std::max(nBottom, pModule->Bottom());
    }
    SetZoomExtent(MM_ANISOTROPIC, nRight + kExtentMargin, nBottom + kExtentMargin);
}

// ---- The index of the list ----

void AModuleVisualizingView::RebuildIndex()
{
    // A snapshot of the list in its own order; the indexes stored below are positions in it and
    // hold until the next rebuild. When two modules share an id, emplace keeps the first, so
    // FindModule returns the earlier one.
    m_modules = m_pModuleList->GetModules();
    m_indexOfId.clear();
    for (size_t i = 0; i < m_modules.size(); ++i)
        m_indexOfId.emplace(m_modules[i]->m_nId, static_cast<int>(i));
}

// Returns null for an id with no module in the index. References can name such ids, so the callers
// test the result.
AModule* AModuleVisualizingView::FindModule(int nId) const
{
    auto found = m_indexOfId.find(nId);
    return found == m_indexOfId.end() ? nullptr : m_modules[static_cast<size_t>(found->second)];
}

// A linear search by picture id; null tells ArrangeRings to load the picture and tells the
// painting code to draw the name alone.
CDib* AModuleVisualizingView::FindPicture(UINT nId) const
{
    for (POSITION pos = m_pictureList.GetHeadPosition(); pos != nullptr;)
    {
        auto* pDib = static_cast<CDib*>(m_pictureList.GetNext(pos));
        if (pDib->GetPictureId() == nId)
            return pDib;
    }
    return nullptr;
}

// The angle one ring width takes up at the ring's radius; ComputeAngles keeps this much free on
// each side of a module. A width of 50 at radius 100 gives atan(0.5), about 0.46. A ring that
// doesn't exist gives 0.
double AModuleVisualizingView::RingAngle(int nRing) const
{
    if (nRing < 0 || static_cast<size_t>(nRing) >= m_arrRingWidths.size())
        return 0.0;
    return std::atan(static_cast<double>(m_arrRingWidths[static_cast<size_t>(nRing)]) /
                     static_cast<double>(m_arrRingRadii[static_cast<size_t>(nRing)]));
}

// ---- Rings ----

void AModuleVisualizingView::ArrangeRings()
{
    // The list has to run breadth first: the root, then its references, then theirs. Ring numbers
    // are found from that order alone.
    RebuildIndex();
    m_frontier.clear();
    m_frontierIds.clear();
    m_arrRingWidths.clear();
    m_arrRingRadii.clear();
    int nRing = 0;
    m_nRingCount = 0;
    for (size_t i = 0; i < m_modules.size(); ++i)
    {
        AModule* pModule = m_modules[i];
        ++m_nRingCount;
        BOOL bNewRing = i == 0;
        // m_frontierIds holds the references of the modules met so far on the current ring. A
        // module found among them is one step further out, so it opens the next ring and is its
        // first member. With root 1 referring to 2 and 3, and 2 referring to 4, the list 1, 2, 3,
        // 4 gets rings 0, 1, 1, 2.
        if (m_frontierIds.count(static_cast<UINT>(pModule->m_nId)))
        {
            ++nRing;
            m_nRingCount = 1;
            m_frontier.clear();
            m_frontierIds.clear();
            bNewRing = TRUE;
        }
        pModule->m_nLevel = nRing;
        for (INT_PTR c = 0; c < pModule->m_arrChildren.GetSize(); ++c)
        {
            m_frontier.push_back(pModule->m_arrChildren[c]);
            m_frontierIds.insert(pModule->m_arrChildren[c]);
        }
        // The pictures, one CDib per id, straight over the resource's bytes.
        for (UINT nPicture : {pModule->m_nPicture, pModule->m_nHoverPicture, pModule->m_nSelectedPicture})
        {
            // Id 0 means no picture. A picture already in the list is shared by all modules that
            // use its id, also across later calls, because the list isn't emptied here.
            if (nPicture == 0 || FindPicture(nPicture))
                continue;
            const HRSRC hResource = ::FindResource(nullptr, MAKEINTRESOURCE(nPicture), RT_BITMAP);
            auto* pHeader =
                static_cast<BITMAPINFOHEADER*>(::LockResource(::LoadResource(nullptr, hResource)));
            // A resource that can't be found ends up here as null and is left out; a module whose
            // normal picture is missing then gets size 0 by 0.
            if (pHeader == nullptr)
                continue;
            auto* pDib = new CDib;
            pDib->AttachPacked(pHeader, FALSE, nullptr);
            pDib->SetPictureId(nPicture);
            m_pictureList.AddTail(pDib);
        }
        const CDib* pPicture = FindPicture(pModule->m_nPicture);
        // The normal picture alone decides the box; hover and selected pictures are stretched into
        // the same size, so a change of state never moves the layout.
        pModule->m_sSize = pPicture ? pPicture->GetPixelSize() : CSize(0, 0);
        if (bNewRing)
        {
            m_arrRingWidths.push_back(0);
            m_arrRingRadii.push_back(0);
        }
        const size_t ring = static_cast<size_t>(nRing);
        const double cx = pModule->m_sSize.cx;
        const double cy = pModule->m_sSize.cy;
        // The ring's width is the longest box diagonal on it, cut to a whole number: a box of 30
        // by 40 gives 50. The diagonal is used because a box may face the centre at any angle.
        m_arrRingWidths[ring] = std::max(m_arrRingWidths[ring],
                                         static_cast<UINT>(static_cast<int>(std::sqrt(cx * cx + cy * cy))));
        if (i > 0)
        {
            // Starts afresh from the ring before for each module, as both the width and the count
            // may have grown since the last one.
            m_arrRingRadii[ring] = m_arrRingRadii[ring - 1] + m_arrRingWidths[ring];
            // The ring grows by its width until its modules so far fit around it.
            const double width = m_arrRingWidths[ring];
            // Example: width 50 next to the root starts at radius 50. Ten modules need 10 *
            // atan(1) = 7.85, more than the circle; at radius 100 they need 10 * atan(0.5) = 4.64
            // and fit. A ring whose boxes have no size stays at the radius of the ring before it.
            while (width > 0 && m_arrRingRadii[ring] > 0 &&
                   m_nRingCount * std::atan(width / m_arrRingRadii[ring]) > kFullCircle)
                m_arrRingRadii[ring] += m_arrRingWidths[ring];
        }
    }
    // Done after all radii are known, since each was built on the unstretched one before it. Inner
    // rings are stretched more than outer ones: with three rings the factors are 1.5, 1.33 and
    // 1.17, so radii 0, 100 and 250 become 0, 133 and 291.
    const size_t n = m_arrRingRadii.size();
    for (size_t ring = 0; ring < n; ++ring)
        m_arrRingRadii[ring] = static_cast<UINT>(
            m_arrRingRadii[ring] * (1.0 + 0.5 * static_cast<double>(n - ring) / static_cast<double>(n)));
    if (n > 1)
    {
        // Half the outermost radius stays free to the left and above for the boxes: a radius of
        // 291 puts the centre at 436, so the ring's leftmost point lies at 145.
        const int r = static_cast<int>(m_arrRingRadii[n - 1] * 1.5);
        m_pCentralPoint = CPoint(r, r);
    }
    else if (!m_modules.empty())
        // The root alone: its box at the top-left corner.
        m_pCentralPoint = CPoint(m_modules[0]->m_sSize.cx / 2, m_modules[0]->m_sSize.cy / 2);
    else
        m_pCentralPoint = CPoint(0, 0);
}

// ---- Angles and positions ----

void AModuleVisualizingView::ComputeAngles()
{
    const int n = static_cast<int>(m_modules.size());
    // All working data is rebuilt on each call, so repeated paints don't add up their shifts.
    m_arrFirstRingIds.clear();
    m_arrFirstRingAngles.clear();
    m_arrFirstRingTargets.clear();
    m_laidOn.clear();
    // The parent whose modules are being collected; 0 means none yet.
    m_nRememberedParent = 0;
    auto width = [this](const AModule* pModule) { return RingAngle(pModule->m_nLevel); };
    auto layOn = [this](int nIndex, int nParent)
    {
        m_modules[static_cast<size_t>(nIndex)]->m_nLayoutParent = nParent;
        m_laidOn[nParent].push_back(nIndex); // indexes come in falling order
    };
    // Runs from last to first because the modules laid on a parent come later in the list and need
    // their angles before the parent can be centred over them.
    for (int i = n - 1; i >= 0; --i)
    {
        AModule* m = m_modules[static_cast<size_t>(i)];
        if (i == 0)
        {
            m->m_fAngle = 0.0f;
            break;
        }
        // The angle of a module with nothing laid on it: its own width, which leaves room for half
        // its box before it.
        m->m_fAngle = static_cast<float>(width(m));
        // Between the smallest and the largest angle of the modules laid on it.
        auto laid = m_laidOn.find(m->m_nId);
        if (laid != m_laidOn.end() && !laid->second.empty())
        {
            float fMin = 6.3f;
            float fMax = 0.0f;
            for (int j : laid->second)
            {
                fMin = std::min(fMin, m_modules[static_cast<size_t>(j)]->m_fAngle);
                fMax = std::max(fMax, m_modules[static_cast<size_t>(j)]->m_fAngle);
            }
            // Modules at 0.2 and 0.6 put their parent at 0.4.
            m->m_fAngle = (fMin + fMax) / 2.0f;
        }
        BOOL bHoldsRemembered = FALSE;
        // A module with several parents joins the remembered one if that is among them, which
        // keeps siblings next to each other in the list under one layout parent. Otherwise its
        // last parent is taken and remembered below.
        for (INT_PTR p = 0; p < m->m_arrParents.GetSize() && m_nRememberedParent != 0; ++p)
            bHoldsRemembered =
                bHoldsRemembered || static_cast<int>(m->m_arrParents[p]) == m_nRememberedParent;
        if (bHoldsRemembered)
        {
            layOn(i, m_nRememberedParent);
            // The later siblings and their modules move on by this one's angle and width.
            for (int c = i + 1;
                 c < n && m_modules[static_cast<size_t>(c)]->m_nLayoutParent == m_nRememberedParent; ++c)
            {
                AModule* pSibling = m_modules[static_cast<size_t>(c)];
                float fDelta = static_cast<float>(m->m_fAngle + width(m));
                auto onSibling = m_laidOn.find(pSibling->m_nId);
                if (onSibling != m_laidOn.end() && !onSibling->second.empty())
                {
                    const std::vector<int>& indexes = onSibling->second;
                    // The first of them in list order is the last one entered.
                    const int nFirst = indexes.back();
                    const AModule* g = m_modules[static_cast<size_t>(nFirst)];
                    const AModule* pBefore = m_modules[static_cast<size_t>(nFirst - 1)];
                    // If the sibling's first module would overlap its neighbour on the same ring,
                    // the shift becomes the one that brings it to the neighbour's angle plus
                    // width: neighbour at 0.9, width 0.2 and own angle 0.8 give 0.3. The index
                    // nFirst - 1 stays in range because the root is never laid on a parent.
                    if (pBefore->m_nLevel == g->m_nLevel &&
                        g->m_fAngle - width(g) < pBefore->m_fAngle + width(pBefore))
                        fDelta = static_cast<float>(pBefore->m_fAngle + width(pBefore) - g->m_fAngle);
                    for (int j : indexes)
                        m_modules[static_cast<size_t>(j)]->m_fAngle += fDelta;
                }
                // The sibling takes the same shift as the modules laid on it and so stays at their
                // middle.
                pSibling->m_fAngle += fDelta;
            }
        }
        else if (m->m_arrParents.GetSize() > 0)
        {
            const int nParent = static_cast<int>(m->m_arrParents[m->m_arrParents.GetSize() - 1]);
            layOn(i, nParent);
            m_nRememberedParent = nParent;
        }
    }
    // The root's first reference comes to angle 0, every other module with it.
    const float d = n > 1 ? m_modules[1]->m_fAngle : 0.0f;
    for (AModule* pModule : m_modules)
        if (pModule->m_nLevel != 0)
            pModule->m_fAngle -= d;
    for (AModule* pModule : m_modules)
        if (pModule->m_nLevel == 1)
        {
            m_arrFirstRingIds.push_back(pModule->m_nId);
            m_arrFirstRingAngles.push_back(pModule->m_fAngle);
            m_arrFirstRingTargets.push_back(pModule->m_fAngle);
        }
    // The first ring around the whole circle, at least evenly, in list order.
    const size_t k1 = m_arrFirstRingIds.size();
    // Modules are only moved forward, never back. With four of them the least angles are 0, 1.57,
    // 3.14 and 4.71: the second moves from 0.9 to 1.57 but stays at 2.0 if it is already there.
    for (size_t k = 0; k < k1; ++k)
        m_arrFirstRingTargets[k] =
            std::max(m_arrFirstRingTargets[k], static_cast<float>(k * 2 * kPi / static_cast<double>(k1)));
    // The three first-ring arrays run in parallel, so k picks the id, the old angle and the target
    // of the same module.
    for (size_t k = 0; k < k1; ++k)
        RotateBranch(m_arrFirstRingIds[k], static_cast<int>(k), 1);
}

// Turns the whole branch of the first-ring module number k by the distance from its old angle to
// its target. The first call sets that module to the target itself; the modules laid on it, and
// those on them, have the turn added to their own angles.
void AModuleVisualizingView::RotateBranch(int nId, int k, int nStart)
{
    const size_t kk = static_cast<size_t>(k);
    // In a recursive call nStart is one past the module's own index, so this test fails and the
    // module keeps the angle its caller has just turned.
    if (AModule* pModule = FindModule(nId))
        if (m_indexOfId[nId] >= nStart)
            pModule->m_fAngle = m_arrFirstRingTargets[kk];
    auto laid = m_laidOn.find(nId);
    if (laid == m_laidOn.end())
        return;
    const float fTurn = m_arrFirstRingTargets[kk] - m_arrFirstRingAngles[kk];
    // In list order (the indexes were entered last first).
    const std::vector<int> indexes(laid->second.rbegin(), laid->second.rend());
    for (int j : indexes)
    {
        if (j < nStart)
            continue;
        AModule* pChild = m_modules[static_cast<size_t>(j)];
        pChild->m_fAngle += fTurn;
        // Starting at j + 1 makes the recursion go strictly forward through the list, so it ends
        // even if references form a cycle.
        RotateBranch(pChild->m_nId, k, j + 1);
    }
}

void AModuleVisualizingView::PlaceModules()
{
    // Renews only the index when the count has changed; levels, sizes and radii still come from
    // ArrangeRings.
    if (m_modules.size() != static_cast<size_t>(m_pModuleList->GetCount()))
        RebuildIndex();
    if (m_modules.empty())
        return;
    ComputeAngles();
    for (size_t i = m_modules.size(); i-- > 0;)
    {
        AModule* pModule = m_modules[i];
        if (i == 0)
        {
            pModule->m_pPosition = CPoint(m_pCentralPoint.x - pModule->m_sSize.cx / 2,
                                          m_pCentralPoint.y - pModule->m_sSize.cy / 2);
            continue;
        }
        const size_t ring = static_cast<size_t>(pModule->m_nLevel);
        // A level without a radius puts the module on the centre instead of reading past the
        // array.
        const double r = ring < m_arrRingRadii.size() ? m_arrRingRadii[ring] : 0.0;
        const double a = pModule->m_fAngle;
        // Angle 0 is straight up and angles grow counterclockwise, as y runs downward. With centre
        // (436, 436), radius 291 and a box of 60 by 40, angle 0 gives the corner (406, 125). The
        // halves are subtracted because the position is the box's corner, not its centre.
        pModule->m_pPosition =
            CPoint(static_cast<int>(m_pCentralPoint.x - r * std::sin(a) - pModule->m_sSize.cx / 2.0),
                   static_cast<int>(m_pCentralPoint.y - r * std::cos(a) - pModule->m_sSize.cy / 2.0));
    }
}

void AModuleVisualizingView::PlaceAndPaintModules(CDC* pDC)
{
    PlaceModules();
    if (m_modules.empty())
        return;
    CFont font;
    font.CreateFont(kNameHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
    CFont* pOldFont = pDC->SelectObject(&font);
    pDC->SetTextColor(RGB(0, 0, 0));
    // Last to first, so where boxes overlap the earlier module, and the root above all, lies on
    // top.
    for (size_t i = m_modules.size(); i-- > 0;)
    {
        AModule* pModule = m_modules[i];
        UINT nPicture = pModule->m_nPicture;
        // Selected wins over hover when both flags are set.
        if (pModule->m_bSelected)
            nPicture = pModule->m_nSelectedPicture;
        else if (pModule->m_bHover)
            nPicture = pModule->m_nHoverPicture;
        CDib* pDib = FindPicture(nPicture);
        if (pDib)
            pDib->SelectOwnPalette(pDC, FALSE);
        // The changed flag is tested but not cleared here, because PaintStraightConnectors still
        // needs it to choose its lines.
        if (!pModule->m_bChanged && !m_bFullRepaint)
            continue;
        if (pDib)
            pDib->PaintStretched(pDC, pModule->Left(), pModule->Top(), pModule->m_sSize.cx,
                                 pModule->m_sSize.cy);
        pDC->TextOut(pModule->Left() + kNameInset, pModule->Top() + kNameInset, pModule->m_strName);
    }
    // The old font goes back before the local one is destroyed; a font must not be deleted while a
    // DC holds it.
    pDC->SelectObject(pOldFont);
}

// ---- Connectors ----

void AModuleVisualizingView::PaintBusConnectors(CDC* pDC)
{
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    m_arrStraightParents.clear();
    for (AModule* p : m_modules)
    {
        const INT_PTR nChildIds = p->m_arrChildren.GetSize();
        if (nChildIds == 0)
            continue;
        std::vector<AModule*> children;
        for (INT_PTR c = 0; c < nChildIds; ++c)
            if (AModule* u = FindModule(static_cast<int>(p->m_arrChildren[c])))
                children.push_back(u);
        // References without modules draw nothing; a parent without a module below draws no bus.
        if (children.empty())
            continue;
        const CPoint centre = p->Centre();
        // The bounds start at the parent's own centre, so the bus always reaches the line coming
        // from the parent, even when all children lie to one side.
        int nMinX = centre.x, nMaxX = centre.x, nMinY = centre.y, nMaxY = centre.y;
        long long nSumX = 0, nSumY = 0;
        BOOL bHorzSeparated = TRUE;
        BOOL bVertSeparated = TRUE;
        for (const AModule* u : children)
        {
            const CPoint c = u->Centre();
            nSumX += c.x;
            nSumY += c.y;
            nMinX = std::min(nMinX, c.x);
            nMaxX = std::max(nMaxX, c.x);
            nMinY = std::min(nMinY, c.y);
            nMaxY = std::max(nMaxY, c.y);
            auto within = [](int v, int low, int high) { return v >= low && v <= high; };
            // One child with an edge inside the parent's range, borders included, is enough to
            // rule out that kind of bus for the whole parent.
            if (within(u->Right(), p->Left(), p->Right()) || within(u->Left(), p->Left(), p->Right()))
                bHorzSeparated = FALSE;
            if (within(u->Bottom(), p->Top(), p->Bottom()) || within(u->Top(), p->Top(), p->Bottom()))
                bVertSeparated = FALSE;
        }
        if (bVertSeparated)
        {
            // A horizontal bus above or below the parent.
            int nY = static_cast<int>((nSumY / nChildIds + centre.y) / 2);
            // Starts midway between the parent's centre and the mean of the children's. For a
            // parent from 100 to 140 and one child centred at 170, that is (170 + 120) / 2 = 145,
            // too close to the box, so the bus moves to 150.
            nY = PushOutOfBand(nY, p->Top() - kBusGap, p->Bottom() + kBusGap);
            // Lines start at the edge nearer to the bus, so they don't cross the box. The same
            // choice is made for each child, since children may lie on both sides of the bus.
            const int nFrom = std::abs(p->Top() - nY) < std::abs(p->Bottom() - nY) ? p->Top() : p->Bottom();
            pDC->MoveTo(centre.x, nFrom);
            pDC->LineTo(centre.x, nY);
            pDC->MoveTo(nMinX, nY);
            pDC->LineTo(nMaxX, nY);
            for (const AModule* u : children)
            {
                const CPoint c = u->Centre();
                const int nTo = std::abs(u->Top() - nY) < std::abs(u->Bottom() - nY) ? u->Top() : u->Bottom();
                pDC->MoveTo(c.x, nY);
                pDC->LineTo(c.x, nTo);
            }
        }
        else if (bHorzSeparated)
        {
            // A vertical bus beside the parent.
            int nX = static_cast<int>((nSumX / nChildIds + centre.x) / 2);
            // The same steps as for the horizontal bus with x and y exchanged.
            nX = PushOutOfBand(nX, p->Left() - kBusGap, p->Right() + kBusGap);
            const int nFrom = std::abs(p->Left() - nX) < std::abs(p->Right() - nX) ? p->Left() : p->Right();
            pDC->MoveTo(nFrom, centre.y);
            pDC->LineTo(nX, centre.y);
            pDC->MoveTo(nX, nMinY);
            pDC->LineTo(nX, nMaxY);
            for (const AModule* u : children)
            {
                const CPoint c = u->Centre();
                const int nTo = std::abs(u->Left() - nX) < std::abs(u->Right() - nX) ? u->Left() : u->Right();
                pDC->MoveTo(nX, c.y);
                pDC->LineTo(nTo, c.y);
            }
        }
        else
            m_arrStraightParents.push_back(p->m_nId);
    }
    // Runs while the pen is still selected, as it draws with whatever pen the DC holds. These are
    // the parents with children too close on both axes for a bus.
    PaintStraightConnectors(pDC, m_arrStraightParents);
    pDC->SelectObject(pOldPen);
}

void AModuleVisualizingView::PaintStraightConnectors(CDC* pDC, const std::vector<int>& parentIds)
{
    const std::unordered_set<int> parents(parentIds.begin(), parentIds.end());
    for (AModule* p : m_modules)
    {
        if (!parents.count(p->m_nId))
            continue;
        for (INT_PTR c = 0; c < p->m_arrChildren.GetSize(); ++c)
        {
            AModule* q = FindModule(static_cast<int>(p->m_arrChildren[c]));
            // Skips references without a module and, in a partial repaint, lines whose two ends
            // are both unchanged.
            if (q == nullptr || !(m_bFullRepaint || q->m_bChanged || p->m_bChanged))
                continue;
            CPoint onP, onQ;
            // The child goes in as the first box and the parent as the second, so onP lies on the
            // parent and onQ on the child.
            FindClosestSideMidpoints(q->Left(), q->Top(), q->m_sSize.cx, q->m_sSize.cy, p->Left(), p->Top(),
                                     p->m_sSize.cx, p->m_sSize.cy, &onP, &onQ);
            pDC->MoveTo(onP);
            pDC->LineTo(onQ);
            if (q->m_bChanged)
                q->m_bChanged = 0;
            else
                p->m_bChanged = 0;
        }
    }
}

// Compares all 16 pairs of side midpoints; on a tie the first pair found stays, in the order top,
// left, bottom, right. Boxes of 40 by 20 at (0, 0) and (100, 0) are joined from (40, 10) to (100,
// 10), a distance of 60. Either result pointer may be null.
void AModuleVisualizingView::FindClosestSideMidpoints(int ax, int ay, int aw, int ah, int bx, int by, int bw,
                                                      int bh, CPoint* pOnB, CPoint* pOnA)
{
    const CPoint a[4] = {
        {ax + aw / 2, ay}, {ax, ay + ah / 2}, {ax + aw / 2, ay + ah}, {ax + aw, ay + ah / 2}};
    const CPoint b[4] = {
        {bx + bw / 2, by}, {bx, by + bh / 2}, {bx + bw / 2, by + bh}, {bx + bw, by + bh / 2}};
    // Any distance counts: boxes far apart on a large graph lie more than 32767 units apart.
    double best = std::numeric_limits<double>::infinity();
    for (const CPoint& pa : a)
        for (const CPoint& pb : b)
        {
            const double d = std::hypot(static_cast<double>(pa.x - pb.x), static_cast<double>(pa.y - pb.y));
            if (d < best)
            {
                best = d;
                if (pOnB)
                    *pOnB = pb;
                if (pOnA)
                    *pOnA = pa;
            }
        }
}

// ---- Mouse ----

void AModuleVisualizingView::ShowPosition(CPoint device, CPoint logical)
{
    CString text;
    text.Format("Log: (%d,%d) Dev: (%d,%d)", logical.x, logical.y, device.x, device.y);
    ShowInStatusPane(kPositionPane, text);
}

void AModuleVisualizingView::OnMouseMove(UINT nFlags, CPoint point)
{
    CPoint logical = point;
    DeviceToLogical(&logical, 1);
    ShowPosition(point, logical);
    BOOL bChanged = FALSE;
    for (AModule* pModule : m_modules)
    {
        if (pModule->IsHitBy(logical))
        {
            // Moving about inside the same module changes nothing, so there is no repaint. A
            // selected module isn't marked as hovered, since its selected picture would be shown
            // anyway.
            if (!pModule->m_bHover && !pModule->m_bSelected)
            {
                pModule->m_bHover = 1;
                pModule->m_bChanged = 1;
                // Limits the coming RepaintChanged to the modules flagged as changed; it sets the
                // flag back to TRUE when done.
                m_bFullRepaint = FALSE;
                bChanged = TRUE;
            }
            break;
        }
        if (pModule->m_bHover)
        {
            pModule->m_bHover = 0;
            pModule->m_bChanged = 1;
            m_bFullRepaint = FALSE;
            bChanged = TRUE;
        }
    }
    if (bChanged)
        RepaintChanged();
    AModuleVisualizingSuperView::OnMouseMove(nFlags, point);
}

void AModuleVisualizingView::RepaintChanged()
{
    // What the window shows stays; only the changed modules, the lines that touch them and the
    // buses are drawn again.
    CClientDC dc(this);
    // A DC made here, outside OnDraw, hasn't been prepared by the framework; without this call
    // zoom and scroll position would be ignored and the drawing would land in the wrong place.
    OnPrepareDC(&dc);
    dc.SetBkMode(TRANSPARENT);
    PlaceAndPaintModules(&dc);
    PaintBusConnectors(&dc);
    // The next paint may come from a window that was covered or erased, so it has to draw
    // everything.
    m_bFullRepaint = TRUE;
}

void AModuleVisualizingView::OnLButtonDown(UINT nFlags, CPoint point)
{
    CPoint logical = point;
    DeviceToLogical(&logical, 1);
    for (AModule* pModule : m_modules)
    {
        if (!pModule->m_bSelectable)
            continue;
        const BOOL bHit = pModule->IsHitBy(logical);
        // Only the modules hit and those selected before are touched. A click on another module or
        // on empty ground therefore also clears the old selection.
        if (!bHit && !pModule->m_bSelected)
            continue;
        pModule->m_bSelected = bHit ? 1 : 0;
        pModule->m_bChanged = 1;
        m_bFullRepaint = TRUE;
        Invalidate(TRUE);
    }
    AModuleVisualizingSuperView::OnLButtonDown(nFlags, point);
}

void AModuleVisualizingView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CPoint logical = point;
    DeviceToLogical(&logical, 1);
    ShowPosition(point, logical);
    for (AModule* pModule : m_modules)
    {
        if (pModule->IsHitBy(logical))
        {
            // The first module hit in list order handles the double click, and the search ends
            // there.
            pModule->OnModuleDoubleClick();
            break;
        }
        if (pModule->m_bHover)
        {
            pModule->m_bHover = 0;
            pModule->m_bChanged = 1;
            m_bFullRepaint = FALSE;
        }
    }
    AModuleVisualizingSuperView::OnLButtonDblClk(nFlags, point);
}

void AModuleVisualizingView::OnContextMenu(CWnd*, CPoint point)
{
    CRect window;
    GetWindowRect(&window);
    // The message brings screen coordinates. They are converted for the hit test only;
    // TrackPopupMenu below wants the original screen point.
    CPoint logical(point.x - window.left, point.y - window.top);
    DeviceToLogical(&logical, 1);
    for (AModule* pModule : m_modules)
    {
        // The walk doesn't stop at a hit: with overlapping boxes each module under the point
        // offers its own menu, one after the other.
        if (!pModule->Contains(logical))
            continue;
        CMenu menu;
        if (!menu.CreatePopupMenu())
            continue;
        pModule->FillContextMenu(&menu);
        // The modules of the walk add nothing: an empty menu is not shown.
        if (menu.GetMenuItemCount() > 0)
            menu.TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
    }
}

// Returning TRUE ends the handling, so no default cursor replaces the arrow. The pan's direction
// cursors aren't affected: Windows doesn't send this message while the mouse is captured.
BOOL AModuleVisualizingView::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(AfxLoadStandardCursor(IDC_ARROW));
    return TRUE;
}
