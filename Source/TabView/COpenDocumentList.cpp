// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls and window tabs: the open documents of the registered templates.
#include "TabView/COpenDocumentList.h"

#include "ui/CDocTemplate.h"
#include "ui/CDocument.h"
#include "ui/CWinApp.h"

COpenDocumentList::COpenDocumentList() : CPtrList(10)
{
    if (CWinApp* pApp = AfxGetApp())
    {
        POSITION posTemplate = pApp->GetFirstDocTemplatePosition();
        while (posTemplate != nullptr)
        {
            CDocTemplate* pTemplate = pApp->GetNextDocTemplate(posTemplate);
            POSITION posDoc = pTemplate ? pTemplate->GetFirstDocPosition() : nullptr;
            while (posDoc != nullptr)
                AddTail(pTemplate->GetNextDoc(posDoc));
        }
    }
    m_pos = GetHeadPosition();
}

CDocument* COpenDocumentList::GetNextDocument()
{
    if (m_pos == nullptr)
        return nullptr;
    return static_cast<CDocument*>(GetNext(m_pos));
}
