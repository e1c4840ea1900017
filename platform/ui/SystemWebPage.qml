import QtQuick
import QtWebView as Browser

// The only layout that imports the browser engine, so that it is loaded with the first page and not with the app.
Browser.WebView {
    id: page

    // Window points for each canvas unit. The page is laid out in points, where its text is sharp.
    property real canvasScale: 1
    property string reportedUrl
    property string reportedError
    property int scriptId
    property string scriptResult

    signal loadStarted
    signal loadSucceeded
    signal loadFailed
    signal loadStopped
    signal scriptEnded

    function evaluate(id, script) {
        runJavaScript(script, result => {
            page.scriptId = id;
            page.scriptResult = String(result ?? "");
            page.scriptEnded();
        });
    }

    width: Math.round((parent?.width ?? 0) * canvasScale)
    height: Math.round((parent?.height ?? 0) * canvasScale)
    scale: 1 / canvasScale
    transformOrigin: Item.TopLeft

    onLoadingChanged: request => {
        reportedUrl = request.url;
        reportedError = request.errorString.replace(/<[^>]*>/g, "");
        if (request.status === Browser.WebView.LoadStartedStatus)
            loadStarted();
        else if (request.status === Browser.WebView.LoadSucceededStatus)
            loadSucceeded();
        else if (request.status === Browser.WebView.LoadFailedStatus)
            loadFailed();
        else
            loadStopped();
    }
}
