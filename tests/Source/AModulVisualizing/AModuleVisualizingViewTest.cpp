// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the dependency graph's layout and drawing: rings in walk order (a module after an
// earlier sibling's branch keeps that branch's ring), ring sizes from the pictures' diagonals, a
// ring that grows until its modules fit, the first ring at 0, 2π/3 and 4π/3, positions, the root
// alone, bus or straight connectors as the children lie, a child id without a module, the closest
// side midpoints, the painted pictures with their names; in a window, mouse-over and clicks.
#include "ModuleGraphTestSupport.h"

#include "AModulVisualizing/CDib.h"

#include "platform/ui/MemoryCanvas.h"

#include <cmath>
#include <memory>
#include <string>

namespace
{
constexpr double kTwoPi = 2 * 3.14159265;
// The module pictures are 131 by 72: a diagonal of 149.
constexpr int kWidth = 131;
constexpr int kHeight = 72;
constexpr int kDiagonal = 149;

class AModuleVisualizingViewTest : public ModuleGraphTest
{
protected:
    void SetUp() override
    {
        ModuleGraphTest::SetUp();
        view.reset(
            static_cast<AModuleVisualizingView*>(RUNTIME_CLASS(AModuleVisualizingView)->CreateObject()));
    }
    void TearDown() override
    {
        view.reset();
        ModuleGraphTest::TearDown();
    }
    AModule* Add(int nId, int nParent, const std::vector<int>& children)
    {
        return AddModule(view->GetModuleList(), nId, nParent, children);
    }
    std::vector<int> Levels()
    {
        std::vector<int> levels;
        for (AModule* pModule : view->GetModuleList()->GetModules())
            levels.push_back(pModule->m_nLevel);
        return levels;
    }
    // Places the box of module nId at (x, y).
    void Put(int nId, int x, int y) { view->FindModule(nId)->m_pPosition = CPoint(x, y); }

    std::unique_ptr<AModuleVisualizingView> view;
};
} // namespace

TEST_F(AModuleVisualizingViewTest, RingsFollowTheWalkOrderAndThePicturesSizes)
{
    // 1 -> 2 -> 3, and 1 -> 4 after 2's branch: 4 keeps the deeper ring of that branch.
    Add(1, 0, {2, 4});
    Add(2, 1, {3});
    Add(3, 2, {});
    Add(4, 1, {});
    view->ArrangeRings();
    EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 2, 2}));
    for (AModule* pModule : view->GetModuleList()->GetModules())
        EXPECT_EQ(pModule->m_sSize, CSize(kWidth, kHeight));
    EXPECT_EQ(view->GetRingWidths(), (std::vector<UINT>{kDiagonal, kDiagonal, kDiagonal}));
    // Radii 0, 149, 298, grown by 1 + 0.5 (3 - ring) / 3.
    EXPECT_EQ(view->GetRingRadii(), (std::vector<UINT>{0, static_cast<UINT>(149 * (1 + 0.5 * 2 / 3)),
                                                       static_cast<UINT>(298 * (1 + 0.5 / 3))}));
    const int r = static_cast<int>(view->GetRingRadii().back() * 1.5);
    EXPECT_EQ(view->GetCentralPoint(), CPoint(r, r));
    // One picture per id, tagged with it.
    ASSERT_EQ(view->GetPictureList().GetCount(), 1);
    EXPECT_EQ(static_cast<CDib*>(view->GetPictureList().GetHead())->GetPictureId(), 5331u);
}

TEST_F(AModuleVisualizingViewTest, TheFirstRingLiesAtThirdsOfTheCircleFromStraightAbove)
{
    Add(1, 0, {2, 3, 4});
    for (int nId : {2, 3, 4})
        Add(nId, 1, {});
    view->ArrangeRings();
    view->PlaceModules();
    const double radius = view->GetRingRadii()[1];
    EXPECT_EQ(radius, static_cast<UINT>(kDiagonal * 1.25));
    EXPECT_LT(2 * std::atan(kDiagonal / radius), kTwoPi / 3) << "the case the angles are exact for";
    const std::vector<AModule*> modules = view->GetModuleList()->GetModules();
    const double expected[] = {0, kTwoPi / 3, 2 * kTwoPi / 3};
    const CPoint centre = view->GetCentralPoint();
    for (int i = 0; i < 3; ++i)
    {
        const AModule* pModule = modules[static_cast<size_t>(i + 1)];
        EXPECT_NEAR(pModule->m_fAngle, expected[i], 1e-5) << i;
        // Angle 0 straight above the centre; the angles grow anticlockwise.
        const double a = pModule->m_fAngle;
        EXPECT_EQ(pModule->m_pPosition,
                  CPoint(static_cast<int>(centre.x - radius * std::sin(a) - kWidth / 2.0),
                         static_cast<int>(centre.y - radius * std::cos(a) - kHeight / 2.0)))
            << i;
    }
    EXPECT_LT(modules[2]->m_pPosition.x, centre.x) << "the second one left of the centre";
    EXPECT_EQ(modules[0]->m_pPosition, CPoint(centre.x - kWidth / 2, centre.y - kHeight / 2));
    EXPECT_EQ(modules[0]->m_fAngle, 0.0f);
}

