// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the module graph's view tests: the program's resources (the module pictures), a
// view of a given class in a frame window of its own after its initial update, and modules added
// by hand with their ids, parent and children.
#pragma once

#include "AModulVisualizing/AModule.h"
#include "AModulVisualizing/AModuleList.h"
#include "AModulVisualizing/AModuleView.h"
#include "AModulVisualizing/AModuleVisualizingView.h"
#include "Source/ProgramResourcesTest.h"

#include "ui/CCreateContext.h"
#include "ui/CFrameWnd.h"
#include "ui/UiTestHooks.h"

#include <vector>

class ModuleGraphTest : public ProgramResourcesTest
{
protected:
    void TearDown() override
    {
        if (m_pFrame && m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow();
        m_pFrame = nullptr;
        ProgramResourcesTest::TearDown();
    }
    // A visible frame of cx by cy holding a new view of the class, after its initial update.
    template <class View> View* OpenView(CRuntimeClass* pClass, int cx = 800, int cy = 600)
    {
        CCreateContext context;
        context.m_pNewViewClass = pClass;
        m_pFrame = new CFrameWnd;
        if (!m_pFrame->Create(nullptr, "Graph", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, cx, cy),
                              nullptr, nullptr, 0, &context))
            return nullptr;
        m_pFrame->InitialUpdateFrame(nullptr, TRUE);
        AfxPumpTestEvents(1);
        return dynamic_cast<View*>(m_pFrame->GetActiveView());
    }
    // A procedure module with an id, its parent (0: none) and its children's ids.
    static AModule* AddModule(AModuleList* pList, int nId, int nParent, const std::vector<int>& children,
                              const char* pszType = "PROCEDURE")
    {
        AModule* pModule = AModuleView::NewModuleOfKind(pszType);
        pModule->m_nId = nId;
        pModule->m_strName.Format("M%d", nId);
        if (nParent)
            pModule->m_arrParents.Add(static_cast<UINT>(nParent));
        for (int nChild : children)
            pModule->m_arrChildren.Add(static_cast<UINT>(nChild));
        pList->AddModule(pModule);
        return pModule;
    }

    CFrameWnd* m_pFrame = nullptr;
};
