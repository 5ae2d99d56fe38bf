#include "ui/win32/guide_win32.h"

#include <shellapi.h>

#include <string>

// The guide's file: the folder of the running program, then its name.
static std::wstring StudentGuidePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (length == 0) return L"";
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  path.erase(path.find_last_of(L"\\/") + 1);
  return path + L"student.html";
}

static void OpenStudentGuide(HWND owner) {
  const std::wstring guide = StudentGuidePath();
  const DWORD attributes = GetFileAttributesW(guide.c_str());
  const wchar_t* title = L"Руководство студента";
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    MessageBoxW(owner,
                (L"Рядом с программой нет файла руководства:\n" + guide +
                 L"\n\nОн входит в файлы программы для Windows вместе с karkas.exe; "
                 L"положите его в ту же папку.")
                    .c_str(),
                title, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // The path is the program's own folder and a fixed name, never text from outside, and the
  // file opens with the program the system gives .html files.
  const auto opened = reinterpret_cast<INT_PTR>(
      ShellExecuteW(owner, L"open", guide.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  if (opened <= 32)
    MessageBoxW(owner, (L"Не удалось открыть руководство:\n" + guide).c_str(), title,
                MB_OK | MB_ICONWARNING);
}

bool HandleGuideKey(HWND owner, const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_F1) return false;
  OpenStudentGuide(owner);
  return true;
}
