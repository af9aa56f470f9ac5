// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCollectionSql, the statements of the collection type form
// built from plain values, without a window or a server: the form's catalogue SELECT, the SELECT of
// a schema's object types and CREATE OR REPLACE TYPE of a VARRAY or a nested table, with the rules
// of which built-in types take a length and a scale. AOracleCollectionDlg reads its controls into
// Values and hands them here; the tests call it directly. The script of an existing collection
// type for Extract is DDLGenerator/AOracleCollectionTypeDDL.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class AConnection;

class AOracleCollectionSql
{
public:
    // The form's SELECT; owner and type name fill the two "%s".
    static constexpr const char* kSelect =
        "SELECT owner,        DECODE(coll_type, 'TABLE', type_name, 'NESTED TABLE', type_name, ''),        "
        "DECODE(coll_type, 'VARYING ARRAY', type_name, ''),        elem_type_mod,        "
        "DECODE(elem_type_owner, '', '<SCALAR_TYPE>', elem_type_owner),        elem_type_name,        "
        "upper_bound,        length,        scale FROM   sys.all_coll_types WHERE  owner     = '%s' AND    "
        "type_name = '%s'";
    // The object types of an owner (the "%s") that are no collection's element type.
    static constexpr const char* kObjectTypeSelect =
        "SELECT object_name FROM   sys.all_objects o WHERE  owner = '%s' AND    object_type = 'TYPE' AND    "
        "NOT EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE elem_type_owner = o.owner AND type_name = "
        "o.object_name )";
    // The data type schema's entry for the built-in types.
    static constexpr const char* kScalarMarker = "<SCALAR_TYPE>";

    // What the controls hold (the combo boxes' selected or typed texts).
    struct Values
    {
        CString schema, varray, nestedTable, size, typeSchema, datatype, length, scale;
        BOOL ref = FALSE;
    };
    // The form's SELECT for owner and type name (both upper-cased, apostrophes doubled).
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // The object types of the owner (as given, apostrophes doubled).
    static CString BuildObjectTypeSelect(const CString& owner);
    // CREATE OR REPLACE TYPE: a VARRAY when its name is given, else a nested table; separator
    // stands before the element type (one blank, or a line end and two tabs).
    static CString BuildCreateSQL(AConnection* pConnection, const Values& values, const CString& separator);
    // Whether a combo box's text names nothing: empty or "<none>".
    static BOOL IsNoneOrEmpty(const CString& value);
    // Whether a built-in type takes a length, and a scale.
    static BOOL TakesLength(const CString& type);
    static BOOL TakesScale(const CString& type);
};
