// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Rows — the labels the family's folders make of their rows and its listings
// of several statements.
#include "ADB2/ATreeDB2Rows.h"

#include "ADB2/ATreeDB2TableFolders.h"
#include "DBUtilities/ADB2Util.h"
#include "DBUtilities/AStatementRunner.h"

#include "core/StringTable.h"

// Turns catalogue rows into labels and child nodes. A key's listing goes through ExpandKey to
// ExpandTagged, which runs its statements in turn and puts a tag in front of each row;
// MakeKeyChildren reads that tag to tell a column from a reference. Tags, column counts and the
// size checks must therefore change together.
void ATreeDB2Rows::NameColumn(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() >= 5)
        child.SetName(ADB2Util().FormatColumnType(row[0], row[1], row[2], row[3], row[4]));
}

void ATreeDB2Rows::NameIndex(ATreeElement& child, const std::vector<CString>& row)
{
    // A shorter row leaves the child's name untouched; {APP, IX1} gives APP.IX1.
    if (row.size() >= 2)
        child.SetName(row[0] + "." + row[1]);
}

void ATreeDB2Rows::ExpandTagged(ATreeElement& node, std::initializer_list<TaggedStatement> statements)
{
    // Every statement is filled in before the first runs, as the listing's own.
    std::vector<std::pair<const char*, CString>> filled;
    for (const TaggedStatement& statement : statements)
        filled.emplace_back(statement.pszTag, node.CatalogueStatement(statement.pszFormat));
    // The lambda holds statements and filled by reference, so it must not run after this call has
    // returned.
    node.ExpandFromCatalogue(
        [&](AConnection*, const CString&, int, const ATreeElement::CatalogueCancelCheck& cancelRequested,
            const ATreeElement::CatalogueRowSink& sink, CString& error)
        {
            // Advances once per statement of the loop, which keeps filled in step with the list.
            size_t nStatement = 0;
            for (const TaggedStatement& statement : statements)
            {
                const char* pszTag = statement.pszTag;
                const int nRead = node.ReadCatalogue(
                    ATreeRead::List, filled[nStatement++].second, statement.nColumns, cancelRequested,
                    [&sink, pszTag](const ATreeElement::CatalogueRow& row)
                    {
                        // Shifts the fetched columns up by one: {ID} under kKeyColumn is handed on
                        // as {kKeyColumn, ID}.
                        ATreeElement::CatalogueRow tagged;
                        tagged.reserve(row.size() + 1);
                        tagged.emplace_back(pszTag);
                        tagged.insert(tagged.end(), row.begin(), row.end());
                        return sink(tagged);
                    },
                    error);
                if (nRead != ATreeElement::kReadDone)
                    return nRead;
            }
            return static_cast<int>(ATreeElement::kReadDone);
        });
}

void ATreeDB2Rows::ReadBlockByBlock(ATreeElement&, ATreeRead, AStatementRunner& runner)
{
    runner.SetReadAhead(FALSE);
}

void ATreeDB2Rows::ExpandKey(ATreeElement& node, const char* pszReferences)
{
    // With the tag in front, the widths 1 and 3 become the 2 and 4 entries MakeKeyChildren checks
    // for.
    ExpandTagged(node,
                 {{kKeyColumn, node.GetNodeRow()->expansion.pszList, 1}, {kKeyReference, pszReferences, 3}});
}

void ATreeDB2Rows::MakeKeyChildren(
    ATreeElement& key, const std::vector<CString>* pRow, UINT nLabel,
    const std::function<ATreeElement*(const std::vector<CString>& reference)>& newReference,
    std::vector<ATreeElement*>& children)
{
    if (pRow == nullptr || pRow->size() < 2)
        return;
    const std::vector<CString>& row = *pRow;
    if (row[0] == kKeyColumn)
    {
        const CString schema = key.GetSchema();
        ATreeElement* pColumn = new ATreeDB2TableColumn(&schema, &row[1]);
        pColumn->SetName(row[1]);
        children.push_back(pColumn);
        return;
    }
    if (row.size() < 4)
        return;
    // Drops the tag, so {kKeyReference, APP, ORDERS, PK1} reaches newReference as {APP, ORDERS,
    // PK1}. It must return a node, as the result is named without a null check.
    const std::vector<CString> reference(row.begin() + 1, row.end());
    ATreeElement* pReference = newReference(reference);
    CString label;
    // The loaded text must take three strings in the order schema, table, key; GetString passes
    // them as plain pointers through the variable arguments.
    label.Format(AfxLoadText(nLabel), reference[0].GetString(), reference[1].GetString(),
                 reference[2].GetString());
    pReference->SetName(label);
    children.push_back(pReference);
}
