// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTablespace, the node of one tablespace (class name
// "ATreeOracleTablespace", element type 181, icon 276, multi-select 1409; stored parameters 0 the
// folder's schema, 1 the tablespace name, which is its object name, 2 the status text its folder
// read), an object node of the node kit labelled with the tablespace name by its folder. Its
// image shows the status: 64 when it is "ONLINE", 104 otherwise (offline, read only). Its menu
// offers the Tablespace checker (32920, on a connected node). So far the node itself: its
// folders, form, drop, extract and online/offline are to come, and it announces the folders with
// its placeholder. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTablespace : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTablespace)
public:
    // Schema, tablespace name and status text as stored parameters 0 to 2 when the first two are given.
    explicit ATreeOracleTablespace(const CString* pSchema = nullptr, const CString* pName = nullptr,
                                   const CString* pStatus = nullptr);

    // The status text as its folder read it ("ONLINE", "OFFLINE", "READ ONLY" ...).
    CString GetStatus() const { return StoredValue(2); }
};
