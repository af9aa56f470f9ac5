// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: TreeViewControl — items, expansion, selection and the window procedure of the
// "SysTreeView32" class (see TreeViewControl_p.h). Layout and painting: TreeViewPaint.cpp;
// keyboard, mouse and label editing: TreeViewInput.cpp.
#include "ui/controls/TreeViewControl_p.h"
#include "core/Utf8.h"

#include "ui/CDC.h"
#include "ui/SystemMetrics.h"
#include "ui/window/WindowWidget_p.h"

#include <algorithm>
#include <cstring>

namespace tarvik::ui
{
namespace
{
// The smallest indent the control accepts, that of the system control.
constexpr int kMinimumIndent = 19;

// Marks an item whose child count the tree works out itself. It has to differ from what a program
// passes in cChildren: 0, 1 and I_CHILDRENCALLBACK, which is -1. HasChildren() then answers from
// the linked children or a waiting deferred child.
constexpr int kAutoChildren = -2;

// TRUE when item is branch or lies below it.
bool isInBranch(const _TREEITEM* item, const _TREEITEM* branch)
{
    for (; item; item = item->parent)
    {
        if (item == branch)
            return true;
    }
    return false;
}

// These handles are reserved constants and not addresses, so link() tests for them before it reads
// after->parent.
bool isSpecial(HTREEITEM h)
{
    return h == TVI_ROOT || h == TVI_FIRST || h == TVI_LAST || h == TVI_SORT;
}
} // namespace

// The root is a hidden item that holds the top-level ones. Its level of -1 makes them level 0,
// since link() gives a child its parent's level plus 1, and its expanded state lets it count as an
// open parent.
TreeViewControl::TreeViewControl(WindowWidget* window, const CREATESTRUCT&) : ControlHost(window)
{
    m_root.state = TVIS_EXPANDED;
    m_root.level = -1;
    window->setFocusPolicy(Qt::StrongFocus);
}

// Frees what is left without notifying. The TVN_DELETEITEM messages belong to WM_DESTROY, which
// empties the tree while the window still exists.
TreeViewControl::~TreeViewControl()
{
    deleteTree(&m_root, false);
}

bool TreeViewControl::Valid(HTREEITEM hItem) const
{
    return m_items.Contains(hItem);
}

// ---- Structure ---------------------------------------------------------------------------------------

void TreeViewControl::link(_TREEITEM* item, _TREEITEM* parent, HTREEITEM after)
{
    // The callers have checked parent, which is the root or a valid item. The handle in after is
    // checked here, and an unusable one means the end of the list.
    item->parent = parent;
    _TREEITEM* prev = nullptr; // insert after prev; nullptr: first
    if (after == TVI_FIRST)
        prev = nullptr;
    else if (after == TVI_SORT)
    {
        // Before the first sibling whose text sorts after the new one (case-insensitive, as the
        // tree compares); equal texts keep their insertion order.
        for (_TREEITEM* s = parent->first; s; s = s->next)
        {
            if (TextOf(s).CompareNoCase(item->text) > 0)
                break;
            prev = s;
        }
    }
    else if (after && !isSpecial(after) && Valid(after) && after->parent == parent)
        prev = after;
    else
        prev = parent->last; // TVI_LAST, and an item that is not a child of parent
    // With siblings A and C, and B going after A: B gets prev A and next C, then C.prev and A.next
    // become B. At either end the missing neighbour is replaced by parent->first or parent->last,
    // so an empty list ends with both pointing at the new item.
    item->prev = prev;
    item->next = prev ? prev->next : parent->first;
    if (item->next)
        item->next->prev = item;
    else
        parent->last = item;
    if (prev)
        prev->next = item;
    else
        parent->first = item;
    setLevels(item, parent->level + 1);
}

// Closes the gap among the siblings but leaves item->parent and the item's data as they are,
// because deleteTree() still builds its notification record from the item after this call.
void TreeViewControl::unlink(_TREEITEM* item)
{
    _TREEITEM* parent = item->parent;
    if (item->prev)
        item->prev->next = item->next;
    else
        parent->first = item->next;
    if (item->next)
        item->next->prev = item->prev;
    else
        parent->last = item->prev;
    item->prev = item->next = nullptr;
}

void TreeViewControl::setLevels(_TREEITEM* item, int level)
{
    item->level = level;
    for (_TREEITEM* c = item->first; c; c = c->next)
        setLevels(c, level + 1);
}

HTREEITEM TreeViewControl::Insert(const TVINSERTSTRUCT& tvis)
{
    _TREEITEM* parent = &m_root;
    if (tvis.hParent && tvis.hParent != TVI_ROOT)
    {
        if (!Valid(tvis.hParent))
            return nullptr;
        parent = tvis.hParent;
    }
    return insertUnder(parent, tvis);
}

_TREEITEM* TreeViewControl::insertUnder(_TREEITEM* parent, const TVINSERTSTRUCT& tvis)
{
    // A deferred child comes first, as if it had been inserted when it was deferred.
    makeDeferred(parent);
    _TREEITEM* item = m_items.Make();
    const TVITEM& it = tvis.item;
    if (it.mask & TVIF_TEXT)
    {
        if (it.pszText == LPSTR_TEXTCALLBACK)
            item->textCallback = true;
        else
            item->text = it.pszText ? it.pszText : "";
    }
    if (it.mask & TVIF_IMAGE)
        item->image = it.iImage;
    if (it.mask & TVIF_SELECTEDIMAGE)
        item->selectedImage = it.iSelectedImage;
    if (it.mask & TVIF_PARAM)
        item->lParam = it.lParam;
    if (it.mask & TVIF_CHILDREN)
        item->children = it.cChildren;
    // The selected and drop-highlighted bits are stripped because they have to agree with m_caret
    // and dropHilite, which an insert does not touch.
    if (it.mask & TVIF_STATE)
        item->state = it.state & it.stateMask & ~(TVIS_SELECTED | TVIS_DROPHILITED);
    link(item, parent, tvis.hInsertAfter);
    // An item under a collapsed parent has no row: the rows and the picture stay, unless it is
    // the first child of a parent that has a row, which gives the parent its button.
    if (IsShown(item) || (parent->first == parent->last && IsShown(parent)))
        Changed();
    return item;
}

// Inserts a batch and ends with one Changed() if m_changeHeld shows that a change came in while
// m_holdChanges was up. An entry with an unknown parent gets a null hItem and is skipped while the
// others go on, so the returned number can be smaller than count.
int TreeViewControl::InsertBlock(TVINSERTBLOCKITEM* items, int count)
{
    if (items == nullptr || count <= 0)
        return 0;
    m_holdChanges = true;
    m_changeHeld = false;
    int inserted = 0;
    // A block's items mostly share their parent: each parent is checked once, as the inserts
    // remove none.
    HTREEITEM checked = nullptr;
    for (int i = 0; i < count; ++i)
    {
        TVINSERTBLOCKITEM& block = items[i];
        const HTREEITEM hParent = block.insert.hParent;
        // The last parent that passed is remembered, so 500 entries under one parent cost one
        // Valid() call, while entries that alternate between two parents are checked at each
        // switch.
        if (hParent && hParent != TVI_ROOT && hParent != checked)
        {
            if (!Valid(hParent))
            {
                block.hItem = nullptr;
                continue;
            }
            checked = hParent;
        }
        block.hItem = insertUnder(hParent && hParent != TVI_ROOT ? hParent : &m_root, block.insert);
        ++inserted;
        // The item is new: it has no children and no placeholder yet.
        if (block.deferredChild.pszText)
            deferChild(block.hItem, block.deferredChild);
    }
    m_holdChanges = false;
    if (m_changeHeld)
        Changed();
    return inserted;
}

// ---- Deferred children -------------------------------------------------------------------------------

bool TreeViewControl::InsertDeferred(HTREEITEM hItem, const TVITEM& child)
{
    // A deferred child stands for the sole child of an item, so an item that has children, or has
    // one waiting already, is refused.
    if (!Valid(hItem) || hItem->first || hItem->deferred)
        return false;
    deferChild(hItem, child);
    return true;
}

// Records a child without creating an item for it: the tree item just points at a shared
// description. A thousand branches with the same placeholder text and images share one
// TreeDeferredChild. The item must have no deferred child yet, or m_nDeferred would count it
// twice.
void TreeViewControl::deferChild(_TREEITEM* item, const TVITEM& child)
{
    // Compared in place: the one kind of a tree's placeholders is found without a copy of its text.
    const char* pszText = child.pszText && child.pszText != LPSTR_TEXTCALLBACK ? child.pszText : "";
    const TreeDeferredChild* kind = nullptr;
    for (const auto& known : m_deferredKinds)
        if (known->image == child.iImage && known->selectedImage == child.iSelectedImage &&
            std::strcmp(known->text, pszText) == 0)
            kind = known.get();
    if (kind == nullptr)
    {
        // Held through unique_ptr so that a description keeps its address when the vector grows;
        // the items store plain pointers to it.
        m_deferredKinds.push_back(std::make_unique<TreeDeferredChild>(
            TreeDeferredChild{CString(pszText), child.iImage, child.iSelectedImage}));
        kind = m_deferredKinds.back().get();
    }
    item->deferred = kind;
    ++m_nDeferred;
    // An open item shows its children: it gets this one at once.
    if (item->state & TVIS_EXPANDED)
        makeDeferred(item);
    else if (IsShown(item))
        Changed(); // its button
}

// Turns the waiting description into a real item. item->deferred is cleared before Insert(),
// because insertUnder() calls this method again for the same parent; that second call finds null
// and returns. madeDeferred then remembers the new item, so that TakeDeferred() can hand it out.
void TreeViewControl::makeDeferred(_TREEITEM* item)
{
    const TreeDeferredChild* kind = item->deferred;
    if (kind == nullptr)
        return;
    item->deferred = nullptr;
    --m_nDeferred;
    TVINSERTSTRUCT tvis = {};
    tvis.hParent = item == &m_root ? TVI_ROOT : item;
    tvis.hInsertAfter = TVI_LAST;
    tvis.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    tvis.item.pszText = const_cast<LPSTR>(kind->text.GetString());
    tvis.item.iImage = kind->image;
    tvis.item.iSelectedImage = kind->selectedImage;
    item->madeDeferred = Insert(tvis);
}

// m_nDeferred is the number of items whose deferred pointer is set. deferChild() raises it,
// makeDeferred() and this method lower it, and pointer and count must change together.
void TreeViewControl::dropDeferred(_TREEITEM* item)
{
    if (item->deferred == nullptr)
        return;
    item->deferred = nullptr;
    --m_nDeferred;
}

// Also answers with a child made earlier, for instance when the branch was opened, so a caller
// need not know when that happened. Null means that the item is unknown or has no such child.
HTREEITEM TreeViewControl::MakeDeferred(HTREEITEM hItem)
{
    if (!Valid(hItem))
        return nullptr;
    makeDeferred(hItem);
    return hItem->madeDeferred;
}

// Ends the placeholder's special role in one of two ways. If it is still waiting, it is dropped
// and null is returned, as there is no item to delete. If it has been made, its handle is returned
// once and then forgotten, while the item itself stays in the tree for the caller to deal with.
HTREEITEM TreeViewControl::TakeDeferred(HTREEITEM hItem)
{
    if (!Valid(hItem))
        return nullptr;
    if (hItem->deferred)
    {
        dropDeferred(hItem);
        if (IsShown(hItem))
            Changed(); // its button goes
        return nullptr;
    }
    _TREEITEM* made = hItem->madeDeferred;
    hItem->madeDeferred = nullptr;
    return made;
}

// A walk that must see a waiting deferred child starts here, since item->first is null until that
// child is made. deleteTree() reads first directly, because it drops the waiting child instead.
_TREEITEM* TreeViewControl::FirstChild(_TREEITEM* item)
{
    makeDeferred(item);
    return item->first;
}

// Deletes children before their parent, so TVN_DELETEITEM goes out from the leaves upward. The
// loop reads item->first anew in each round, as the recursive call has unlinked the former one.
// For the root the method stops after the children, since m_root is part of the control and does
// not come from m_items.
void TreeViewControl::deleteTree(_TREEITEM* item, bool notify)
{
    dropDeferred(item);
    while (_TREEITEM* child = item->first)
    {
        deleteTree(child, notify);
    }
    if (item == &m_root)
        return;
    // Pointers to the item held elsewhere are cleared before it is released: the parent's
    // madeDeferred, the caret, the drop target and the pressed item. A new field that keeps an
    // item pointer needs the same treatment.
    if (item->parent->madeDeferred == item)
        item->parent->madeDeferred = nullptr;
    unlink(item);
    if (notify && ::IsWindow(Handle()))
    {
        NMTREEVIEW nm = notifyRecord(TVN_DELETEITEM, 0, item, nullptr);
        NotifyParent(nm.hdr);
    }
    if (m_caret == item)
        m_caret = nullptr;
    if (dropHilite == item)
        dropHilite = nullptr;
    if (m_pressed == item)
        m_pressed = nullptr;
    m_items.Release(item);
}

// Null and TVI_ROOT both mean the whole tree. The caret's successor and the question whether rows
// change are settled before deleteTree(), because they read links that are gone afterwards. A
// label edit inside the branch ends first, as its item goes too.
bool TreeViewControl::Delete(HTREEITEM hItem)
{
    if (hItem && hItem != TVI_ROOT && !Valid(hItem))
        return false;
    _TREEITEM* item = hItem && hItem != TVI_ROOT ? hItem : &m_root;
    if (m_edit && m_editItem && isInBranch(m_editItem, item))
        EndEditLabel(true);
    // The caret moves on when its item goes: to the next sibling, else the previous, else the
    // parent — as the selection of a tree never points at a deleted item.
    const bool caretGoes = m_caret && isInBranch(m_caret, item);
    _TREEITEM* successor = nullptr;
    // With siblings A, B and C, deleting B moves the caret to C and deleting C moves it to B;
    // deleting a lone child moves it to the parent. A caret deep inside the branch is handled the
    // same way, counted from the item being deleted.
    if (caretGoes && item != &m_root)
        successor = item->next   ? item->next
                    : item->prev ? item->prev
                                 : (item->parent != &m_root ? item->parent : nullptr);
    // A branch under a collapsed parent had no rows: they stay as they are, unless a parent that
    // has a row loses its last child (and with it its button).
    _TREEITEM* parent = item != &m_root ? item->parent : nullptr;
    const bool rowsChange =
        item == &m_root || IsShown(item) || (parent && parent->first == parent->last && IsShown(parent));
    deleteTree(item, true);
    if (caretGoes && ::IsWindow(Handle()))
    {
        m_caret = nullptr;
        // The parent window ran its own code during the deletions and may have removed the
        // successor, so it is tested again. m_caret is null by now, so selectCaret() reports no
        // old item.
        if (successor && Valid(successor))
            selectCaret(successor, TVC_UNKNOWN);
    }
    if (!rowsChange)
        return true;
    if (item == &m_root)
        m_top = 0;
    // The rows are counted again when next asked for (Rows), not on every deletion: a branch of
    // many items deleted one by one would rebuild them once per item. A first row beyond the rows
    // left goes back to the top then.
    m_topCheckPending = true;
    Changed();
    return true;
}

// The answer has one of three sources: the links for kAutoChildren, the parent window for
// I_CHILDRENCALLBACK, or the number the program stored. With a stored 1 the item counts as having
// children though none are linked, which lets a program fill it during TVN_ITEMEXPANDING.
bool TreeViewControl::HasChildren(_TREEITEM* item)
{
    if (item->children == kAutoChildren)
        return item->first != nullptr || item->deferred != nullptr;
    if (item->children == I_CHILDRENCALLBACK)
    {
        NMTVDISPINFO di = {};
        di.hdr.code = TVN_GETDISPINFO;
        di.item.mask = TVIF_CHILDREN;
        di.item.hItem = item;
        di.item.lParam = item->lParam;
        di.item.state = item->state;
        NotifyParent(di.hdr);
        return di.item.cChildren != 0;
    }
    return item->children != 0;
}

// A callback text is fetched from the parent window, so a call can run program code. Without
// TVIF_DI_SETITEM in the answer it does so again at the next call.
CString TreeViewControl::TextOf(_TREEITEM* item)
{
    if (!item->textCallback)
        return item->text;
    char buffer[1024] = {};
    NMTVDISPINFO di = {};
    di.hdr.code = TVN_GETDISPINFO;
    di.item.mask = TVIF_TEXT;
    di.item.hItem = item;
    di.item.lParam = item->lParam;
    di.item.state = item->state;
    di.item.pszText = buffer;
    di.item.cchTextMax = sizeof buffer;
    NotifyParent(di.hdr);
    // The parent either filled our buffer or pointed at a text of its own.
    CString text;
    if (di.item.pszText == buffer)
    {
        // The last byte is forced to zero, so a parent that filled the whole buffer still gives a
        // terminated text of at most 1023 bytes.
        buffer[sizeof buffer - 1] = 0;
        text = buffer;
    }
    else if (di.item.pszText && di.item.pszText != LPSTR_TEXTCALLBACK)
        text = di.item.pszText;
    // TVIF_DI_SETITEM: the tree keeps the text and asks no more (the parent may have deleted the item).
    if ((di.item.mask & TVIF_DI_SETITEM) && Valid(di.item.hItem))
    {
        di.item.hItem->text = text;
        di.item.hItem->textCallback = false;
    }
    return text;
}

int TreeViewControl::imageOf(_TREEITEM* item, bool selected)
{
    const int image = selected ? item->selectedImage : item->image;
    if (image != I_IMAGECALLBACK)
        return image;
    NMTVDISPINFO di = {};
    di.hdr.code = TVN_GETDISPINFO;
    di.item.mask = selected ? TVIF_SELECTEDIMAGE : TVIF_IMAGE;
    di.item.hItem = item;
    di.item.lParam = item->lParam;
    di.item.state = item->state;
    NotifyParent(di.hdr);
    return selected ? di.item.iSelectedImage : di.item.iImage;
}

// A null p gives zeros apart from the state mask; notifyRecord() uses that for the side of a
// notification that has no item.
void TreeViewControl::fillItem(TVITEM& item, _TREEITEM* p, UINT mask)
{
    item.mask = mask;
    item.hItem = p;
    item.state = p ? p->state : 0;
    item.stateMask = 0xFFFF;
    item.lParam = p ? p->lParam : 0;
    item.iImage = p ? p->image : 0;
    item.iSelectedImage = p ? p->selectedImage : 0;
    item.cChildren = p ? (p->children == kAutoChildren ? (p->first || p->deferred ? 1 : 0) : p->children) : 0;
}

bool TreeViewControl::GetItem(TVITEM& item)
{
    if (!Valid(item.hItem))
        return false;
    _TREEITEM* p = item.hItem;
    if (item.mask & TVIF_TEXT)
    {
        const CString text = TextOf(p);
        AfxUtf8CopyOut(text, text.GetLength(), item.pszText, item.cchTextMax);
    }
    if (item.mask & TVIF_IMAGE)
        item.iImage = p->image;
    if (item.mask & TVIF_SELECTEDIMAGE)
        item.iSelectedImage = p->selectedImage;
    if (item.mask & TVIF_PARAM)
        item.lParam = p->lParam;
    if (item.mask & TVIF_STATE)
        item.state = p->state & (item.stateMask ? item.stateMask : 0xFFFF);
    if (item.mask & TVIF_CHILDREN)
        item.cChildren = p->children == kAutoChildren ? (p->first || p->deferred ? 1 : 0) : p->children;
    return true;
}

bool TreeViewControl::SetItem(const TVITEM& item)
{
    if (!Valid(item.hItem))
        return false;
    _TREEITEM* p = item.hItem;
    if (item.mask & TVIF_TEXT)
    {
        p->textCallback = item.pszText == LPSTR_TEXTCALLBACK;
        p->text = p->textCallback || !item.pszText ? "" : item.pszText;
    }
    if (item.mask & TVIF_IMAGE)
        p->image = item.iImage;
    if (item.mask & TVIF_SELECTEDIMAGE)
        p->selectedImage = item.iSelectedImage;
    if (item.mask & TVIF_PARAM)
        p->lParam = item.lParam;
    if (item.mask & TVIF_CHILDREN)
        p->children = item.cChildren;
    if (item.mask & TVIF_STATE)
    {
        // Expansion through the state bits changes the flag only; no notification is sent.
        const UINT mask = item.stateMask;
        // Bits outside the mask keep their value: state 0x22 with mask 0x20 and a new state of 0
        // becomes 0x02.
        p->state = (p->state & ~mask) | (item.state & mask);
        if ((mask & TVIS_DROPHILITED) && (item.state & TVIS_DROPHILITED))
            dropHilite = p;
        else if ((mask & TVIS_DROPHILITED) && dropHilite == p)
            dropHilite = nullptr;
        if (mask & TVIS_EXPANDED)
            m_rowsDirty = true;
        // An open item may not keep a deferred child waiting, so it is made here as well, as
        // deferChild() and Expand() do.
        if (p->state & TVIS_EXPANDED)
            makeDeferred(p);
    }
    Changed();
    return true;
}

UINT TreeViewControl::ItemState(HTREEITEM hItem, UINT mask) const
{
    return Valid(hItem) ? hItem->state & mask : 0;
}

HTREEITEM TreeViewControl::NextItem(HTREEITEM hItem, UINT code) const
{
    // The query is const for its callers, yet it can change what the tree holds: Rows() may count
    // the rows again, and FirstChild() may turn a deferred child into an item.
    auto* self = const_cast<TreeViewControl*>(this);
    switch (code)
    {
    case TVGN_ROOT:
        return m_root.first;
    case TVGN_CARET:
        return m_caret;
    case TVGN_DROPHILITE:
        return dropHilite;
    case TVGN_FIRSTVISIBLE:
    {
        const auto& rows = self->Rows();
        return m_top < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(m_top)] : nullptr;
    }
    case TVGN_LASTVISIBLE:
    {
        const auto& rows = self->Rows();
        return rows.empty() ? nullptr : rows.back();
    }
    default:
        break;
    }
    if (code == TVGN_CHILD && (!hItem || hItem == TVI_ROOT))
        return m_root.first;
    // From here on hItem is read, so it must be valid. The codes above work without one, and
    // TVGN_CHILD takes null or TVI_ROOT for the top level.
    if (!Valid(hItem))
        return nullptr;
    switch (code)
    {
    case TVGN_NEXT:
        return hItem->next;
    case TVGN_PREVIOUS:
        return hItem->prev;
    case TVGN_PARENT:
        // The hidden root is not handed out: to the program a top-level item has no parent.
        return hItem->parent == &m_root ? nullptr : hItem->parent;
    case TVGN_CHILD:
        return self->FirstChild(hItem);
    case TVGN_NEXTVISIBLE:
        return self->stepVisible(hItem, 1);
    case TVGN_PREVIOUSVISIBLE:
        return self->stepVisible(hItem, -1);
    default:
        return nullptr;
    }
}

