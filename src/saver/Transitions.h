#pragma once
// The five routines that bring the composed picture onto the saver window: each
// copies the screen bitmap to the same place of the window piece by piece, in an
// order of its own, and hands over after every step to a step callback that waits
// and says whether to go on (the saver's waits, then reads the paint's stop
// request). Every rectangle is one BitBlt, cut to the bitmap; nothing else is drawn.
//
// The random tables are filled at the start of each call, row by row (entry [0][0],
// [0][1], ... [0][63], [1][0], ...), each entry RandomValue() % its range from the
// process's one generator; a block, cell or band k uses entry k mod 64.
#include <functional>

#include "Canvas.h"
#include "Graphics.h"

// Called after each step with its wait in milliseconds; false ends the routine at once.
using TTransitionStep = std::function<bool(unsigned waitMs)>;

// The side of a block, cell, band or slide step for a bitmap side e and a size
// argument p: trunc(e x (p x 0.00125) + 1).
int TransitionStep(int e, int p);

enum TTransitionDirection { tdDown = 0, tdUp = 1, tdRight = 2, tdLeft = 3 };

// Square blocks of TransitionStep(W, size), each in one of `passes` random passes.
void DissolveTransition(classlib::TCanvas& canvas, const classlib::TBitmap& bitmap, int size, int passes,
                        unsigned wait, const TTransitionStep& step);
// Bands of TransitionStep(W, size) (across the width, or down the height when
// vertical), each in one of 16 random passes.
void LineTransition(classlib::TCanvas& canvas, const classlib::TBitmap& bitmap, bool vertical, int size,
                    unsigned wait, const TTransitionStep& step);
// From the edges toward the centre (in), or from the centre outward (out), by a
// half step of TransitionStep(W, size) / 2 (at least 1): W / half + 1 steps.
void ZoomTransition(classlib::TCanvas& canvas, const classlib::TBitmap& bitmap, bool out, int size,
                    unsigned wait, const TTransitionStep& step);
// A ragged wipe: a front `phases` cells deep moves one row (or column) per step in
// the direction, each cell showing up at a random depth inside it.
void SparkleTransition(classlib::TCanvas& canvas, const classlib::TBitmap& bitmap, int direction, int size,
                       int phases, unsigned wait, const TTransitionStep& step);
// The picture slides in from the edge it moves away from, its far part first.
void SlideTransition(classlib::TCanvas& canvas, const classlib::TBitmap& bitmap, int direction, int size,
                     unsigned wait, const TTransitionStep& step);
