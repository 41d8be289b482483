#pragma once

#include <sys/stat.h>

namespace wm {

// Gives the open file to what the open file from has of its own beyond its bytes: its owner,
// group and permissions, and its extended attributes, the access ACL among them (an attribute
// that to has and from lacks, such as an ACL inherited from the folder, goes). Whatever this
// user may not set (another owner, a group they are not in, an attribute of the system's) is
// left: true only when to has them all. fromInfo is from's fstat.
bool takeFileAttributes(int from, const struct stat& fromInfo, int to);

// Gives the open file to the access ACL of from, when it has one (best effort).
void takeAccessAcl(int from, int to);

} // namespace wm
