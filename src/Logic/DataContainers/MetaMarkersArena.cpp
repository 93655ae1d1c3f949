#include "Logic/DataContainers/MetaMarkersArena.h"

#include <cstdint>

MetaMarkersArena::~MetaMarkersArena() {
    for (const Block& block : _blocks) ::operator delete(block.pointer, block.alignment);
}

void* MetaMarkersArena::newBlock(size_t bytes, size_t alignment) {
    if (alignment < alignof(std::max_align_t)) alignment = alignof(std::max_align_t);
    _blocks.reserve(_blocks.size() + 1);  // so that push_back cannot fail after the allocation
    void* pointer = ::operator new(bytes, std::align_val_t(alignment));
    _blocks.push_back({pointer, std::align_val_t(alignment)});
    return pointer;
}

void* MetaMarkersArena::do_allocate(size_t bytes, size_t alignment) {
    size_t padding = (alignment - reinterpret_cast<uintptr_t>(_next) % alignment) % alignment;
    if (padding + bytes > _left) {
        // Large requests (bucket arrays of big tables, long fragments) get a
        // block of their own; the rest of the current chunk stays in use.
        if (bytes > k_chunkSize / 4) return newBlock(bytes, alignment);
        _next = static_cast<char*>(newBlock(k_chunkSize, alignof(std::max_align_t)));
        _left = k_chunkSize;
        padding = (alignment - reinterpret_cast<uintptr_t>(_next) % alignment) % alignment;
    }
    void* result = _next + padding;
    _next += padding + bytes;
    _left -= padding + bytes;
    return result;
}
