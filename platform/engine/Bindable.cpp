/*
 * Connects handles, the members of a component that name a widget by QML id, to the widgets of a
 * loaded layout. A handle joins its owner's list when it is constructed, and `Component::Attach`
 * works through that list with `Bind` once the layout is known. The result goes to `OnBound`, null
 * included, so the subclass decides what a missing widget means.
 */
#include "platform/engine/Bindable.h"

#include <QQmlContext>
#include <QQmlEngine>

#include "platform/core/Log.h"

namespace velmor {
namespace {

/// Each QML file that `layout` is the root of has a context of its own, which only its children reveal.
QObject* FindInOwnFiles(QObject* layout, const QString& id) {
    const QQmlContext* searched = nullptr;
    const auto& children = layout->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const QQmlContext* context = qmlContext(*child);
        // A context with another root object belongs to another file, and the one just searched
        // for the previous sibling would only give the same null again.
        if (!context || context == searched || context->contextObject() != layout) continue;
        if (QObject* found = context->objectForName(id)) return found;
        searched = context;
    }
    return nullptr;
}

}  // namespace

Bindable::Bindable(Component* owner, const char* id, Presence presence) : owner(owner), id(id), presence(presence) {
    // The owner keeps this address, so the handle must not move before `Attach` binds it.
    owner->unbound.push_back(this);
}

Component& Bindable::AttachChild(std::unique_ptr<Component> child, QObject* widget) {
    // A view whose widget is missing never shows.
    child->isHidden = !widget;
    return owner->Attach(std::move(child), widget);
}

Component& Bindable::AdoptChild(std::unique_ptr<Component> child, QObject* widget) const {
    child->isHidden = !widget;
    return owner->Adopt(std::move(child), widget);
}

QObject* Bindable::Load(QObject* loader) {
    if (!loader) return nullptr;
    loader->setProperty("active", true);
    return loader->property("item").value<QObject*>();
}

QObject* Bindable::FindById(QObject* layout, const QString& id) {
    if (!layout) return nullptr;
    // "header.title.icon" first finds "header", then looks for "title.icon" inside it; a missing
    // part makes the whole path null.
    if (const qsizetype dot = id.indexOf('.'); dot >= 0)
        return FindById(FindById(layout, id.left(dot)), id.mid(dot + 1));

    if (QObject* found = FindInOwnFiles(layout, id)) return found;
    const QQmlContext* holder = qmlContext(layout);
    return holder ? holder->objectForName(id) : nullptr;
}

void Bindable::Bind() {
    QObject* widget = FindById(owner->item, QString::fromLatin1(id));
    if (!widget && owner->hasLayout && presence == Presence::Required)
        Log::Defect("The layout of {0} has no id \"{1}\"", TypeName(typeid(*owner)), id);
    OnBound(widget);
}

}  // namespace velmor
