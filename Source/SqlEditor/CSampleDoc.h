// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor: CSampleDoc, the document of every SQL and source editor window (the file editor,
// the stored-unit source windows, most Oracle object forms) and the base of the other editor-like
// documents. It owns the text buffer its views show and the editor font, decides what a new
// window starts with (a stored unit's source, the trigger skeleton, a browse statement, a file or
// an empty text), titles the window after the object it was opened for, takes an opened file's
// editor language from its extension, and handles Save, Save As, read-only, line numbers and the
// close prompts. What it is opened for comes from the application's pending values (the form
// element, the pending SQL, the debug unit). User-interface thread only.
#pragma once

#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "ui/CDocument.h"
#include "ui/WinGdi.h"

class CFrameWnd;
class CSampleView;
class CCmdUI;
class ATreeElement;

class CSampleDoc : public CDocument
{
    DECLARE_DYNCREATE(CSampleDoc)

public:
    // The document's text: a buffer whose modified state is the document's.
    class CSampleTextBuffer : public CCrystalTextBuffer
    {
    public:
        explicit CSampleTextBuffer(CSampleDoc* pDoc) : m_pDoc(pDoc) {}
        // Records the flag and hands it to the document's SetModifiedFlag.
        void SetModified(BOOL bModified = TRUE) override;

    private:
        CSampleDoc* m_pDoc; // the owning document
    };

    // Commands of the document.
    static constexpr UINT kReadOnlyCommand = 32800;
    static constexpr UINT kSaveCommand = 32857;
    static constexpr UINT kSaveAsCommand = 32970;
    static constexpr UINT kLineNumbersCommand = 8731;

    // The first four lines a new trigger starts with (each ended by CR LF).
    static const char kTriggerSkeleton[];

    // Releases the buffer's lines, then the base.
    ~CSampleDoc() override;

    // The text; its views find it through CSampleView::LocateTextBuffer.
    CSampleTextBuffer m_xTextBuffer{this};
    // The editor font: FontsAndColors FontHeight and FontType, weight 400, fixed pitch.
    LOGFONT m_lf{};

    // ---- Framework operations ----
    // Starts the text by the form element's type (see CSampleDoc.cpp); FALSE, after its message,
    // for a stored unit whose source is missing, so no window remains.
    BOOL OnNewDocument() override;
    // Loads the file; its extension chooses the next view's language. FALSE for a project file
    // (".ALL") and for a file that cannot be loaded.
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // The title of the window from the form element (stored-unit, browse and root titles), or the
    // text given.
    void SetTitle(LPCTSTR lpszTitle) override;
    // Base, then the buffer's FreeAll.
    void DeleteContents() override;
    // Reads and writes nothing: the buffer reads and writes the file.
    void Serialize(CArchive& ar) override;
    // Asks question 1943 for every modified document (Yes saves, No drops the changes, Cancel
    // stores "CANCEL" as the save answer and keeps it); TRUE to go on closing.
    BOOL SaveModified() override;
    // FALSE with its message while the frame carries a close lock or an adaptor script runs.
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;
    // A modified document asks first; it stays open when the answer was Cancel or it is still
    // modified afterwards (a cancelled or failed save).
    void OnCloseDocument() override;

    // ---- Accessors ----
    // Whether closing asks to save (the DDL tab of the property forms switches it off).
    void SetAskSave(BOOL bAskSave) { m_bAskSave = bAskSave; }
    BOOL IsAskSave() const { return m_bAskSave; }
    // The editor view registered by its initial update; null before.
    void SetView(CSampleView* pView) { m_pView = pView; }
    CSampleView* GetView() const { return m_pView; }
    // TRUE once the document is bound to a file (opened, or saved under a name).
    BOOL HasFileName() const { return m_bHasFileName; }
    // The line-end style of the EndOfLine preferences: Auto -1, DOS 0, UNIX 1, MAC 2 (tested in
    // that order); -1 when none is set or there are no preferences.
    static int GetLineEndStyle();

    // ---- Commands ----
    afx_msg void OnToggleReadOnly();
    afx_msg void OnUpdateToggleReadOnly(CCmdUI* pCmdUI);
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();
    afx_msg void OnUpdateFileSaveAs(CCmdUI* pCmdUI);
    afx_msg void OnToggleLineNumbers();
    afx_msg void OnUpdateToggleLineNumbers(CCmdUI* pCmdUI);

protected:
    // Registers the document as the application's current editor document.
    CSampleDoc();

    // Empties the buffer and starts it with the line-end style, then sets the text (without an
    // empty first line) and feeds it to word completion; the result of setting the text.
    BOOL StartWithText(const CString& text, int nLineEndStyle);
    // The document's own text for a form element of a stored-code kind; FALSE after message
    // nMessageId when the node has no source.
    BOOL StartWithSource(ATreeElement* pElement, UINT nMessageId, int nLineEndStyle);
    // Writes the buffer to the path; reports a failure (the document stays modified) and
    // returns FALSE then.
    BOOL WriteBuffer(const CString& path);
    // The view whose window tab and language a save changes: the active view when it shows this
    // document, else the registered view.
    CSampleView* GetSaveView() const;

    DECLARE_MESSAGE_MAP()

    CSampleView* m_pView = nullptr; // not owned
    BOOL m_bHasFileName = TRUE;
    BOOL m_bAskSave = TRUE;
};
