/*
 * Settles which widget receives the forwarded drags: one set beforehand is kept, otherwise the
 * scene is searched by name from its topmost ancestor.
 */
#include "framework/widgets/library/ContentsScrollRect.h"

#include "framework/widgets/library/TransformExtension.h"
#include "platform/engine/Screen.h"

namespace velmor {
namespace {

Widget FindNamed(const Widget& widget, const QString& name) {
    // Tested before the children, so the first match in depth-first order wins when several
    // widgets share the name.
    if (widget.Get("objectName").toString() == name) return widget;
    for (const Widget& child : widget.Children())
        if (Widget found = FindNamed(child, name); found.Exists()) return found;
    return {};
}

}  // namespace

void ContentsScrollRect::Awake() {
    if (!titleObject.Exists())
        titleObject = FindNamed(TransformExtension::GetRoot(Screen::Instance().SceneLayer()), "Title Scroll View");
}

}  // namespace velmor
