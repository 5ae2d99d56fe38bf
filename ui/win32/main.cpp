// karkas.exe: the program's window on Windows.

#include "ui/win32/windows_api.h"
#include <commctrl.h>

#include "ui/win32/form1_win32.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  // The controls of the manifest's Common Controls 6, with the system's visual style: the
  // standard ones and the results window's tabs.
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  const HWND form = CreateForm1(instance);
  if (!form) return 1;
  ShowWindow(form, showCommand);
  UpdateWindow(form);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) HandleMessage(form, message);
  return static_cast<int>(message.wParam);
}
