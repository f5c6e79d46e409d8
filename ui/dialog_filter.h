// File-dialog filters in the "description|pattern|description|pattern" form.
#pragma once

#include <QStringList>

// One Qt name filter per description and pattern pair, "description (patterns)":
// patterns separated by ";" become blank-separated, and "*.*" (every file)
// becomes "*", which also lists files without an extension.
QStringList NameFiltersFromFilter(const QString& filter);
