// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor: CSampleView's word completion (see CSampleView.h): the lookup of the typed word in
// the local table "wc" on a connection the view keeps, the completion tip above the caret, the
// harvest pass that the view's timer starts every ten seconds, and the caret movements that hide
// the tip first.
#include "SqlEditor/CSampleView.h"

#include "Kernel/ASQLEngineConnection.h"
#include "Kernel/ASQLEngineCursor.h"
#include "SqlEditor/AUIThreadWordCompletion.h"

#include <unistd.h>

namespace
{
// The first keyword that begins with the bound pattern, the same one for the same table.
const char kLookup[] = "SELECT keyword FROM \"wc\" WHERE keyword LIKE ? ESCAPE '\\' ORDER BY keyword LIMIT 1";

// The word as a LIKE pattern for what begins with it: its "%", "_" and "\" stand for themselves.
CString beginsWithPattern(const CString& word)
{
    CString pattern;
    for (int i = 0; i < word.GetLength(); ++i)
    {
        const char ch = word[i];
        if (ch == '%' || ch == '_' || ch == '\\')
            pattern += '\\';
        pattern += ch;
    }
    pattern += '%';
    return pattern;
}
} // namespace

void CSampleView::LookUpCompletion(const CString& strWord)
{
    if (!m_pCompletionLookup)
    {
        // The table is made by the harvest; until then there is nothing to offer (and the lookup
        // makes no file of its own).
        CString name(AUIThreadWordCompletion::kDatabaseName);
        auto pDatabase = std::make_unique<ASQLEngineConnection>();
        pDatabase->connect(&name, FALSE);
        if (::access(pDatabase->GetDatabasePath(), F_OK) != 0)
            return;
        CString statement(kLookup);
        auto pLookup = std::make_unique<ASQLEngineCursor>(pDatabase.get(), &statement, 0);
        if (pLookup->GetStatus() != 1)
            return;
        m_pCompletionDatabase = std::move(pDatabase);
        m_pCompletionLookup = std::move(pLookup);
    }
    CString statement(kLookup);
    CString pattern = beginsWithPattern(strWord);
    CString keyword(' ', 4096);
    ASQLEngineCursor& lookup = *m_pCompletionLookup;
    lookup.open(m_pCompletionDatabase.get(), &statement);
    lookup.bindPlaceHolder(m_pCompletionDatabase.get(), &pattern);
    lookup.describeSelect(m_pCompletionDatabase.get(), &keyword);
    const BOOL bFound = lookup.execute(0) == 0 && lookup.fetch() == 0;
    // The statement goes at once: a statement left on its row would keep the harvest out.
    lookup.close();
    if (!bFound || keyword.IsEmpty())
        return;
    // LIKE passes letters of either case: the rest keeps the letters as the table has them.
    const CString rest = keyword.Mid(strWord.GetLength());
    SetPendingInsertText(rest);
    if (!rest.IsEmpty())
        ShowCompletionTip();
}

void CSampleView::ShowCompletionTip()
{
    if (GetWordCompletion())
    {
        if (m_completionTip.IsShowing())
            m_completionTip.Hide();
        CPoint point = TextToClient(GetCursorPos());
        point.x -= 1;
        point.y -= 2;
        m_completionTip.SetText(m_strPendingInsertText);
        m_completionTip.Show(point);
        m_bCompletionTipShown = TRUE;
        return;
    }
    if (m_completionTip.IsShowing())
    {
        m_completionTip.Hide();
        m_bCompletionTipShown = FALSE;
    }
}

void CSampleView::StartWordHarvest()
{
    if (!GetWordCompletion())
        return;
    if (m_pWordCompletionThread)
    {
        if (m_pWordCompletionThread->IsBusy())
            return; // the running pass goes on
        EndWordHarvest();
    }
    // The pass works on a copy: the text may change while it runs.
    CString text;
    const int nLast = GetLineCount() - 1;
    if (nLast >= 0)
        GetTextRange(CPoint(0, 0), CPoint(GetLineLength(nLast), nLast), text);
    auto* pWorker = new AUIThreadWordCompletion;
    pWorker->SetView(this);
    pWorker->SetText(text);
    if (!pWorker->CreateThread())
    {
        delete pWorker;
        return;
    }
    m_pWordCompletionThread = pWorker;
    pWorker->PostThreadMessage(AUIThreadWordCompletion::kFillMessage, 0, 0);
}

void CSampleView::EndWordHarvest()
{
    if (!m_pWordCompletionThread)
        return;
    m_pWordCompletionThread->WaitUntilDone();
    delete m_pWordCompletionThread;
    m_pWordCompletionThread = nullptr;
}

void CSampleView::OnCaretMoveCommand(UINT nCommandId)
{
    m_completionTip.Hide();
    m_bCompletionTipShown = FALSE;
    switch (nCommandId)
    {
    case 37100:
        OnCharLeft();
        break;
    case 37101:
        OnExtCharLeft();
        break;
    case 37102:
        OnCharRight();
        break;
    case 37103:
        OnExtCharRight();
        break;
    case 37104:
        OnWordLeft();
        break;
    case 37105:
        OnExtWordLeft();
        break;
    case 37106:
        OnWordRight();
        break;
    case 37107:
        OnExtWordRight();
        break;
    case 37108:
        OnLineUp();
        break;
    case 37109:
        OnExtLineUp();
        break;
    case 37110:
        OnLineDown();
        break;
    case 37111:
        OnExtLineDown();
        break;
    case 37112:
        OnScrollUp();
        break;
    case 37113:
        OnScrollDown();
        break;
    case 37114:
        OnPageUp();
        break;
    case 37115:
        OnExtPageUp();
        break;
    case 37116:
        OnPageDown();
        break;
    case 37117:
        OnExtPageDown();
        break;
    case 37118:
        OnLineEnd();
        break;
    case 37119:
        OnExtLineEnd();
        break;
    case 37120:
        OnHome();
        break;
    case 37121:
        OnExtHome();
        break;
    case 37122:
        OnTextBegin();
        break;
    case 37123:
        OnExtTextBegin();
        break;
    case 37124:
        OnTextEnd();
        break;
    case 37125:
        OnExtTextEnd();
        break;
    default:
        break;
    }
}
