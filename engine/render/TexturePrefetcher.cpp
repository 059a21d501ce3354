#include "render/TexturePrefetcher.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "render/TextureCache.h"
#ifndef __EMSCRIPTEN__
#include "render/native/RawPixels.h"
#endif

namespace eng {

namespace {
void trimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Enough to decode a scene's few files side by side; one core of a small machine stays the frame's.
unsigned workerCount() { return std::clamp(std::thread::hardware_concurrency(), 1u, 4u); }

// A scene by its name and groups (the three brides' selection screens share their groups).
std::string sceneKey(const std::string& name, const std::vector<std::string>& groups) {
    std::string key = name + '\n';
    for (const std::string& g : groups) key += g + '\n';
    return key;
}

uint32_t bigEndian(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// What a picture file decodes to, from its header: 0 if it is neither a PNG nor raw pixels.
size_t headerBytes(const std::string& path) {
    uint8_t h[24] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return 0;
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::equal(kPng, kPng + 8, h)) return size_t(bigEndian(h + 16)) * bigEndian(h + 20) * 4;
#ifndef __EMSCRIPTEN__
    int w = 0, hgt = 0;
    if (rawpixels::size(h, sizeof h, w, hgt)) return size_t(w) * size_t(hgt) * 4;
#endif
    return 0;
}
}  // namespace

TexturePrefetcher::~TexturePrefetcher() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& w : workers_) w.join();
}

void TexturePrefetcher::expect(const std::vector<std::string>& opening, const std::vector<std::string>& next,
                               const std::string& openingName, const std::string& nextName) {
#ifdef __EMSCRIPTEN__
    // The browser build has no threads, and the browser decodes its pictures itself.
    return;
#endif
    readManifest();
    noteShown();
    opening_ = opening;
    openingName_ = openingName;
    wanted_.clear();
    wanted_.insert(opening.begin(), opening.end());
    wanted_.insert(next.begin(), next.end());
    dropUnwanted();
    next_ = next;
    nextName_ = nextName;
    nextPending_ = true;
}

// The cache's textures are live ones too: one walk of the live list counts them all.
size_t TexturePrefetcher::usedBytes() const { return Texture::liveBytes(); }

void TexturePrefetcher::fetchNext() {
    if (!nextPending_) return;
    nextPending_ = false;
    const size_t used = usedBytes();
    fetch(next_, nextName_, std::min(fetchBudget_, used < cacheBudget_ ? cacheBudget_ - used : 0));
}

void TexturePrefetcher::fetchNow(const std::vector<std::string>& groups, const std::string& name) {
#ifdef __EMSCRIPTEN__
    return;
#endif
    readManifest();
    // What a scene seen before shows is needed now, whatever the budget for fetching ahead.
    fetch(groups, name, shown_.count(sceneKey(name, groups)) ? SIZE_MAX : fetchBudget_);
    letGoOfUnshown(groups);
    // Only this scene's files are waited for and uploaded, first in the queue: what was queued
    // for the scene expected next (which the player may not be opening) waits behind them.
    std::set<std::string> needed;
    for (const auto& [source, job] : inFlight_)
        if (std::any_of(job.names.begin(), job.names.end(),
                        [&](const std::string& n) { return shownBy(manifest_[byName_.at(n)], groups); }))
            needed.insert(source);
    if (needed.empty()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::stable_partition(jobs_.begin(), jobs_.end(), [&](const Job& j) { return needed.count(j.source) > 0; });
    }
    // Each file goes up as soon as it is decoded, while the workers decode the others.
    while (!needed.empty()) {
        std::set<std::string> ready;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            idle_.wait(lock, [&] {
                for (const Decoded& d : decoded_)
                    if (needed.count(d.source)) ready.insert(d.source);
                return !ready.empty();
            });
        }
        upload(SIZE_MAX, &ready);
        for (const std::string& source : ready) needed.erase(source);
    }
}

