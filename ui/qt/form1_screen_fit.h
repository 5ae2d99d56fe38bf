#pragma once

#include <QPoint>

class QWidget;

// Draws the built Form1 at the scale FitForm1 gives for the available area of the screen it
// opens on, and centres it there; below the smallest readable scale the client area scrolls,
// following the keyboard focus and the mouse wheel. A screen large enough changes nothing.
void FitForm1ToScreen(QWidget* form);

// How far the client area is scrolled: what the window draws on its surface moves with it.
QPoint ScrolledBy(const QWidget* form);
