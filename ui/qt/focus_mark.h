#pragma once

class QPushButton;

// Marks `button` while it has the keyboard focus with a frame in the highlight colour inside
// its edge, plainer than the style's own hint, so a student sees where Space and Enter go.
void AddFocusMark(QPushButton* button);
