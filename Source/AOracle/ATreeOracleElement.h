// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: the Oracle tree's family. Its descriptor (kOracleFamily) puts Refresh (32848)
// and the Oracle server commands into every node's context menu (DBA ToolBox, Databasemonitor,
// Instancemanager, Lockmanager, Sessionmanager, Database Size, Explainplan, each grayed without a
// connection) and enables them on focus (Refresh always, the others with a connection, Debugger
// and Profiler on an object node); an object node answers for its children without a statement
// (none for a leaf, some otherwise, -1 while nodes do not report them), a leaf object node drops
// its placeholder while its connection is free and keeps its siblings sorted; after a refresh a
// node is recounted and a folder expands once more. ATreeOracleElement is the family's base, which
// hands the kit the descriptor and keeps what is Oracle's beside the rows: the object node's DROP
// with its report in the output bar, the reads a class makes itself (ExpandRows, CountRows), the
// hooks several rows name (ExpandLeafUnsorted, ExpandEmptyFolder, ReadValidityOfEachRow), stored
// code (ATreeOracleElementStoredUnits.cpp) and the dependency folders
// (ATreeOracleElementDependencies.cpp). No data of its own, no runtime class. User-interface
// thread only.
#pragma once

#include "Tree/ATreeNodeClass.h"

#include <functional>
#include <vector>

class AOracleProcWizard4;
class AStatementRunner;
class WizardDlg;

extern const ATreeFamily kOracleFamily;

class ATreeOracleElement : public ATreeElement
{
public:
    ATreeOracleElement() : ATreeElement(kOracleFamily) {}
    ~ATreeOracleElement() override = default;

    // An object node with a drop of its own: its DropStatement runs on the node's connection (an
    // Escape breaks it off); the output bar gets the server's text (FALSE) or the success message
    // with the names as stored (TRUE).
    // Then, whatever the result, the base's drop (the project marked modified) and the parent
    // folder recounted. Other nodes: TRUE after the same two steps.
    BOOL OnDropObject() override;

    // The kit's pfnChildTakesRow of the folders whose column 1 is the object's status: the child is
    // valid exactly when it reads "VALID".
    static void TakeValidStatus(ATreeElement& child, const std::vector<CString>& row);
    // The kit's pfnIsSystem of the rows whose second picture pair is the invalid object's: the
    // node's valid flag is FALSE.
    static BOOL IsMarkedInvalid(ATreeElement& node);

    // Column nColumn of a catalogue row, or "" for a row without it.
    static CString CatalogueValue(const CatalogueRow& row, size_t nColumn)
    {
        return nColumn < row.size() ? row[nColumn] : CString();
    }
    // TRUE for a text of one or more decimal digits and nothing else (an object id, a method
    // number): only such a text is written into a statement unquoted.
    static BOOL IsDigits(const CString& text);

