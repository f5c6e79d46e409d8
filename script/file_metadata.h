// What a file carries beside its bytes, given from one open file to another
// (POSIX only).
#pragma once

#include <sys/stat.h>

namespace script {

// Gives the file `to` the owner, group, permission bits, access ACL and
// extended attributes of the file `from`, whose status is `fromStatus`.
// Where the owner cannot be given, the group alone is. True when `to` then
// carries all of them, false where one could not be given.
bool GiveMetadata(int from, const struct stat& fromStatus, int to);

}  // namespace script
