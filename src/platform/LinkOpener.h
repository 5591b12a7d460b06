#pragma once

#include <QUrl>

/// Opens a web page or a mail outside the app.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(const QUrl &link) = 0;
};

/// Hands links to the desktop's own handler.
class DesktopLinkOpener final : public LinkOpener {
public:
    void open(const QUrl &link) override;
};
