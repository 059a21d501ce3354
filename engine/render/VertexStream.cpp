#include "render/VertexStream.h"

#ifdef __EMSCRIPTEN__
#include <GLES2/gl2.h>
#else
#include <GLES3/gl3.h>
#endif

#include <algorithm>
#include <cstring>

namespace eng {

VertexStream::~VertexStream() {
    for (uint32_t& b : buffers_)
        if (b) glDeleteBuffers(1, &b);
}

void VertexStream::init(bool mapped) {
#ifdef __EMSCRIPTEN__
    mapped = false;  // WebGL maps nothing
#endif
    forget();
    mapped_ = mapped;
    glGenBuffers(mapped_ ? 1 : kRing, buffers_);
    if (!mapped_) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(kStreamBytes), nullptr, GL_STREAM_DRAW);
    streamBytes_ = kStreamBytes;
}

void VertexStream::forget() {
    // Nothing of the old context is kept: should the renderer fail to start on the new one, a
    // flush neither writes names that are not there nor counts on the old stream's free bytes.
    for (uint32_t& b : buffers_) b = 0;
    for (size_t& bytes : ringBytes_) bytes = 0;
    mapped_ = false;
    next_ = 0;
    streamBytes_ = streamEnd_ = 0;
}

size_t VertexStream::upload(const void* data, size_t bytes) {
    return mapped_ ? uploadMapped(data, bytes) : uploadRing(data, bytes);
}

size_t VertexStream::uploadMapped(const void* data, size_t bytes) {
#ifdef __EMSCRIPTEN__
    return uploadRing(data, bytes);
#else
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    if (streamEnd_ + bytes > streamBytes_) {
        // Full: fresh storage, the old one stays with the draws that read it.
        streamBytes_ = std::max(kStreamBytes, bytes);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(streamBytes_), nullptr, GL_STREAM_DRAW);
        streamEnd_ = 0;
    }
    const size_t at = streamEnd_;
    void* p = glMapBufferRange(GL_ARRAY_BUFFER, GLintptr(at), GLsizeiptr(bytes),
                               GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    if (p) {
        std::memcpy(p, data, bytes);
        if (!glUnmapBuffer(GL_ARRAY_BUFFER)) p = nullptr;  // the storage was lost: write it again
    }
    if (!p) glBufferSubData(GL_ARRAY_BUFFER, GLintptr(at), GLsizeiptr(bytes), data);
    streamEnd_ = at + bytes;
    return at;
#endif
}

size_t VertexStream::uploadRing(const void* data, size_t bytes) {
    // Written with glBufferSubData, not orphaned with glBufferData: a fresh allocation on every
    // flush is, in software GL, new pages to fault in and clear each time.
    const int i = next_;
    next_ = (next_ + 1) % kRing;
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[i]);
    if (ringBytes_[i] < bytes) {
        size_t grown = ringBytes_[i] ? ringBytes_[i] : kRingStartBytes;
        while (grown < bytes) grown *= 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(grown), nullptr, GL_DYNAMIC_DRAW);
        ringBytes_[i] = grown;
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data);
    return 0;
}

}  // namespace eng
