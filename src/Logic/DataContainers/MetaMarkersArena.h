// Storage for one marker table (its map's nodes and bucket arrays, or the
// units of its long fragments), handed out from chunks of moderate size and
// released together when the table goes.
//
// Entries of a table are never removed, so nothing needs freeing on its own.
// The chunks are kept below the size at which the C library maps fresh pages
// from the system for each allocation: a table of a large file then reuses
// heap memory that earlier files gave back instead of faulting in (and zeroing)
// new pages, which cost more than the masking itself. A request larger than a
// chunk gets a block of its own.
#pragma once

#include <cstddef>
#include <memory_resource>
#include <new>
#include <vector>

class MetaMarkersArena final : public std::pmr::memory_resource {
public:
    MetaMarkersArena() = default;
    MetaMarkersArena(const MetaMarkersArena&) = delete;
    MetaMarkersArena& operator=(const MetaMarkersArena&) = delete;
    ~MetaMarkersArena() override;

private:
    void* do_allocate(size_t bytes, size_t alignment) override;
    void do_deallocate(void*, size_t, size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    static constexpr size_t k_chunkSize = size_t{64} * 1024;

    struct Block {
        void* pointer;
        std::align_val_t alignment;
        bool isChunk;
    };

    void* newBlock(size_t bytes, size_t alignment, bool isChunk);

    std::vector<Block> _blocks;
    char* _next = nullptr;
    size_t _left = 0;
};
