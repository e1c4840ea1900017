#pragma once

#include "model/types/PlayVisibilityType.h"
#include "server/ApiCommand.h"
#include "server/PushSetting.h"

namespace velmor {

enum class QuestionnaireVisitedStatus { Unvisited, Visited };

struct EditUserData {};

/// Changes one group of the player's settings on the server.
class EditUserApi : public UpdateApiBase<EditUserData> {
public:
    using PushSetting = velmor::PushSetting;

    /// An empty text and the icon -1 stay as they are. The change reaches the local state with the next status.
    EditUserApi(const QString& name, const QString& birthDay, int iconId);
    explicit EditUserApi(PlayVisibilityType setting);
    explicit EditUserApi(PushSetting setting);
    explicit EditUserApi(QuestionnaireVisitedStatus status);
};

}  // namespace velmor
