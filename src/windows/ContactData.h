#pragma once

#include <QString>

namespace zorvan {

// Our contact data, shown by the main window, the about box and the customer
// service window. Example addresses until the product has real ones.
inline const QString kHomePage = QStringLiteral("https://www.example.com/zorvan/");
inline const QString kSupportMail = QStringLiteral("service@example.com");
inline const QString kSalesMail = QStringLiteral("sales@example.com");
inline const QString kChatLink =
    QStringLiteral("https://www.example.com/zorvan/chat?account=10000");
inline const QString kSupportQq = QStringLiteral("10000");
inline const QString kSupportQq2 = QStringLiteral("10001");
inline const QString kServicePhone = QStringLiteral("010-5555 0100");
inline const QString kServicePhone2 = QStringLiteral("010-5555 0101");
inline const QString kContactPerson = QStringLiteral("客服部");

}  // namespace zorvan
