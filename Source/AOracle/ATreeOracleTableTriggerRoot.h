// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableTriggerRoot, the folder of the triggers on one table (label 521
// "Triggers", images 154/10, element type 145, multi-select 1024; stored parameters 0 the owner,
// 1 the table name, which are its schema, object name and table name), a listing folder of the
// node kit under a table or an object table. Each trigger on the table, of whatever owner, is an
// ATreeOracleTrigger of the folder's schema with its owner as extra name, the table's name, its
// status and validity, named "<trigger> (<type> - <event>)" (type and event in lower case) when
// the folder's schema owns it and "<owner>.<trigger> (<TYPE> - <EVENT>)" otherwise. "Add object"
// opens the empty trigger form. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTrigger;

class ATreeOracleTableTriggerRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTableTriggerRoot)
public:
    enum : int
    {
        kElementType = 145,
    };
    // The list's columns (the view trigger folder's are the first six).
    enum : size_t
    {
        kOwner,
        kName,
        kType,
        kEvent,
        kStatus,
        kObjectStatus,
        kTable,
        kColumns,
    };

    // Owner and table name as stored parameters 0 and 1 when both are given; the table name is
    // also the folder's table name.
    explicit ATreeOracleTableTriggerRoot(const CString* pSchema = nullptr,
                                         const CString* pTableName = nullptr);

    // The kit's, then the table name from stored parameter 1.
    void InitializeClass(CStringArray* pParameters) override;
    // The trigger of the row, with the row's table name.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

    // The trigger node of a list row of a table's or a view's trigger folder of the schema: made
    // with (schema, owner, trigger name), named with TriggerLabel, with the row's status and
    // object status.
    static ATreeOracleTrigger* NewTrigger(const CString& schema, const std::vector<CString>& row,
                                          BOOL bLowerOwnTriggers);
    // "<trigger> (<type> - <event>)" for a trigger the schema owns (type and event in lower case
    // with bLowerOwnTriggers), "<owner>.<trigger> (<type> - <event>)" as fetched for any other.
    static CString TriggerLabel(const CString& schema, const std::vector<CString>& row,
                                BOOL bLowerOwnTriggers);
};
