// What the benches report: one figure a line, "group<TAB>figure<TAB>value" on stdout, which
// ./run bench sets beside the same figure of the committed baseline (bench/baseline.tsv).
// Anything else a bench prints passes through the report as a note.
#pragma once
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

inline void figure(const std::string& group, const std::string& name, double value) {
    std::printf("%s\t%s\t%.6g\n", group.c_str(), name.c_str(), value);
}

// The p-th quantile (0..1) by the nearest rank; 0 for no samples.
inline double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}
