/*
 * Replays a chapter of the tour with one network fault at a time. `ListRequests` walks it
 * undisturbed and notes the input after which each request came; `RunRow` walks it again with a
 * new `Driver`, sets the fault just before that input and stops the walk at the next. It then
 * looks for a dead end and, after a restart, for stored data that is gone. Both passes count
 * inputs through `beforeInput`, so a walk must make the same inputs each time.
 */
#include "tests/support/FaultTable.h"

#include <gtest/gtest-spi.h>

#include "model/UserBasic.h"
#include "model/master/MCarModel.h"
#include "model/records/TAlbum.h"
#include "model/records/TCar.h"
#include "model/records/TCarDetail.h"
#include "model/records/TFriend.h"
#include "model/records/TLicenseMaterial.h"
#include "model/records/TScratchItemBox.h"
#include "model/records/TScratchStatus.h"
#include "model/records/TTicket.h"
#include "model/records/TTopics.h"
#include "model/records/TUserStatus.h"
#include "model/records/TVote.h"
#include "tests/support/WayOn.h"
#include "tests/support/WireFaults.h"

namespace velmor {
namespace {

using Walk = void (*)(Driver& app);

/// Coprime with the number of faults, so that the sample meets every kind.
constexpr size_t SampleStride = 23;
constexpr double LongestFaultSeconds = 300;

/// The first request for `target` that follows the chapter's input number `input`.
struct Request {
    // Counts from 1, as requests made before the first input are not listed.
    int input;
    QString target;
    QString scene;

    // Relies on `TargetsOf`, which gives commands by bare name and downloads by a service path
    // with slashes.
    bool IsCommand() const { return !target.contains('/'); }
};

// Downloads are reduced to their service, so all pictures under /img/ share one target. A request
// that fits nothing here gets no row.
QStringList TargetsOf(const standin::ReceivedRequest& request) {
    if (!request.commands.empty()) return request.CommandNames();
    for (const char* service : {"/assetdb", "/asset/", "/img/", "/tiles/", "/text/"})
        if (request.Matches(service)) return {service};
    return {};
}

/// Each request once for each scene that makes it.
std::vector<Request> ListRequests(Walk walk) {
    Driver app;
    app.takesSnapshots = false;
    std::vector<Request> requests;
    int input = 0;
    size_t known = 0;
    app.afterFrame = [&] {
        if (static_cast<size_t>(app.server.Count()) == known) return;
        const auto received = app.server.Requests();
        // The walk may have cleared the request log, so the index is first brought back within its
        // size.
        for (known = std::min(known, received.size()); known < received.size(); ++known) {
            for (const QString& target : TargetsOf(received[known])) {
                // A target seen again after the same input is dropped even if the scene has
                // changed meanwhile, since `RunRow` would place its fault at the same point.
                const auto isSame = [&](const Request& other) {
                    return other.target == target && (other.scene == app.Scene() || other.input == input);
                };
                // Before the first input `RunRow` has no moment to set a rule.
                if (input > 0 && std::ranges::none_of(requests, isSame))
                    requests.push_back({input, target, app.Scene()});
            }
        }
    };
    app.beforeInput = [&] { ++input; };
    walk(app);
    return requests;
}

template <class... Tables>
QStringList FilledAmong() {
    QStringList names;
    ((Tables::Count() > 0 ? void(names << TypeName(typeid(Tables))) : void()), ...);
    return names;
}

QStringList StoredData() {
    auto names = FilledAmong<MCarModel, TAlbum, TCar, TCarDetail, TFriend, TLicenseMaterial, TScratchItemBox,
                             TScratchStatus, TTicket, TTopics, TUserStatus, TVote>();
    if (UserBasic::Exists()) names << "the account";
    if (UserBasic::LicenceImageSmall()) names << "the licence";
    return names;
}

void RunRow(Walk walk, const Request& request, const WireFault& fault) {
    struct FaultMet {};

    Driver app;
    app.takesSnapshots = false;
    int input = 0;
    QStringList stored;
    app.beforeInput = [&] {
        // With `request.input` 5, inputs 1 to 4 pass untouched, the rule is set just before the
        // fifth, and the sixth ends the walk by exception.
        if (++input > request.input) throw FaultMet();
        if (input < request.input) return;
        stored = StoredData();
        standin::Rule rule = app.server.On(request.target);
        // A download tries again by itself, and is only seen to fail when every attempt does.
        fault.script(request.IsCommand() ? rule.Nth(1) : rule);
    };

    {
        // The chapter's own expectations cannot hold once the fault has struck.
        testing::TestPartResultArray unmet;
        // Failures are diverted only within this block; those added further down count.
        const testing::ScopedFakeTestPartResultReporter ignoring(&unmet);
        try {
            walk(app);
        } catch (const FaultMet&) {
        } catch (const std::exception&) {
            // Before the fault is in place, an exception means that the replay itself went wrong.
            if (input < request.input) throw;
        }
    }
    // Left in place, the hook would throw `FaultMet` at the next input, where nothing catches it.
    app.beforeInput = {};

    const auto hasGivenUp = [&] { return app.server.HeldCount() == 0 || !app.Message().isEmpty(); };
    (void)app.StepUntil(hasGivenUp, LongestFaultSeconds);
    app.Wait(request.IsCommand() ? 2 : 15);
    app.server.Forget();
    app.server.Release();
    if (const auto deadEnd = FindDeadEnd(app)) ADD_FAILURE() << "Stuck: " << deadEnd->toStdString();

    app.Restart();
    // Only names are compared, so a table counts as kept while it has at least one row.
    const QStringList kept = StoredData();
    for (const QString& name : stored)
        if (!kept.contains(name)) ADD_FAILURE() << "Lost: " << name.toStdString();
    app.ForgiveStaleUpdateTokens();
}

}  // namespace

void RunFaultTable(const char* chapter, Walk walk) {
    const bool runsAll = qEnvironmentVariableIsSet("VELMOR_ALL_FAULTS");
    // Starting from a checksum of the name gives each chapter the same sample on every run.
    size_t row = qChecksum(chapter);
    for (const Request& request : ListRequests(walk)) {
        for (const WireFault& fault : WireFaults) {
            // Comes before the count, so that skipped pairs take no place in the sample.
            if (!request.IsCommand() && !fault.befallsDownloads) continue;
            // If the checksum is 40, the sixth pair makes the row 46, a multiple of 23, and runs;
            // the next to run is row 69.
            if (!runsAll && ++row % SampleStride != 0) continue;

            const std::string title =
                Format("{0}: {1} on {2} meets {3}", chapter, request.target, request.scene, fault.name).toStdString();
            SCOPED_TRACE(title);
            if (runsAll) std::printf("%s\n", title.c_str());
            RunRow(walk, request, fault);
        }
    }
}

}  // namespace velmor
