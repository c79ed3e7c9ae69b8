#include "platform/urlopener.hpp"

#include <QDesktopServices>
#include <QUrl>

namespace zorvane {

namespace {

class DesktopUrlOpener final : public UrlOpener {
public:
    // The desktop reports a failure only by its return value, and a link has no way to
    // say more than the browser that did not open: the outcome is left alone.
    void open(const QUrl& url) override { QDesktopServices::openUrl(url); }
};

} // namespace

UrlOpener& desktopUrlOpener() {
    static DesktopUrlOpener opener;
    return opener;
}

} // namespace zorvane
