// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDocManager, the application's list of document templates (it owns them) and
// the File New, File Open and recent-file entry points that CWinApp hands on to it. The file
// prompt is one function, DoPromptFileName, over CFileDialog (tests answer it through
// ui/CommonDialogTestHooks.h).
#pragma once

#include "core/CObject.h"
#include "core/CPtrList.h"
#include "core/CString.h"

class CDocTemplate;
class CDocument;

class CDocManager : public CObject
{
    DECLARE_DYNAMIC(CDocManager)
public:
    CDocManager();
    // Deletes the templates (and with them the documents still open).
    ~CDocManager() override;

    // Takes ownership of pTemplate and loads it.
    virtual void AddDocTemplate(CDocTemplate* pTemplate);
    virtual POSITION GetFirstDocTemplatePosition() const;
    virtual CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    virtual int GetOpenDocumentCount();

    // Asks for a file name: the open (bOpenFileDialog) or save dialog, starting at fileName and
    // filtered by pTemplate's doc string (all templates when null). TRUE with the chosen path in
    // fileName; FALSE when cancelled.
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    // Opens the file with the template that suits it best; a file already open is brought to
    // the front instead. Returns the document, nullptr on failure.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    // A new document of the first template (the program registers one template here).
    virtual void OnFileNew();
    // The open prompt, then OpenDocumentFile through the application (so overrides see it).
    virtual void OnFileOpen();

    CPtrList m_templateList;
};
