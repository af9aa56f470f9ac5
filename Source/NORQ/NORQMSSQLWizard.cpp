// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: NORQMSSQLWizard, the SQL Server generator (see NORQMSSQLWizard.h).
#include "NORQ/NORQMSSQLWizard.h"

NORQMSSQLWizard::NORQMSSQLWizard() : NORQWizard(kMSSQLKind) {}
