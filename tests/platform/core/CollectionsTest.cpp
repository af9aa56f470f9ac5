// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests across the collections: runtime classes of the named collections, the typed pointer
// collections, that collections of pointers never delete their objects, and the exceptions.
#include "CollectionTestSupport.h"

#include "core/Collections.h"
#include "core/CResourceException.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <utility>

using namespace collections_test;

namespace
{
// Counts its destructions, so that a collection deleting what it holds shows up.
class ANode : public CObject
{
public:
    // The default argument lets plain arrays such as ANode nodes[4] be built; explicit keeps an
    // int from turning into a node by itself.
    explicit ANode(int n = 0) : value(n) {}
    ~ANode() override { ++destroyed; }
    int value;
    // Shared by all tests of the program and never reset here, so a test that reads it must first
    // set it to 0.
    static inline int destroyed = 0;
};

// Shares only the CObject base with ANode, so its pointer converts to CObject* but not to ANode*,
// which is what the compile-time checks below rely on.
class AOther : public CObject
{
};

// A class whose CObject part does not sit at its start.
struct AMixin
{
    virtual ~AMixin() = default;
    int padding = 0;
};
// The order of the bases matters: with AMixin first, the ANode part, and the CObject inside it,
// starts at a later address than the object itself.
class AMixedNode : public AMixin, public ANode
{
};

typedef CTypedPtrList<CObList, ANode*> ANodeList;

// A requires expression turns a call that does not compile into false instead of a build error, so
// a rejected element type can be asserted with a plain negation.
template <class LIST, class ITEM>
concept CanAddTail = requires(LIST& l, ITEM item)
{
    l.AddTail(item);
};
template <class ARRAY, class ITEM>
concept CanAdd = requires(ARRAY& a, ITEM item)
{
    a.Add(item);
};
} // namespace

// Only the list's own element type goes in; what comes out needs no cast.
static_assert(CanAddTail<ANodeList, ANode*>);
static_assert(!CanAddTail<ANodeList, AOther*>);
// The base CObList stores CObject*, so this would compile if the AddTail of the base were still
// reachable through the typed list.
static_assert(!CanAddTail<ANodeList, CObject*>);
// Any object pointer converts to void* implicitly, so over a CPtrList only the typed signature
// keeps an int* out.
static_assert(!CanAddTail<CTypedPtrList<CPtrList, ANode*>, int*>);
static_assert(!CanAdd<CTypedPtrArray<CObArray, ANode*>, AOther*>);
static_assert(std::is_same_v<decltype(std::declval<const ANodeList&>().GetHead()), ANode*>);
// On a list that is not const, GetNext gives a reference to the stored pointer, so a caller can
// replace the element in place. The POSITION is passed as an lvalue because GetNext advances it.
static_assert(
    std::is_same_v<decltype(std::declval<ANodeList&>().GetNext(std::declval<POSITION&>())), ANode*&>);

TEST(CollectionsTest, NamedCollectionsAreRuntimeClasses)
{
    struct Case
    {
        const char* name;
        bool creatable;
    };
    const Case cases[] = {
        {"CStringArray", true},   {"CObArray", true},         {"CPtrArray", false},
        {"CDWordArray", true},    {"CUIntArray", false},      {"CWordArray", true},
        {"CByteArray", true},     {"CStringList", true},      {"CObList", true},
        {"CPtrList", false},      {"CMapStringToPtr", false}, {"CMapStringToString", true},
        {"CMapStringToOb", true}, {"CMapPtrToPtr", false},    {"CMapWordToPtr", false},
        {"CMapWordToOb", true},
    };
    for (const Case& c : cases)
    {
        // Looks the class up by its text name, so each class must be registered under exactly this
        // spelling; the ASSERT is needed because rc is used right after.
        CRuntimeClass* rc = CRuntimeClass::FromName(c.name);
        ASSERT_NE(rc, nullptr) << c.name;
        EXPECT_TRUE(rc->IsDerivedFrom(RUNTIME_CLASS(CObject))) << c.name;
        // A class that cannot be created yields null here, which is the expected result for rows
        // with creatable false. Otherwise unique_ptr owns the object and deletes it through
        // CObject.
        std::unique_ptr<CObject> made(rc->CreateObject());
        EXPECT_EQ(made != nullptr, c.creatable) << c.name;
        if (made)
        {
            EXPECT_EQ(made->GetRuntimeClass(), rc) << c.name;
        }
    }
    CStringList list;
    EXPECT_TRUE(list.IsKindOf(RUNTIME_CLASS(CStringList)));
    EXPECT_FALSE(list.IsKindOf(RUNTIME_CLASS(CObList)));
}