// Steps by rows and not by siblings, so it crosses from one branch into the next and passes over
// closed ones. Null comes back for an item without a row and for a step past either end.
_TREEITEM* TreeViewControl::stepVisible(_TREEITEM* item, int steps)
{
    const int row = RowOf(item);
    if (row < 0)
        return nullptr;
    const auto& rows = Rows();
    const int target = row + steps;
    return target >= 0 && target < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(target)]
                                                                 : nullptr;
}

// Copies the children into a vector, sorts that and relinks the list in the new order; equal items
// keep their order. FirstChild() makes a waiting deferred child real, and with recurse this
// happens in the branches below too. A compare callback must give a consistent order, as
// std::stable_sort relies on it.
bool TreeViewControl::SortChildren(HTREEITEM hParent, bool recurse, PFNTVCOMPARE compare, LPARAM lParamSort)
{
    _TREEITEM* parent = !hParent || hParent == TVI_ROOT ? &m_root : hParent;
    if (parent != &m_root && !Valid(parent))
        return false;
    std::vector<_TREEITEM*> kids;
    for (_TREEITEM* c = FirstChild(parent); c; c = c->next)
        kids.push_back(c);
    if (compare)
        std::stable_sort(kids.begin(), kids.end(),
                         [&](_TREEITEM* a, _TREEITEM* b)
                         { return compare(a->lParam, b->lParam, lParamSort) < 0; });
    else
        std::stable_sort(kids.begin(), kids.end(),
                         [&](_TREEITEM* a, _TREEITEM* b) { return TextOf(a).CompareNoCase(TextOf(b)) < 0; });
    parent->first = parent->last = nullptr;
    for (_TREEITEM* c : kids)
    {
        c->prev = parent->last;
        c->next = nullptr;
        if (parent->last)
            parent->last->next = c;
        else
            parent->first = c;
        parent->last = c;
        if (recurse)
            SortChildren(c, true, compare, lParamSort);
    }
    Changed();
    return true;
}

