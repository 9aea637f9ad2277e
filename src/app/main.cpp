#include <QApplication>
#include <iostream>
#include <string_view>

#include "ZorvanVersion.h"
#include "app/AppSetup.h"
#include "app/ZorvanMain.h"

int main(int argc, char** argv) {
  // The two questions a packaged program answers without opening a window.
  const std::string_view option = argc == 2 ? argv[1] : "";
  if (option == "--version") {
    std::cout << "zorvan " << zorvan::kVersion << '\n';
    return 0;
  }
  if (option == "--help") {
    std::cout << "用法：zorvan [--help | --version]\n"
              << "Zorvan起名软件的桌面程序，需要图形界面；同样的报告也可以用终端版 zorvan-cli "
                 "得到（见 man zorvan-cli）。\n";
    return 0;
  }
  zorvan::PrepareProcessLocale();
  QApplication app(argc, argv);
  zorvan::SetUpApplication();
  zorvan::TFrmQiming window;
  window.show();
  return QApplication::exec();
}
