// Owner, group, mode, ACL and extended attributes, copied from one open file
// to another; the ACL through libacl, the attributes through the system.
#include "script/file_metadata.h"

#include <acl/libacl.h>
#include <cerrno>
#include <string>
#include <string_view>
#include <sys/acl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace script {

namespace {

bool Unsupported(int code)
{
    return code == ENOTSUP || code == EOPNOTSUPP || code == ENOSYS;
}

bool GiveAcl(int from, int to)
{
    const acl_t acl = ::acl_get_fd(from);
    if (!acl)
        return Unsupported(errno);  // no ACLs on this file system: the mode says all
    const bool given = ::acl_set_fd(to, acl) == 0;
    ::acl_free(acl);
    return given;
}

// The names of the file's extended attributes, each ended by a NUL byte.
bool AttributeNames(int fd, std::string& names)
{
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0)
            return false;
        names.resize(std::size_t(size));
        const ssize_t got = ::flistxattr(fd, names.data(), names.size());
        if (got >= 0) {
            names.resize(std::size_t(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

bool AttributeValue(int fd, const char* name, std::string& value)
{
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, name, nullptr, 0);
        if (size < 0)
            return false;
        value.resize(std::size_t(size));
        const ssize_t got = ::fgetxattr(fd, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(std::size_t(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

// Every attribute but the ACL's own, which GiveAcl gives. An attribute that
// `to` carries already with the same value (one the system gives every new
// file) needs no permission to keep.
bool GiveAttributes(int from, int to)
{
    std::string names;
    if (!AttributeNames(from, names))
        return Unsupported(errno);
    std::string value;
    std::string present;
    for (std::size_t at = 0; at < names.size();) {
        const char* name = names.c_str() + at;
        at += std::string_view(name).size() + 1;
        if (std::string_view(name).starts_with("system.posix_acl_"))
            continue;
        if (!AttributeValue(from, name, value))
            return false;
        if (AttributeValue(to, name, present) && present == value)
            continue;
        if (::fsetxattr(to, name, value.data(), value.size(), 0) != 0)
            return false;
    }
    return true;
}

}  // namespace

bool GiveMetadata(int from, const struct stat& fromStatus, int to)
{
    if (::fchown(to, fromStatus.st_uid, fromStatus.st_gid) != 0 && ::fchown(to, uid_t(-1), fromStatus.st_gid) != 0) {
        // neither is this process's to give: the check below tells
    }
    // The mode last: a change of owner, and setting an ACL, may clear the
    // set-user-ID and set-group-ID bits.
    if (!GiveAcl(from, to) || !GiveAttributes(from, to) || ::fchmod(to, fromStatus.st_mode & 07777) != 0)
        return false;
    struct stat given {};
    return ::fstat(to, &given) == 0 && given.st_uid == fromStatus.st_uid && given.st_gid == fromStatus.st_gid
           && (given.st_mode & 07777) == (fromStatus.st_mode & 07777);
}

}  // namespace script
