/*
 * The constructor runs a chain of system calls in which each step needs the one before it, and the
 * first that fails leaves its reason in _skipReason and returns. _isMounted is set only after the
 * last step, so the destructor unmounts just what this object mounted.
 */
#include "support/SmallDisk.h"

#include <unistd.h>
#ifdef __linux__
#include <sched.h>
#include <sys/mount.h>
#endif

#include <cerrno>
#include <cstring>
#include <utility>

namespace testsupport {

SmallDisk::SmallDisk(std::string mountPoint, const std::string& size) : _mountPoint(std::move(mountPoint)) {
#ifndef __linux__
    (void)size;
    _skipReason = "the small disk is a tmpfs, mounted on Linux only";
#else
    if (::geteuid() != 0) {
        _skipReason = "mounting a tmpfs needs root";
        return;
    }
    if (::unshare(CLONE_NEWNS) != 0) {
        _skipReason = std::string("no mount namespace of its own: ") + std::strerror(errno);
        return;
    }
    // A new namespace can still share mount events with the old one, so everything under / is made
    // private before the tmpfs is added.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        _skipReason = std::string("mounts cannot be made private: ") + std::strerror(errno);
        return;
    }
    const std::string options = "size=" + size;
    if (::mount("tmpfs", _mountPoint.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        _skipReason = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
        return;
    }
    _isMounted = true;
#endif
}

SmallDisk::~SmallDisk() {
#ifdef __linux__
    if (_isMounted) ::umount2(_mountPoint.c_str(), MNT_DETACH);
#endif
}

}  // namespace testsupport
