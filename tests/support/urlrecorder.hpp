#pragma once

#include "platform/urlopener.hpp"

#include <QList>
#include <QUrl>

namespace zorvane::testing {

// Every web or mail address handed to the desktop, in order.
class UrlRecorder : public UrlOpener {
public:
    void open(const QUrl& url) override { opened << url; }
    QList<QUrl> opened;
};

} // namespace zorvane::testing