void TexturePrefetcher::letGoOfUnshown(const std::vector<std::string>& groups) {
    // The outgoing scene still shows its pictures until the switch; what was fetched for it and
    // it does not show, the coming scene does not want either: it goes before the coming scene's
    // pictures come up, so the two scenes' whole sets are never in memory at once.
    bool released = false;
    for (auto it = held_.begin(); it != held_.end();) {
        auto p = byName_.find(it->first);
        const bool go = it->second->refCount() == 2 && (p == byName_.end() || !shownBy(manifest_[p->second], groups));
        released = released || go;
        it = go ? held_.erase(it) : std::next(it);
    }
    if (released) cache_.removeUnused();
}

void TexturePrefetcher::readManifest() {
    if (manifestRead_) return;
    manifestRead_ = true;
    // The cache has read the pack's manifest already; its records say each picture's scenes.
    const PictureManifest& m = cache_.manifestBeside("manifest.tsv");
    for (const std::string& name : m.names()) {
        const PictureRecord& r = *m.find(name);
        if (size_t(r.trim.fullW) * size_t(r.trim.fullH) > Image::kMaxPixels) continue;
        std::vector<std::string> groups{r.scene};
        groups.insert(groups.end(), r.alsoShownIn.begin(), r.alsoShownIn.end());
        byName_[name] = manifest_.size();
        manifest_.push_back({name, size_t(r.trim.w) * size_t(r.trim.h) * 4, std::move(groups)});
    }
}

bool TexturePrefetcher::shownBy(const Picture& p, const std::vector<std::string>& groups) {
    for (const std::string& g : p.groups)
        if (std::find(groups.begin(), groups.end(), g) != groups.end()) return true;
    return false;
}

bool TexturePrefetcher::wanted(const Picture& p) const {
    for (const std::string& g : p.groups)
        if (wanted_.count(g)) return true;
    return false;
}

void TexturePrefetcher::noteShown() {
    // The scene that opened last is still running: what it holds beyond the cache's reference
    // (and ours) is what it shows.
    if (opening_.empty()) return;
    std::set<std::string> shown;
    for (const Picture& p : manifest_) {
        if (!shownBy(p, opening_)) continue;
        const Texture* t = cache_.find(p.name);
        auto held = held_.find(p.name);
        const int ours = held != held_.end() && held->second == t ? 2 : 1;
        if (t && t->refCount() > ours) shown.insert(p.name);
    }
    if (!shown.empty()) shown_[sceneKey(openingName_, opening_)] = std::move(shown);
}

void TexturePrefetcher::dropUnwanted() {
    // Pictures of scenes neither opening nor next, and pictures the cache no longer lists (it was
    // emptied): released, so the cache can drop them once no sprite shows them.
    for (auto it = held_.begin(); it != held_.end();) {
        auto p = byName_.find(it->first);
        const bool keep = p != byName_.end() && wanted(manifest_[p->second]) && cache_.find(it->first) == it->second.get();
        it = keep ? std::next(it) : held_.erase(it);
    }
    for (auto it = inFlight_.begin(); it != inFlight_.end();) {
        const bool keep = std::any_of(it->second.names.begin(), it->second.names.end(),
                                      [&](const std::string& n) { return wanted(manifest_[byName_.at(n)]); });
        it = keep ? std::next(it) : inFlight_.erase(it);
    }
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.erase(std::remove_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return !inFlight_.count(j.source); }),
                jobs_.end());
}

const std::string& TexturePrefetcher::sourceOf(const Picture& p) {
    auto it = sources_.find(p.name);
    // The file the cache would decode for it: its own, or the atlas page it lies on.
    if (it == sources_.end()) it = sources_.emplace(p.name, cache_.sourceFile(p.name)).first;
    return it->second;
}

size_t TexturePrefetcher::decodedBytes(const Picture& p, const std::string& source) {
    // A picture of its own file decodes its kept rectangle; one on an atlas page brings the
    // whole page, which is what the page costs in memory.
    auto it = sourceBytes_.find(source);
    if (it == sourceBytes_.end()) it = sourceBytes_.emplace(source, headerBytes(source)).first;
    return std::max(it->second, p.bytes);
}

