// TexturePrefetcher: decodes the pictures of the scene that comes next on worker threads while
// the current one runs, so that opening it finds them in the texture cache instead of reading
// and decoding every file inside the frame that switches.
//
// Use, on the main thread only:
//   prefetcher.expect({"bath"}, {"spa"});  // a scene of group "bath" opens; "spa" comes next
//   prefetcher.fetchNow({"spa"});          // before building a scene: what it still lacks, decoded
//                                          // on the workers while the main thread waits
//   prefetcher.uploadReady();              // all that is decoded (tests wanting a known state)
//   prefetcher.uploadSome();               // every frame: a few decoded pictures, a budget each
// Groups are those of the art build's manifest ("manifest.tsv" on the search paths: name,
// width, height, group, and "scenes=" the other groups whose scenes show the picture too), read
// once at the first expect(). A scene of some groups gets every picture those groups show,
// wherever it is packed. A picture name is asked of the cache for the file it decodes for it
// (its own, or the atlas page it lies on), so the workers decode files, each once, and the cache
// makes the pictures of them as it would have.
//
// Threads: the workers only read files and decode them into Images (premultiplied there, to
// spare the main thread); they never touch the cache, the scene graph, GL or the log. Jobs and
// decoded images cross under one mutex. Uploads happen on the main thread, in uploadSome() or
// uploadReady(). The workers start with the first job and are joined by the destructor.
//
// Memory stays flat: the prefetcher holds (retains) only the pictures of the groups named in the
// last expect(), the opening scene's and the next one's. What the cache has already of the next
// scene's pictures (the running scene shows some of them) is held too, so it survives the
// switch. Every other picture it holds is released there, so when the old scene goes the cache
// drops it with the rest of that scene's pictures. A scene seen before gets what it showed when
// it was last left (noted at the next expect(), while it still shows them), wherever that is
// packed; a scene not seen yet gets its groups' pictures in manifest order. At most a budget of
// decoded pixels (kFetchBudgetBytes, an atlas page counted whole) is fetched ahead for the next
// scene, and no more than keeps the live textures (the cache's, and render targets and labels
// besides) within kCacheBudgetBytes with it: so the next scene is
// fetched once the opening one has taken its place (at the first upload after expect()), when
// what the cache holds is that scene's. When the running scene then loads pictures of its own
// past kCacheBudgetBytes (a tool's, as it is played), held pictures nobody shows give way: what
// was fetched ahead for the next scene first, then what was fetched for the running one and is
// not shown; the switch decodes them again if they are wanted. fetchNow() of a scene seen
// before has no budget, since it is what the scene shows.
//
// A worker also gives the heap's free pages back to the system when asked (after a scene
// switch freed a scene's worth of pictures): walking the heap takes milliseconds, which the
// main thread's frame would otherwise pay.
//
// Does not: run workers in the browser build (no threads there; the browser decodes pictures
// itself), log (a picture that fails to decode is simply left for the cache to load and report
// the usual way), prefetch anything without a manifest, or decode a file twice at once.
#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "render/Image.h"
#include "render/Texture.h"

namespace eng {

class TextureCache;

class TexturePrefetcher {
public:
    static constexpr size_t kFetchBudgetBytes = size_t(48) << 20;
    // What the live textures may take with what is fetched ahead: the texture memory of a
    // phone's scene (64 MiB) but a little for the labels a scene makes as it is played.
    static constexpr size_t kCacheBudgetBytes = size_t(63) << 20;
    // About one and a third full-window pictures a frame; at least one picture is uploaded.
    static constexpr size_t kUploadBytesPerFrame = size_t(4) << 20;

    explicit TexturePrefetcher(TextureCache& cache) : cache_(cache) {}
    void setFetchBudget(size_t bytes) { fetchBudget_ = bytes; }
    void setCacheBudget(size_t bytes) { cacheBudget_ = bytes; }
    ~TexturePrefetcher();
    TexturePrefetcher(const TexturePrefetcher&) = delete;
    TexturePrefetcher& operator=(const TexturePrefetcher&) = delete;

