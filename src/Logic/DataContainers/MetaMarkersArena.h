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
#include <memory>
#include <memory_resource>
#include <new>
#include <vector>

// Chunks given back by tables that went, kept for the next table made on the
// same thread: every file makes and drops a table, and a chunk given back to
// the C library is trimmed from the heap and comes back as fresh pages to
// fault in and zero. A pool belongs to one thread (a worker's scratch memory)
// and is never used by two at once; it holds a bounded number of chunks.
class MetaMarkersChunkPool final {
public:
    MetaMarkersChunkPool() = default;
    MetaMarkersChunkPool(const MetaMarkersChunkPool&) = delete;
    MetaMarkersChunkPool& operator=(const MetaMarkersChunkPool&) = delete;
    ~MetaMarkersChunkPool();

    // A kept chunk, or null when there is none.
    void* take();
    // Keeps the chunk; false when the pool is full (the caller frees it).
    bool keep(void* chunk);

private:
    static constexpr size_t k_maximumChunks = 1024;  // 64 MB
    std::vector<void*> _chunks;
};

class MetaMarkersArena final : public std::pmr::memory_resource {
public:
    MetaMarkersArena() = default;
    // Chunks come from and go back to the pool, which the arena keeps alive.
    explicit MetaMarkersArena(std::shared_ptr<MetaMarkersChunkPool> pool) : _pool(std::move(pool)) {}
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

    std::shared_ptr<MetaMarkersChunkPool> _pool;
    std::vector<Block> _blocks;
    char* _next = nullptr;
    size_t _left = 0;
};