void TexturePrefetcher::hold(const std::string& name, Texture* t) { held_[name] = RefPtr<Texture>(t); }

void TexturePrefetcher::fetch(const std::vector<std::string>& groups, const std::string& name, size_t budget) {
    // The files to decode, each with the scene's pictures on it and what it costs decoded.
    struct File { std::string source; std::vector<std::string> names; size_t cost; };
    std::vector<File> files;
    std::unordered_map<std::string, size_t> fileAt;
    auto seen = shown_.find(sceneKey(name, groups));
    const std::set<std::string>* showed = seen != shown_.end() ? &seen->second : nullptr;
    for (const Picture& p : manifest_) {
        if (!shownBy(p, groups) || (showed && !showed->count(p.name)) || held_.count(p.name)) continue;
        // What the cache has, the coming scene keeps: held, it outlives the scene showing it.
        if (Texture* t = cache_.find(p.name)) {
            hold(p.name, t);
            continue;
        }
        const std::string& source = sourceOf(p);
        if (source.empty()) continue;  // nothing to read: the cache logs it when asked
        if (cache_.hasPage(source)) {  // a region of a page in memory: nothing to decode
            hold(p.name, cache_.addImage(p.name));
            continue;
        }
        auto known = inFlight_.find(source);
        if (known != inFlight_.end()) {
            known->second.names.push_back(p.name);  // another picture of the same page
            continue;
        }
        auto file = fileAt.find(source);
        if (file != fileAt.end()) {
            files[file->second].names.push_back(p.name);
            continue;
        }
        fileAt.emplace(source, files.size());
        files.push_back({source, {p.name}, decodedBytes(p, source)});
    }
    // Over the budget the biggest files go first: decoding and uploading cost by the byte, so
    // the most bytes fetched ahead leave the switch the least to fetch (a scene's whole atlas
    // page rather than a few of its single pictures).
    std::stable_sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.cost > b.cost; });
    size_t bytes = 0;
    std::vector<Job> jobs;
    for (File& f : files) {
        if (bytes + f.cost > budget) continue;
        inFlight_.emplace(f.source, InFlight{std::move(f.names)});
        jobs.push_back({f.source});
        bytes += f.cost;
    }
    if (jobs.empty()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Job& j : jobs) jobs_.push_back(std::move(j));
    }
    startWorkers();
}

void TexturePrefetcher::trimHeapSoon() {
#ifdef __GLIBC__
    {
        std::lock_guard<std::mutex> lock(mutex_);
        trim_ = true;
    }
    startWorkers();
#endif
}

void TexturePrefetcher::startWorkers() {
    if (workers_.empty())
        for (unsigned i = 0; i < workerCount(); ++i) workers_.emplace_back([this] { work(); });
    wake_.notify_all();
}

void TexturePrefetcher::giveWayToRunningScene() {
    // The running scene loads pictures of its own as it is played (a tool's). Past the budget,
    // held pictures nobody shows give way, the biggest files first: the next scene's fetched
    // ahead, then those fetched for the running scene that it has not shown (another bride's, a
    // tool not used yet: loaded again if it is). Nothing more is fetched ahead until the next
    // switch, which decodes what is missing on the workers.
    size_t used = usedBytes();
    if (used <= cacheBudget_ || held_.empty()) return;
    struct File { std::vector<std::string> names; bool next = true; size_t bytes = 0; };
    std::unordered_map<const Texture*, File> files;  // by the GL texture freed with them
    for (const auto& [name, t] : held_) {
        auto p = byName_.find(name);
        if (t->refCount() != 2 || p == byName_.end()) continue;  // shown, or not one we fetch
        File& f = files[t->page() ? t->page() : t.get()];
        f.names.push_back(name);
        f.next = f.next && !shownBy(manifest_[p->second], opening_);
    }
    std::vector<File> order;
    for (auto& [gl, f] : files) {
        // A page goes with its last region: only when every picture holding it is one of these.
        const bool freed = gl->refCount() == 1 + (gl == held_.at(f.names[0]).get() ? 1 : int(f.names.size()));
        f.bytes = freed ? gl->glBytes() : 0;
        if (f.bytes) order.push_back(std::move(f));
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const File& a, const File& b) { return a.next != b.next ? a.next : a.bytes > b.bytes; });
    bool released = false;
    for (const File& f : order) {
        if (used <= cacheBudget_) break;
        for (const std::string& n : f.names) held_.erase(n);
        used -= f.bytes;
        released = true;
    }
    if (!released && inFlight_.empty() && !nextPending_) return;  // nothing is left to give
    nextPending_ = false;
    inFlight_.clear();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.clear();
    }
    cache_.removeUnused();
}

