/*
 * Exercises the device layer inside a Sandbox: opening addresses, saving to the gallery, writing
 * and mapping files, and locating the device. File tests work on real files under the sandbox's
 * paths and check what remains on disk after a success, a refusal or an interrupted write. Opened
 * addresses and logged messages are read back from the sandbox.
 */
#include <QFileInfo>

#include "platform/core/Format.h"
#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "platform/device/MappedFile.h"
#include "tests/support/Sandbox.h"

namespace velmor {
namespace {

class DeviceTest : public testing::Test, public Sandbox {};

TEST_F(DeviceTest, OnlyWebPagesAndMailsAreOpened) {
    // The scheme alone does not decide: "https:x" is refused because it names no host.
    for (const char* address :
         {"", "file:///bin/sh", "/bin/sh", "--help", "javascript:go()", "smb://host/x", "https:x"})
        EXPECT_FALSE(Opener::Instance().Open(address)) << address;

    // Schemes are compared without regard to case, and an accepted address is passed on unchanged.
    const QStringList allowed{"https://game.example/a?b=c", "HTTP://game.example", "mailto:?to=&subject=a"};
    for (const QString& address : allowed) Opener::Instance().Open(address);
    EXPECT_EQ(devices.opener.opened, allowed);
}

TEST_F(DeviceTest, TheGalleryKeepsEveryPictureAndReportsAFailure) {
    Folders::Set(Path("data"), Path("cache"), Path("pictures"));
    const auto gallery = Gallery::MakeDesktop();
    // Stands for the draft of a save that was killed. A later save into the album has to clear it
    // away.
    Files::Write(Path("pictures/Album/killed.png.part"), "half");

    EXPECT_EQ(gallery->Save("first", "Album", "car.png"), Gallery::Result::Saved);
    // A name already taken gets a number, so the first picture is not overwritten.
    EXPECT_EQ(gallery->Save("second", "Album", "car.png"), Gallery::Result::Saved);
    EXPECT_EQ(Files::Read(Path("pictures/Album/car.png")), "first");
    EXPECT_EQ(Files::Read(Path("pictures/Album/car-2.png")), "second");
    EXPECT_TRUE(Files::IsMissing(Path("pictures/Album/killed.png.part")));
    // "Album/car.png" is a file by now, so no folder can be made there and the save must report
    // failure.
    EXPECT_EQ(gallery->Save("third", "Album/car.png", "car.png"), Gallery::Result::Failed);
}

TEST_F(DeviceTest, EitherDurabilityReplacesAFileWholeLeavingNoDraftAndNeverAFolder) {
    for (const Files::Durability durability : {Files::Durability::Flushed, Files::Durability::Cached}) {
        const QString file = Path(Format("{0}/file", static_cast<int>(durability)));
        ASSERT_TRUE(Files::Write(file, "first", durability));
        // Mapped before the second write, to show that replacing puts a new file in place and does
        // not write into the old one, whose bytes a reader may still hold.
        const auto mapped = MappedFile::Open(file);
        Files::Write(file + ".part", "left by a killed write", durability);
        ASSERT_TRUE(Files::Write(file, "second", durability));

        EXPECT_EQ(Files::Read(file), "second");
        EXPECT_EQ(mapped->Bytes(), "first");
        EXPECT_TRUE(Files::IsMissing(file + ".part"));
        // Files are private to their owner, whichever durability wrote them.
        EXPECT_FALSE(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther));

        // A folder standing at the target makes the write fail. Its contents must survive, and the
        // draft must not stay behind.
        const QString folder = Path(Format("{0}/folder", static_cast<int>(durability)));
        Files::MakeFolder(folder + "/inside");
        EXPECT_FALSE(Files::Write(folder, "bytes", durability));
        EXPECT_TRUE(QFileInfo(folder + "/inside").isDir());
        EXPECT_TRUE(Files::IsMissing(folder + ".part"));
    }
}

TEST_F(DeviceTest, AMappedFileKeepsItsBytesWhenTheFileIsReplacedOrRemoved) {
    Files::Write(Path("bundle"), "first");
    const auto mapped = MappedFile::Open(Path("bundle"));
    ASSERT_TRUE(mapped);
    Files::Write(Path("bundle"), "second");
    EXPECT_EQ(mapped->Bytes(), "first");
    Files::Remove(Path("bundle"));
    EXPECT_EQ(mapped->Bytes(), "first");

    // A file that is merely missing is an ordinary case and leaves no log entry, whereas a folder
    // in its place is logged.
    EXPECT_FALSE(MappedFile::Open(Path("bundle")));
    EXPECT_FALSE(Logged("Cannot read"));
    // POSIX cannot map zero bytes, yet an empty file must still open and give empty bytes.
    Files::Write(Path("empty"), "");
    EXPECT_EQ(MappedFile::Open(Path("empty"))->Bytes(), "");
    Files::MakeFolder(Path("folder"));
    EXPECT_FALSE(MappedFile::Open(Path("folder")));
    EXPECT_TRUE(Logged("Cannot read"));
}

TEST_F(DeviceTest, AFixedPositionStandsInForTheSystems) {
    LocationService::SetFixedPosition(LatLng{35.5, 139.25});
    const auto service = LocationService::MakeDesktop();
    service->Start();
    EXPECT_EQ(service->Status(), LocationServiceStatus::Running);
    EXPECT_EQ(service->LastData().longitude, 139.25);
}

TEST_F(DeviceTest, WithoutAFixedPositionTheSystemsSourceIsOpenedFromItsLibrary) {
    // The position set by another test is static and would otherwise replace the system's source
    // here.
    LocationService::SetFixedPosition(std::nullopt);
    const auto service = LocationService::MakeDesktop();
    service->Start();
    // A machine without a source counts as one whose user switched it off.
    EXPECT_EQ(service->Status(),
              service->IsEnabledByUser() ? LocationServiceStatus::Initializing : LocationServiceStatus::Failed);
    service->Stop();
    EXPECT_EQ(service->Status(), LocationServiceStatus::Stopped);
    EXPECT_FALSE(Logged("The position is not at hand"));
}

}  // namespace
}  // namespace velmor
