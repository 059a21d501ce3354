// The settings store killed while it writes: at random instants, and at each write and sync it
// makes, in turn. After every kill the store opens and every key flushed before the kill holds
// its value. CI runs a bounded number of kills; BRINDELLE_KILLS=N (./run kills N) runs more.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "base/Log.h"
#include "platform/SettingsStore.h"

namespace {

// A VFS in front of the real one that kills the process at its Nth write or sync.
struct Killer {
    sqlite3_vfs vfs;
    sqlite3_vfs* real;
    long killAt, calls;
    sqlite3_io_methods methods;
};
Killer gKiller;

struct KillFile {
    sqlite3_file base;
    sqlite3_file* real;  // allocated right behind us
};

sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<KillFile*>(f)->real; }
void maybeDie() {
    if (++gKiller.calls == gKiller.killAt) raise(SIGKILL);
}

int killWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
    maybeDie();
    return realOf(f)->pMethods->xWrite(realOf(f), p, n, off);
}
int killSync(sqlite3_file* f, int flags) {
    maybeDie();
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}

int killOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* out) {
    auto* kf = reinterpret_cast<KillFile*>(f);
    kf->real = reinterpret_cast<sqlite3_file*>(kf + 1);
    const int rc = gKiller.real->xOpen(gKiller.real, name, kf->real, flags, out);
    if (rc != SQLITE_OK || !kf->real->pMethods) {
        f->pMethods = nullptr;
        return rc;
    }
    // Every method passes through; only writes and syncs count.
    static bool made = false;
    if (!made) {
        const sqlite3_io_methods* r = kf->real->pMethods;
        gKiller.methods = *r;
        gKiller.methods.xClose = [](sqlite3_file* file) { return realOf(file)->pMethods->xClose(realOf(file)); };
        gKiller.methods.xRead = [](sqlite3_file* file, void* p, int n, sqlite3_int64 o) { return realOf(file)->pMethods->xRead(realOf(file), p, n, o); };
        gKiller.methods.xWrite = killWrite;
        gKiller.methods.xTruncate = [](sqlite3_file* file, sqlite3_int64 s) { return realOf(file)->pMethods->xTruncate(realOf(file), s); };
        gKiller.methods.xSync = killSync;
        gKiller.methods.xFileSize = [](sqlite3_file* file, sqlite3_int64* s) { return realOf(file)->pMethods->xFileSize(realOf(file), s); };
        gKiller.methods.xLock = [](sqlite3_file* file, int l) { return realOf(file)->pMethods->xLock(realOf(file), l); };
        gKiller.methods.xUnlock = [](sqlite3_file* file, int l) { return realOf(file)->pMethods->xUnlock(realOf(file), l); };
        gKiller.methods.xCheckReservedLock = [](sqlite3_file* file, int* r) { return realOf(file)->pMethods->xCheckReservedLock(realOf(file), r); };
        gKiller.methods.xFileControl = [](sqlite3_file* file, int op, void* a) { return realOf(file)->pMethods->xFileControl(realOf(file), op, a); };
        gKiller.methods.xSectorSize = [](sqlite3_file* file) { return realOf(file)->pMethods->xSectorSize(realOf(file)); };
        gKiller.methods.xDeviceCharacteristics = [](sqlite3_file* file) { return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file)); };
        gKiller.methods.xShmMap = [](sqlite3_file* file, int pg, int sz, int ext, void volatile** pp) { return realOf(file)->pMethods->xShmMap(realOf(file), pg, sz, ext, pp); };
        gKiller.methods.xShmLock = [](sqlite3_file* file, int off, int n, int fl) { return realOf(file)->pMethods->xShmLock(realOf(file), off, n, fl); };
        gKiller.methods.xShmBarrier = [](sqlite3_file* file) { realOf(file)->pMethods->xShmBarrier(realOf(file)); };
        gKiller.methods.xShmUnmap = [](sqlite3_file* file, int del) { return realOf(file)->pMethods->xShmUnmap(realOf(file), del); };
        gKiller.methods.xFetch = [](sqlite3_file* file, sqlite3_int64 o, int n, void** pp) { return realOf(file)->pMethods->xFetch(realOf(file), o, n, pp); };
        gKiller.methods.xUnfetch = [](sqlite3_file* file, sqlite3_int64 o, void* p) { return realOf(file)->pMethods->xUnfetch(realOf(file), o, p); };
        made = true;
    }
    f->pMethods = &gKiller.methods;
    return rc;
}