void TexturePrefetcher::upload(size_t budgetBytes, const std::set<std::string>* only) {
    if (!only) fetchNext();
    std::vector<Decoded> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Those files (left in the order they came), or the first that fit the budget.
        auto it = decoded_.begin();
        if (only) {
            it = std::stable_partition(decoded_.begin(), decoded_.end(),
                                       [&](const Decoded& d) { return only->count(d.source) > 0; });
        } else {
            size_t bytes = 0;
            for (; it != decoded_.end() && (it == decoded_.begin() || bytes + it->image.rgba.size() <= budgetBytes); ++it)
                bytes += it->image.rgba.size();
        }
        ready.assign(std::make_move_iterator(decoded_.begin()), std::make_move_iterator(it));
        decoded_.erase(decoded_.begin(), it);
    }
    for (Decoded& d : ready) {
        auto job = inFlight_.find(d.source);
        if (job == inFlight_.end()) continue;  // its scene is no longer wanted
        const InFlight what = std::move(job->second);
        inFlight_.erase(job);
        if (d.image.empty()) continue;  // the cache loads it and logs why when a scene asks
        for (size_t i = 0; i < what.names.size(); ++i)
            // The first picture of a page brings the page; the others are regions of it.
            hold(what.names[i], cache_.adopt(what.names[i], d.source, i == 0 ? std::move(d.image) : Image{}));
    }
}

size_t TexturePrefetcher::aheadCount() const {
    // A held picture only the cache holds besides us is ahead; so is an atlas page that only
    // the cache and such pictures hold (each region holds its page).
    size_t ahead = 0;
    std::unordered_map<const Texture*, int> aheadOnPage;
    for (const auto& [name, t] : held_) {
        if (t->refCount() != 2) continue;
        ++ahead;
        if (const Texture* page = t->page()) ++aheadOnPage[page];
    }
    for (const auto& [page, regions] : aheadOnPage)
        if (page->refCount() == 1 + regions) ++ahead;
    return ahead;
}

void TexturePrefetcher::waitIdle() {
    fetchNext();
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && busy_ == 0 && !trim_; });
}

void TexturePrefetcher::work() {
#ifdef __linux__
    // Behind the main thread: on a machine of two cores the frame comes first.
    setpriority(PRIO_PROCESS, gettid(), 10);
#endif
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || trim_ || !jobs_.empty(); });
        if (stop_) return;
        if (trim_) {
            trim_ = false;
            ++busy_;
            lock.unlock();
            trimHeap();
            lock.lock();
            --busy_;
            if (jobs_.empty() && busy_ == 0) idle_.notify_all();
            continue;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ++busy_;
        lock.unlock();
        std::string why;
        Image image = Image::load(job.source, &why);  // quiet: the cache reports a bad file
        image.premultiply();
        lock.lock();
        decoded_.push_back({std::move(job.source), std::move(image)});
        --busy_;
        idle_.notify_all();  // fetchNow() waits for its own files, waitIdle() for all
    }
}

}  // namespace eng
