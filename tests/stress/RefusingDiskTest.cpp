/*
 * Makes disk writes fail, through a file-size limit or through read-only folders, and checks that
 * the app goes back to the last edition it saved completely. Both tests save edition 1 on a
 * working disk, then save newer ones while writes fail, and restart so that what they load comes
 * from the disk and not from memory.
 */
#include <csignal>

#include <QDirIterator>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "tests/model/ModelFixture.h"
#include "tests/stress/SavedItems.h"

namespace velmor {
namespace {

using Work = std::function<void()>;

class RefusingDiskTest : public ModelFixture {
protected:
    /// Every write breaks off once its file has `room` bytes.
    static void OnAFullDisk(rlim_t room, const Work& work) {
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops. Keeping the hard limit lets a process without privileges
        // raise the soft one again afterwards.
        const rlimit full{room, before.rlim_max};
        // By default this signal ends the process when a write crosses the limit. Ignored, it
        // leaves the write to fail with an error that the saving code can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        work();
        setrlimit(RLIMIT_FSIZE, &before);
    }

    void OnAReadOnlyDisk(const Work& work) {
        // Permissions hold for root only while it does without its capabilities.
        __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before{};
        syscall(SYS_capget, &header, before.data());
        auto without = before;
        // The first word holds capabilities 0 to 31, among them the one that lets root ignore file
        // modes. The permitted set stays untouched, so the effective one can be restored later.
        without[0].effective = 0;

        SetFolderModes(S_IRUSR | S_IXUSR);
        syscall(SYS_capset, &header, without.data());
        work();
        syscall(SYS_capset, &header, before.data());
        SetFolderModes(S_IRWXU);
    }

    void SetFolderModes(mode_t mode) const {
        // Path() itself keeps its mode; only folders below it change. Both modes in use keep the
        // read and execute bits, so the walk can still descend.
        for (QDirIterator each(Path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             each.hasNext();)
            chmod(qUtf8Printable(each.next()), mode);
    }

    QStringList FilesOnDisk() const {
        QStringList files;
        for (QDirIterator each(Path(), QDir::Files, QDirIterator::Subdirectories); each.hasNext();)
            files << each.next();
        // The iterator promises no order, so the lists are sorted to be comparable.
        files.sort();
        return files;
    }
};

TEST_F(RefusingDiskTest, IsLoggedAndKeepsTheOldFiles) {
    UserBasic::SetUniqueId("account");
    for (const SavedItem& item : SavedItems) item.save(1);
    const QStringList files = FilesOnDisk();

    const std::function<void(const Work&)> disks[] = {[](const Work& work) { OnAFullDisk(16, work); },
                                                      [this](const Work& work) { OnAReadOnlyDisk(work); }};
    for (const auto& onDisk : disks) {
        for (const SavedItem& item : SavedItems) {
            SCOPED_TRACE(item.name);
            const qsizetype logged = LogLines().size();
            onDisk([&] {
                // Two editions, because one item stores even and odd editions differently.
                item.save(2);
                item.save(3);
            });
            EXPECT_THAT(LogLines().mid(logged).filter("Cannot write"), testing::Not(testing::IsEmpty()));

            Restart();
            EXPECT_EQ(item.load(), 1);
            EXPECT_EQ(UserBasic::UniqueId(), "account");
            EXPECT_EQ(FilesOnDisk(), files);
        }
    }
}

TEST_F(RefusingDiskTest, TimestampsDoNotVouchForRowsThatFoundNoRoom) {
    const auto refresh = [](int edition) {
        TCar::ReplaceAll(saved::RowOf<TCar>(edition, 5000));
        TCar::SetTimestamp(edition);
        ModelBase::RaiseTimestamp(edition);
    };
    refresh(1);
    // The limit counts for each file: a small file still fits into 1000 bytes, while a
    // 5000-character name does not when stored plainly.
    OnAFullDisk(1000, [&] { refresh(2); });
    EXPECT_EQ(ModelBase::Timestamp(), 2) << "this run has the rows, and must not ask for them for ever";

    Restart();
    EXPECT_EQ(saved::EditionOfTable<TCar>(), 1);
    EXPECT_EQ(TCar::GetTimestamp(), 1);
    EXPECT_EQ(ModelBase::Timestamp(), 1);
}

}  // namespace
}  // namespace velmor
