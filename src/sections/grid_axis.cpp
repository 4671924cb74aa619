/*
 * Whole-cell scrolling along one axis, where every size below zero counts as zero. lastFullyShown
 * walks forward from the first shown cell, and firstShowingAsLast walks back from a cell toward
 * `lowest`, each adding sizes until the next cell would pass the extent. scrolledToShow and
 * maxFirst are built from those two walks.
 */
#include "sections/grid_axis.h"

#include <algorithm>
#include <cstddef>

namespace tarvel::sections::grid_axis {
namespace {

int sizeAt(const std::vector<int> &sizes, int index)
{
    return std::max(0, sizes[static_cast<std::size_t>(index)]);
}

int lastIndex(const std::vector<int> &sizes)
{
    return static_cast<int>(sizes.size()) - 1;
}

} // namespace

int lastFullyShown(const std::vector<int> &sizes, int first, int extent)
{
    const int last = lastIndex(sizes);
    // With no cell after `first`, it is the answer; an empty list (last is -1) gives 0.
    if (first >= last)
        return std::max(first, 0);
    long long used = sizeAt(sizes, first);
    int index = first;
    // Sizes {20,20,20}, first 0, extent 45: 20+20 is 40 and fits, so index becomes 1; adding the
    // third gives 60, so the answer is 1.
    while (index < last) {
        used += sizeAt(sizes, index + 1);
        if (used > extent)
            break;
        ++index;
    }
    return index;
}

int firstShowingAsLast(const std::vector<int> &sizes, int index, int extent, int lowest)
{
    long long used = sizeAt(sizes, index);
    int first = index;
    while (first > lowest) {
        used += sizeAt(sizes, first - 1);
        if (used > extent)
            break;
        --first;
    }
    return first;
}

int scrolledToShow(const std::vector<int> &sizes, int first, int index, int extent, int lowest)
{
    if (index < first)
        return std::max(index, lowest);
    if (index > lastFullyShown(sizes, first, extent))
        return firstShowingAsLast(sizes, index, extent, lowest);
    return first;
}

int maxFirst(const std::vector<int> &sizes, int extent, int lowest)
{
    const int last = lastIndex(sizes);
    // No scrolling cell at all, as with an empty list.
    if (last < lowest)
        return lowest;
    return firstShowingAsLast(sizes, last, extent, lowest);
}

} // namespace tarvel::sections::grid_axis
