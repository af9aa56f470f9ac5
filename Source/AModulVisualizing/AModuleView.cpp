// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: AModuleView, the walk over the data dictionary (see the header).
#include "AModulVisualizing/AModuleView.h"

#include "Services/AMainFrameServices.h"
#include "AModulVisualizing/AFunctionModule.h"
#include "AModulVisualizing/AModuleList.h"
#include "AModulVisualizing/APackageBodyModule.h"
#include "AModulVisualizing/APackageModule.h"
#include "AModulVisualizing/AProcedureModule.h"
#include "AModulVisualizing/ASequenceModule.h"
#include "AModulVisualizing/ATableModule.h"
#include "AModulVisualizing/AViewModule.h"
#include "Tree/ATreeElement.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"

#include <vector>

// Turns the work bar's current node into a graph of modules by recursive dictionary queries.
// OnInitialUpdate maps the node's element type to a catalogue type text, runs CollectDependencies
// from id 1 on a worker, then moves the finished modules into the view's list and lays out the
// rings. ObjectKindText and NewModuleOfKind share the same seven type texts, which decide what
// becomes a module. The recursion levels share m_path, so one walk must end before another starts
// on the same view.
IMPLEMENT_DYNCREATE(AModuleView, AModuleVisualizingView)

const char* const AModuleView::kDependencySelect =
    "SELECT /*+ ORDERED */        r.owner REFERENCED_OWNER,        r.object_name REFERENCED_NAME,        "
    "r.object_type REFERENCED_TYPE FROM   public_dependency d,        all_objects r WHERE  d.object_id = %s "
    "AND    "
    "r.object_id = d.referenced_object_id";

namespace
{
constexpr int kBufferSize = 4096;

// One fetched row, copied out of the fetch buffers so that it outlives the cursor while the walk
// descends.
struct Reference
{
    CString owner;
    CString name;
    CString type;
};

// The id as the dictionary gives it: digits only; anything else becomes empty (and the
// statement then fails, as for an object that was not found).
CString ObjectIdText(CString id)
{
    // The parameter is a copy, so trimming leaves the caller's string alone: " 4711 " gives
    // "4711", while "-1" gives an empty text.
    id.Trim();
    for (int i = 0; i < id.GetLength(); ++i)
        if (id[i] < '0' || id[i] > '9')
            return CString();
    return id;
}

std::string PathKey(const CString& owner, const CString& name, const CString& type)
{
    // The line feeds keep the parts apart: without them owner "AB" with name "C" and owner "A"
    // with name "BC" would give the same key.
    return std::string(owner.GetString()) + '\n' + name.GetString() + '\n' + type.GetString();
}
} // namespace

AModuleView::AModuleView() = default;

CString AModuleView::ObjectKindText(int nElementType)
{
    switch (nElementType)
    {
    case 105:
        return "FUNCTION";
    case 114:
        return "PACKAGE";
    case 115:
        return "PACKAGE BODY";
    case 118:
        return "PROCEDURE";
    case 123:
        return "SEQUENCE";
    case 128:
        return "TABLE";
    case 135:
        return "VIEW";
    default:
        return "UNKNOWN";
    }
}

BOOL AModuleView::IsGraphKind(int nElementType)
{
    // Rests on the default case of ObjectKindText, so a kind added there counts here at once;
    // NewModuleOfKind needs its own branch, or the walk makes no module for it.
    return ObjectKindText(nElementType) != "UNKNOWN";
}

AModule* AModuleView::NewModuleOfKind(const CString& type)
{
    if (type == "FUNCTION")
        return new AFunctionModule;
    if (type == "PROCEDURE")
        return new AProcedureModule;
    if (type == "TABLE")
        return new ATableModule;
    if (type == "VIEW")
        return new AViewModule;
    if (type == "PACKAGE")
        return new APackageModule;
    if (type == "PACKAGE BODY")
        return new APackageBodyModule;
    if (type == "SEQUENCE")
        return new ASequenceModule;
    return nullptr;
}

