// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor, test-only: the limits of a regular-expression match, so that a test can reach the
// automaton and the end of a match that is too complex with small subjects. They apply to every
// Regexp of the process from the next match on.
#pragma once

// The steps the automaton may take before the match is given up with the error "expression too
// complex"; 0 or less restores the built-in budget.
void SetRegexpStepBudget(long nSteps);
// The steps per instruction and subject byte the backtracker may take before the automaton
// decides; 0 makes the automaton decide every match, a negative value restores the built-in factor.
void SetRegexpBacktrackFactor(long nFactor);
