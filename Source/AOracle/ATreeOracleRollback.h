// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleRollback, the node of one rollback segment (class name
// "ATreeOracleRollback", element type 185, icon 283, multi-select 1409; stored parameters 0 the
// folder's schema, 1 the segment name, which is its object name), an object node of the node kit
// labelled with the segment name by its folder. It keeps the status text the folder hands it
// (SetStatus, not stored: a clone or a node read from a project has none), and its image shows
// it: 166 when it is "OFFLINE", 66 otherwise. So far the node itself: its form, drop, extract and
// online/offline are to come. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleRollback : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleRollback)
public:
    // Schema and segment name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleRollback(const CString* pSchema = nullptr, const CString* pName = nullptr);

    // The status text ("ONLINE", "OFFLINE" ...); it picks the image when the node is inserted.
    void SetStatus(const CString* pStatus) { m_strStatus = pStatus ? *pStatus : CString(); }
    const CString& GetStatus() const { return m_strStatus; }

private:
    CString m_strStatus;
};