// ---- Notifications -----------------------------------------------------------------------------------

NMTREEVIEW TreeViewControl::notifyRecord(UINT code, UINT action, _TREEITEM* oldItem, _TREEITEM* newItem)
{
    NMTREEVIEW nm = {};
    nm.hdr.code = code;
    nm.action = action;
    const UINT mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    fillItem(nm.itemOld, oldItem, oldItem ? mask : 0);
    fillItem(nm.itemNew, newItem, newItem ? mask : 0);
    return nm;
}

// ---- Expansion ---------------------------------------------------------------------------------------

bool TreeViewControl::expandingAllowed(_TREEITEM* item, UINT code, UINT action)
{
    (void)action;
    NMTREEVIEW nm = notifyRecord(TVN_ITEMEXPANDING, code, nullptr, item);
    const HTREEITEM h = item;
    // A nonzero answer refuses. The handle is checked afterwards because the parent window may
    // have deleted the item while it was asked, and Expand() goes on using the item after a true.
    const bool refused = NotifyParent(nm.hdr) != 0;
    return !refused && Valid(h);
}

bool TreeViewControl::Expand(HTREEITEM hItem, UINT code, UINT action)
{
    if (!Valid(hItem))
        return false;
    _TREEITEM* item = hItem;
    // The low two bits hold the action and TVE_COLLAPSERESET is a flag above them, so TVE_COLLAPSE
    // | TVE_COLLAPSERESET gives TVE_COLLAPSE here and the flag is read from code later. A toggle
    // is resolved at once into one of the other two.
    UINT what = code & 0x3;
    const bool expanded = (item->state & TVIS_EXPANDED) != 0;
    if (what == TVE_TOGGLE)
        what = expanded ? TVE_COLLAPSE : TVE_EXPAND;
    if (what == TVE_EXPAND)
    {
        if (expanded)
            return true; // nothing to do; Windows answers without asking
        // An item without children has nothing to open (it may get them in TVN_ITEMEXPANDING).
        if (!HasChildren(item))
            return false;
        if (!expandingAllowed(item, TVE_EXPAND, action))
            return false;
        // Asked a second time because the parent window may have removed the children during
        // TVN_ITEMEXPANDING.
        if (!HasChildren(item) && !item->first)
            return false;
        makeDeferred(item);
        item->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
        m_rowsDirty = true;
        // Applies when the caller passes TVC_BYMOUSE, so opening an item by message, or from
        // EnsureVisible(), leaves its siblings open.
        if ((Style() & TVS_SINGLEEXPAND) && action == TVC_BYMOUSE)
        {
            // Opening one item closes its open siblings.
            _TREEITEM* siblings = item->parent;
            for (_TREEITEM* s = siblings->first; s; s = s->next)
            {
                if (s != item && (s->state & TVIS_EXPANDED))
                    Expand(s, TVE_COLLAPSE, action);
            }
        }
    }
    else if (what == TVE_COLLAPSE)
    {
        const bool reset = (code & TVE_COLLAPSERESET) != 0;
        if (expanded)
        {
            if (!expandingAllowed(item, TVE_COLLAPSE, action))
                return false;
            collapseHidingCaret(item, action);
            item->state &= ~TVIS_EXPANDED;
            m_rowsDirty = true;
        }
        // A reset deletes the children, with their notifications, and clears TVIS_EXPANDEDONCE, so
        // the item looks as if it had not been opened before. A waiting deferred child is dropped
        // separately, as it is no item that Delete() could reach.
        if (reset)
        {
            dropDeferred(item);
            while (item->first)
                Delete(item->first);
            item->state &= ~TVIS_EXPANDEDONCE;
        }
        if (!expanded)
        {
            Changed();
            return reset;
        }
    }
    else
        return false;
    Changed();
    NMTREEVIEW nm = notifyRecord(TVN_ITEMEXPANDED, what, nullptr, item);
    NotifyParent(nm.hdr);
    return true;
}

