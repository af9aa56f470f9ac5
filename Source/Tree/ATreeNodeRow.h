// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: ATreeNodeRow, the node kit's row. Every node class that is built on the
// kit holds one constant row (in its source file, beside its registrar) and hands it to
// ATreeElement::InitializeNode in its constructors (the constructor TARVIK_TREE_NODE_DEFINE
// writes, ATreeNodeClass.h); ATreeElement then does, from the row's shape and the family's
// descriptor (ATreeFamily.h), what the class does like every other class of its pattern: it
// expands, counts, refreshes, focuses and opens its menu. A class that truly deviates in one of
// those names a hook of its row (Hooks); its other deviations are overrides of the kit's hooks
// (PrepareRoot, MakeCatalogueChildren, RowValue ...). The rows of one family form its table. UI
// thread only (the rows are constant).
//
// The row's shape decides the expansion and the count: a listing folder (Expansion: one child
// per row of its catalogue SELECT), fixed folders (Folders), children the class makes (an expand
// hook, or bHasChildren), or a leaf (none of these, IsLeaf: no children of its own).
//
// A row is the block of a node class, in this order (one aggregate, written with the field names):
//   1. the class: its registry name (the name the project file writes), element type, mask of
//      multi-select commands, whether it is a folder node, and which stored parameters are its
//      schema and its object name;
//   2. label and images: the label's string id (0 for the name the creator gave the node) with
//      the stored parameters that fill its "%s" and how they are shown, and the icon and image
//      handed to ATreeElement::Create;
//   3. stored parameters: how many, how many leading ones a constructor needs before it keeps
//      any, which one is a secret (a password the project writer protects), which one is kept
//      as a number, and which constructor argument is which;
//   4. connection roots only (Root): the unconnected and reconnected images, whether a second
//      root of the same label is numbered " - n", which parameter each of the five connection
//      texts is, the login dialog and the connect with the stored parameters;
//   5. folders that list (Expansion): the catalogue SELECT and its count SELECT, the node's
//      parameters that fill their placeholders, and one child of class X per row with these
//      parameters from these columns; nodes with fixed children (Folders): the classes made,
//      in order, when the node expands; a node with children made later (bHasChildren) only
//      announces them with its placeholder; what a node no statement counts answers for its
//      children (children, where the family's answer does not fit);
//   6. menu and focus (Commands): the entries after the family's context menu and a separator,
//      and the main-frame commands enabled when the node gets the focus;
//   7. New (NewObject): the object form "Add object" opens in create mode on the node;
//   8. extract-all (Extract): the SELECT whose rows each give one DDL generator of a class;
//      an object node (Object): its drop statement and message and its DDL generator, its form
//      that of New for Alter and a double click as well;
//   9. other: whether a double click expands the node (the preference ExpandOnDoubleClick);
//  10. hooks: the node's own expansion, count, refresh, menu entries or focus step, each named
//      after what it does (ExpandIndexColumns), for the few classes that truly differ.
// Everything else of a block is a deviation its class overrides.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <initializer_list>
#include <vector>

class AConnection;
class ADDLGenerator;
class ALoginDlg;
class AStatementRunner;
class ATreeElement;
enum class ATreeRead : unsigned char;

// A short constant list of small numbers in a row: which parameters, which columns.
class ATreeRowList
{
public:
    static constexpr int kMax = 16;
    constexpr ATreeRowList() = default;
    constexpr ATreeRowList(std::initializer_list<int> values)
    {
        for (int nValue : values)
            if (m_nCount < kMax)
                m_anValues[m_nCount++] = nValue;
    }
    constexpr int GetCount() const { return m_nCount; }
    constexpr int operator[](int nIndex) const { return m_anValues[nIndex]; }

private:
    int m_anValues[kMax] = {};
    int m_nCount = 0;
};

// How a value of the node is written into a catalogue statement.
using ATreeFillFunction = CString (*)(AConnection* pConnection, const CString& value);

