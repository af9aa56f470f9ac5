// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the SQL editor tests: the started program with its work bar, nodes of given
// element types on a recording connection, editor windows opened through the editor's template,
// and the editor's text read back.
#pragma once

#include "CMainFrame.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Connection/AConnection.h"
#include "WorkBarTestSupport.h"

#include "ui/CMultiDocTemplate.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/MenuTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <algorithm>
#include <string>
#include <vector>

// A connection that runs nothing: its kind and engine name are what a test sets.
class ANamedConnection : public AConnection
{
public:
    ANamedConnection(int nKind, const char* pszEngine)
    {
        m_nKind = nKind;
        m_strEngineName = pszEngine;
    }
};

class SqlEditorTest : public WorkBarTest
{
protected:
    void SetUp() override
    {
        WorkBarTest::SetUp();
        Start(m_app);
        m_pMain = m_app.GetMainFrame();
        m_pWorkBar = m_app.GetWorkBarDlg();
        AfxClearMessageBoxRecords();
        AfxClearCommonDialogRecords();
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        AfxSetTrackPopupMenuHook({});
        AfxClearCommonDialogAnswers();
        // The main window's closing asks about the documents still modified: No to each.
        AfxSetMessageBoxHook(
            [](LPCTSTR, LPCTSTR, UINT nType)
            {
                const UINT nButtons = nType & MB_TYPEMASK;
                return nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL ? IDNO : IDOK;
            });
        if (m_pMain)
            m_pMain->DestroyWindow();
        WorkBarTest::TearDown();
    }

    // A top-level node of the type on the recording connection (schema SCOTT, connect string
    // ORCL, user scott), selected in the work tree so that it is the active node.
    ATestNode* SelectNode(const char* pszName, int nElementType, const char* pszSource = "")
    {
        ATestNode* pNode = AddNode(*m_pWorkBar, pszName, nullptr, nullptr, nElementType);
        const CString user = "scott";
        const CString connect = "ORCL";
        pNode->SetConnection(&m_connection, &user, nullptr, &connect);
        pNode->SetSchema("SCOTT");
        pNode->SetObjectName(pszName);
        pNode->SetSourceText(pszSource);
        m_pWorkBar->GetWorkTree()->SelectItem(pNode->GetTreeItem());
        return pNode;
    }

    // Opens an editor window through the SQL editor's template: a new one without a path, else
    // the file. Its view, or null when no window was made.
    CSampleView* OpenEditor(LPCTSTR lpszPath = nullptr)
    {
        CDocument* pDoc = m_app.GetSqlEditorTemplate()->OpenDocumentFile(lpszPath);
        if (!pDoc)
            return nullptr;
        POSITION pos = pDoc->GetFirstViewPosition();
        return dynamic_cast<CSampleView*>(pDoc->GetNextView(pos));
    }

    // A new editor holding the text (lines split at "\n"), nothing selected, caret at the start;
    // null when no window was made.
    CSampleView* Editor(const char* pszText)
    {
        CSampleView* pView = OpenEditor();
        if (!pView)
            return nullptr;
        pView->ReplaceAllText(pszText);
        Place(pView, CPoint(0, 0));
        return pView;
    }
    static void Place(CSampleView* pView, const CPoint& pt) { Select(pView, pt, pt); }
    static void Select(CSampleView* pView, const CPoint& ptStart, const CPoint& ptEnd)
    {
        pView->SetSelection(ptStart, ptEnd);
        pView->SetAnchor(ptStart);
        pView->SetCursorPos(ptEnd);
    }

    // The colour indexes of a line's blocks as the view parses it.
    static std::vector<int> Colours(CSampleView* pView, int nLine)
    {
        std::vector<ColorBlock> blocks(static_cast<size_t>(pView->GetLineLength(nLine)) * 3 + 3);
        int nCount = 0;
        pView->ParseLine(0, nLine, blocks.data(), nCount);
        std::vector<int> colours;
        for (int i = 0; i < nCount; ++i)
            colours.push_back(blocks[static_cast<size_t>(i)].m_nColorIndex);
        return colours;
    }
    static bool HasColour(CSampleView* pView, int nLine, int nColour)
    {
        const std::vector<int> colours = Colours(pView, nLine);
        return std::find(colours.begin(), colours.end(), nColour) != colours.end();
    }

    // The opening of a syntax definition file.
    static std::string SyntaxFileHead()
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SyntaxHighlightingDefinition>\n";
    }
    // A user's syntax definition: the keyword "frobnicate", case-insensitive, %% line comments,
    // /* */ block comments and # for extended syntax.
    static std::string KeywordDefinition()
    {
        return SyntaxFileHead() +
               "  <Version>1.20</Version>\n  <KeywordEntries>\n    <KeywordEntry><Enable>1"
               "</Enable><Keyword>frobnicate</Keyword><Adaptor/><AdaptorDisable/>"
               "</KeywordEntry>\n  </KeywordEntries>\n  <CaseSensitive>0</CaseSensitive>\n"
               "  <LineComment>%%</LineComment>\n  <BlockCommentOn>/*</BlockCommentOn>\n"
               "  <BlockCommentOff>*/</BlockCommentOff>\n  <ExtendedSyntax>#</ExtendedSyntax>\n"
               "</SyntaxHighlightingDefinition>\n";
    }

    // The editor's text, lines joined by "\n".
    static std::string Text(CSampleView* pView)
    {
        CCrystalTextBuffer* pBuffer = pView->LocateTextBuffer();
        if (!pBuffer)
            return "<no buffer>";
        CString text;
        const int nLast = pBuffer->GetLineCount() - 1;
        pBuffer->GetTextRange(0, 0, nLast, pBuffer->GetLineLength(nLast), text, "\n");
        return text.GetString();
    }

    // The texts of the message boxes shown since the last clear.
    static std::vector<std::string> BoxTexts()
    {
        std::vector<std::string> texts;
        for (const AFX_MESSAGEBOX_RECORD& record : AfxGetMessageBoxRecords())
            texts.emplace_back(record.strText.GetString());
        return texts;
    }

    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
    AWorkBarDlg* m_pWorkBar = nullptr;
    ANamedConnection m_connection{0, "Oracle"};
};
