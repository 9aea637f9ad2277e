#pragma once

#include <QDialog>

namespace zorvan {

// "关于系统": the product name and our contact lines beside a picture.
class TAbout : public QDialog {
  Q_OBJECT

 public:
  explicit TAbout(QWidget* parent = nullptr);
};

// "客户服务": four topics with our contact data and a line on each.
class TFrm_servers : public QDialog {
  Q_OBJECT

 public:
  explicit TFrm_servers(QWidget* parent = nullptr);
};

}  // namespace zorvan
