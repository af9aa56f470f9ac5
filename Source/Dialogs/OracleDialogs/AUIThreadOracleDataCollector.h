// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: AUIThreadOracleDataCollector, the sampler behind the Oracle database
// monitor. The monitor frame makes one (automatic deletion off), hands it the monitored
// connection (the collector keeps its own clone) and one single-value query per series with its
// difference, per-interval and relation settings, starts it and asks for a pass (PostPass) on
// every tick of its timer. Each pass runs every query once on the clone and stores one
// time-stamped value per series in a sliding window of 200 samples; the chart pages copy the
// window under Lock. A series whose query failed in a pass has that sample marked missing, so a
// chart never shows an old value as current. While a pass runs the owner window shows the wait
// cursor: the pass sends it kCursorMessage, so the cursor changes on the user-interface thread.
// At the end the monitor calls Finish: the running pass is broken off on the clone, the thread
// ends and releases the clone on its way out, and the monitor deletes the collector; a thread
// that does not end in time is left to delete itself when it does.
#pragma once

#include "core/CString.h"
#include "core/CStringArray.h"
#include "core/CWinThread.h"
#include "core/WinMessages.h"

#include <atomic>
#include <mutex>

class AConnection;

class AUIThreadOracleDataCollector : public CWinThread
{
public:
    // The thread message that takes one sample.
    static constexpr UINT kCollectMessage = 1077;
    static constexpr int kMaxSeries = 100;
    static constexpr int kWindow = 200;
    // Sent to the owner window at the start (wParam 1) and the end (wParam 0) of a pass.
    static constexpr UINT kCursorMessage = WM_APP + 0x435;

    struct Sample
    {
        double time = 0;  // days since 30 December 1899 (the COleDateTime value)
        double value = 0; // the series value
    };

    AUIThreadOracleDataCollector();
    ~AUIThreadOracleDataCollector() override;

    // Keeps a clone of the connection (null: none); the collector owns the clone.
    void SetConnection(AConnection* pConnection);
    // The window that shows the wait cursor during a pass (see kCursorMessage); null: none.
    void SetOwner(HWND hOwner) { m_hOwner = hOwner; }
    // The settings of the next series, in the order of the series. AddStatement refuses (FALSE)
    // a series beyond the hundredth; the flags and relations of refused series are ignored.
    BOOL AddStatement(const CString& statement);
    void AddDifferenceFlag(BOOL bDifference);
    void AddPerIntervalFlag(BOOL bPerInterval);
    // The index of the series whose value of the same sample is added, "-1" for none.
    void AddRelation(const CString& relation);
    // Adds the 42 series of the Oracle monitor.
    void AddMonitorSeries();
    int GetSeriesCount() const { return static_cast<int>(m_statements.GetSize()); }
    const CString& GetStatement(int nSeries) const { return m_statements[nSeries]; }

    // The number the per-interval values are divided by (0 counts as 1); any thread.
    void SetDivisor(int nDivisor) { m_nDivisor = nDivisor; }
    int GetDivisor() const { return m_nDivisor.load(); }
    int IsBusy() const { return m_nBusy.load(); }
    // Set by Stop and by a pass that found no usable session.
    int IsStopped() const { return m_nStopped.load(); }
    // TRUE when a query of the last pass could not be described (its sample is missing).
    BOOL HasDescribeFailed() const { return m_bDescribeFailed.load(); }

    // Releases the connection clone once (disconnect, delete).
    void Stop();
    // The clone, for tests; null after Stop.
    AConnection* GetConnection() const { return m_pConnection; }

    // The window, read by the chart pages under the lock.
    std::mutex& Lock() { return m_lock; }
    int GetSampleCount() const { return m_nSampleCount; }
    const Sample& GetSample(int nSeries, int nSample) const { return m_samples[nSeries][nSample]; }
    // TRUE when the series' query failed in the pass of that sample.
    BOOL IsMissing(int nSeries, int nSample) const { return m_missing[nSeries][nSample]; }

    // One pass over all series (thread message 1077). Nothing once a cancel was asked for.
    void Collect();
    // Asks the thread for one pass (thread message 1077). A tick of the owner's timer (bTick) is
    // dropped, FALSE, while an earlier tick's pass still waits in the queue, so ticks do not pile
    // up behind a slow server; any other request is always queued. FALSE also before the thread
    // exists and after a cancel.
    BOOL PostPass(BOOL bTick);
    // The passes asked for (PostPass that queued one) and the passes ended so far.
    int GetRequestCount() const { return m_nRequests.load(); }
    int GetPassCount() const { return m_nPasses.load(); }
    // Signalled (auto-reset) at the end of every pass, after the pass count grew: a waiter reads
    // the count, then waits for this event while it is below the count it needs.
    HANDLE GetPassEndEvent() const { return m_hPassEnd; }
    // From any thread: the running pass ends after its current query, which is broken off on the
    // clone (the client's break), and no further pass runs.
    void RequestCancel();
    BOOL IsCancelRequested() const { return m_bCancel.load(); }
    // The owner's end, on the user-interface thread: cancels (RequestCancel, repeated every
    // 250 ms while a query still runs), ends the thread and waits for it at most dwTimeout ms,
    // painting and serving the calls other threads carry meanwhile (input waits in the queue).
    // TRUE when the thread has ended: the clone is released and the caller deletes the collector.
    // FALSE when it has not: the collector forgets its owner and deletes itself (releasing the
    // clone) when its thread ends; the caller must not touch it again.
    BOOL Finish(DWORD dwTimeout);
    // Posts WM_QUIT (a queued pass runs first) and waits for the thread's end.
    void WaitUntilDone();

    BOOL InitInstance() override;
    // Releases the clone on the thread that used it.
    int ExitInstance() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // At the thread's end: deletes the collector when its owner gave it up (Finish).
    void Delete() override;

private:
    // Runs one query; TRUE with its text when it ran; bDescribed FALSE when it could not be
    // described.
    BOOL Query(const CString& statement, CString& result, BOOL& bDescribed);

    std::atomic<int> m_nDivisor{0};
    std::atomic<int> m_nStopped{0};
    std::atomic<int> m_nBusy{0};
    std::atomic<BOOL> m_bDescribeFailed{FALSE};
    CStringArray m_statements;
    CStringArray m_differenceFlags;
    CStringArray m_perIntervalFlags;
    CStringArray m_relations;
    AConnection* m_pConnection = nullptr; // owned clone
    std::mutex m_connectionLock;          // guards m_pConnection between Stop and RequestCancel
    std::atomic<BOOL> m_bCancel{FALSE};
    std::atomic<int> m_nTicksWaiting{0}; // tick passes queued and not yet started
    std::atomic<int> m_nRequests{0};
    std::atomic<int> m_nPasses{0};
    HANDLE m_hPassEnd = nullptr;
    // 0 while the thread may run, 1 once it has ended (Delete), 2 once the owner gave it up.
    std::atomic<int> m_nEnd{0};
    std::mutex m_lock; // guards the window and the sample count
    Sample m_samples[kMaxSeries][kWindow];
    bool m_missing[kMaxSeries][kWindow] = {};
    double m_previous[kMaxSeries] = {};
    bool m_hasPrevious[kMaxSeries] = {}; // a difference series has read a value before
    std::atomic<HWND> m_hOwner{nullptr};
    int m_nSampleCount = 0;
};