void TreeViewControl::collapseHidingCaret(_TREEITEM* item, UINT action)
{
    // A caret inside the closing branch moves to the item being closed.
    for (_TREEITEM* p = m_caret ? m_caret->parent : nullptr; p; p = p->parent)
    {
        if (p == item)
        {
            selectCaret(item, action);
            return;
        }
    }
}

// ---- Selection ---------------------------------------------------------------------------------------

bool TreeViewControl::selectCaret(_TREEITEM* item, UINT action)
{
    // Selecting the present caret again sends no notifications and just brings it into view.
    if (item == m_caret)
    {
        if (item)
            EnsureVisible(item);
        return true;
    }
    _TREEITEM* old = m_caret;
    NMTREEVIEW nm = notifyRecord(TVN_SELCHANGING, action, old, item);
    if (NotifyParent(nm.hdr) != 0)
        return false;
    // The parent may have deleted items while it was asked.
    if ((item && !Valid(item)) || !::IsWindow(Handle()))
        return false;
    // The former caret may be gone after TVN_SELCHANGING. It is then treated as absent, so that
    // neither its state nor the record below reads a released item.
    if (old && !Valid(old))
        old = nullptr;
    if (old)
        old->state &= ~TVIS_SELECTED;
    // Set before EnsureVisible(), which may open ancestors and so send further notifications;
    // their handlers then already see the new caret.
    m_caret = item;
    if (item)
    {
        item->state |= TVIS_SELECTED;
        EnsureVisible(item);
    }
    Changed();
    // The record is built again so that its states show the selection bit as it now stands.
    nm = notifyRecord(TVN_SELCHANGED, action, old, item);
    NotifyParent(nm.hdr);
    return true;
}

