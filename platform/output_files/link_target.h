// Following an output path's links to the file that a write reaches.
#ifndef ZZ_PLATFORM_OUTPUT_FILES_LINK_TARGET_H_
#define ZZ_PLATFORM_OUTPUT_FILES_LINK_TARGET_H_

#include <string>

namespace platform {

// Returns the path that `path` reaches when its last component's symbolic links are followed,
// one after another: the first that is not a link, or does not exist (a dangling link's
// target). A relative link is read from the folder of the link. Returns the empty text, with
// `*error` set to ELOOP, after 40 links.
std::string final_link_target(const std::string& path, int* error);

}  // namespace platform

#endif  // ZZ_PLATFORM_OUTPUT_FILES_LINK_TARGET_H_
