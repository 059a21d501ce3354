#include "render/TexturePrefetcher.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include "render/TextureCache.h"

namespace eng {

namespace {
void trimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
}  // namespace

TexturePrefetcher::~TexturePrefetcher() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void TexturePrefetcher::expect(const std::vector<std::string>& opening, const std::vector<std::string>& next) {
#ifdef __EMSCRIPTEN__
    // The browser build has no threads, and the browser decodes its pictures itself.
    return;
#endif
    readManifest();
    noteShown();
    opening_ = opening;
    wanted_.clear();
    wanted_.insert(opening.begin(), opening.end());
    wanted_.insert(next.begin(), next.end());
    dropUnwanted();
    for (const std::string& group : next) fetch(group);
}

void TexturePrefetcher::readManifest() {
    if (manifestRead_) return;
    manifestRead_ = true;
    // The cache has read the pack's manifest already; its records say each picture's scene.
    const PictureManifest& m = cache_.manifestBeside("manifest.tsv");
    for (const std::string& name : m.names()) {
        const PictureRecord& r = *m.find(name);
        if (size_t(r.trim.fullW) * size_t(r.trim.fullH) > Image::kMaxPixels) continue;
        // A trimmed picture decodes only its kept rectangle: that is what the budget counts.
        manifest_.push_back({name, size_t(r.trim.w) * size_t(r.trim.h) * 4, r.scene});
    }
}

void TexturePrefetcher::noteShown() {
    // The scene that opened last is still running: what it holds beyond the cache's reference
    // (and ours) is what it shows.
    for (const Picture& p : manifest_) {
        if (std::find(opening_.begin(), opening_.end(), p.group) == opening_.end()) continue;
        const Texture* t = cache_.find(p.name);
        auto held = held_.find(p.name);
        const int ours = held != held_.end() && held->second.texture == t ? 2 : 1;
        if (t && t->refCount() > ours) shown_.insert(p.name);
    }
}

void TexturePrefetcher::dropUnwanted() {
    // Pictures of scenes neither opening nor next, and pictures the cache no longer lists (it was
    // emptied): released, so the cache can drop them once no sprite shows them.
    for (auto it = held_.begin(); it != held_.end();) {
        const bool keep = wanted_.count(it->second.group) && cache_.find(it->first) == it->second.texture.get();
        it = keep ? std::next(it) : held_.erase(it);
    }
    for (auto it = inFlight_.begin(); it != inFlight_.end();)
        it = wanted_.count(it->second.group) ? std::next(it) : inFlight_.erase(it);
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.erase(std::remove_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return !inFlight_.count(j.source); }),
                jobs_.end());
}

void TexturePrefetcher::fetch(const std::string& group) {
    size_t bytes = 0;
    std::vector<Job> jobs;
    for (const bool shownFirst : {true, false}) {
        for (const Picture& p : manifest_) {
            if (p.group != group || shownFirst != (shown_.count(p.name) > 0)) continue;
            if (cache_.find(p.name) || held_.count(p.name)) continue;
            // The file the cache would decode for it: its own, or the atlas page it lies on.
            const std::string source = cache_.sourceFile(p.name);
            if (source.empty() || cache_.hasPage(source)) continue;  // nothing to read, or read already
            auto known = inFlight_.find(source);
            if (known != inFlight_.end()) {
                known->second.names.push_back(p.name);  // another picture of the same page
                continue;
            }
            if (bytes + p.bytes > fetchBudget_) continue;
            inFlight_.emplace(source, InFlight{group, {p.name}});
            jobs.push_back({source});
            bytes += p.bytes;
        }
    }
    if (jobs.empty()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Job& j : jobs) jobs_.push_back(std::move(j));
    }
    startWorker();
}

void TexturePrefetcher::trimHeapSoon() {
#ifdef __GLIBC__
    {
        std::lock_guard<std::mutex> lock(mutex_);
        trim_ = true;
    }
    startWorker();
#endif
}

void TexturePrefetcher::startWorker() {
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    wake_.notify_one();
}

void TexturePrefetcher::upload(size_t budgetBytes) {
    std::vector<Decoded> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (decoded_.empty()) return;
        size_t bytes = 0;
        auto it = decoded_.begin();
        for (; it != decoded_.end() && (it == decoded_.begin() || bytes + it->image.rgba.size() <= budgetBytes); ++it)
            bytes += it->image.rgba.size();
        ready.assign(std::make_move_iterator(decoded_.begin()), std::make_move_iterator(it));
        decoded_.erase(decoded_.begin(), it);
    }
    for (Decoded& d : ready) {
        auto job = inFlight_.find(d.source);
        if (job == inFlight_.end()) continue;  // its scene is no longer wanted
        const InFlight what = std::move(job->second);
        inFlight_.erase(job);
        if (d.image.empty()) continue;  // the cache loads it and logs why when a scene asks
        for (size_t i = 0; i < what.names.size(); ++i) {
            // The first picture of a page brings the page; the others are regions of it.
            Texture* t = cache_.adopt(what.names[i], d.source, i == 0 ? std::move(d.image) : Image{});
            held_[what.names[i]] = {RefPtr<Texture>(t), what.group};
        }
    }
}

size_t TexturePrefetcher::aheadCount() const {
    // A held picture only the cache holds besides us is ahead; so is an atlas page that only
    // the cache and such pictures hold (each region holds its page).
    size_t ahead = 0;
    std::unordered_map<const Texture*, int> aheadOnPage;
    for (const auto& [name, h] : held_) {
        if (h.texture->refCount() != 2) continue;
        ++ahead;
        if (const Texture* page = h.texture->page()) ++aheadOnPage[page];
    }
    for (const auto& [page, regions] : aheadOnPage)
        if (page->refCount() == 1 + regions) ++ahead;
    return ahead;
}

void TexturePrefetcher::waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_ && !trim_; });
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
            busy_ = true;
            lock.unlock();
            trimHeap();
            lock.lock();
            trim_ = busy_ = false;
            if (jobs_.empty()) idle_.notify_all();
            continue;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        std::string why;
        Image image = Image::load(job.source, &why);  // quiet: the cache reports a bad file
        image.premultiply();
        lock.lock();
        decoded_.push_back({std::move(job.source), std::move(image)});
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace eng