// Ids run depth first. If root 1 references A and B, and A references C, then A gets 2, C 3 and B
// 4, and the root's m_arrChildren holds 2 and 4. Each way out returns an id above nId, even when
// no module was made, so an id in m_arrChildren may have no module in the list.
int AModuleView::CollectDependencies(AOracleConnection* pConnection, AModuleList* pList, const CString& owner,
                                     const CString& name, const CString& type, int nId, int nParentId)
{
    if (pConnection == nullptr || pList == nullptr)
        return nId + 1;
    // The type tells a package from its body, which share owner and name.
    const CString objectId = ObjectIdText(AOracleUtil().GetObjectId(pConnection, owner, name, &type));
    CString statement;
    statement.Format(kDependencySelect, objectId.GetString());
    std::vector<Reference> references;
    {
        AOracleCursor cursor(pConnection, &statement, 0);
        CString refOwner(' ', kBufferSize), refName(' ', kBufferSize), refType(' ', kBufferSize);
        // These calls follow the column order of kDependencySelect: owner, name, type. A change to
        // the select list must be made here too.
        cursor.describeSelect(pConnection, &refOwner);
        cursor.describeSelect(pConnection, &refName);
        cursor.describeSelect(pConnection, &refType);
        if (cursor.execute(0) != 0)
        {
            cursor.display_error(); // the trace: this cursor shows no errors
            cursor.close();
            return nId + 1;
        }
        // This level's rows are read and its cursor closed before the walk goes deeper.
        while (cursor.fetch() == 0)
        {
            Reference reference{refOwner, refName, refType};
            reference.owner.Trim();
            reference.name.Trim();
            reference.type.Trim();
            references.push_back(reference);
        }
        cursor.close();
    }
    AModule* pModule = NewModuleOfKind(type);
    if (pModule == nullptr)
        return nId + 1;
    if (nParentId != 0)
        pModule->m_arrParents.Add(static_cast<UINT>(nParentId));
    pModule->m_nId = nId;
    pModule->m_strName = name;
    pModule->m_strSecondName = name;
    pList->AddModule(pModule);
    if (references.empty())
        return nId + 1;
    const std::string key = PathKey(owner, name, type);
    // Only an object with references goes on the path, as nothing is walked below a leaf. The
    // returns above leave m_path untouched.
    m_path.insert(key);
    int nNext = nId + 1;
    for (const Reference& reference : references)
    {
        pModule->m_arrChildren.Add(static_cast<UINT>(nNext));
        if (!m_path.count(PathKey(reference.owner, reference.name, reference.type)))
        {
            // The result is the first id after the whole subtree, which the next reference takes.
            nNext = CollectDependencies(pConnection, pList, reference.owner, reference.name, reference.type,
                                        nNext, nId);
            continue;
        }
        // A cycle: the object on the path shows here once more, without its references.
        if (AModule* pAgain = NewModuleOfKind(reference.type))
        {
            // With A (1) referencing B (2) and B referencing A, the second A gets id 3 and parent
            // 2, and the walk ends there.
            pAgain->m_arrParents.Add(static_cast<UINT>(nId));
            pAgain->m_nId = nNext;
            pAgain->m_strName = reference.name;
            pAgain->m_strSecondName = reference.name;
            pList->AddModule(pAgain);
        }
        ++nNext;
    }
    // Off the path again, the object is walked anew when another branch reaches it; only its own
    // descendants meet it as a cycle.
    m_path.erase(key);
    return nNext;
}

void AModuleView::OnInitialUpdate()
{
    AModuleVisualizingView::OnInitialUpdate();
    GetModuleList()->RemoveAllModules();
    AMainFrameServices* pMain = TarvikMainFrame();
    AWorkBarDlg* pWorkBar = pMain ? pMain->GetWorkBarDlg() : nullptr;
    ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    if (pNode == nullptr)
        return;
    // A null connection and one of another class both end as null here, leaving the list empty.
    auto* pConnection = dynamic_cast<AOracleConnection*>(pNode->GetConnection());
    if (pConnection == nullptr)
        return;
    const CString owner = pNode->GetSchema();
    const CString name = pNode->GetObjectName();
    const CString type = ObjectKindText(pNode->GetElementType());
    // The walk fills a list of its own, so that a paint meanwhile sees the empty one.
    AModuleList walked;
    m_path.clear();
    // The lambda holds references to locals of this method, so the walk has to be finished before
    // the method goes on.
    AUtil().RunInWorker([&] { CollectDependencies(pConnection, &walked, owner, name, type, 1, 0); });
    m_path.clear();
    // RemoveHead unlinks a module without deleting it, so ownership passes to the view's list and
    // the destructor of walked finds nothing left to delete.
    while (!walked.IsEmpty())
        GetModuleList()->AddModule(static_cast<AModule*>(walked.RemoveHead()));
    ArrangeRings();
    m_bFitExtent = TRUE;
    Invalidate(TRUE);
}