TEST(CollectionsTest, CollectionsOfPointersNeverDeleteTheirObjects)
{
    // Declared outside the inner block so that the nodes outlive every collection, and their own
    // destruction comes only after the final check.
    ANode nodes[4];
    ANode::destroyed = 0;
    {
        CObList obList;
        CPtrList ptrList;
        CObArray obArray;
        CPtrArray ptrArray;
        CMapStringToOb stringToOb;
        CMapStringToPtr stringToPtr;
        CMapPtrToPtr ptrToPtr;
        CMapWordToOb wordToOb;
        ANodeList typedList;
        CTypedPtrArray<CObArray, ANode*> typedArray;
        CTypedPtrMap<CMapStringToOb, CString, ANode*> typedMap;
        for (ANode& n : nodes)
        {
            obList.AddTail(&n);
            ptrList.AddHead(&n);
            obArray.Add(&n);
            ptrArray.Add(&n);
            // Also numbers the node, from its offset in the array: nodes[2] gets value 2 and key
            // "2". The lines below use n.value, so this one has to run before them.
            stringToOb[CString(std::to_string(n.value = static_cast<int>(&n - nodes)))] = &n;
            stringToPtr.SetAt(CString(std::to_string(n.value)), &n);
            ptrToPtr[&n] = &n;
            wordToOb[static_cast<WORD>(n.value)] = &n;
            typedList.AddTail(&n);
            typedArray.Add(&n);
            typedMap.SetAt(CString(std::to_string(n.value)), &n);
        }
        // Elements leave in different ways: singly, by range, by shrinking, by key and all at
        // once. What remains, such as two entries in obList, goes when the collections are
        // destroyed at the end of the block.
        obList.RemoveHead();
        obList.RemoveAt(obList.GetHeadPosition());
        ptrList.RemoveAll();
        obArray.RemoveAt(0, 2);
        ptrArray.SetSize(1);
        stringToOb.RemoveKey("1");
        typedMap.RemoveAll();
        typedList.RemoveTail();
    }
    EXPECT_EQ(ANode::destroyed, 0);
}

TEST(CollectionsTest, TypedListWalksRemovesAndPassesAsItsBase)
{
    ANode nodes[6];
    ANodeList list;
    for (int i = 0; i < 6; ++i)
        list.AddTail(&nodes[i]), nodes[i].value = i;
    POSITION pos = list.GetHeadPosition();
    while (pos)
    {
        // GetNext moves pos on before the element is removed, so cur is needed to name the element
        // just read, and pos stays valid after RemoveAt. Values 0, 2 and 4 go; 1, 3 and 5 stay.
        POSITION cur = pos;
        ANode* node = list.GetNext(pos);
        if (node->value % 2 == 0)
            list.RemoveAt(cur);
    }
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetHead()->value, 1);
    EXPECT_EQ(list.GetTail()->value, 5);
    // Index 1 held the node with value 3. Afterwards the list holds 1, 0, 5, so nodes[0] is found
    // at index 1 and nodes[3] no longer is.
    list.GetAt(list.FindIndex(1)) = &nodes[0]; // the reference writes through
    EXPECT_EQ(list.Find(&nodes[0]), list.FindIndex(1));
    EXPECT_EQ(list.Find(&nodes[3]), nullptr);

    CObList& base = list;
    EXPECT_EQ(base.GetCount(), 3);
    EXPECT_EQ(base.GetHead(), &nodes[1]);
    EXPECT_EQ(list.RemoveHead(), &nodes[1]);
    EXPECT_EQ(list.RemoveTail(), &nodes[5]);
    EXPECT_EQ(list.GetHead(), &nodes[0]);
}

