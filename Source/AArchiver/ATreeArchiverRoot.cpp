// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverRoot — its kind (ids, images, texts, connection and login classes) on
// the shared SAND root.
#include "AArchiver/ATreeArchiverRoot.h"

#include "AArchiver/AArchiverLoginDlg.h"
#include "AClassRegistrar.h"
#include "Kernel/AArchiverConnection.h"

IMPLEMENT_DYNCREATE(ATreeArchiverRoot, ATreeSandRoot)
TARVIK_REGISTER_TREE_CLASS(ATreeArchiverRoot);

namespace
{
ATreeSandRoot* NewRoot(const CString* pUser, const CString* pPassword, const CString* pDatabase,
                       const CString* pHost, const CString* pPort)
{
    return new ATreeArchiverRoot(pUser, pPassword, pDatabase, pHost, pPort);
}

const ATreeSandRoot::Kind kKind = {
    "ATreeArchiverRoot",
    ATreeArchiverRoot::kElementType,
    ATreeArchiverRoot::kMultiSelectCommands,
    ATreeArchiverRoot::kIconId,
    ATreeArchiverRoot::kImage,
    ATreeArchiverRoot::kUnconnectedIconId,
    ATreeArchiverRoot::kUnconnectedImage,
    1931, // label format
    1930, // cannot connect
    []() -> AAnalyticConnection* { return new AArchiverConnection(); },
    []() -> AAnalyticLoginDlg* { return new AArchiverLoginDlg(nullptr); },
    NewRoot,
};
} // namespace

ATreeArchiverRoot::ATreeArchiverRoot(const CString* pUser, const CString* pPassword, const CString* pDatabase,
                                     const CString* pHost, const CString* pPort)
    : ATreeSandRoot(kKind, pUser, pPassword, pDatabase, pHost, pPort)
{
}

ATreeElement* ATreeArchiverRoot::MakeRoot(int, const CString* const* ppValues)
{
    return new ATreeArchiverRoot(ppValues[0], ppValues[1], ppValues[2], ppValues[3], ppValues[4]);
}
