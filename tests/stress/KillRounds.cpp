// velmor-kill-test ROUNDS: kills a process that saves without pause, and checks what the next start finds.

#include <csignal>
#include <random>

#include <QDirIterator>
#include <QTemporaryDir>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "tests/stress/SavedItems.h"
#include "tests/support/BareSettings.h"

namespace velmor {
namespace {

constexpr const char* Account = "the-account";
/// Two editions of every item make about this many changes to the folders.
constexpr int MostChangesBeforeTheKill = 150;
constexpr int PatienceMilliseconds = 60'000;

/// How far the saving process had come with each item, in memory that outlives it.
struct Progress {
    std::array<std::atomic<int>, SavedItems.size()> begun;
    std::array<std::atomic<int>, SavedItems.size()> finished;
    std::atomic<int> edition;
};

void Require(bool condition, const QString& complaint) {
    if (!condition) throw std::runtime_error(complaint.toStdString());
}

QStringList Entries(const QString& root, QDir::Filters kind) {
    QStringList paths;
    for (QDirIterator each(root, kind | QDir::NoDotAndDotDot, QDirIterator::Subdirectories); each.hasNext();)
        paths << each.next();
    return paths;
}

void SaveNextEdition(Progress& progress) {
    const int edition = ++progress.edition;
    for (size_t item = 0; item < SavedItems.size(); ++item) {
        progress.begun[item] = edition;
        SavedItems[item].save(edition);
        progress.finished[item] = edition;
    }
}

/// Counting changes to the folders, not time, puts the kill among the writes on a machine of any speed.
void KillWhileSaving(const QString& root, Progress& progress, int changes) {
    const int watch = inotify_init1(IN_CLOEXEC);
    for (const QString& folder : Entries(root, QDir::Dirs))
        inotify_add_watch(watch, qUtf8Printable(folder), IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_DELETE);

    const pid_t saver = fork();
    Require(saver >= 0, "no process can be started");
    if (saver == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        RestartWithSameSettings();
        while (true) SaveNextEdition(progress);
    }

    // A change to a file with a short name is reported in twice the bytes of the bare event.
    std::array<char, 4096> events;
    pollfd ready{.fd = watch, .events = POLLIN};
    for (auto bytes = static_cast<ssize_t>(2 * sizeof(inotify_event)) * changes;
         bytes > 0 && poll(&ready, 1, PatienceMilliseconds) > 0;)
        bytes -= read(watch, events.data(), events.size());

    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    close(watch);
    Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the saving process ended by itself");
}

void CheckNextStart(Progress& progress) {
    RestartWithSameSettings();
    Require(UserBasic::UniqueId() == Account, "the account is lost");
    for (size_t item = 0; item < SavedItems.size(); ++item) {
        const int found = SavedItems[item].load();
        const int finished = progress.finished[item];
        const int begun = progress.begun[item];
        Require(found == finished || found == begun,
                Format("{0} is of edition {1}, not {2} or {3}", SavedItems[item].name, found, finished, begun));
        progress.begun[item] = progress.finished[item] = found;
    }
}

void RunRounds(int rounds) {
    const QTemporaryDir root;
    Settings::Install(MakeBareSettings(root.path()));
    Log::SetSink([](Log::Level level, const QString& message) { Require(level == Log::Level::Info, message); });

    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Require(shared != MAP_FAILED, "no memory can be shared");
    Progress& progress = *new (shared) Progress{};
    UserBasic::SetUniqueId(Account);
    SaveNextEdition(progress);
    const QStringList files = Entries(root.path(), QDir::Files);

    std::random_device random;
    int halfWritten = 0;
    for (int round = 1; round <= rounds; ++round) {
        KillWhileSaving(root.path(), progress, std::uniform_int_distribution(1, MostChangesBeforeTheKill)(random));
        if (Entries(root.path(), QDir::Files).size() > files.size()) ++halfWritten;
        CheckNextStart(progress);
    }

    // Two editions, for both encodings of the large table.
    SaveNextEdition(progress);
    SaveNextEdition(progress);
    for (const QString& file : Entries(root.path(), QDir::Files)) Require(files.contains(file), file + " is left over");
    std::printf("Clean after %d rounds, %d of which ended with an unfinished file on the disk.\n", rounds, halfWritten);
}

}  // namespace
}  // namespace velmor

int main(int argc, char** argv) try {
    const int rounds = argc == 2 ? QByteArray(argv[1]).toInt() : 0;
    velmor::Require(rounds > 0, "give the number of rounds");
    velmor::RunRounds(rounds);
} catch (const std::exception& error) {
    std::fprintf(stderr, "FAILED: %s\n", error.what());
    return 1;
}