void installKiller(long killAt) {
    gKiller.real = sqlite3_vfs_find(nullptr);
    gKiller.vfs = *gKiller.real;
    gKiller.vfs.zName = "killer";
    gKiller.vfs.szOsFile = int(sizeof(KillFile)) + gKiller.real->szOsFile;
    gKiller.vfs.xOpen = killOpen;
    gKiller.killAt = killAt;
    gKiller.calls = 0;
    sqlite3_vfs_register(&gKiller.vfs, 1);
}

long killsFromEnvironment(long fallback) {
    const char* v = std::getenv("BRINDELLE_KILLS");
    return v && std::atol(v) > 0 ? std::atol(v) : fallback;
}

// Flush after flush of three keys that belong together; after each flush its number goes
// down the pipe, so the parent knows what was flushed before the kill.
[[noreturn]] void writer(const std::string& path, int report, long killAt, long killAfterUs) {
    if (killAt > 0) installKiller(killAt);
    if (killAfterUs > 0) {
        // A timer from inside: the kill lands at a random instant of the work.
        struct sigaction sa {};
        sa.sa_handler = [](int) { raise(SIGKILL); };
        sigaction(SIGALRM, &sa, nullptr);
        ualarm(useconds_t(killAfterUs), 0);
    }
    eng::SettingsStore s;
    if (!s.open(path)) _exit(3);
    for (int i = s.getInt("a") + 1; i < 1000000; ++i) {
        s.setInt("a", i);
        s.setInt("b", i);
        s.setString("c", std::to_string(i) + std::string(size_t(500 + i % 3000), '.'));
        s.flush();
        if (s.hasPendingChanges()) _exit(4);
        if (write(report, &i, sizeof i) != sizeof i) _exit(5);
    }
    _exit(0);
}

class SettingsKillTest : public testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/brindelle-kills-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        path = dir + "/settings.sqlite";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // One writer, killed as asked (at its Nth write or sync, or after some microseconds);
    // then the store must open whole with every flush that returned.
    void killOnce(long killAt, long killAfterUs, const std::string& what) {
        int pipeFd[2];
        ASSERT_EQ(pipe(pipeFd), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            ::close(pipeFd[0]);
            writer(path, pipeFd[1], killAt, killAfterUs);
        }
        ::close(pipeFd[1]);
        int last = flushed, got = 0;  // what earlier rounds left holds too
        while (::read(pipeFd[0], &got, sizeof got) == sizeof got) last = got;
        ::close(pipeFd[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << what << ": status " << status;
        eng::logcapture::clear();
        eng::SettingsStore s;
        ASSERT_TRUE(s.open(path)) << what;
        for (const auto& l : eng::logcapture::lines()) EXPECT_EQ(l.find("unreadable"), std::string::npos) << what << ": " << l;
        const int a = s.getInt("a");
        EXPECT_GE(a, last) << what << ": a flush that returned was lost";
        EXPECT_LE(a, last + 1) << what;
        EXPECT_EQ(s.getInt("b"), a) << what;
        if (a > 0) {
            EXPECT_EQ(s.getString("c"), std::to_string(a) + std::string(size_t(500 + a % 3000), '.')) << what;
        }
        flushed = a;
        ++kills;
    }

    std::string dir, path;
    long kills = 0;
    int flushed = 0;
};

// The first flushes of a new store and of one that has some history, killed at every write
// and sync they make, one after the other.
TEST_F(SettingsKillTest, KilledAtEachWriteAndSyncTheStoreOpensWithEveryFlushedKey) {
    const long points = killsFromEnvironment(60);
    for (long at = 1; at <= points; ++at) killOnce(at, 0, "killed at write or sync " + std::to_string(at));
    std::printf("settings kills at writes and syncs: %ld\n", kills);
}

TEST_F(SettingsKillTest, KilledAtRandomInstantsTheStoreOpensWithEveryFlushedKey) {
    std::mt19937 rng(20240611);
    const long rounds = killsFromEnvironment(40);
    for (long r = 0; r < rounds; ++r) {
        const long us = std::uniform_int_distribution<long>(200, 60000)(rng);
        killOnce(0, us, "killed after " + std::to_string(us) + " us");
    }
    std::printf("settings kills at random instants: %ld\n", kills);
}

}  // namespace
