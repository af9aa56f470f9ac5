// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: AModuleVisualizingDoc, the document of document template 58 (the dependency graph
// window). It holds no modules (the view does), only a size cleared for every new or opened
// document; a new one first lets the main frame show its window tabs.
#pragma once

#include "core/CSize.h"
#include "ui/CDocument.h"

class AModuleVisualizingDoc : public CDocument
{
    DECLARE_DYNCREATE(AModuleVisualizingDoc)

public:
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    CSize GetDocumentSize() const { return m_sizeDocument; }

protected:
    AModuleVisualizingDoc() = default;

    CSize m_sizeDocument{0, 0};
};
