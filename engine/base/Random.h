// Random: the engine's one source of random numbers. Particle systems and the game's own
// random choices all draw from the director's, so a host that sets its seed before a run (a
// recorded session, a replay) gets every random choice of that run again. Same numbers on
// every platform: a plain xorshift32, not the C library's rand().
#pragma once
#include <cstdint>

namespace eng {

class Random {
public:
    static constexpr uint32_t kDefaultSeed = 0x9e3779b9u;

    // Zero would stick xorshift at zero for ever; it is taken as the default seed.
    void seed(uint32_t s) { state_ = s ? s : kDefaultSeed; }
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [-1, 1).
    float uniform11() { return float(next() >> 8) / float(1u << 23) - 1.0f; }
    // A whole number in [0, n), the way the game's "rand() % n" choices use it; 0 when n <= 0.
    int below(int n) { return n > 0 ? int(next() % uint32_t(n)) : 0; }

private:
    uint32_t state_ = kDefaultSeed;
};

}  // namespace eng
