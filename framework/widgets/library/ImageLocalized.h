#pragma once

#include "framework/text/Localization.h"
#include "platform/engine/widgets/Image.h"

namespace velmor {

/// A picture that fills itself, when it starts, with the current language's version of `key`.
class ImageLocalized : public Component {
public:
    QString key;

private:
    void Start() override { Root().As<Image>().SetSprite(Localization::LoadImage(key)); }
};

}  // namespace velmor
