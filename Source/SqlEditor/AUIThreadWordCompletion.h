// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: AUIThreadWordCompletion, the worker that fills the local word-completion
// table "wc" (one column `keyword`, its primary key) with the keywords of the loaded syntax
// definition (those longer than three characters) and every word of one editor's text. The
// editor makes one worker per pass: it hands over a copy of its text, starts the thread and posts
// thread message 1077, which runs the pass; it ends the worker by posting WM_QUIT and waiting for
// the thread's end, then deletes it (automatic deletion is off). The database file, below the
// local databases' folder, is shared by every editor and kept between runs; it is made readable
// by its owner only.
//
// Texts fed to word completion (a text buffer's SetText with the word-completion flag, through
// FeedText) wait, up to kMaxFedText bytes, until the next pass of any editor enters their words
// with its own.
#pragma once

#include "core/CString.h"
#include "core/CWinThread.h"

#include <atomic>

class CSampleView;

class AUIThreadWordCompletion : public CWinThread
{
public:
    // The thread message that runs one pass.
    static constexpr UINT kFillMessage = 1077;
    // The local database and its table.
    static constexpr const char* kDatabaseName = "wc";

    AUIThreadWordCompletion();

    // The editor the pass belongs to; the pass ends at once without one.
    void SetView(CSampleView* pView) { m_pView = pView; }
    // The text the pass harvests: a copy the editor takes on its own thread before it posts 1077.
    void SetText(const CString& text) { m_strText = text; }
    // 1 while a pass runs (read from any thread).
    int IsBusy() const { return m_nBusy.load(); }
    int IsDone() const { return m_nDone.load(); }
    // Posts WM_QUIT (a pass still queued runs first), waits for the thread's end (the waiting
    // thread goes on serving the calls carried to it) and returns; the caller deletes the worker.
    void WaitUntilDone();

    // Runs FillTable for thread message 1077, then the framework's handling.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // One pass: creates the table when it is missing, then inserts the keywords and the words of
    // the text through one prepared, bound INSERT OR IGNORE in one transaction. Errors of the
    // statements are neither shown nor written to the output bar. 0 after a pass that reached the
    // database, 1 without a view or when the database could not be opened.
    int FillTable();

    // <local databases>/SQLEngine/wc, made (with its folder) when missing, readable and writable
    // by its owner only. Empty when it cannot be made.
    static CString PrepareDatabaseFile();

    // Bytes of fed text kept for the next pass; a text that does not fit any more is dropped.
    static constexpr int kMaxFedText = 4 << 20;
    // Keeps a copy of the text for the next pass (the text buffers' word-completion feed). Any
    // thread.
    static void FeedText(const CString& text);
    // The fed texts not yet entered, joined by line feeds; empty when none wait. For tests.
    static CString PeekFedText();

private:
    CSampleView* m_pView = nullptr;
    CString m_strText;
    std::atomic<int> m_nDone{0};
    std::atomic<int> m_nBusy{0};
};
