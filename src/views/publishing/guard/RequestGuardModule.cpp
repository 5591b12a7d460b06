// A module of its own, loaded along with the web engine, so that the program starts without the engine.

#include <QtWebEngineCore/QWebEngineUrlRequestInterceptor>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

#include <functional>

namespace {

using Rule = std::function<bool(const QUrl &)>;

/// Blocks every request of the profile's pages that the rule refuses: frames, scripts, images, fetches, sockets.
class RequestGuard : public QWebEngineUrlRequestInterceptor {
public:
    RequestGuard(Rule rule, QObject *parent) : QWebEngineUrlRequestInterceptor(parent), _rule(std::move(rule)) {}

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (!_rule(info.requestUrl()))
            info.block(true);
    }

private:
    Rule _rule;
};

} // namespace

extern "C" Q_DECL_EXPORT bool solvaneGuardWebProfile(QObject *profile, const Rule *rule)
{
    auto *quickProfile = qobject_cast<QQuickWebEngineProfile *>(profile);
    if (!quickProfile || !rule)
        return false;
    quickProfile->setUrlRequestInterceptor(new RequestGuard(*rule, quickProfile));
    return true;
}
