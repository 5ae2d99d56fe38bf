#include "ui/form1/form1_press.h"

#include <system_error>

Form1Press RunForm1Press(FormTexts& texts, const std::array<std::string, 18>& typed) {
  for (int i = 1; i < int(texts.Text.size()); ++i) texts.Text[i] = typed[i];
  const std::size_t drawn = texts.SurfaceLines.size();
  Form1Press press;
  // Without a working directory (it was removed under us) the path stays empty and the run
  // reports that it cannot create the report, instead of an exception ending the program.
  std::error_code error;
  press.Directory = std::filesystem::current_path(error);
  press.Outcome = RunCalculation(texts, press.Directory);
  for (int i = 1; i < int(texts.Text.size()); ++i)
    if (texts.Text[i] != typed[i]) press.RewrittenBoxes.push_back(i);
  press.SurfaceChanged = texts.SurfaceLines.size() != drawn;
  return press;
}
