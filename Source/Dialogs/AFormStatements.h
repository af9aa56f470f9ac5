// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: what a property form's statements and their builders share without a
// window: the sentinel that ends a form's extra statements (AFormView::GetNextCreateSQL and
// GetNextAlterSQL, and the builders that walk them). No window; any thread.
#pragma once

// The sentinel that ends the extra statements of a form (compared exactly).
#define NOMORESTATEMENTS "NOMORESTATEMENTS"
