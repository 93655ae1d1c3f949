// A small disk for the tests of what a full disk does to the files written on
// it: a tmpfs of a fixed size mounted at a folder of the test's own.
//
// The mount is made in a mount namespace of the test process's own, so it
// vanishes with the process even when the test ends before unmounting, and
// no other process ever sees it. Mounting needs root and Linux; where either
// is missing, or the system refuses, `skipReason` says why and the test skips.
#pragma once

#include <string>

namespace testsupport {

class SmallDisk {
public:
    // Mounts a tmpfs of `size` (as mount takes it, such as "256k") at the
    // existing folder `mountPoint`.
    SmallDisk(std::string mountPoint, const std::string& size);
    // Unmounts it, when mounted.
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Empty when the disk is mounted; otherwise why it could not be.
    const std::string& skipReason() const { return _skipReason; }

private:
    std::string _mountPoint;
    std::string _skipReason;
    bool _isMounted = false;
};

}  // namespace testsupport
