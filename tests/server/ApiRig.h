#pragma once

#include "model/UserBasic.h"
#include "server/Api.h"
#include "tests/support/Rig.h"

namespace velmor {

/// A phone that holds the veteran's account and has not logged in yet.
class ApiRig : public Rig, public testing::Test {
protected:
    ApiRig() { UseAccount(); }

    template <class T>
    ApiResponse<T> Call(ApiCommand<T> command) {
        return Await(Api::Call(std::move(command)));
    }

    /// The response to `command` when the server answers it with `data`, given as JSON text.
    template <class T>
    ApiResponse<T> Answer(ApiCommand<T> command, const char* data, int status = StatusCode::OK) {
        const standin::Json line{{"status", status}, {"data", standin::Json::parse(data)}};
        server.On(command.Name()).Once().Status(status).Line(QByteArray::fromStdString(line.dump()));
        return Call(std::move(command));
    }
};

}  // namespace velmor