TEST_F(AModuleVisualizingViewTest, ARingGrowsUntilItsModulesFitAndTheFirstRingSpreads)
{
    Add(1, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    for (int nId = 2; nId <= 11; ++nId)
        Add(nId, 1, {});
    view->ArrangeRings();
    // Ten modules of width 149 do not fit at 149 (10 x atan 1 > 2 pi); at 298 they do.
    EXPECT_EQ(view->GetRingRadii()[1], static_cast<UINT>(298 * 1.25));
    view->PlaceModules();
    const std::vector<float>& targets = view->GetFirstRingTargets();
    ASSERT_EQ(targets.size(), 10u);
    for (size_t k = 0; k < targets.size(); ++k)
        EXPECT_GE(targets[k] + 1e-5, k * kTwoPi / 10) << k;
}

TEST_F(AModuleVisualizingViewTest, TheRootAloneStandsAtTheTopLeftCorner)
{
    Add(1, 0, {});
    view->ArrangeRings();
    view->PlaceModules();
    EXPECT_EQ(view->GetCentralPoint(), CPoint(kWidth / 2, kHeight / 2));
    EXPECT_EQ(view->GetModuleList()->GetModules()[0]->m_pPosition, CPoint(0, 0));
}

TEST_F(AModuleVisualizingViewTest, BusOrStraightConnectorsAsTheChildrenLie)
{
    // Parent 1 at (500, 500), its box 131 x 72.
    struct Case
    {
        const char* id;
        std::vector<CPoint> children; // top-left corners
        BOOL bStraight;
        std::vector<CPoint> black; // points on the lines
    };
    const CPoint parent(500, 500);
    const std::vector<Case> cases = {
        // Both above: a trunk up from the parent's top to y (136 + 536) / 2 = 336, a bus along it.
        {"above", {{300, 100}, {700, 100}}, FALSE, {{565, 400}, {450, 336}, {765, 200}}},
        // Both left of it, beside its box: a trunk from its left side to x (165 + 565) / 2 = 365, a
        // bus down along it between the centres (516 ... 576), drops to the children's right sides.
        {"beside", {{100, 480}, {100, 540}}, FALSE, {{450, 536}, {365, 550}, {300, 516}}},
        // One overlapping it: straight lines between the closest side midpoints, here the two
        // boxes' top midpoints (565, 500) and (585, 520).
        {"overlapping", {{520, 520}, {900, 100}}, TRUE, {{575, 510}}},
    };
    for (const Case& c : cases)
    {
        view->GetModuleList()->RemoveAllModules();
        std::vector<int> ids;
        for (size_t i = 0; i < c.children.size(); ++i)
            ids.push_back(static_cast<int>(i) + 2);
        Add(1, 0, ids);
        for (int nId : ids)
            Add(nId, 1, {});
        view->ArrangeRings();
        Put(1, parent.x, parent.y);
        for (size_t i = 0; i < c.children.size(); ++i)
            Put(ids[i], c.children[i].x, c.children[i].y);
        MemoryCanvas canvas(1200, 900);
        view->PaintBusConnectors(&canvas.dc);
        EXPECT_EQ(view->GetStraightParents().empty(), !c.bStraight) << c.id;
        for (const CPoint& point : c.black)
            EXPECT_EQ(canvas.at(point.x, point.y), kBlack) << c.id << " " << point.x << "," << point.y;
        EXPECT_EQ(canvas.at(100, 850), kWhite) << c.id;
    }
}

TEST_F(AModuleVisualizingViewTest, AChildIdWithoutAModuleDrawsNothing)
{
    Add(1, 0, {7, 8});
    view->ArrangeRings();
    view->PlaceModules();
    MemoryCanvas canvas(600, 400);
    view->PaintBusConnectors(&canvas.dc);
    EXPECT_EQ(canvas.count(kWhite), 600 * 400);
    EXPECT_TRUE(view->GetStraightParents().empty());
}

TEST_F(AModuleVisualizingViewTest, TheClosestSideMidpointsAreChosenInOrder)
{
    struct Case
    {
        const char* id;
        CRect a, b; // left, top, width, height in right and bottom
        CPoint onA, onB;
    };
    const Case cases[] = {
        {"A above B", {100, 0, 100, 50}, {100, 200, 100, 50}, {150, 50}, {150, 200}},
        {"A left of B", {0, 100, 100, 50}, {300, 90, 100, 50}, {100, 125}, {300, 115}},
        {"A right of B", {400, 100, 100, 50}, {0, 100, 100, 50}, {400, 125}, {100, 125}},
        {"far apart", {0, 0, 10, 10}, {60000, 60000, 10, 10}, {5, 10}, {60000, 60005}},
    };
    for (const Case& c : cases)
    {
        CPoint onA, onB;
        view->FindClosestSideMidpoints(c.a.left, c.a.top, c.a.right, c.a.bottom, c.b.left, c.b.top, c.b.right,
                                       c.b.bottom, &onB, &onA);
        EXPECT_EQ(onA, c.onA) << c.id;
        EXPECT_EQ(onB, c.onB) << c.id;
    }
}

TEST_F(AModuleVisualizingViewTest, ModulesArePaintedAsTheirPicturesWithTheirNames)
{
    Add(1, 0, {2});
    Add(2, 1, {});
    view->ArrangeRings();
    MemoryCanvas canvas(800, 800);
    canvas.dc.SetBkMode(TRANSPARENT);
    view->PlaceAndPaintModules(&canvas.dc);
    const AModule* pRoot = view->FindModule(1);
    // The tan band and the green icon of picture 5331, and the name on the band.
    EXPECT_EQ(canvas.at(pRoot->Left() + 120, pRoot->Top() + 5), RGB(214, 188, 140));
    EXPECT_EQ(canvas.at(pRoot->Left() + 60, pRoot->Top() + 66), RGB(0, 100, 0));
    EXPECT_GT(canvas.countOther(RGB(214, 188, 140), pRoot->Left() + 10, pRoot->Top() + 10, pRoot->Left() + 60,
                                pRoot->Top() + 24),
              0)
        << "the name on the band";
    EXPECT_EQ(canvas.countOther(RGB(214, 188, 140), pRoot->Left() + 70, pRoot->Top() + 2, pRoot->Left() + 128,
                                pRoot->Top() + 28),
              0)
        << "nothing but the band beyond the short name";
}

TEST_F(AModuleVisualizingViewTest, MouseOverShowsOnlyAfterAClickHasClearedTheSelection)
{
    auto* pView = OpenView<AModuleVisualizingView>(RUNTIME_CLASS(AModuleVisualizingView));
    ASSERT_NE(pView, nullptr);
    AddModule(pView->GetModuleList(), 1, 0, {2});
    AddModule(pView->GetModuleList(), 2, 1, {});
    pView->ArrangeRings();
    pView->Invalidate();
    pView->UpdateWindow();
    AModule* pRoot = pView->FindModule(1);
    AModule* pChild = pView->FindModule(2);
    auto onScreen = [pView](const AModule* pModule)
    {
        CPoint point = pModule->Centre();
        pView->LogicalToDevice(&point, 1);
        return point;
    };
    CPoint root = onScreen(pRoot);
    ASSERT_TRUE(AfxTestMouse(pView, WM_MOUSEMOVE, root.x, root.y));
    EXPECT_EQ(pRoot->m_bHover, 0) << "still selected";

    // A click on the background clears every selection.
    ASSERT_TRUE(AfxTestClick(pView, 2, 2));
    EXPECT_EQ(pRoot->m_bSelected, 0);
    EXPECT_EQ(pChild->m_bSelected, 0);
    pView->UpdateWindow();
    root = onScreen(pRoot);
    ASSERT_TRUE(AfxTestMouse(pView, WM_MOUSEMOVE, 3, 3));
    ASSERT_TRUE(AfxTestMouse(pView, WM_MOUSEMOVE, root.x, root.y));
    EXPECT_EQ(pRoot->m_bHover, 1);
    EXPECT_TRUE(pView->IsFullRepaint()) << "the changed module was painted at once";
    const CPoint child = onScreen(pChild);
    ASSERT_TRUE(AfxTestMouse(pView, WM_MOUSEMOVE, child.x, child.y));
    EXPECT_EQ(pRoot->m_bHover, 0);
    EXPECT_EQ(pChild->m_bHover, 1);

    // A click selects the module hit and no other; a double click takes the mouse-over marks.
    ASSERT_TRUE(AfxTestClick(pView, child.x, child.y));
    EXPECT_EQ(pChild->m_bSelected, 1);
    EXPECT_EQ(pRoot->m_bSelected, 0);
    ASSERT_TRUE(AfxTestMouse(pView, WM_MOUSEMOVE, root.x, root.y));
    EXPECT_EQ(pRoot->m_bHover, 1);
    ASSERT_TRUE(AfxTestMouse(pView, WM_LBUTTONDBLCLK, child.x, child.y, MK_LBUTTON));
    EXPECT_EQ(pRoot->m_bHover, 0);
}
