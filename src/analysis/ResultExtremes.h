#pragma once

#include <vector>

// The largest and the smallest of a run of values: of equal values the earliest stays, so runs
// taken in parts and joined in file order give what the run gives taken whole.
struct Extremes {
    double largest = 0;
    double smallest = 0;
    bool any = false;

    void take(double value) {
        if (!any) {
            largest = smallest = value;
            any = true;
            return;
        }
        if (value > largest)
            largest = value;
        if (value < smallest)
            smallest = value;
    }
    void join(const Extremes& later) {
        if (!later.any)
            return;
        if (!any) {
            *this = later;
            return;
        }
        if (later.largest > largest)
            largest = later.largest;
        if (later.smallest < smallest)
            smallest = later.smallest;
    }
    // Into the pair of slots (largest, largest + 1), which a run without values leaves alone.
    void store(std::vector<double>& row, int slot) const {
        if (any) {
            row[slot] = largest;
            row[slot + 1] = smallest;
        }
    }
};
