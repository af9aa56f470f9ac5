// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleCollectionTypeDDL (see AOracleCollectionTypeDDL.h).
#include "DDLGenerator/AOracleCollectionTypeDDL.h"

#include "DDLGenerator/AOracleTableDDL.h"

namespace
{
// Builds the script of a collection type from one row of sys.all_coll_types. GetCreateScript
// writes the comment and the CREATE TYPE head first, then reads the row and appends the collection
// kind, the element type and its size. ScriptOf then puts the drop statement in front and the
// grants behind. The connection, owner and name are held by the base class, so Init here has just
// the order to set.
constexpr UINT IDS_DROP_COLLECTION_TYPE = 1159;
constexpr UINT IDS_CREATE_COLLECTION_TYPE = 1160;

// The select list of the collection query, in binding order.
enum CollectionColumn
{
    kCollType,
    kElemTypeOwner,
    kElemTypeName,
    kLength,
    kPrecision,
    kScale,
    kUpperBound,
    kElemTypeMod,
    // Sizes the buffers of the query. A column added to the SELECT needs its enumerator at the
    // same place above this one, or the values after it are read under the wrong names.
    kCollectionColumns
};
} // namespace

AOracleCollectionTypeDDL::AOracleCollectionTypeDDL(AConnection* pConnection, const CString& owner,
                                                   const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    // The base constructor has already stored the connection and the names. This Init ignores its
    // arguments, so the nulls do not clear them.
    AOracleCollectionTypeDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleCollectionTypeDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AOracleCollectionTypeDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    const CString lineEnd = GetLineEnd();
    CString text = CommentLine(IDS_CREATE_COLLECTION_TYPE, pConnection, pOwner, pName) +
                   GetCreateKeyword(pConnection, pOwner, pName) + "TYPE " +
                   GetQualifiedName(pConnection, pOwner, pName) + lineEnd + " AS ";
    CString statement;
    statement.Format(
        "SELECT coll_type, elem_type_owner, elem_type_name, length, precision, scale, upper_bound, "
        "elem_type_mod FROM   sys.all_coll_types WHERE  owner = '%s' AND    type_name = '%s' "
        "ORDER BY coll_type, type_name",
        Literal(*pOwner).GetString(), Literal(*pName).GetString());
    DictionaryQuery type(pConnection, statement, kCollectionColumns, 1);
    // The head is already in the text here, so both a failed query and a missing row return an
    // unfinished statement that has not gone through ScriptOf.
    if (!type.Execute() || !type.Fetch())
    {
        type.ShowError();
        return text;
    }
    type.Close();

    // Any kind other than "TABLE" is written as a VARRAY. An upper bound of 10 gives "VARRAY (10)
    // OF ", an empty one "VARRAY (1) OF ".
    if (type[kCollType] != "TABLE")
        text += "VARRAY " + (type[kUpperBound].IsEmpty() ? CString("(1)") : "(" + type[kUpperBound] + ")") +
                " OF ";
    else
        text += "TABLE OF ";
    // The modifier, such as REF, stands before the element type, so it has to be added before the
    // name.
    if (!type[kElemTypeMod].IsEmpty())
        text += type[kElemTypeMod] + " ";
    // A type of a schema (an object type) is a name, quoted where Oracle needs it; a built-in type
    // (no owner: VARCHAR2, TIMESTAMP(6) ...) is written as the dictionary names it.
    const CString& elementOwner = type[kElemTypeOwner];
    const CString& elementName = type[kElemTypeName];
    if (!elementOwner.IsEmpty())
        text += QuoteName(pConnection, elementOwner) + "." + QuoteName(pConnection, elementName);
    else
        text += elementName;
    AOracleTableDDL::ColumnType element;
    element.type = elementName;
    element.length = type[kLength];
    element.precision = type[kPrecision];
    element.scale = type[kScale];
    element.typeOwner = elementOwner;
    text += AOracleTableDDL::SizeSuffix(element) + lineEnd + "/" + lineEnd;
    return ScriptOf(text);
}

CString AOracleCollectionTypeDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return DropText(IDS_DROP_COLLECTION_TYPE, "DROP TYPE " + GetQualifiedName(pConnection, pOwner, pName),
                    pConnection, pOwner, pName);
}
