import QtQuick
import QtWebEngine
import Solvane

// The service's own pages. Only a Loader may name this file, since the web engine is loaded along with it.
WebEngineView {
    id: view

    required property OAuthViewEvernote screen

    objectName: "webView"
    Accessible.name: "Evernote's authorisation page"
    profile: WebEngineProfile {
        offTheRecord: true
    }
    Component.onCompleted: {
        if (screen.guard(profile))
            url = screen.authorisationPage;
    }

    onNavigationRequested: request => {
        if (request.isMainFrame && !screen.locationChanging(request.url))
            request.reject();
    }
    onLoadingChanged: info => {
        if (info.status === WebEngineView.LoadSucceededStatus)
            screen.pageLoaded(title);
        else if (info.status === WebEngineView.LoadFailedStatus)
            screen.pageFailed(info.errorString);
    }
    onRenderProcessTerminated: screen.pageFailed("")
    // Unhandled, a page's messages would be logged with its address, and that holds a token.
    onJavaScriptConsoleMessage: () => {}
    onContextMenuRequested: request => request.accepted = true
}