    // ---- For the rows' hooks ----
    // A read step of a row (ATreeNodeRow::Hooks::pfnPrepareRead) for the listing (eRead List; other
    // reads get none): fnStep on each fetched row, on the worker while the list is open on the same
    // connection, after the steps set before it.
    static void AddListingRowStep(ATreeRead eRead, AStatementRunner& runner,
                                  std::function<void(std::vector<CString>& row)> fnStep);
    // What a leaf's expansion does first: with a connection on the selected node that is not
    // busy, the placeholder goes and the node's item is selected. FALSE when nothing was done.
    static BOOL DropPlaceholderWhileFree(ATreeElement& node);
    // The expand hook of an object leaf that sorts nothing (a cluster): DropPlaceholderWhileFree.
    static void ExpandLeafUnsorted(ATreeElement& node);
    // The expand hook of a folder that lists nothing (snapshots, an object table's columns):
    // DropPlaceholderWhileFree, then its own (absent) children sorted as the filter asks; the
    // folder is never marked loaded.
    static void ExpandEmptyFolder(ATreeElement& node);

protected:
    // The object node's DROP: "<prefix><schema>.<name>" with both names quoted as Oracle needs
    // them ("<prefix><name>" for a row whose object belongs to no schema); empty for a node
    // without a drop of its own.
    virtual CString DropStatement();
    // The success message of the drop: the row's message with schema and name as stored (the
    // name alone for an object of no schema).
    virtual CString DropMessage();
    // "<schema>.<name>", each name quoted as Oracle needs it.
    CString QuotedName();
    // Online (bOnline) or offline of a tablespace or a rollback segment: the statement, whose
    // "%s" takes the object name quoted as Oracle needs it, run on the node's connection (an
    // Escape breaks it off); the valid flag set to bOnline whatever the end (SetValidImage); the
    // output bar gets "Object <name> has been set to online" (1261) or "... offline" (838), or on
    // failure "Object <name> could not be set to online. An Error has happend." (837, 839 for
    // offline) and the server's text as a second line. Nothing is committed.
    void SetOnlineReported(const char* pszStatement, BOOL bOnline);
    // "<prefix><schema>.<name>" (QuotedName) run and reported as RunReported does, the message
    // string nMessage taking the name as the statement carries it: a truncate of the object.
    void RunTruncate(const char* pszPrefix, UINT nMessage);
    // The work of a SetValidImage that shows the state: the item's image and selected image set to
    // nImage (once the node has its item), the flag stored, the valid state marked known.
    void ShowValidImage(int nImage, BOOL bValid);
    // Runs the statement on the node's connection (an Escape breaks it off) and writes the output
    // bar: the message when it ran, the server's text when it failed (the bar brought into view).
    // With bCommit the connection's Commit follows on the same worker once the statement is
    // closed, whatever its end (a failing commit is reported by the connection). Without
    // bShowMessage the message is written without bringing the bar into view. TRUE when it ran.
    BOOL RunReported(const CString& statement, const CString& message, BOOL bCommit = FALSE,
                     BOOL bShowMessage = TRUE);
    // OnDropObject's work: the DropStatement run and reported (RunReported, the success message
    // brought into view only with bShowMessage), the base's drop and the parent recounted.
    BOOL DropReported(BOOL bShowMessage);
    // A node's own listing (ExpandOnce): the statement's rows, nColumns each, through the kit's
    // reader (ReadCatalogue, a listing: the row's expansion.bShowErrors shows a failure in the
    // cursor's error box) with the expansion's cancel check; per row makeChild's node (null for none)
    // inserted under the active node and registered, in row order. A confirmed cancel keeps what was made
    // (MarkExpandCanceled); a failed read removes it and leaves the server's text in the
    // placeholder, the node not loaded (FailExpansion).
    void ExpandRows(const CString& statement, int nColumns,
                    const std::function<ATreeElement*(const CatalogueRow& row)>& makeChild);
    // The expansion of a node whose one child is a type (ExpandOnce): an ATreeOracleType of the
    // owner and name, labelled as given, inserted and registered. No statement runs here.
    void ExpandIntoType(const CString& owner, const CString& name, const CString& label);
    // A node's own count for checkChild: -1 when nodes do not report their children or a filter is
    // in force, and when the count statement fails or is broken off; else its first value.
    int CountRows(const CString& statement);

    // ---- Stored code (ATreeOracleElementStoredUnits.cpp) ----
    // "Add object" of a stored unit: the stored-unit dialog (336) with the unit kind preselected;
    // on OK the node keeps the dialog's text as its source text, becomes the form element (not
    // kept), the next editor view colours Oracle SQL, create mode, an empty next document name,
    // and the stored-unit editor of nEditorTemplate opens on that text. Any other end: nothing.
    void NewStoredUnit(int nUnitKind, int nEditorTemplate);
    // Alter of a stored unit: reads the unit's source into the node's source text (the source
    // statement on a worker; once it has executed, the line count on a second cursor of the same
    // connection) and opens the stored-unit editor of nEditorTemplate on it. Each line ends with
    // the EndOfLine preference's line end; the first one names the unit with its owner
    // (AOracleUtil::InsertOwner). A status-bar progress from 0 to the line count moves per block
    // of lines, only when no other operation shows one. The statements are formats of the
    // node's schema and object name (single quotes doubled). A failed source statement opens
    // nothing (its text goes to the trace); a unit without lines gets the editor's "Unable to
    // retrieve source" box and no window.
    void LoadStoredUnit(const char* pszSourceQuery, const char* pszCountQuery, int nEditorTemplate);
    // Execute of a standalone procedure or function: the call wizard titled strTitle (the value
    // page first when the unit has a named IN argument, then the parameters and the editor
    // options; captions the five texts of the three- and the two-step wizard), and on End the
    // application's watchdog switch set as the editor page left it, then the test block of
    // nUnitKind (AOracleGenerateStub), opened in an SQL editor on "Yes, open in SQL Editor", else
    // the message that direct running is not there.
    void RunCallWizard(const CString& strTitle, const CString (&captions)[5], int nUnitKind);
    // Execute of a package or package body (the package of the node's schema and object name):
    // the package wizard (PackageWizardDlg) titled with string 303, its entry-point page first,
    // then as RunCallWizard, the value page only when a member of the package has a named IN
    // argument; the captions are the seven strings from nFirstCaption on (the four steps with
    // the value page, then the three without). On End the test block of nUnitKind in package
    // mode, for the member chosen on the entry-point page.
    void RunPackageWizard(UINT nFirstCaption, int nUnitKind);