TEST(CollectionsTest, TypedArrayAndMapHandOutTypedPointers)
{
    ANode a(1), b(2);
    CTypedPtrArray<CPtrArray, ANode*> array;
    array.Add(&a);
    // The array has one element, so setting index 2 grows it to three and fills the gap at index 1
    // with null.
    array.SetAtGrow(2, &b);
    EXPECT_EQ(array.GetSize(), 3);
    EXPECT_EQ(array[1], nullptr);
    array[1] = &b;
    EXPECT_EQ(array.GetAt(1)->value, 2);
    EXPECT_EQ(array.GetData()[0], &a);

    CTypedPtrMap<CMapStringToOb, CString, ANode*> byName;
    byName.SetAt("a", &a);
    byName["b"] = &b;
    ANode* found = nullptr;
    EXPECT_TRUE(byName.Lookup("b", found));
    EXPECT_EQ(found, &b);
    EXPECT_FALSE(byName.Lookup("c", found));
    // A failed Lookup leaves the output argument alone, so it still holds the result of the
    // previous search.
    EXPECT_EQ(found, &b);
    int sum = 0;
    for (POSITION pos = byName.GetStartPosition(); pos;)
    {
        CString key;
        ANode* node;
        byName.GetNextAssoc(pos, key, node);
        sum += node->value;
        // Removing the pair just returned is allowed during the walk because pos already refers to
        // the next one. The sum 1 + 2 does not depend on the order of the visit.
        byName.RemoveKey(key);
    }
    EXPECT_EQ(sum, 3);
    EXPECT_TRUE(byName.IsEmpty());

    // Both sides are typed here: keys and values are stored as void* in the base and come back as
    // ANode* and CString* without a cast.
    CTypedPtrMap<CMapPtrToPtr, ANode*, CString*> notes;
    CString note = "first";
    notes.SetAt(&a, &note);
    ANode* key = nullptr;
    CString* value = nullptr;
    POSITION pos = notes.GetStartPosition();
    notes.GetNextAssoc(pos, key, value);
    EXPECT_EQ(key, &a);
    EXPECT_EQ(*value, "first");
}

TEST(CollectionsTest, TypedCollectionAssertsOnPointerThatMovesAsItsBase)
{
    // A TYPE& handed out by a typed collection would otherwise point at the wrong address.
    AMixedNode mixed;
    ANodeList list;
    {
        ExpectAsserts asserts;
        // The argument becomes an ANode* before the list sees it, so the shift past AMixin has
        // already happened and the check has nothing to report.
        list.AddTail(&mixed);
        EXPECT_EQ(asserts.Count(), 0) << "ANode sits at the start of its own CObject part";
    }
    CTypedPtrList<CObList, AMixedNode*> mixedList;
    ExpectAsserts asserts;
    // Here the element type is AMixedNode*, whose value differs from that of its CObject* form, so
    // the add asserts once. The new guard has set the count back to 0.
    mixedList.AddTail(&mixed);
    EXPECT_EQ(asserts.Count(), 1);
}

TEST(CollectionsTest, ExceptionsDescribeThemselves)
{
    struct Case
    {
        CException* e;
        CRuntimeClass* kind;
        const char* text;
    };
    // The exceptions are made with new because each is released through Delete() at the end of its
    // loop pass.
    const Case cases[] = {
        {new CMemoryException, RUNTIME_CLASS(CMemoryException), "Out of memory."},
        {new CNotSupportedException, RUNTIME_CLASS(CNotSupportedException),
         "An unsupported operation was attempted."},
        {new CResourceException, RUNTIME_CLASS(CResourceException), "A required resource was unavailable."},
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(c.e->IsKindOf(c.kind));
        EXPECT_TRUE(c.e->IsKindOf(RUNTIME_CLASS(CException)));
        char text[64];
        // Preset to a value other than 0, so that the check below proves GetErrorMessage wrote the
        // help context.
        UINT help = 99;
        EXPECT_TRUE(c.e->GetErrorMessage(text, sizeof text, &help));
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(help, 0u);
        // Room for three characters and the terminator: the first text is cut to "Out", and the
        // call still reports success.
        char shortText[4];
        EXPECT_TRUE(c.e->GetErrorMessage(shortText, sizeof shortText));
        EXPECT_EQ(std::string(shortText), std::string(c.text, 3));
        c.e->Delete();
    }
    try
    {
        AfxThrowMemoryException();
    }
    catch (CException* e)
    {
        // Exceptions are thrown as pointers, so the handler that ends their journey must call
        // Delete().
        EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CMemoryException)));
        e->Delete();
    }
}
