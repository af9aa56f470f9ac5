// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTsQuotas, the login user's quota on one tablespace (class name
// "ATreeOracleTsQuotas", element type 189, images 285/68, multi-select 1024; stored parameters 0
// the folder's schema - empty -, 1 the tablespace name, which is its object name), a leaf of the
// node kit whose label the quota folder writes with the figures ("<name> Used=<n>K, Max=<m>K").
// It only shows: no form, no statement, no DDL, nothing in its menu or focus beyond the Oracle
// node base's. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTsQuotas : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTsQuotas)
public:
    // Schema and tablespace name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleTsQuotas(const CString* pSchema = nullptr, const CString* pTablespace = nullptr);
};
