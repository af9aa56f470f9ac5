// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helpers of the DBA toolbox's list windows in the started program: waiting for a list's run
// (serving the steps its browse worker carries to this thread), the grid's rows, the open list
// windows of template 56, and a window of a test template that shows a report in a pane
// controller (CSampleDoc, ANormalChildFrm and the controller's class), as a toolbox window will.
#pragma once

#include "Frames/ANormalChildFrm.h"
#include "GridCtrl/CGridCtrl.h"
#include "SqlEditor/CSampleDoc.h"
#include "CTarvikApp.h"
#include "Lists/AListGridView.h"
#include "Lists/APaneController.h"
#include "Lists/TTabWnd.h"
#include "ResultView/CUIThreadBrowse.h"

#include "core/KernelObjects.h"
#include "ui/CMultiDocTemplate.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ListWindows
{
// Waits for the view's run to end and lets what it posted run.
inline void Finish(CMyGridView* pView)
{
    if (CUIThreadBrowse* pThread = pView ? pView->GetBrowseThread() : nullptr)
    {
        ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, INFINITE), WAIT_OBJECT_0);
    }
    AfxPumpTestEvents(1);
    ASSERT_EQ(pView ? pView->GetBrowseThread() : nullptr, nullptr);
}

// The grid's rows, the header first, each with the texts of columns 1 and up.
inline std::vector<std::vector<std::string>> Rows(CMyGridView* pView)
{
    CGridCtrl* pGrid = pView->GetGridCtrl();
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < pGrid->GetRowCount(); ++r)
    {
        std::vector<std::string> row;
        for (int c = 1; c < pGrid->GetColumnCount(); ++c)
            row.emplace_back(pGrid->GetItemText(r, c).GetString());
        rows.push_back(row);
    }
    return rows;
}

// The views of the open list windows (template 56), oldest first.
inline std::vector<AListGridView*> OpenListViews(CTarvikApp& app)
{
    std::vector<AListGridView*> views;
    CMultiDocTemplate* pTemplate = app.GetTemplateMember(56);
    for (POSITION pos = pTemplate ? pTemplate->GetFirstDocPosition() : nullptr; pos;)
    {
        CDocument* pDoc = pTemplate->GetNextDoc(pos);
        POSITION viewPos = pDoc->GetFirstViewPosition();
        if (auto* pView = dynamic_cast<AListGridView*>(viewPos ? pDoc->GetNextView(viewPos) : nullptr))
            views.push_back(pView);
    }
    return views;
}

// The caption of the view's window.
inline std::string Caption(CView* pView)
{
    CString text;
    if (CFrameWnd* pFrame = pView->GetParentFrame())
        pFrame->GetWindowText(text);
    return text.GetString();
}

// Closes the window of the view.
inline void Close(CView* pView)
{
    if (CFrameWnd* pFrame = pView ? pView->GetParentFrame() : nullptr)
        pFrame->DestroyWindow();
}

// A template of windows that show a report through the view class given (a pane controller),
// on an editor document, as a DBA toolbox window does.
class ControllerWindows
{
public:
    explicit ControllerWindows(CRuntimeClass* pViewClass)
        : m_template(263, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(ANormalChildFrm), pViewClass)
    {
        m_template.LoadTemplate();
    }
    ~ControllerWindows() { CloseAll(); }
    // A new window for the report (handed over as the application's pane data); its controller.
    APaneController* Open(CTarvikApp& app, APaneData* pReport)
    {
        app.SetPaneData(pReport);
        CDocument* pDoc = m_template.OpenDocumentFile(nullptr, TRUE);
        app.SetPaneData(nullptr);
        POSITION pos = pDoc ? pDoc->GetFirstViewPosition() : nullptr;
        return dynamic_cast<APaneController*>(pos ? pDoc->GetNextView(pos) : nullptr);
    }
    void CloseAll()
    {
        for (POSITION pos = m_template.GetFirstDocPosition(); pos;)
        {
            CDocument* pDoc = m_template.GetNextDoc(pos);
            POSITION viewPos = pDoc->GetFirstViewPosition();
            if (auto* pView = dynamic_cast<CView*>(viewPos ? pDoc->GetNextView(viewPos) : nullptr))
                Close(pView);
            pos = m_template.GetFirstDocPosition();
        }
    }

private:
    CMultiDocTemplate m_template;
};

// Focuses a cell of the row as a click on it does: the grid tells its owner (GVN_SELCHANGED).
inline void FocusRow(AListGridView* pList, int nRow)
{
    pList->GetGridCtrl()->SetFocusCell(nRow, 1);
}
} // namespace ListWindows
