// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: the word-completion worker (see AUIThreadWordCompletion.h).
#include "SqlEditor/AUIThreadWordCompletion.h"

#include "Editor/Parsers/ADynamicLineParser.h"
#include "Grammars/WordScanners.h"
#include "Connection/AConnectionServices.h"
#include "Kernel/ASQLEngineConnection.h"
#include "Kernel/ASQLEngineCursor.h"
#include "SqlEditor/AUIThreadWordCompletionTestHooks.h"

#include "core/CStringArray.h"
#include "core/KernelObjects.h"
#include "core/Utf8.h"

#include <mutex>

namespace
{
std::mutex g_hookLock;
std::function<void()> g_passHook;

std::mutex g_fedLock;
CString g_strFed; // texts fed since the last pass took them, joined by line feeds

CString takeFedText()
{
    std::lock_guard<std::mutex> lock(g_fedLock);
    CString text = g_strFed;
    g_strFed.Empty();
    return text;
}

void runPassHook()
{
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(g_hookLock);
        hook = g_passHook;
    }
    if (hook)
        hook();
}
} // namespace

void SetWordCompletionPassHookForTest(std::function<void()> hook)
{
    std::lock_guard<std::mutex> lock(g_hookLock);
    g_passHook = std::move(hook);
}

void AUIThreadWordCompletion::FeedText(const CString& text)
{
    std::lock_guard<std::mutex> lock(g_fedLock);
    if (text.IsEmpty() || g_strFed.GetLength() + text.GetLength() + 1 > kMaxFedText)
        return;
    if (!g_strFed.IsEmpty())
        g_strFed += '\n';
    g_strFed += text;
}

CString AUIThreadWordCompletion::PeekFedText()
{
    std::lock_guard<std::mutex> lock(g_fedLock);
    return g_strFed;
}

AUIThreadWordCompletion::AUIThreadWordCompletion()
{
    m_bAutoDelete = FALSE;
}

void AUIThreadWordCompletion::WaitUntilDone()
{
    if (!m_hThread)
        return;
    PostThreadMessage(WM_QUIT, 0, 0);
    ::WaitForSingleObject(m_hThread, INFINITE);
}

BOOL AUIThreadWordCompletion::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd == nullptr && pMsg->message == kFillMessage)
        FillTable();
    return CWinThread::PreTranslateMessage(pMsg);
}

CString AUIThreadWordCompletion::PrepareDatabaseFile()
{
    // The table holds what was typed: only its owner may read it.
    CString name(kDatabaseName);
    ASQLEngineConnection connection;
    connection.connect(&name, FALSE);
    return connection.PrepareDatabaseFile();
}

int AUIThreadWordCompletion::FillTable()
{
    m_nDone = 0;
    m_nBusy = 1;
    runPassHook();
    if (!m_pView || PrepareDatabaseFile().IsEmpty())
    {
        m_nDone = 1;
        m_nBusy = 0;
        return 1;
    }
    CString name(kDatabaseName);
    ASQLEngineConnection connection;
    connection.connect(&name, FALSE);
    {
        CString create("CREATE TABLE \"wc\" (keyword CHAR(100), PRIMARY KEY(keyword));");
        ASQLEngineCursor cursor(&connection, &create, 0);
        // A table that is there already makes this fail, silently.
        cursor.ExecDML(create);
        cursor.close();
    }
    CString insert("INSERT OR IGNORE INTO \"wc\" VALUES (?)");
    ASQLEngineCursor inserts(&connection, &insert, 0);
    // The table is taken for writing at once: while another editor's pass holds it, this pass
    // gives up after the file's busy wait instead of waiting that long for every word. Its words
    // come back with the next pass.
    if (inserts.ExecDML("BEGIN IMMEDIATE TRANSACTION") != 0)
    {
        inserts.close();
        m_nDone = 1;
        m_nBusy = 0;
        return 0;
    }
    CStringArray keywords;
    ADynamicLineParser::CopyKeywords(keywords);
    for (int i = 0; i < keywords.GetSize(); ++i)
    {
        const CString& keyword = keywords[i];
        if (AfxUtf8CharCount(keyword, keyword.GetLength()) > 3)
            inserts.ExecuteBound(keyword);
    }
    HarvestWords(m_strText, &inserts);
    // The texts fed since the last pass; taken only now that the table is this pass's.
    const CString fed = takeFedText();
    if (!fed.IsEmpty())
        HarvestWords(fed, &inserts);
    HarvestWords(CString(), nullptr); // the statement goes with this pass
    inserts.ExecDML("COMMIT TRANSACTION");
    inserts.close();
    m_nDone = 1;
    m_nBusy = 0;
    return 0;
}
