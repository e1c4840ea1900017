#pragma once

#include "platform/engine/widgets/List.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// A picker that lists the choices of one filter, and goes back to its ranking once another is chosen.
class RankingFilterControllerBase : public VelmorSceneControllerBase {
protected:
    /// Writes the filter's key.
    virtual void Store(int filterId) = 0;

    void AddChoice(const QString& label, int filterId, int currentId, const QString& thumbnailPath = {});

    List<> itemContainer{this, "rows"};
    Widget noDataText{this, "noDataText"};
};

template <class T>
using RankingFilterBaseController = SingletonBehavior<T, RankingFilterControllerBase>;

}  // namespace velmor
