#include "Logic/DataContainers/MetaMarkersArena.h"

#include <cstdint>

namespace {

constexpr std::align_val_t k_chunkAlignment{alignof(std::max_align_t)};

}  // namespace

MetaMarkersChunkPool::~MetaMarkersChunkPool() {
    for (void* chunk : _chunks) ::operator delete(chunk, k_chunkAlignment);
}

void* MetaMarkersChunkPool::take() {
    if (_chunks.empty()) return nullptr;
    void* chunk = _chunks.back();
    _chunks.pop_back();
    return chunk;
}

bool MetaMarkersChunkPool::keep(void* chunk) {
    if (_chunks.size() >= k_maximumChunks) return false;
    _chunks.push_back(chunk);
    return true;
}

MetaMarkersArena::~MetaMarkersArena() {
    for (const Block& block : _blocks) {
        if (block.isChunk && _pool && _pool->keep(block.pointer)) continue;
        ::operator delete(block.pointer, block.alignment);
    }
}

void* MetaMarkersArena::newBlock(size_t bytes, size_t alignment, bool isChunk) {
    if (alignment < alignof(std::max_align_t)) alignment = alignof(std::max_align_t);
    _blocks.reserve(_blocks.size() + 1);  // so that push_back cannot fail after the allocation
    void* pointer = isChunk && _pool ? _pool->take() : nullptr;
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
