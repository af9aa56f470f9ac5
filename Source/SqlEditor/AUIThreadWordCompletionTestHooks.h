// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers, test-only: a function the word-completion worker calls at the start of every
// pass, on its own thread, while its busy flag is set. A test uses it to hold a pass until it has
// looked at the editor's next timer tick. An empty function removes it.
#pragma once

#include <functional>

void SetWordCompletionPassHookForTest(std::function<void()> hook);