struct ATreeNodeRow
{
    // A connection root's part of the row.
    struct Root
    {
        int nUnconnectedIconId = 0; // shown while a project keeps a root that could not connect
        int nUnconnectedImage = 0;
        int nReconnectedImage = 0;  // the item's image after "Try to reconnect"
        BOOL bNumberedLabel = TRUE; // " - n+1" when n items of the work bar carry the label
        // The stored parameter each of the connection texts 1 to 5 is (ATreeElement::SetConnection),
        // kKeep for a text the root leaves as it is.
        int anConnectionTexts[5] = {kKeep, kKeep, kKeep, kKeep, kKeep};
        ALoginDlg* (*pfnNewLogin)() = nullptr; // the kind's login dialog, made for one login
        // A new connection of the kind, connected with the root's stored parameters (which the
        // connect may change), or null. On failure, with bShowError the kind has shown its own
        // report (its box); otherwise strOutput is the output bar's line (empty for none).
        AConnection* (*pfnConnect)(ATreeElement& root, BOOL bShowError, CString& strOutput) = nullptr;
        BOOL bTraced = FALSE;          // writes the "<class>::Create -> ..." trace lines
        BOOL bUpdateMainTitle = FALSE; // the main title is written again after the insert
    };

    // One text of a label: a stored parameter, changed as the flags say.
    struct LabelPart
    {
        int nParameter = kNone;
        UINT nFlags = 0;
        // Shown for an empty parameter: the string nDefaultId, or pszDefault.
        UINT nDefaultId = 0;
        const char* pszDefault = nullptr;
        // Written before the text: pszPrefix as it is, or the string nPrefixWordId and a blank.
        const char* pszPrefix = nullptr;
        UINT nPrefixWordId = 0;
    };
    enum : UINT
    {
        kUpperCase = 1,      // the text in upper case
        kFileName = 2,       // only the part after the last "/" or "\\"
        kDefaultChanged = 4, // the default is changed as the parameter would be
        kEmptyWhenNone = 8,  // an empty parameter shows nothing, not even the prefix
    };

    // A listing folder's part of the row.
    struct Expansion
    {
        // The catalogue SELECT: a format whose %s are filled, in order, with the node's stored
        // parameters named in fill, each written by pfnFill (null: a text literal's inside, single
        // quotes doubled).
        const char* pszList = nullptr;
        // Its count SELECT (the same fills): its first value is the count. Null: the folder is not
        // counted by a statement, unless bCountListRows counts the rows of the list instead.
        const char* pszCount = nullptr;
        BOOL bCountListRows = FALSE;
        // Counted whenever the folder has a connection (-1 without): also with CheckChild off,
        // while a project is read and while a tree filter is in force.
        BOOL bAlwaysCounted = FALSE;
        ATreeRowList fill;
        ATreeFillFunction pfnFill = nullptr;
        int nColumns = 1; // the columns the list reads
        // One child of this class (its registry name) per row, with these stored parameters:
        // Column(n) a column of the row, Own(n) a stored parameter of the folder.
        const char* pszChildClass = nullptr;
        ATreeRowList childParameters;
        int nNameColumn = 0; // the column the child is named with (its label)
        // What a child takes of its row besides its stored parameters (a value its class keeps
        // but does not store), after it is named and before it is inserted; null for nothing.
        void (*pfnChildTakesRow)(ATreeElement& child, const std::vector<CString>& row) = nullptr;
        // The child's name (its label) made of its row, in place of the name column; null for
        // the name column.
        CString (*pfnChildName)(const std::vector<CString>& row) = nullptr;
        // The children are made when first asked for: the rows after the first show as their
        // items alone (named, pictured and given a placeholder as the first row's child) until
        // then. For folders of many rows whose children are all alike.
        BOOL bChildrenOnDemand = FALSE;
        // The cursor shows the server's text of a failed listing (its own box), beside the
        // family's rule (ATreeFamily::Reading::bShowErrors).
        BOOL bShowErrors = FALSE;
        // Its children make no call on the connection while they go in, so the listing reads
        // ahead (AStatementRunner::SetReadAhead) beside a family that does not: the worker fetches
        // the next block while the nodes of the one before are made. The blocks are whole from
        // the first, so that a cancel keeps the nodes of every block handed over before it.
        BOOL bReadAhead = FALSE;
    };