    // The scene of groups `opening` is about to run and the one of groups `next` follows it;
    // the names tell scenes of the same groups apart.
    void expect(const std::vector<std::string>& opening, const std::vector<std::string>& next,
                const std::string& openingName = "", const std::string& nextName = "");
    // Everything of the groups not in the cache yet decoded now, on the workers, and uploaded:
    // the scene about to be built finds every picture ready (needs a current GL context).
    // What was fetched for the outgoing scene that it does not show and these groups do not
    // want is let go first. Only these files are waited for; what is decoded for other scenes
    // is uploaded later.
    void fetchNow(const std::vector<std::string>& groups, const std::string& name = "");
    // Needs a current GL context, as every upload does.
    void uploadSome() {
        giveWayToRunningScene();
        upload(kUploadBytesPerFrame);
    }
    void uploadReady() { upload(SIZE_MAX); }
    // Soon after, on a worker: free heap pages back to the system (glibc's malloc_trim).
    void trimHeapSoon();
    // Lets the workers finish what is queued (tests and benchmarks wanting a known state).
    void waitIdle();

    size_t heldCount() const { return held_.size(); }
    bool holds(const std::string& name) const { return held_.count(name) > 0; }
    // Held pictures that only the cache and the prefetcher hold (no scene shows them yet), and
    // the atlas pages that only such pictures hold.
    size_t aheadCount() const;
    size_t pendingCount() const { return inFlight_.size(); }

private:
    struct Picture {
        std::string name;
        size_t bytes;                     // its kept rectangle decoded
        std::vector<std::string> groups;  // its own, then those of the other scenes that show it
    };
    struct Job { std::string source; };  // a full path
    struct Decoded { std::string source; Image image; };
    struct InFlight { std::vector<std::string> names; };

    void readManifest();
    // What counts against the budget: every live texture, the cache's and any other.
    size_t usedBytes() const;
    bool wanted(const Picture& p) const;
    static bool shownBy(const Picture& p, const std::vector<std::string>& groups);
    void noteShown();
    void dropUnwanted();
    void fetch(const std::vector<std::string>& groups, const std::string& name, size_t budget);
    void fetchNext();  // the next scene's fetch that expect() left for after the switch
    void giveWayToRunningScene();
    void letGoOfUnshown(const std::vector<std::string>& groups);
    void hold(const std::string& name, Texture* t);
    const std::string& sourceOf(const Picture& p);
    size_t decodedBytes(const Picture& p, const std::string& source);
    void upload(size_t budgetBytes, const std::set<std::string>* only = nullptr);
    void startWorkers();
    void work();

    TextureCache& cache_;
    bool manifestRead_ = false;
    std::vector<Picture> manifest_;
    std::unordered_map<std::string, size_t> byName_;   // index into manifest_
    std::unordered_map<std::string, std::string> sources_;  // picture name -> the file it decodes
    std::unordered_map<std::string, size_t> sourceBytes_;   // file -> its pixels decoded
    size_t fetchBudget_ = kFetchBudgetBytes;
    size_t cacheBudget_ = kCacheBudgetBytes;
    std::vector<std::string> opening_;  // groups of the last expect()'s opening scene
    std::string openingName_, nextName_;
    std::set<std::string> wanted_;      // and those with its next scene's
    std::vector<std::string> next_;     // the next scene's groups, while its fetch waits
    bool nextPending_ = false;
    // What each scene (by its name and groups) showed when it was last left.
    std::unordered_map<std::string, std::set<std::string>> shown_;

    // Main thread only.
    std::unordered_map<std::string, RefPtr<Texture>> held_;  // by picture name
    std::unordered_map<std::string, InFlight> inFlight_;     // by source, queued or decoded

    // Shared with the workers, under mutex_.
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    std::vector<Decoded> decoded_;
    int busy_ = 0;
    bool stop_ = false, trim_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace eng
