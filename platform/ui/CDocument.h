// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDocument, the data half of document/view. A document keeps its title, path,
// modified flag, template and the views that show it; it opens and saves itself through
// Serialize over a CArchive, asks "Save changes to %1?" before it goes, and takes commands after
// its views (view -> document -> template). Base of every document class of the program.
//
// Life: a template makes the document (OnNewDocument or OnOpenDocument), frames and views are
// added; when the last view goes (RemoveView) a document with m_bAutoDelete closes itself
// (OnCloseDocument), which destroys its remaining frames and deletes the object.
#pragma once

#include "core/CCmdTarget.h"
#include "core/CPtrList.h"
#include "core/CString.h"

class CArchive;
class CDocTemplate;
class CException;
class CFile;
class CFileException;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    // Views still attached lose their document pointer; the template forgets the document.
    ~CDocument() override;

    // ---- Attributes ----
    const CString& GetTitle() const { return m_strTitle; }
    // Sets the title and updates the captions of the document's frames.
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Sets the full path; the title becomes the file name. bAddToMRU adds the path to the
    // application's recent-file list.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    // ---- Views ----
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    virtual POSITION GetFirstViewPosition() const;
    virtual CView* GetNextView(POSITION& rPosition) const;
    // OnUpdate of every view except pSender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0L, CObject* pHint = nullptr);
    // Numbers the captions ("Title:1", "Title:2") when the document has more than one frame.
    virtual void UpdateFrameCounts();

    // ---- Life and files ----
    // Empties the document for a new one: DeleteContents, no path, not modified. TRUE on success.
    virtual BOOL OnNewDocument();
    // Reads the file through Serialize. FALSE (after the "failed to open" box) when it cannot.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Writes the file through Serialize into a temporary file renamed over the old one, so a
    // failed save leaves the old file as it was; FALSE (after the "failed to save" box) then.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Destroys the document's frames (with their views), DeleteContents, and deletes the
    // document when m_bAutoDelete.
    virtual void OnCloseDocument();
    virtual void DeleteContents();
    void Serialize(CArchive& ar) override;
    // The path to save to: lpszPathName, or the user's choice through the save prompt when NULL.
    // bReplace: the document takes the new path (Save As). FALSE when cancelled or failed.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    // Save: to the current path, or Save As when there is none.
    virtual BOOL DoFileSave();
    // When modified, asks "Save changes to %1?" (Yes, No, Cancel; during the document manager's
    // save-all walk also "No to all", which ends the walk: CDocManager::OnSaveNoToAll). Yes
    // saves; TRUE unless cancelled or the save failed.
    virtual BOOL SaveModified();
    // TRUE when pFrame may close: another frame still shows the document, or SaveModified agrees.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    virtual void PreCloseFrame(CFrameWnd* pFrame);
    virtual void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);

    // Own map first, then the template's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    CPtrList m_viewList;
    BOOL m_bModified = FALSE;
    BOOL m_bAutoDelete = TRUE; // delete the document when its last view goes
    BOOL m_bEmbedded = FALSE;

protected:
    // Called after AddView and RemoveView; closes an auto-delete document that lost its last view.
    virtual void OnChangedViewList();
    // The file to read or write (CFile); nullptr after reporting the error in *pError.
    virtual CFile* GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);

    afx_msg void OnFileClose();
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();
    DECLARE_MESSAGE_MAP()

private:
    friend class CDocTemplate;
};

// Standard prompts (string ids; the built-in English texts are used when the string table has none).
#define AFX_IDP_INVALID_FILENAME 0xF100
#define AFX_IDP_FAILED_TO_OPEN_DOC 0xF101
#define AFX_IDP_FAILED_TO_SAVE_DOC 0xF102
#define AFX_IDP_ASK_TO_SAVE 0xF103
#define AFX_IDP_FAILED_TO_CREATE_DOC 0xF104
#define AFX_IDS_OPENFILE 0xF000
#define AFX_IDS_SAVEFILE 0xF001
#define AFX_IDS_ALLFILTER 0xF002
#define AFX_IDS_UNTITLED 0xF003