bool TreeViewControl::Select(HTREEITEM hItem, UINT code, UINT action)
{
    if (hItem && !Valid(hItem))
        return false;
    switch (code)
    {
    case TVGN_CARET:
        return selectCaret(hItem, action);
    case TVGN_DROPHILITE:
        // The former target loses its bit before the new one gets it, so the highlight moves
        // instead of spreading; a null hItem just clears it.
        if (dropHilite && Valid(dropHilite))
            dropHilite->state &= ~TVIS_DROPHILITED;
        dropHilite = hItem;
        if (hItem)
            hItem->state |= TVIS_DROPHILITED;
        Changed();
        return true;
    case TVGN_FIRSTVISIBLE:
    {
        if (!hItem)
            return false;
        EnsureVisible(hItem);
        const int row = RowOf(hItem);
        if (row >= 0)
            SetTop(row);
        return true;
    }
    default:
        return false;
    }
}

bool TreeViewControl::EnsureVisible(_TREEITEM* item)
{
    if (!Valid(item))
        return false;
    // Opens every collapsed ancestor (each may refuse), then scrolls the row into view.
    std::vector<_TREEITEM*> ancestors;
    for (_TREEITEM* p = item->parent; p && p != &m_root; p = p->parent)
        ancestors.push_back(p);
    // The list was collected from the item upward, so it is walked backwards to open the outermost
    // branch first.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
    {
        if (!((*it)->state & TVIS_EXPANDED))
            Expand(*it, TVE_EXPAND);
    }
    const int row = RowOf(item);
    if (row < 0)
        return false;
    // Scrolls no further than needed: with 10 rows visible from row 0, row 25 gives 25 - 10 + 1 =
    // 16, which shows rows 16 to 25. The floor of 1 keeps the item itself in view when the window
    // is lower than one row.
    const int visible = std::max(VisibleCount(), 1);
    if (row < m_top)
        SetTop(row);
    else if (row >= m_top + visible)
        SetTop(row - visible + 1);
    return true;
}

