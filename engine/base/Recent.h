// A list that keeps only its latest entries, for what a long run would otherwise pile up (the
// log capture, the host-call log, the recording audio backend's calls): past `cap` the older
// half goes at once, so the list never grows without end and no entry pays for a shift.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

template <class T>
void appendRecent(std::vector<T>& list, T item, size_t cap) {
    if (list.size() >= cap) list.erase(list.begin(), list.begin() + std::ptrdiff_t(cap / 2));
    list.push_back(std::move(item));
}

}  // namespace eng
