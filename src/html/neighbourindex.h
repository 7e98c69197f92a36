// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVector>

struct LayoutState;

// Answers the frameset walk's one question, "the lowest-numbered frame above a
// given number that is a neighbour of this frame and not yet written", without
// looking at every frame: with tens of thousands of frames a scan per step
// makes a build take seconds.
//
// Per direction the candidate frames are sorted by the coordinate that must
// match exactly (Top for right neighbours, Left for lower ones) and then by the
// one that must lie within the tolerance, so the neighbours of a frame are one
// contiguous stretch of that order. A merge-sort tree over the order finds the
// lowest frame number above a bound in any stretch, and per node a skip list
// (union-find "next alive") passes over frames already written.
class NeighbourIndex
{
public:
    enum class Direction { Right, Down };

    // Candidates are the frames 1..last, as in the walk.
    NeighbourIndex(const LayoutState &state, int last, float tolerance);

    // The lowest frame number greater than `after` that is a neighbour of
    // `from` in the direction and not taken, or -1.
    int next(Direction direction, int from, int after);
    // Frame k has been written; it is no candidate any more.
    void take(int k);

private:
    struct Tree
    {
        int count = 0;
        QVector<int> position; // by frame number: place in the order, -1 if none
        QVector<float> exact; // by place: the coordinate that must match
        QVector<float> along; // by place: the coordinate within the tolerance
        QVector<QVector<int>> numbers; // by level: frame numbers sorted within each block
        QVector<QVector<int>> skip; // by level: next index not taken, at or after

        void build(const LayoutState &state, int last, Direction direction);
        int find(int level, int i);
        int lowestAbove(int from, int to, int after);
        void take(int k);
    };

    const LayoutState &m_state;
    float m_tolerance;
    Tree m_right;
    Tree m_down;
};
