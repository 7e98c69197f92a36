// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/neighbourindex.h"

#include "layout/layoutstate.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

float exactKey(const FramePanel &p, NeighbourIndex::Direction direction)
{
    // For right neighbours the rows must line up exactly, so Top is the exact key; for lower
    // neighbours Left is.
    return direction == NeighbourIndex::Direction::Right ? p.Top : p.Left;
}

float alongKey(const FramePanel &p, NeighbourIndex::Direction direction)
{
    // The along key must meet the far edge of the frame within the tolerance: Left for right
    // neighbours, Top for lower ones.
    return direction == NeighbourIndex::Direction::Right ? p.Left : p.Top;
}

} // namespace

NeighbourIndex::NeighbourIndex(const LayoutState &state, int last, float tolerance)
    : m_state(state)
    , m_tolerance(tolerance)
{
    // Both trees are sorted and built once here, so later calls to next and take only search and
    // update them.
    m_right.build(state, last, Direction::Right);
    m_down.build(state, last, Direction::Down);
}

void NeighbourIndex::Tree::build(const LayoutState &state, int last, Direction direction)
{
    // Frames left out of the order keep position -1, which take() treats as nothing to do. These
    // are frame 0 and any frame with a NaN key. A negative last gives an empty table.
    position = QVector<int>(std::max(last + 1, 0), -1);
    // A frame with a NaN coordinate equals nothing, so it is never a neighbour;
    // leaving it out also keeps the sort's order strict.
    QVector<int> order;
    for (int k = 1; k <= last; ++k) {
        const FramePanel &p = state.panel(k);
        if (!std::isnan(exactKey(p, direction)) && !std::isnan(alongKey(p, direction)))
            order.append(k);
    }
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const FramePanel &pa = state.panel(a);
        const FramePanel &pb = state.panel(b);
        const float ea = exactKey(pa, direction);
        const float eb = exactKey(pb, direction);
        if (ea != eb)
            return ea < eb;
        const float la = alongKey(pa, direction);
        const float lb = alongKey(pb, direction);
        if (la != lb)
            return la < lb;
        // Equal keys fall back to the frame number, so the order is total and the same on every
        // build.
        return a < b;
    });
    count = int(order.size());
    exact.resize(count);
    along.resize(count);
    for (int i = 0; i < count; ++i) {
        position[order[i]] = i;
        exact[i] = exactKey(state.panel(order[i]), direction);
        along[i] = alongKey(state.panel(order[i]), direction);
    }

    // Level L holds blocks of 2^L places, each block's frame numbers sorted.
    numbers = {order};
    // Levels are added until one block covers all places. For 5 frames the blocks hold 1, 2, 4 and
    // 8 places, so there are levels 0 to 3; 0 or 1 frame leaves only level 0.
    while ((1 << (numbers.size() - 1)) < count) {
        const int level = int(numbers.size());
        const QVector<int> &below = numbers.constLast();
        QVector<int> merged(count);
        const int width = 1 << level;
        for (int s = 0; s < count; s += width) {
            const int mid = std::min(s + width / 2, count);
            const int e = std::min(s + width, count);
            std::merge(below.begin() + s, below.begin() + mid, below.begin() + mid,
                       below.begin() + e, merged.begin() + s);
        }
        numbers.append(merged);
    }
    skip.resize(numbers.size());
    for (QVector<int> &links : skip) {
        // Each link starts at itself, meaning not taken. The extra entry at count is never taken,
        // so find stops there at the latest.
        links.resize(count + 1);
        std::iota(links.begin(), links.end(), 0);
    }
}

int NeighbourIndex::Tree::find(int level, int i)
{
    QVector<int> &links = skip[level];
    // After the root is found, every link on the way is pointed straight at it. Repeated searches
    // over a long run of taken places therefore stay short.
    int root = i;
    while (links[root] != root)
        root = links[root];
    while (links[i] != root) {
        const int next = links[i];
        links[i] = root;
        i = next;
    }
    return root;
}

// The lowest frame number above `after` among the places from..to-1 that are
// not taken, or -1: the places split into O(log n) whole blocks, each searched
// by bisection and its skip list.
int NeighbourIndex::Tree::lowestAbove(int from, int to, int after)
{
    int best = -1;
    const auto consider = [&](int level, int block) {
        const int s = block << level;
        const int e = std::min(s + (1 << level), count);
        const QVector<int> &sorted = numbers[level];
        const int first
            = int(std::upper_bound(sorted.begin() + s, sorted.begin() + e, after) - sorted.begin());
        // Within a block the numbers ascend, so the first place past `after` that is not taken
        // holds the block's lowest answer. find may run on into the next block, hence the check
        // against e.
        const int alive = find(level, first);
        if (alive < e && (best < 0 || sorted[alive] < best))
            best = sorted[alive];
    };
    // The search runs bottom-up over the places: an odd `from` is the left edge of a whole block
    // at this level, and an odd `to` closes one on the right. For places 0..4 of 5, it searches
    // place 4 at level 0 and block 0 (places 0 to 3) at level 2.
    for (int level = 0; from < to; ++level, from >>= 1, to >>= 1) {
        if (from & 1)
            consider(level, from++);
        if (to & 1)
            consider(level, --to);
    }
    return best;
}

void NeighbourIndex::Tree::take(int k)
{
    // A frame with no place, or a number outside the table, is ignored.
    if (k < 0 || k >= position.size() || position[k] < 0)
        return;
    const int place = position[k];
    for (int level = 0; level < numbers.size(); ++level) {
        const int s = (place >> level) << level;
        const int e = std::min(s + (1 << level), count);
        const QVector<int> &sorted = numbers[level];
        const int i
            = int(std::lower_bound(sorted.begin() + s, sorted.begin() + e, k) - sorted.begin());
        // The frame's place is marked at every level whose block holds it by linking it to the
        // next index. A second take of the same frame finds the link already moved and changes
        // nothing.
        if (i < e && sorted[i] == k && skip[level][i] == i)
            skip[level][i] = i + 1;
    }
}

int NeighbourIndex::next(Direction direction, int from, int after)
{
    Tree &tree = direction == Direction::Right ? m_right : m_down;
    const FramePanel &p = m_state.panel(from);
    const float key = exactKey(p, direction);
    // Neighbours share the exact key of `from` and have their along key within the tolerance of
    // its far edge. For Top 0, Left 0, Width 50 and tolerance 1, the right stretch is the frames
    // with Top 0 and Left from 49 to 51.
    const float edge = direction == Direction::Right ? p.Left + p.Width : p.Top + p.Height;
    // The same single-precision sums as the walk's neighbour rule.
    const float low = edge - m_tolerance;
    const float high = edge + m_tolerance;
    // A NaN would make every comparison below false and misplace the stretch, so no neighbour is
    // reported.
    if (std::isnan(key) || std::isnan(low) || std::isnan(high))
        return -1;
    const auto placeAt = [&](auto isBefore) {
        int lo = 0;
        int hi = tree.count;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (isBefore(mid))
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    };
    // first is the first place at or after (key, low), and end is the first place after (key,
    // high). The places first..end-1 are therefore exactly the frames that qualify.
    const int first = placeAt([&](int i) {
        return tree.exact[i] < key || (tree.exact[i] == key && tree.along[i] < low);
    });
    const int end = placeAt([&](int i) {
        return tree.exact[i] < key || (tree.exact[i] == key && tree.along[i] <= high);
    });
    return tree.lowestAbove(first, end, after);
}

void NeighbourIndex::take(int k)
{
    // A taken frame is removed from both directions, since a walk in either direction may reach
    // it.
    m_right.take(k);
    m_down.take(k);
}
