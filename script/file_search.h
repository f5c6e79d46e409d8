// The existence test the [FILES] section uses: the platform's file search.
#pragma once

#include <string>

namespace script {

// True when the platform's file search on the unchanged entry finds something
// and the first thing it finds is not a folder. Wildcards work as the search
// takes them; a relative entry is searched from the current folder. An empty
// entry, a folder, a missing name and an entry that cannot be searched fail.
bool FileSearchFindsFile(const std::string& entry);

}  // namespace script
