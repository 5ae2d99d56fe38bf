#pragma once

class QWidget;

// F1 anywhere in `window` opens the student's guide, which the build makes from
// docs/student.md and puts into the program's resources, in a window of its own. The key
// is the window's, not a control's: Form1 keeps exactly its controls. The guide's window
// closes with Form1.
void AddGuideKey(QWidget* window);
