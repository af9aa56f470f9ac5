// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDocTemplate, what ties a resource id to a document class, a frame class and a
// view class, and makes documents with their frames and views. The resource id names the doc
// string (a string resource of "\n"-separated fields, see DocStringIndex), the frame's menu,
// accelerators and icon. Base of CMultiDocTemplate (MDI) and CSingleDocTemplate (SDI).
#pragma once

#include "core/CCmdTarget.h"
#include "core/Position.h"
#include "core/CRuntimeClass.h"
#include "core/CString.h"

#include <vector>

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocTemplate)
public:
    // The fields of the doc string, in order.
    enum DocStringIndex
    {
        windowTitle,     // the main window's title (SDI)
        docName,         // the base of default document names ("Sheet" -> "Sheet1")
        fileNewName,     // the name in the File New list
        filterName,      // the file dialog's filter text ("SQL files (*.sql)")
        filterExt,       // the extension, with the dot (".sql"); several separated by ';'
        regFileTypeId,   // the file type's id for the desktop ("Tarvik.Profil")
        regFileTypeName, // the file type's readable name
    };
    // How well a file suits this template (MatchDocType).
    enum Confidence
    {
        noAttempt,
        maybeAttemptForeign,
        maybeAttemptNative,
        yesAttemptForeign,
        yesAttemptNative,
        yesAlreadyOpen
    };

    ~CDocTemplate() override;

    // Loads the doc string (when none was given) and, in derived templates, menu and accelerators.
    virtual void LoadTemplate();
    // Field nIndex of the doc string; FALSE (and empty) when the string has fewer fields.
    virtual BOOL GetDocString(CString& rString, enum DocStringIndex nIndex) const;
    // The extensions of the filterExt field (several separated by ';'), trimmed, a leading '*'
    // dropped (".sql" from "*.sql"); empty entries left out.
    std::vector<CString> GetFilterExtensions() const;

    // ---- Documents ----
    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;
    // The document takes this template (m_pDocTemplate).
    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    // A new document of m_pDocClass, entered in this template; nullptr when it cannot be made.
    virtual CDocument* CreateNewDocument();
    // A new frame (m_pFrameClass, loaded with m_nIDResource) whose view shows pDoc; nullptr on
    // failure. pOther: a frame to copy (a new window of a document), may be null.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    // The frame's initial update: views get OnInitialUpdate, the frame is activated when visible.
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    // Opens lpszPathName, or a new document when NULL, in a new frame (SDI: the one frame).
    // Returns the document, nullptr on failure (the user was told).
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;
    // SaveModified of every document; FALSE as soon as one refuses.
    virtual BOOL SaveAllModified();
    // OnCloseDocument of every document.
    virtual void CloseAllDocuments(BOOL bEndSession);
    // A document of this template already open with that path gives yesAlreadyOpen (and
    // rpDocMatch); a path with the template's extension yesAttemptNative; else yesAttemptForeign.
    virtual Confidence MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch);

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    CString m_strDocStrings; // the doc string, loaded from m_nIDResource unless set before

protected:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                 CRuntimeClass* pViewClass);
};
