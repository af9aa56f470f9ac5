// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTsQuotasRoot, the folder of the login user's tablespace quotas under an
// Oracle connection root (label 689 "Tablespace Quotas", images 285/68, element type 188,
// multi-select 1024), a folder of the node kit made without arguments. It counts and lists
// sys.user_ts_quotas, one ATreeOracleTsQuotas per tablespace in name order, labelled with the
// kilobytes used and the limit ("%s Used=%sK, Max=%sK", string 690; "Max=UNLIMITED" for a quota
// without limit); no entries of its own in its menu, no New, no extract-all. User-interface
// thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTsQuotasRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTsQuotasRoot)
public:
    ATreeOracleTsQuotasRoot();

    // The label of one quota: tablespace, kilobytes used (as the server divided them) and the
    // limit in bytes as the server reports it ("-1": unlimited), divided by 1024 here and
    // written as the server writes a number (".5", "1.25", "10240").
    static CString QuotaLabel(const CString& tablespace, const CString& usedKilobytes,
                              const CString& maxBytes);
};
