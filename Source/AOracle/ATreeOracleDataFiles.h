// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDataFiles, the node of one data file of a tablespace (class name
// "ATreeOracleDataFiles", element type 183, multi-select 1024; stored parameters 0 the folder's
// schema, 1 the file name, which are its schema and object name, 2 the tablespace's name), a leaf
// object node of the node kit under a tablespace's data files folder (ATreeOracleDataFilesRoot),
// which labels it "<file> (<size> MB)" and hands it the file's status (SetStatus, not stored: a
// clone and a node read from a project have none). Its pictures follow the status when it goes
// into the tree: "RECOVER" 5205/163, "OFFLINE" 5206/164, any other (none included) 282/65. A
// double click (while it does not expand the node), New and Alter open the data file form
// (AOracleDatafileDlg, the next editor view in Oracle SQL for New). Its drop asks the tablespace
// to give the file up, "ALTER TABLESPACE <tablespace> DROP DATAFILE '<file>'", which the server
// refuses for a file that holds data; Extract objects adds nothing. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleDataFiles : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleDataFiles)
public:
    // Schema and file name as stored parameters 0 and 1 when both are given, the tablespace's name
    // as 2 when it is given too.
    explicit ATreeOracleDataFiles(const CString* pSchema = nullptr, const CString* pFileName = nullptr,
                                  const CString* pTablespace = nullptr);

    // The file's status as the server's data file view reports it ("ONLINE", "RECOVER" ...); it
    // picks the pictures when the node is inserted.
    void SetStatus(const CString* pStatus) { m_strStatus = pStatus ? *pStatus : CString(); }
    const CString& GetStatus() const { return m_strStatus; }
    // The tablespace the file belongs to (empty when none is stored).
    CString GetTablespace() const { return StoredValue(kTablespaceParameter); }

    // The kit's insert with the pictures of the status.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;

protected:
    // "ALTER TABLESPACE <tablespace> DROP DATAFILE '<file>'": the tablespace quoted as Oracle
    // needs it, the file name a text literal with its single quotes doubled.
    CString DropStatement() override;

private:
    static constexpr int kTablespaceParameter = 2;
    CString m_strStatus;
};
