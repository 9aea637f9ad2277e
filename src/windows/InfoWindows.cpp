#include "windows/InfoWindows.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "windows/ContactData.h"
#include "windows/GlyphIcon.h"
#include "windows/WindowParts.h"

namespace zorvan {

namespace {

// A picture; `name` is what a screen reader says of it.
QLabel* Picture(const QString& glyph, const QColor& tile, int size, const QString& name) {
  auto* picture = new QLabel;
  picture->setAccessibleName(name);
  picture->setPixmap(GlyphIcon(glyph, tile).pixmap(size, size));
  picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  return picture;
}

}  // namespace

TAbout::TAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("About"));
  setWindowTitle(QStringLiteral("关于系统"));
  setFont(ToolWindowFont());

  auto* name = new QLabel(QStringLiteral("Zorvan起名软件"));
  name->setObjectName(QStringLiteral("ProductName"));
  QFont bold = name->font();
  bold.setBold(true);
  bold.setPointSize(12);
  name->setFont(bold);
  auto* mail =
      new QLabel(QStringLiteral("电子邮件：<a href=\"mailto:%1\">%1</a>").arg(kSupportMail));
  mail->setObjectName(QStringLiteral("MailLine"));
  mail->setTextFormat(Qt::RichText);
  mail->setOpenExternalLinks(true);

  auto* lines = new QVBoxLayout;
  lines->addWidget(name);
  lines->addWidget(mail);
  lines->addWidget(new QLabel(QStringLiteral("QQ：") + kSupportQq));
  lines->addWidget(new QLabel(QStringLiteral("联系人：") + kContactPerson));
  lines->addWidget(new QLabel(QStringLiteral("电话：") + kServicePhone));
  lines->addStretch(1);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(Picture(QStringLiteral("名"), QColor(0xC6, 0x28, 0x28), 64,
                            QStringLiteral("Zorvan起名软件标志")));
  layout->addLayout(lines, 1);
  setFixedSize(321, 149);
  CentreOnScreen(this);
}

TFrm_servers::TFrm_servers(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frm_servers"));
  setWindowTitle(QStringLiteral("客户服务"));
  setFont(ToolWindowFont());
  setStyleSheet(QStringLiteral("QDialog { background: white; }"));

  struct Topic {
    QString glyph;
    QColor tile;
    QString picture;  // what the picture shows, for a screen reader
    QString topic;
    QString text;
  };
  const Topic topics[] = {
      {QStringLiteral("商"), QColor(0x15, 0x65, 0xC0), QStringLiteral("市场合作图标"),
       QStringLiteral("市场合作:"),
       QStringLiteral("欢迎洽谈购买、代理与定制开发，请来信至 %1，我们会尽快与您联系。")
           .arg(kSalesMail)},
      {QStringLiteral("话"), QColor(0x2E, 0x7D, 0x32), QStringLiteral("服务电话图标"),
       QStringLiteral("服务电话：%1  %2").arg(kServicePhone, kServicePhone2),
       QStringLiteral("当您在使用产品的时候有任何问题、建议或疑问，欢迎您拨打热线电话。")},
      {QStringLiteral("Q"), QColor(0xEF, 0x6C, 0x00), QStringLiteral("QQ在线支持图标"),
       QStringLiteral("QQ在线支持：%1  %2").arg(kSupportQq, kSupportQq2),
       QStringLiteral(
           "所有的业务咨询，我们都会于当日给您答复，所以如果您发贴后没有马上看到答复请您耐心"
           "等待，稍后可以再来查看。")},
      {QStringLiteral("邮"), QColor(0x6A, 0x1B, 0x9A), QStringLiteral("技术支持邮箱图标"),
       QStringLiteral("技术支持邮箱：%1").arg(kSupportMail),
       QStringLiteral(
           "当您在使用我们的软件过程中，有不明白或有别的问题时，您可以发送邮件到这里，我们会"
           "尽快给您答复。")},
  };

  auto* panel = new QFrame;
  panel->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(panel);
  int row = 0;
  for (const Topic& topic : topics) {
    grid->addWidget(Picture(topic.glyph, topic.tile, 32, topic.picture), row, 0, 2, 1);
    auto* title = new QLabel(topic.topic);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* text = new QLabel(topic.text);
    text->setWordWrap(true);
    grid->addWidget(title, row, 1);
    grid->addWidget(text, row + 1, 1);
    row += 2;
  }
  grid->setColumnStretch(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  resize(480, 330);
  CentreOnScreen(this);
}

}  // namespace zorvan
