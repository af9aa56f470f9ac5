// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticRoot — its kind (ids, images, texts, connection and login classes) on
// the shared SAND root.
#include "AAnalytic/ATreeAnalyticRoot.h"

#include "AAnalytic/AAnalyticLoginDlg.h"
#include "AClassRegistrar.h"
#include "Kernel/AAnalyticConnection.h"

IMPLEMENT_DYNCREATE(ATreeAnalyticRoot, ATreeSandRoot)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticRoot);

namespace
{
ATreeSandRoot* NewRoot(const CString* pUser, const CString* pPassword, const CString* pDatabase,
                       const CString* pHost, const CString* pPort)
{
    return new ATreeAnalyticRoot(pUser, pPassword, pDatabase, pHost, pPort);
}

const ATreeSandRoot::Kind kKind = {
    "ATreeAnalyticRoot",
    ATreeAnalyticRoot::kElementType,
    ATreeAnalyticRoot::kMultiSelectCommands,
    ATreeAnalyticRoot::kIconId,
    ATreeAnalyticRoot::kImage,
    ATreeAnalyticRoot::kUnconnectedIconId,
    ATreeAnalyticRoot::kUnconnectedImage,
    1900, // label format
    1901, // cannot connect
    []() -> AAnalyticConnection* { return new AAnalyticConnection(); },
    []() -> AAnalyticLoginDlg* { return new AAnalyticLoginDlg(nullptr); },
    NewRoot,
};
} // namespace

ATreeAnalyticRoot::ATreeAnalyticRoot(const CString* pUser, const CString* pPassword, const CString* pDatabase,
                                     const CString* pHost, const CString* pPort)
    : ATreeSandRoot(kKind, pUser, pPassword, pDatabase, pHost, pPort)
{
}

ATreeElement* ATreeAnalyticRoot::MakeRoot(int, const CString* const* ppValues)
{
    return new ATreeAnalyticRoot(ppValues[0], ppValues[1], ppValues[2], ppValues[3], ppValues[4]);
}