// ---- The window procedure ------------------------------------------------------------------------

namespace
{
LRESULT treeMessage(TreeViewControl* t, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case TVM_INSERTITEM:
        return lParam ? reinterpret_cast<LRESULT>(t->Insert(*reinterpret_cast<const TVINSERTSTRUCT*>(lParam)))
                      : 0;
    case TVM_INSERTITEMBLOCK:
        return t->InsertBlock(reinterpret_cast<TVINSERTBLOCKITEM*>(lParam), static_cast<int>(wParam));
    case TVM_DELETEITEM:
        return t->Delete(reinterpret_cast<HTREEITEM>(lParam));
    case TVM_INSERTDEFERREDCHILD:
        return lParam ? t->InsertDeferred(reinterpret_cast<HTREEITEM>(wParam),
                                          *reinterpret_cast<const TVITEM*>(lParam))
                      : FALSE;
    case TVM_MAKEDEFERREDCHILD:
        return reinterpret_cast<LRESULT>(t->MakeDeferred(reinterpret_cast<HTREEITEM>(wParam)));
    case TVM_TAKEDEFERREDCHILD:
        return reinterpret_cast<LRESULT>(t->TakeDeferred(reinterpret_cast<HTREEITEM>(wParam)));
    case TVM_EXPAND:
        return t->Expand(reinterpret_cast<HTREEITEM>(lParam), static_cast<UINT>(wParam));
    case TVM_GETITEMRECT:
    {
        auto* rc = reinterpret_cast<RECT*>(lParam);
        if (!rc)
            return FALSE;
        HTREEITEM h = nullptr;
        std::memcpy(&h, rc, sizeof h); // the item's handle comes in the rectangle
        return t->ItemRect(h, *rc, wParam != 0);
    }
    case TVM_GETCOUNT:
        return t->Count();
    case TVM_GETINDENT:
        return t->indent;
    case TVM_SETINDENT:
        // As the system control: a width below the minimum gives the minimum (which keeps the
        // levels apart).
        t->indent = std::max(static_cast<int>(wParam), kMinimumIndent);
        t->Changed();
        return 0;
    case TVM_GETIMAGELIST:
        return wParam <= TVSIL_STATE ? reinterpret_cast<LRESULT>(t->images[wParam]) : 0;
    case TVM_SETIMAGELIST:
    {
        if (wParam > TVSIL_STATE)
            return 0;
        // The former list goes back to the caller, and neither list is destroyed here.
        HIMAGELIST old = t->images[wParam];
        t->images[wParam] = reinterpret_cast<HIMAGELIST>(lParam);
        t->Changed();
        return reinterpret_cast<LRESULT>(old);
    }
    case TVM_GETNEXTITEM:
        return reinterpret_cast<LRESULT>(
            t->NextItem(reinterpret_cast<HTREEITEM>(lParam), static_cast<UINT>(wParam)));
    case TVM_SELECTITEM:
        return t->Select(reinterpret_cast<HTREEITEM>(lParam), static_cast<UINT>(wParam));
    case TVM_GETITEM:
        return lParam ? t->GetItem(*reinterpret_cast<TVITEM*>(lParam)) : FALSE;
    case TVM_SETITEM:
        return lParam ? t->SetItem(*reinterpret_cast<const TVITEM*>(lParam)) : FALSE;
    case TVM_GETITEMSTATE:
        return t->ItemState(reinterpret_cast<HTREEITEM>(wParam), static_cast<UINT>(lParam));
    case TVM_EDITLABEL:
        return reinterpret_cast<LRESULT>(t->EditLabel(reinterpret_cast<HTREEITEM>(lParam)));
    case TVM_GETEDITCONTROL:
        return reinterpret_cast<LRESULT>(t->EditWindow());
    case TVM_ENDEDITLABELNOW:
        return t->EndEditLabel(wParam != 0);
    case TVM_GETVISIBLECOUNT:
        return t->VisibleCount();
    case TVM_HITTEST:
        return lParam ? reinterpret_cast<LRESULT>(t->HitTest(*reinterpret_cast<TVHITTESTINFO*>(lParam))) : 0;
    case TVM_CREATEDRAGIMAGE:
        return reinterpret_cast<LRESULT>(t->CreateDragImage(reinterpret_cast<HTREEITEM>(lParam)));
    case TVM_SORTCHILDREN:
        return t->SortChildren(reinterpret_cast<HTREEITEM>(lParam), wParam != 0, nullptr, 0);
    case TVM_SORTCHILDRENCB:
    {
        const auto* cb = reinterpret_cast<const TVSORTCB*>(lParam);
        return cb ? t->SortChildren(cb->hParent, wParam != 0, cb->lpfnCompare, cb->lParam) : FALSE;
    }
    case TVM_ENSUREVISIBLE:
        return t->EnsureVisible(reinterpret_cast<HTREEITEM>(lParam));
    case TVM_SETITEMHEIGHT:
    {
        const int old = t->ItemHeight();
        // The height is a signed 16-bit number. Zero and negative values all become -1, which in
        // Win32 asks for the default height.
        t->itemHeight = static_cast<int>(static_cast<short>(LOWORD(wParam)));
        if (t->itemHeight <= 0)
            t->itemHeight = -1;
        t->Changed();
        return old;
    }
    case TVM_GETITEMHEIGHT:
        return t->ItemHeight();
    default:
        // Tells TreeViewProc that no case matched, so that it can try the colour messages. A
        // handler above must therefore not use -2 as a real answer.
        return -2;
    }
}

