#pragma once

class QUrl;

namespace zorvane {

// Hands a web or mail address to whatever the desktop opens such addresses with.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QUrl& url) = 0;
};

// The desktop's own handler: the browser or the mail program the user has chosen.
UrlOpener& desktopUrlOpener();

} // namespace zorvane