    // The classes made, in order, when a node with fixed children expands (a connection root's
    // server-level folders), each with these stored parameters (Own(n): the node's own).
    static constexpr int kMaxFolders = 24;
    struct Folders
    {
        const char* apszClasses[kMaxFolders] = {}; // registry names; the first null ends the list
        ATreeRowList parameters;
        // Each folder takes of the parameters only as many as its own row stores (nParameters),
        // so that folders with and without parameters stand in one list; FALSE: all of them.
        BOOL bUpToOwnCount = FALSE;
        // The folders are made while a project is read as well (its reader then restores no
        // others).
        BOOL bWhileLoading = FALSE;
        // Whether the node makes the folder of this class (null: it makes every one).
        BOOL (*pfnMakes)(ATreeElement& node, const char* pszClass) = nullptr;
        // Each class's own parameters, in the order of apszClasses, for folders whose parameters
        // stand in different places (null: parameters for every class).
        const ATreeRowList* pClassParameters = nullptr;
    };

    // What ATreeElement::checkChild answers for a node that no statement counts (a leaf, fixed
    // folders, children it makes, a listing without count): nCounting while nodes report their
    // children (the preference CheckChild "1", no project being read, no tree filter in force for
    // the node), nNotCounting otherwise; 0 none, 1 some (a button, no count), -1 unknown (a
    // button). kUnset: as the family's descriptor answers for the shape.
    static constexpr signed char kUnset = -128;
    struct Announce
    {
        signed char nCounting = kUnset;
        signed char nNotCounting = kUnset;
        constexpr bool IsSet() const { return nCounting != kUnset; }
    };

    // The node's own code for one of the operations the kit does from the row, for a class whose
    // node truly differs there; null: the kit's (and the family's). Each is a function of the
    // node's class named after what it does (ExpandIndexColumns, ReadOwnerThenExpand ...).
    struct Hooks
    {
        // In place of the expansion of the row's shape (ATreeElement::OnExpanding), for a node
        // whose children take more than one read or a look-up first; it may call the kit's pieces
        // (ExpandOnce, ExpandFromCatalogue, ExpandFolders, ReadCatalogue).
        void (*pfnExpand)(ATreeElement& node) = nullptr;
        // In place of the count (ATreeElement::checkChild): the number of children to announce.
        int (*pfnCount)(ATreeElement& node) = nullptr;
        // In place of the refresh (ATreeElement::RefreshNode); it may call RefreshAsFamily.
        void (*pfnRefresh)(ATreeElement& node) = nullptr;
        // After the row's menu entries (ATreeElement::OnRClick): entries of its own.
        void (*pfnMenu)(ATreeElement& node) = nullptr;
        // Before the row's focus commands (ATreeElement::OnSetFocus), after the family's: a step of
        // its own; FALSE leaves the row's commands disabled.
        BOOL (*pfnFocus)(ATreeElement& node) = nullptr;
        // The row's worker steps of a read of the kit's reader (ATreeElement::ReadCatalogue), set
        // on its runner after the family's (ATreeFamily::Reading::pfnPrepare) and as that says:
        // a look-up per row of the class's listing, a statement of its own written anew.
        void (*pfnPrepareRead)(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner) = nullptr;
    };

    // One entry of the node's context menu (after the family's entries and a separator).
    struct MenuItem
    {
        UINT nCommand = 0; // 0 ends the list
        UINT nCaption = 0; // the caption's string in place of the command's own; 0 keeps that
        UINT nFlags = 0;
    };
    enum : UINT
    {
        kNeedsConnection = 1, // grayed while the active node has no connection
        kOnlyUnconnected = 2, // only while the node itself holds no connection
        kNeedsAccess = 4,     // grayed while the row's access test fails
        kOnlyConnected = 8,   // only while the node itself holds a connection
    };
    static constexpr int kMaxMenuItems = 10;
    // The node's commands.
    struct Commands
    {
        MenuItem menu[kMaxMenuItems];
        // Main-frame commands enabled on focus (after the family's): always, set to whether the
        // node (the one becoming the selected node) has a connection, and only while it has none.
        ATreeRowList focus;
        ATreeRowList focusConnected;
        ATreeRowList focusUnconnected;
        // Whether the login may read what the node's commands need (one statement on the node's
        // connection, run on every right click and focus change); the entries marked
        // kNeedsAccess are grayed and the commands of focusAccess stay disabled while it fails.
        BOOL (*pfnAccess)(ATreeElement& node) = nullptr;
        ATreeRowList focusAccess;
        // A right click on the node does nothing at all: no entries, not even the common ones.
        BOOL bNoMenu = FALSE;
    };

