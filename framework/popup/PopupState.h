#pragma once

#include "platform/engine/Callback.h"

namespace velmor {

/// The answer to one showing of a pop-up. Attach callbacks, or await it:
///
///     popup.Show(...).YES({this, &Screen::Delete}).NO({this, &Screen::Keep});
///     if ((co_await popup.Show(...)).IsYes()) Delete();
///
/// A showing that is replaced, swept away or closed by code is dropped: its waiter goes on with neither answer, and no
/// callback runs.
class PopupState {
public:
    static PopupState AnsweredNo();

    PopupState YES(Callback<> callback) const;
    PopupState NO(Callback<> callback) const;
    /// Answering leaves the pop-up open, to be answered again.
    PopupState DontClose() const;
    PopupState DontCloseOnNo() const;

    bool IsYes() const { return data->isYes; }
    bool IsNo() const { return data->isNo; }
    bool IsDropped() const { return data->isDropped; }
    /// Whether the showing is over: dropped, or closed by an answer.
    bool IsOver() const { return data->isDropped || data->isClosed; }
    bool keepWaiting() const { return !IsYes() && !IsNo() && !IsDropped(); }

private:
    friend class InteractivePopup;

    struct Data {
        Callback<> YesCallback;
        Callback<> NoCallback;
        bool closesOnYes = true;
        bool closesOnNo = true;
        bool isYes = false;
        bool isNo = false;
        bool isDropped = false;
        bool isClosed = false;
    };

    void Answer(bool isYes) const;

    std::shared_ptr<Data> data = std::make_shared<Data>();
};

}  // namespace velmor
