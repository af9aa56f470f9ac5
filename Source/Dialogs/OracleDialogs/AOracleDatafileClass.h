// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleDatafileClass, one data file of the tablespace form: the
// file's settings as the user edits them in AOracleDatafileStandaloneDlg, and a snapshot of them
// as they were read from the server (or, for a new file, as the dialog first opened it). The
// change tests compare the two and decide which ALTER DATABASE statements the form writes. Sizes
// are texts, written into the DDL as typed and followed by "K" or "M" of their unit. No window;
// owned and deleted by the tablespace form.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class AOracleDatafileClass
{
public:
    // The settings a snapshot keeps.
    struct Settings
    {
        BOOL bUnlimited = FALSE; // maximum size unlimited
        CString tablespace;      // the tablespace the file belongs to
        BOOL bReuse = FALSE;     // REUSE an existing file
        BOOL bOnline = FALSE;
        BOOL bOffline = FALSE;
        CString maxUnit; // "KB" or "MB"
        CString maxSize; // in maxUnit, as typed
        CString nextUnit;
        CString next; // the autoextend increment, as typed
        CString sizeUnit;
        CString size;
        CString fileName; // full path
        BOOL bAutoextend = FALSE;
        BOOL bNew = FALSE;         // the file does not exist on the server yet
        BOOL bNameChanged = FALSE; // the rename mark
    };

    // Empty texts, every mark clear, no snapshot: the creator sets the fields.
    AOracleDatafileClass() = default;

    // Every field, snapshot and marks included.
    void Copy(const AOracleDatafileClass& source) { *this = source; }
    // Keeps the current settings as the snapshot unless one was taken already.
    void TakeSnapshot();
    BOOL HasSnapshot() const { return m_bSnapshotTaken; }
    const Settings& GetSnapshot() const { return m_snapshot; }

    // The change tests against the snapshot (texts compared exactly).
    BOOL IsStatusChanged() const;
    BOOL IsAutoextendChanged() const;
    BOOL IsNextChanged() const;
    BOOL IsMaxSizeChanged() const;
    BOOL IsSizeChanged() const;
    BOOL IsNameChanged() const;

    Settings current;            // what the user edits
    BOOL bNeedsRecovery = FALSE; // the server reports the file as needing recovery; no snapshot

private:
    Settings m_snapshot;
    BOOL m_bSnapshotTaken = FALSE;
};