    // What "Add object" opens: the application's document template of the kind's property form,
    // in create mode on this node (the form element, not kept past File New); 0 for none.
    struct NewObject
    {
        int nFormTemplate = 0;
        // The syntax the next editor view takes over (2: Oracle SQL), set before the form opens;
        // -1 leaves it.
        int nNewViewSyntax = -1;
    };

    // Extract-all: the SELECT (filled as the list's) and one generator per row, made with the
    // node's connection, its schema (or the row's column nOwnerColumn) and the row's column
    // nNameColumn.
    struct Extract
    {
        const char* pszList = nullptr;
        int nOwnerColumn = kNone;
        int nNameColumn = 0;
        ADDLGenerator* (*pfnNewGenerator)(AConnection* pConnection, const CString& owner,
                                          const CString& name) = nullptr;
    };

    // An object node's part of the row (the node of one object of the server: neither a folder
    // nor a connection root). Its form is the one of NewObject: Add object opens it in create
    // mode, Alter object and a double click (while it does not expand the node) in alter mode,
    // each on the node. The family's node base does the rest.
    struct Object
    {
        BOOL bObject = FALSE; // the row is an object node's
        // Drop: the statement "<prefix><schema>.<name>" (each name quoted as the connection's
        // identifiers need) and the success message, whose two "%s" take schema and name as they
        // are stored; no prefix: the object has no drop of its own.
        const char* pszDropPrefix = nullptr;
        UINT nDropMessage = 0;
        // The object belongs to no schema (a user, a tablespace ...): the drop is "<prefix><name>",
        // the name alone quoted as the connection needs it, and the message's one "%s" takes the
        // name as stored.
        BOOL bNameOnly = FALSE;
        // Extract: one generator with the node's connection, schema and object name.
        ADDLGenerator* (*pfnNewGenerator)(AConnection* pConnection, const CString& owner,
                                          const CString& name) = nullptr;
    };

    static constexpr int kKeep = -1;
    static constexpr int kNone = -1;
    // Where a parameter a node hands a child comes from: Column(n) a column of the catalogue row,
    // Own(n) a stored parameter of the node, Value(n) a value of the node beside its stored
    // parameters (ATreeElement::RowValue: a root's connection text, a number it looked up).
    static constexpr int Column(int nColumn) { return nColumn; }
    static constexpr int Own(int nParameter) { return -2 - nParameter; }
    static constexpr int Value(int nValue) { return kFirstValue - nValue; }
    static constexpr bool IsOwn(int nSource) { return nSource <= -2 && nSource > kFirstValue; }
    static constexpr int OwnParameter(int nSource) { return -2 - nSource; }
    static constexpr bool IsValue(int nSource) { return nSource <= kFirstValue; }
    static constexpr int ValueIndex(int nSource) { return kFirstValue - nSource; }
    static constexpr int kFirstValue = -100;

    // The two shapes the families' rows start from; a family's rows file adds what is its own.
    // A folder labelled with string nLabel that lists its children as the expansion says, expanded
    // on a double-click: nParameters stored parameters, all required, the first its schema.
    static constexpr ATreeNodeRow ListingFolder(const char* pszClassName, int nElementType, UINT nLabel,
                                                int nIconId, int nImage, int nParameters,
                                                const Expansion& expansion)
    {
        ATreeNodeRow row{};
        row.pszClassName = pszClassName;
        row.nElementType = nElementType;
        row.bFolder = TRUE;
        row.nSchemaParameter = nParameters > 0 ? 0 : kNone;
        row.nLabel = nLabel;
        row.nIconId = nIconId;
        row.nImage = nImage;
        row.nParameters = row.nRequiredParameters = nParameters;
        row.expansion = expansion;
        row.bExpandOnDoubleClick = TRUE;
        return row;
    }
    // A node of one object, expanded on a double-click: nParameters stored parameters, all
    // required, 0 its schema and, with two or more, 1 its name.
    static constexpr ATreeNodeRow ObjectNode(const char* pszClassName, int nElementType, int nIconId,
                                             int nImage, int nParameters = 2)
    {
        ATreeNodeRow row{};
        row.pszClassName = pszClassName;
        row.nElementType = nElementType;
        row.nSchemaParameter = 0;
        row.nObjectNameParameter = nParameters >= 2 ? 1 : kNone;
        row.nIconId = nIconId;
        row.nImage = nImage;
        row.nParameters = row.nRequiredParameters = nParameters;
        row.bExpandOnDoubleClick = TRUE;
        return row;
    }

