// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: the object-kind catalogue built at start-up into the application's list, one entry
// per kind of tree node and server kind, and the node images in the same step order, while the
// splash window shows the progress.
#include "AWorkBarDlg.h"

#include "Services/AAllElements.h"
#include "Services/ATarvikAppServices.h"
#include "Windows/ASplash.h"

#include "ui/CProgressCtrl.h"
#include "ui/CResourceManager.h"

#include <array>
#include <vector>

namespace
{
struct CatalogueStep
{
    int nKindId;
    int nDatabaseType;
    UINT nLabelId;
};

// The steps that make an entry, in step order; the other 98 steps only load an image (roots,
// single objects, overlays).
const CatalogueStep kCatalogue[] = {
    {0, 1, 665},     // Schemas
    {1, 1, 518},     // Procedures
    {2, 1, 602},     // Functions
    {3, 1, 645},     // Packages
    {4, 1, 643},     // Package Bodies
    {9, 1, 520},     // Tables
    {10, 1, 521},    // Triggers
    {11, 1, 387},    // Indexes
    {12, 1, 575},    // Clusters
    {13, 1, 522},    // Views
    {14, 1, 669},    // Sequences
    {15, 1, 675},    // Synonyms
    {16, 1, 671},    // Snapshots
    {17, 1, 586},    // Database Links
    {18, 1, 383},    // Columns
    {19, 1, 681},    // Constraints
    {20, 1, 604},    // Grants Received
    {21, 1, 589},    // Dependent On
    {22, 1, 588},    // Dependent Objects
    {25, 1, 614},    // Libraries
    {26, 1, 890},    // Check Constraints
    {27, 1, 888},    // Primary Key
    {28, 1, 892},    // Foreign Key Constraints
    {29, 1, 891},    // Unique Constraints
    {34, 1, 702},    // Types
    {35, 1, 700},    // Type Bodies
    {36, 1, 615},    // Object Tables
    {37, 1, 576},    // Collection Types
    {38, 1, 608},    // Java Classes
    {39, 1, 610},    // Java Source
    {40, 1, 609},    // Java Resource
    {41, 1, 593},    // Directories
    {47, 2, 385},    // Databases
    {49, 1, 603},    // Grants Made
    {64, 1, 682},    // Tablespaces
    {65, 1, 587},    // Data Files
    {66, 1, 662},    // Rollbacksegments
    {67, 1, 661},    // Resource Limits
    {68, 1, 689},    // Tablespace Quotas
    {69, 1, 670},    // Session Privileges
    {70, 1, 594},    // Free Space
    {71, 1, 659},    // Profiles
    {73, 1, 660},    // Users
    {84, 4, 516},    // Domains
    {89, 1, 617},    // Operators
    {92, 2, 520},    // Tables
    {93, 4, 520},    // Tables
    {94, 2, 660},    // Users
    {96, 4, 383},    // Columns
    {97, 2, 387},    // Indexes
    {98, 4, 387},    // Indexes
    {99, 4, 742},    // Roles
    {103, 3, 847},   // Databases
    {105, 4, 522},   // Views
    {106, 4, 518},   // Procedures
    {107, 4, 521},   // Triggers
    {108, 4, 669},   // Sequences
    {110, 3, 660},   // Users
    {111, 3, 520},   // Tables
    {112, 3, 522},   // Views
    {113, 3, 518},   // Procedures
    {114, 3, 848},   // Columns
    {115, 3, 849},   // Indexes
    {116, 3, 850},   // Functions
    {117, 3, 851},   // Filters
    {118, 4, 588},   // Dependent Objects
    {119, 4, 888},   // Primary Key
    {120, 4, 681},   // Constraints
    {121, 4, 890},   // Check Constraints
    {122, 4, 891},   // Unique Constraints
    {123, 4, 892},   // Foreign Key Constraints
    {127, 4, 589},   // Dependent On
    {128, 4, 887},   // Exceptions
    {133, 5, 985},   // Aggregates
    {134, 5, 981},   // Databases
    {135, 5, 986},   // Functions
    {136, 5, 983},   // Groups
    {137, 5, 987},   // Languages
    {139, 5, 988},   // Operators
    {140, 5, 989},   // Sequences
    {141, 5, 984},   // Tables
    {142, 5, 990},   // Types
    {143, 5, 982},   // Users
    {144, 5, 991},   // Views
    {149, 5, 1033},  // Columns
    {150, 5, 1034},  // Constraints
    {152, 5, 1035},  // Triggers
    {153, 5, 1036},  // Indexes
    {154, 5, 1037},  // Rules
    {155, 6, 1056},  // Tables
    {156, 6, 1058},  // Views
    {157, 6, 1053},  // Procedures
    {158, 6, 1054},  // Roles
    {159, 6, 1055},  // Rules
    {160, 6, 1057},  // Users
    {161, 6, 1070},  // Columns
    {162, 6, 1052},  // Databases
    {165, 1, 1260},  // DBA Jobs
    {168, 6, 1296},  // Triggers
    {169, 6, 1297},  // Constraints
    {176, 6, 1298},  // Indexes
    {177, 6, 1366},  // Files
    {178, 6, 1381},  // Arguments
    {185, 7, 665},   // Schemas
    {186, 7, 520},   // Tables
    {187, 7, 522},   // Views
    {188, 7, 521},   // Triggers
    {189, 7, 387},   // Indexes
    {190, 7, 682},   // Tablespaces
    {191, 7, 1441},  // Bufferpools
    {192, 7, 1442},  // Systemcatalogs
    {193, 7, 660},   // Users
    {194, 7, 1443},  // Usergroups
    {195, 7, 518},   // Procedures
    {196, 7, 602},   // Functions
    {197, 7, 645},   // Packages
    {198, 7, 669},   // Sequences
    {199, 6, 1538},  // User Types
    {202, 2, 602},   // Functions
    {203, 1, 898},   // Systemtriggers
    {204, 6, 1783},  // Jobs
    {205, 8, 1791},  // Databases
    {207, 8, 1795},  // Tables
    {209, 8, 1796},  // Views
    {211, 8, 1797},  // Indexes
    {213, 8, 1804},  // Procedures
    {215, 8, 1805},  // Columns
    {216, 8, 681},   // Constraints
    {217, 8, 890},   // Check Constraints
    {218, 8, 1806},  // Reference
    {219, 8, 1807},  // Referenced by
    {220, 8, 892},   // Foreign Key Constraints
    {221, 8, 1808},  // Integrity
    {222, 8, 888},   // Primary Key
    {223, 8, 1266},  // Unique Key
    {224, 8, 861},   // Synonym
    {227, 9, 520},   // Tables
    {228, 9, 522},   // Views
    {230, 10, 520},  // Tables
    {232, 9, 385},   // Databases
    {233, 9, 516},   // Domains
    {234, 9, 383},   // Columns
    {235, 9, 665},   // Schemas
    {236, 9, 1917},  // Authorizations
    {237, 9, 681},   // Constraints
    {238, 9, 888},   // Primary Key
    {239, 9, 891},   // Unique Constraints
    {240, 9, 890},   // Check Constraints
    {241, 9, 603},   // Grants Made
    {242, 9, 604},   // Grants Received
    {243, 9, 589},   // Dependent On
    {244, 9, 588},   // Dependent Objects
    {246, 10, 665},  // Schemas
    {247, 10, 1917}, // Authorizations
    {248, 10, 1932}, // Archived tables
    {249, 10, 383},  // Columns
    {250, 10, 516},  // Domains
    {251, 7, 383},   // Columns
    {252, 7, 681},   // Constraints
    {253, 7, 888},   // Primary Key
    {254, 7, 891},   // Unique Constraints
    {255, 7, 892},   // Foreign Key Constraints
    {256, 7, 890},   // Check Constraints
    {257, 7, 604},   // Grants Received
    {258, 7, 604},   // Grants Received
    {259, 7, 603},   // Grants Made
    {260, 7, 589},   // Dependent On
    {261, 7, 588},   // Dependent Objects
    {265, 11, 520},  // Tables
    {266, 11, 383},  // Columns
    {268, 11, 522},  // Views
    {269, 11, 675},  // Synonyms
};
static_assert(sizeof kCatalogue / sizeof kCatalogue[0] == AWorkBarDlg::kCatalogueEntries);

// Steps 257 and 258 load one icon into one entry, so the steps add one image fewer.
constexpr int kImageCount = AWorkBarDlg::kCatalogueSteps - 1;
constexpr int kSharedIconStep = 257;
constexpr int kTreeImageSize = 20;
constexpr int kSmallImageSize = 16;
constexpr int kImageGrowth = 10;
// Icons of the steps without a picture of their own in the resources' numbering.
constexpr UINT kStepIconBase = 7000;
} // namespace

