/*
 * Formats a number into a name, cutting it after 95 characters.
 */
#include "Numbered.h"

#include <cstdio>

std::string numbered(const char* pattern, int n) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}