    // 1. The class.
    const char* pszClassName = "";
    int nElementType = 0;
    int nMultiSelectCommands = 0;
    BOOL bFolder = FALSE;             // ATreeElement::SetRootElement: names and the valid rule never hide it
    int nSchemaParameter = kNone;     // the stored parameter InitializeClass makes the schema
    int nObjectNameParameter = kNone; // ... and the object name
    // 2. Label and images: the label's string, its "%s" filled in order with the parts (a root's
    // label from its stored parameters).
    UINT nLabel = 0;
    LabelPart labelParts[4];
    int nIconId = 0;
    int nImage = 0;
    // A system object's icon and image, taken in place of the two above when pfnIsSystem says
    // the node is one (from its stored parameters); null: every node of the class is alike.
    int nSystemIconId = 0;
    int nSystemImage = 0;
    BOOL (*pfnIsSystem)(ATreeElement& node) = nullptr;
    // The image the node's state shows (a status text it keeps, its valid flag), set on its item
    // whenever its valid image is (ATreeElement::SetValidImage, also on insert); null: the image
    // above stays.
    int (*pfnStateImage)(ATreeElement& node) = nullptr;
    // 3. Stored parameters.
    int nParameters = 0;
    int nRequiredParameters = 0; // a constructor keeps its values only when these are all given
    int nSecretParameter = kNone;
    // The stored parameter that is a number (an owner id): kept only as the family's number rule
    // allows (ATreeFamily::eNumberRule), so that only a number goes into a statement.
    int nNumberParameter = kNone;
    // The stored parameter each argument of the class's constructor is, in the constructor's
    // order (empty: in the order of the stored parameters).
    ATreeRowList arguments;
    // 4. A connection root (one with a login dialog).
    Root root;
    // 5. Children: a listing folder (one with a catalogue SELECT), fixed folders, or children
    // that the class makes (announced by the placeholder, not counted).
    Expansion expansion;
    Folders folders;
    BOOL bHasChildren = FALSE;
    Announce children;
    // 6.-8. Menu and focus, New, extract-all; an object node's drop and extract.
    Commands commands;
    NewObject newObject;
    Extract extract;
    Object object;
    // 9. A double click expands the node when the preference ExpandOnDoubleClick is "1" (outside
    // project reading); otherwise it is the base's.
    BOOL bExpandOnDoubleClick = FALSE;
    // 10. Hooks.
    Hooks hooks;

    BOOL IsConnectionRoot() const { return root.pfnNewLogin != nullptr; }
    // No children of its own: neither a listing, nor fixed folders, nor children announced or
    // made by an expand hook (a connection root has its folders).
    BOOL IsLeaf() const
    {
        return !IsListingFolder() && !HasFolders() && !bHasChildren && hooks.pfnExpand == nullptr;
    }
    BOOL IsListingFolder() const { return expansion.pszList != nullptr; }
    BOOL HasFolders() const { return folders.apszClasses[0] != nullptr; }
    BOOL IsObjectNode() const { return object.bObject; }
    // The row's login factory of a root whose login dialog class is TLogin.
    template <class TLogin> static ALoginDlg* NewLogin() { return new TLogin(nullptr); }
    // The row's generator factory of extract-all for the generator class TGenerator.
    template <class TGenerator>
    static ADDLGenerator* NewGenerator(AConnection* pConnection, const CString& owner, const CString& name)
    {
        return new TGenerator(pConnection, owner, name);
    }
};
