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
    // Asks every template's documents to save (SaveModified), template by template; FALSE as soon
    // as one refuses. While it runs IsSavingAll is TRUE, so a document's save prompt also offers
    // "No to all"; that answer (OnSaveNoToAll) ends the walk with TRUE and asks no one else.
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    // A new document of the first template (the program registers one template here).
    virtual void OnFileNew();
    // The open prompt, then OpenDocumentFile through the application (so overrides see it).
    virtual void OnFileOpen();

    // TRUE while a save-all walk runs: SaveAllModified, or a walk of the program's own over its
    // documents that marks itself with SetSavingAll (which also forgets an earlier "No to all").
    BOOL IsSavingAll() const { return m_bSavingAll; }
    void SetSavingAll(BOOL bSavingAll);
    // A document's save prompt was answered "No to all" during a save-all walk: no further
    // document is asked and the documents close unsaved. The base ends the walk (IsNoToAll);
    // a program's manager may also record the answer.
    virtual void OnSaveNoToAll();
    // TRUE once "No to all" was answered in the walk that runs or ran last.
    BOOL IsNoToAll() const { return m_bNoToAll; }

    CPtrList m_templateList;

private:
    BOOL m_bSavingAll = FALSE;
    BOOL m_bNoToAll = FALSE;
};