UINT AWorkBarDlg::GetStepIconId(int nStep)
{
    switch (nStep)
    {
    case 42:
        return ATreeProject::kIconId; // project
    case 43:
        return 224; // project folder
    case 56:
        return 251; // file
    case 130:
        return 868; // picture file
    case 131:
        return 869; // sound file
    case kSharedIconStep + 1:
        return kStepIconBase + kSharedIconStep;
    default:
        return kStepIconBase + static_cast<UINT>(nStep);
    }
}

namespace
{
// The picture of each image, in image order: one per catalogue step, the shared one of steps 257
// and 258 once (loaded twice into its slot, the slot after it left out), the application's icon
// for a step without one so that the numbering holds. The caller destroys them.
std::vector<HICON> LoadImageIcons(ATarvikAppServices* pApp)
{
    std::array<HICON, AWorkBarDlg::kCatalogueSteps> icons = {};
    for (int nStep = 0; nStep < AWorkBarDlg::kCatalogueSteps; ++nStep)
    {
        const int nSlot = nStep == kSharedIconStep + 1 ? kSharedIconStep : nStep;
        if (icons[nSlot])
            ::DestroyIcon(icons[nSlot]);
        icons[nSlot] = pApp->LoadIcon(AWorkBarDlg::GetStepIconId(nStep));
    }
    std::vector<HICON> images;
    images.reserve(kImageCount);
    for (int nSlot = 0; nSlot < AWorkBarDlg::kCatalogueSteps; ++nSlot)
        if (nSlot != kSharedIconStep + 1)
            images.push_back(icons[nSlot] ? icons[nSlot] : ::LoadIcon(nullptr, IDI_APPLICATION));
    return images;
}
} // namespace

