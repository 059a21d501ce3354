// Where the renderer's vertices go on their way to a draw: every flush appends its quads to one
// stream buffer, so a flush never writes memory a draw of this frame may still read.
//
// With a GL ES 3 context (the native hosts' Mesa gives 3.2 when asked for 2.0) the stream is
// one buffer written through glMapBufferRange, unsynchronised: each flush takes the next free
// bytes, and when the buffer is full it is orphaned (the driver hands over fresh storage and
// keeps the old one until the draws that read it are done). Nothing waits for the GPU.
// Writing a buffer a pending draw reads makes the driver finish that draw first: software GL
// (llvmpipe) rasterises the whole frame so far before it returns, a stall in mid-frame.
//
// ES 2 and WebGL have no mapping: there a few buffers are written with glBufferSubData in turn,
// each grown as needed, which stalls only when a frame flushes more often than there are buffers.
#pragma once
#include <cstddef>
#include <cstdint>

namespace eng {

class VertexStream {
public:
    VertexStream() = default;
    ~VertexStream();
    VertexStream(const VertexStream&) = delete;
    VertexStream& operator=(const VertexStream&) = delete;

    // Makes the buffers in the current context; `mapped` picks the ES 3 stream.
    void init(bool mapped);
    // Forgets the buffers without deleting them (their context is gone).
    void forget();
    // Copies `bytes` of vertices into a buffer, leaves that buffer bound to GL_ARRAY_BUFFER and
    // returns the byte offset of the copy in it.
    size_t upload(const void* data, size_t bytes);

    // The mapped stream's size: three of the renderer's largest batches between two orphanings.
    static constexpr size_t kStreamBytes = size_t(4) << 20;

private:
    size_t uploadMapped(const void* data, size_t bytes);
    size_t uploadRing(const void* data, size_t bytes);

    bool mapped_ = false;
    // The mapped stream: buffer 0, its storage's size and the first free byte.
    size_t streamBytes_ = 0, streamEnd_ = 0;
    // The ES 2 ring: buffers used in turn, each as large as its largest batch so far.
    static constexpr int kRing = 3;
    static constexpr size_t kRingStartBytes = 64 * 4 * 20;  // 64 quads of 20-byte vertices
    uint32_t buffers_[kRing] = {};
    size_t ringBytes_[kRing] = {};
    int next_ = 0;
};

}  // namespace eng
