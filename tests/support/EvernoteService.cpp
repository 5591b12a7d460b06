#include "support/EvernoteService.h"

#include "export/PublishEvernote.h"

DeviceOptions EvernoteService::serving(DeviceOptions options) const
{
    options.window = true;
    options.baseUrl = server.baseUrl();
    // Runs at each start of the device, so the service has to live as long as the device does. The
    // caller's own adjustment is kept and goes last, so it can override these values.
    options.adjust = [this, adjust = options.adjust](Platform &platform) {
        platform.deployment.EVERNOTE_HOST = u"127.0.0.1:%1"_s.arg(server.port());
        platform.deployment.EVERNOTE_CONSUMER_KEY = QString::fromUtf16(standin::DefaultConsumerKey);
        platform.deployment.EVERNOTE_CONSUMER_SECRET = QString::fromUtf16(standin::DefaultConsumerSecret);
        platform.deployment.EVERNOTE_CALLBACK = server.baseUrl() + u"oauth"_s;
        if (adjust)
            adjust(platform);
    };
    return options;
}

void EvernoteService::grant(const Device &device)
{
    PublishEvernote::storeAccess(device->context, account().issueToken(), account().noteStoreUrl());
}

void EvernoteService::upload(const Device &device)
{
    device.window().tap(u"idPublish"_s);
    device.window().tap(u"idUpload"_s);
}

QString EvernoteService::outcome(const Device &device)
{
    const Window &window = device.window();
    // The publish button being enabled again is the sign that the run has ended.
    EXPECT_TRUE(waitUntil([&] { return window.property(u"idPublish"_s, "enabled").toBool(); }));
    window.settle();
    return window.text(u"idAlertMsgArea"_s);
}

void EvernoteService::awaitPage(const Device &device)
{
    const auto loaded = [&device] {
        const QQuickItem *view = device.window().find(u"webView"_s);
        // The title is compared too, since a view that has not begun to load is also not loading.
        return view && view->property("title") == u"Evernote Stand-in"_s && !view->property("loading").toBool();
    };
    ASSERT_TRUE(waitUntil(loaded, 120s));

    // A page that has loaded takes taps only from its first frame on.
    const auto drawn = [&window = device.window()] {
        const QPoint corner = window.bounds(u"webView"_s).topLeft().toPoint();
        // Samples a point 100 to the left of the button's centre and waits for #365, which is red
        // 51, green 102 and blue 85.
        const QColor colour =
            window.quick()->grabWindow().pixelColor(corner + standin::AuthorizeButton.center() - QPoint(100, 0));
        return colour == QColor(u"#365"_s);
    };
    device.window().settle();
    ASSERT_TRUE(waitUntil(drawn));
}