void AWorkBarDlg::PrepareCatalogueIcons()
{
    std::vector<UINT> ids;
    ids.reserve(kCatalogueSteps);
    for (int nStep = 0; nStep < kCatalogueSteps; ++nStep)
        ids.push_back(GetStepIconId(nStep));
    AfxPrepareIcons(ids);
}

void AWorkBarDlg::BuildObjectCatalogue()
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return;
    CObList& list = pApp->GetAllElements();
    const CatalogueStep* pNext = kCatalogue;
    const CatalogueStep* pEnd = kCatalogue + kCatalogueEntries;
    for (int nStep = 0; nStep < kCatalogueSteps; ++nStep)
    {
        if (pNext != pEnd && pNext->nKindId == nStep)
        {
            list.AddTail(new AAllElements(pNext->nKindId, pNext->nDatabaseType, pNext->nLabelId));
            ++pNext;
        }
    }
    const std::vector<HICON> icons = LoadImageIcons(pApp);

    ASplash& splash = pApp->GetSplash();
    const BOOL bSplash = splash.GetSafeHwnd() != nullptr;
    if (bSplash)
        splash.SetProgressRange(kCatalogueSteps);
    if (m_imageList.GetSafeHandle() == nullptr)
        m_imageList.Create(kTreeImageSize, kTreeImageSize, ILC_COLOR24 | ILC_MASK, kCatalogueSteps,
                           kImageGrowth);
    // The small list is made when it is first asked for (GetSmallImageList); once made it grows
    // with the tree list.
    const bool bSmall = m_smallImageList.GetSafeHandle() != nullptr;
    int nAdded = 0;
    for (HICON hIcon : icons)
    {
        m_imageList.Add(hIcon);
        if (bSmall)
            m_smallImageList.Add(hIcon);
        ::DestroyIcon(hIcon);
        ++nAdded;
        if (bSplash)
            splash.GetProgressCtrl()->SetPos(nAdded);
    }
    static_assert(kImageCount == kCatalogueSteps - 1);

    if (GetWorkTree()->GetSafeHwnd())
    {
        GetWorkTree()->SetImageList(&m_imageList, TVSIL_NORMAL);
        GetWorkTree()->SetBkColor(static_cast<COLORREF>(-1));
        GetWorkTree()->SetIndent(0);
    }
    // The template tree shows the same pictures.
    CTreeCtrl* pTemplateTree = m_templatePage.GetTemplateTree();
    if (pTemplateTree->GetSafeHwnd())
    {
        pTemplateTree->SetImageList(&m_imageList, TVSIL_NORMAL);
        pTemplateTree->SetBkColor(static_cast<COLORREF>(-1));
        pTemplateTree->SetIndent(0);
    }
}

CImageList* AWorkBarDlg::GetSmallImageList()
{
    ATarvikAppServices* pApp = TarvikApp();
    if (m_smallImageList.GetSafeHandle() != nullptr || m_imageList.GetSafeHandle() == nullptr ||
        pApp == nullptr)
        return &m_smallImageList;
    m_smallImageList.Create(kSmallImageSize, kSmallImageSize, ILC_COLOR24 | ILC_MASK, kCatalogueSteps,
                            kImageGrowth);
    m_smallImageList.SetBkColor(RGB(255, 255, 255));
    // As many rounds of the pictures as the tree list holds (a catalogue built again adds one).
    const int nRounds = m_imageList.GetImageCount() / kImageCount;
    for (int nRound = 0; nRound < nRounds; ++nRound)
        for (HICON hIcon : LoadImageIcons(pApp))
        {
            m_smallImageList.Add(hIcon);
            ::DestroyIcon(hIcon);
        }
    return &m_smallImageList;
}