    // ---- Packages (ATreeOracleElementStoredUnits.cpp) ----
    // A package's header side (the package node and the "Spec" node below its body),
    // one row of its member list (owner, object_name, position, overload) at a time, then with
    // pRow null its folders. A row gives the member: a function for position "0" (the row of its
    // result), else a procedure, with the row's owner, name and overload, the node's object name
    // as its package, labelled "<name> - <overload>" or, without overload, "<name>". After the
    // rows the grants made on the package and the folders of what it depends on and of what
    // depends on it, both of the object type "PACKAGE".
    void MakePackageChildren(const CatalogueRow* pRow, std::vector<ATreeElement*>& children);
    // The expansion pattern (ExpandOnce) with the children make gives, in that order; no
    // statement runs.
    void ExpandInto(const std::function<void(std::vector<ATreeElement*>& children)>& make);

    // ---- Dependency folders (ATreeOracleElementDependencies.cpp) ----
    // The node of one row of a dependency folder, by the object type text of the row, compared
    // exactly: "TABLE", "TRIGGER" (the owner also as its second name), "VIEW", "PACKAGE",
    // "PACKAGE BODY", "PROCEDURE", "FUNCTION", "SEQUENCE", "SYNONYM", "TYPE", "TYPE BODY" (only
    // with bTypeBody), "INDEX", "CLUSTER"; labelled "<owner>.<name>". Null for any other type.
    // pValid: the object's validity when it is known (a trigger then takes it as its valid
    // text, a type body as its flag); pbValidPicture: whether the kind shows its validity in
    // its picture (SetValidImage).
    static ATreeElement* NewDependencyNode(const CString& type, const CString& owner, const CString& name,
                                           BOOL bTypeBody, const BOOL* pValid, BOOL* pbValidPicture);
    // The listing of a dependency folder (ExpandOnce). fnStatement gives the list statement, whose
    // rows are owner, name and object type; FALSE: there is nothing to list (no statement runs,
    // the folder is loaded and stays empty). "Dependent On" (bDependents FALSE): per row the node
    // of its type (no "TYPE BODY"), or for any other type a placeholder "<type> = <owner>.<name>".
    // "Dependent Objects" (bDependents TRUE): per row its validity is read first, on the same
    // worker while the list stays open (the row's read steps, ReadValidityOfEachRow); then the node of its
    // type ("TYPE BODY" too), which for a kind with a valid picture shows the validity once it is inserted
    // and before it is registered; for any other type a placeholder without text. A confirmed cancel and a
    // failure end as ExpandRows does.
    void ExpandDependencies(const std::function<BOOL(CString& statement)>& fnStatement, BOOL bDependents);

public:
    // The read steps of the "Dependent Objects" folder's listing: on the worker, while the list
    // stays open, each row gets the validity of its object as a fourth column ("1" valid, "0"
    // not; AOracleUtil::IsObjectValid of the row's owner, name and type).
    static void ReadValidityOfEachRow(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);

private:
    // The call wizard's steps and its end, for RunCallWizard and RunPackageWizard: with
    // pEntryPoint that page first and the package asked for IN arguments; pCaptions the captions
    // with the value page, then those without it.
    void RunWizard(WizardDlg& wizard, const CString& strTitle, const CString* pCaptions, int nUnitKind,
                   AOracleProcWizard4* pEntryPoint);
};
