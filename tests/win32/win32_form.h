#pragma once

// A fresh Win32 Form1 for a test, in a scratch working directory, on Wine's display-less driver.

#include "ui/win32/windows_api.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/wide_text.h"
#include "tests/support/scratch_directory.h"
#include "ui/win32/form1_win32.h"
#include "ui/win32/win32_common.h"

inline const std::string Success = "Расчет успешно выполнен. Сформирован файл ";

// A fresh Form1 in a scratch working directory, destroyed with it.
class Win32Form : public testing::Test {
 public:
  void SetUp() override {
    Before = std::filesystem::current_path();
    std::filesystem::current_path(Work.Path);
    Form = CreateForm1(GetModuleHandleW(nullptr));
    ASSERT_NE(Form, nullptr);
    ShowWindow(Form, SW_SHOW);
    SetForegroundWindow(Form);
    Pump();
  }
  void TearDown() override {
    DestroyWindow(Form);
    Pump();
    std::filesystem::current_path(Before);
  }
  // Every message waiting, through the program's own keyboard handling.
  void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) HandleMessage(Form, message);
  }
  // A key pressed and released on `control` as the keyboard would deliver it.
  void Key(HWND control, WPARAM key) {
    SetFocus(control);
    PostMessageW(control, WM_KEYDOWN, key, 1);
    if (key == VK_SPACE) PostMessageW(control, WM_CHAR, L' ', 1);
    PostMessageW(control, WM_KEYUP, key, 0xC0000001);
    Pump();
  }
  void Type(const FormTexts& texts) {
    for (int i = 1; i <= 17; ++i)
      SetWindowTextW(GetDlgItem(Form, i), WideFromUtf8(texts.Text[i]).c_str());
  }
  HWND Item(int id) const { return GetDlgItem(Form, id); }

  ScratchDirectory Work;
  std::filesystem::path Before;
  HWND Form = nullptr;
};