LRESULT colourMessage(TreeViewControl* t, UINT message, LPARAM lParam)
{
    // Getter and setter of a colour share one slot. A message that is neither for the background
    // nor for the text falls to the line colour, so callers must pass nothing but colour messages.
    COLORREF* slot = message == TVM_SETBKCOLOR || message == TVM_GETBKCOLOR       ? &t->bkColor
                     : message == TVM_SETTEXTCOLOR || message == TVM_GETTEXTCOLOR ? &t->textColor
                                                                                  : &t->lineColor;
    const COLORREF old = *slot;
    if (message == TVM_SETBKCOLOR || message == TVM_SETTEXTCOLOR || message == TVM_SETLINECOLOR)
    {
        *slot = static_cast<COLORREF>(lParam);
        t->Changed();
    }
    return static_cast<LRESULT>(old == CLR_NONE ? static_cast<COLORREF>(-1) : old);
}

LRESULT paint(TreeViewControl* t, HWND hWnd, WPARAM wParam)
{
    if (wParam)
    {
        // A DC given in wParam (a subclass painting through a memory DC): draw everything into it.
        RECT rc;
        ::GetClientRect(hWnd, &rc);
        t->Paint(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), rc);
        return 0;
    }
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint mark the invalid area as painted; without them Win32 would keep
    // sending WM_PAINT.
    HDC hdc = ::BeginPaint(hWnd, &ps);
    if (hdc)
        t->Paint(CDC::FromHandle(hdc), ps.rcPaint);
    ::EndPaint(hWnd, &ps);
    return 0;
}

