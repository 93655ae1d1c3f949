#include "Logic/DataContainers/MetaMarkersArena.h"

#include <cstdint>
#include <vector>

namespace {

// Chunks given back by tables that went, kept for the next table of the same
// thread up to a bound: every file makes and drops a table, and a chunk that
// went back to the system would come back as fresh pages to fault in and zero.
class ChunkPool {
public:
    ~ChunkPool();

    void* take() {
        if (_chunks.empty()) return nullptr;
        void* chunk = _chunks.back();
        _chunks.pop_back();
        return chunk;
    }

    bool keep(void* chunk) {
        if (_chunks.size() >= k_maximumChunks) return false;
        _chunks.push_back(chunk);
        return true;
    }

private:
    static constexpr size_t k_maximumChunks = 1024;  // 64 MB per thread
    std::vector<void*> _chunks;
};

// Set once the thread's pool is gone: a table destroyed after that (one held in
// a static object, say) frees its chunks itself.
thread_local bool chunkPoolDestroyed = false;

ChunkPool::~ChunkPool() {
    chunkPoolDestroyed = true;
    for (void* chunk : _chunks) ::operator delete(chunk, std::align_val_t(alignof(std::max_align_t)));
}

ChunkPool* chunkPool() {
    if (chunkPoolDestroyed) return nullptr;
    thread_local ChunkPool pool;
    return &pool;
}

}  // namespace

MetaMarkersArena::~MetaMarkersArena() {
    for (const Block& block : _blocks) {
        ChunkPool* pool = block.isChunk ? chunkPool() : nullptr;
        if (pool != nullptr && pool->keep(block.pointer)) continue;
        ::operator delete(block.pointer, block.alignment);
    }
}

void* MetaMarkersArena::newBlock(size_t bytes, size_t alignment, bool isChunk) {
    if (alignment < alignof(std::max_align_t)) alignment = alignof(std::max_align_t);
    _blocks.reserve(_blocks.size() + 1);  // so that push_back cannot fail after the allocation
    ChunkPool* pool = isChunk ? chunkPool() : nullptr;
    void* pointer = pool != nullptr ? pool->take() : nullptr;
    if (pointer == nullptr) pointer = ::operator new(bytes, std::align_val_t(alignment));
    _blocks.push_back({pointer, std::align_val_t(alignment), isChunk});
    return pointer;
}

namespace {

// Alignments are powers of two.
size_t paddingFor(const char* next, size_t alignment) {
    return static_cast<size_t>(-reinterpret_cast<uintptr_t>(next)) & (alignment - 1);
}

}  // namespace

void* MetaMarkersArena::do_allocate(size_t bytes, size_t alignment) {
    size_t padding = paddingFor(_next, alignment);
    if (padding + bytes > _left) {
        // Large requests (bucket arrays of big tables, long fragments) get a
        // block of their own; the rest of the current chunk stays in use.
        if (bytes > k_chunkSize / 4) return newBlock(bytes, alignment, /*isChunk=*/false);
        _next = static_cast<char*>(newBlock(k_chunkSize, alignof(std::max_align_t), /*isChunk=*/true));
        _left = k_chunkSize;
        padding = paddingFor(_next, alignment);
    }
    void* result = _next + padding;
    _next += padding + bytes;
    _left -= padding + bytes;
    return result;
}
