#pragma once

#include <QRect>
#include <QSize>

// The placing rule of ui/results/results_placement.h in Qt's rectangles.
QRect PlaceBeside(const QRect& owner, const QSize& preferred, const QSize& minimum,
                  const QRect& screen);