LRESULT windowMessage(TreeViewControl* t, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
        return paint(t, hWnd, wParam);
    case WM_PRINTCLIENT:
        return paint(t, hWnd, wParam);
    case WM_ERASEBKGND:
        return TRUE; // the tree paints its whole background itself
    case WM_SIZE:
        t->Changed();
        return t->Default(message, wParam, lParam);
    case WM_KEYDOWN:
        return t->OnKeyDown(wParam, lParam);
    case WM_CHAR:
        return t->OnChar(static_cast<UINT>(wParam));
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        t->OnButtonDown(message, wParam, lParam);
        return 0;
    case WM_MOUSEMOVE:
        t->OnMouseMove(wParam, lParam);
        return 0;
    case WM_LBUTTONUP:
        t->OnButtonUp(message, wParam, lParam);
        return 0;
    case WM_RBUTTONUP:
        t->OnButtonUp(message, wParam, lParam);
        return 0;
    case WM_LBUTTONDBLCLK:
        t->OnDoubleClick(wParam, lParam);
        return 0;
    case WM_TIMER:
        t->OnTimer(wParam);
        return 0;
    case WM_VSCROLL:
        t->OnVScroll(LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        // One wheel notch of 120 gives 3 * 120 / 120 = 3 rows, and a positive delta moves the view
        // up, hence the minus. Multiplying before dividing lets a delta of 40 still give one row.
        t->SetTop(t->Top() - 3 * static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    {
        t->Changed();
        NMHDR hdr = {};
        hdr.code = message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS;
        t->NotifyParent(hdr);
        return 0;
    }
    case WM_COMMAND:
        // The label edit reports losing the focus: the edit ends and its text is offered.
        if (HIWORD(wParam) == EN_KILLFOCUS && reinterpret_cast<HWND>(lParam) == t->EditWindow())
            t->EndEditLabel(false);
        return 0;
    case WM_DESTROY:
        // The items are deleted while the window still exists, so the parent gets TVN_DELETEITEM
        // and can free what it attached to them. The label edit ends before that, as its item is
        // about to go.
        t->EndEditLabel(true);
        t->Delete(TVI_ROOT);
        return t->Default(message, wParam, lParam);
    default:
        return t->Default(message, wParam, lParam);
    }
}
} // namespace

LRESULT CALLBACK TreeViewProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        // The constructor takes the CREATESTRUCT by reference, so a null lParam has to stop here.
        // FALSE from WM_NCCREATE makes the window's creation fail.
        if (!w || !lParam)
            return FALSE;
        new TreeViewControl(w, *reinterpret_cast<const CREATESTRUCT*>(lParam));
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    TreeViewControl* t = ControlHost::OfType<TreeViewControl>(hWnd);
    if (!t)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    // The 0x100 messages from TV_FIRST on are kept for the tree: one without a handler answers 0
    // and does not reach windowMessage().
    if (message >= TV_FIRST && message < TV_FIRST + 0x100)
    {
        const LRESULT result = treeMessage(t, message, wParam, lParam);
        if (result != -2)
            return result;
        if (message >= TVM_SETBKCOLOR && message <= TVM_GETTEXTCOLOR)
            return colourMessage(t, message, lParam);
        if (message == TVM_SETLINECOLOR || message == TVM_GETLINECOLOR)
            return colourMessage(t, message, lParam);
        return 0;
    }
    return windowMessage(t, hWnd, message, wParam, lParam);
}

WNDCLASS TreeViewControlClass()
{
    WNDCLASS wc = {};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = TreeViewProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = WC_TREEVIEW;
    return wc;
}
} // namespace tarvik::ui
