// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CMultiDocTemplate, the template of an MDI document kind: any number of documents,
// each in its own MDI child frame, which share the template's menu and accelerators (the main
// frame shows that menu while such a child is active). Used by the application's templates.
#pragma once

#include "core/CPtrList.h"
#include "ui/CDocTemplate.h"

class CMultiDocTemplate : public CDocTemplate
{
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                      CRuntimeClass* pViewClass);
    // Destroys the shared menu and accelerators, and deletes documents still open.
    ~CMultiDocTemplate() override;

    // Loads the doc string, and the menu and accelerators of m_nIDResource when there are such.
    void LoadTemplate() override;
    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& rPos) const override;
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    // docName (or "Untitled") followed by the next number: "Sheet1", "Sheet2" ...
    void SetDefaultTitle(CDocument* pDocument) override;

    HMENU m_hMenuShared = nullptr;  // the menu of the main frame while a child of this template is active
    HACCEL m_hAccelTable = nullptr; // the accelerators of such a child
    CPtrList m_docList;
    UINT m_nUntitledCount = 0;
};
