// The box F7 shows: every problem of the setup, one per line, each naming
// its setting or entry. Enter, a double click or "Go to" chooses the problem
// under the cursor; Escape or "Close" chooses none.
#pragma once

#include <vector>

#include "script/problems.h"

class QWidget;

// Runs the box modally over `owner`: the index of the problem chosen, or -1.
int ChooseProblem(QWidget* owner, const std::vector<script::Problem>& problems);
